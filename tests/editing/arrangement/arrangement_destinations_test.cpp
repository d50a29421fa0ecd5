// The destination ids of an arrangement: ids taken from what the editor's store and the factory set
// leave free (programs in the user range, chains from 1, algorithms from 2), one id chosen by hand
// with its refusals, clearing, and the New ID column that shows them.

#include "editing/arrangement/arrangement_destinations.h"

#include "editing/arrangement/arrangement_send_fixture.h"
#include "support/write_seam.h"

namespace arrangement_send_test {
namespace {

using Arrangement::DependencyRow;

std::vector<std::string> newIdColumn(const SetupArrangeClass& record) {
    std::vector<std::string> out;
    for (const DependencyRow& row : record.DepList.rows) out.push_back(row.cell(DependencyRow::kNewId));
    return out;
}

// Zone 1 plays program 1100 (insert chain 3000, Aux1 chain 1100, a layer with its own chain 1100 and
// algorithm 1200), zone 2 plays program 1101 (no chains, a layer on algorithm 1200).
class Destinations : public ArrangementSendTest {
protected:
    void SetUp() override {
        ArrangementSendTest::SetUp();
        image->Program.write(test_seam::key, 1100).CopyFrom(programBytes(
            {.name = "Pad", .insert = 3000, .aux1 = 1100, .layers = {{.fxMode = 1, .chain = 1100, .alg = 1200}}}));
        image->Program.write(test_seam::key, 1101).CopyFrom(programBytes({.name = "Bass", .layers = {{.fxMode = 0, .alg = 1200}}}));
        image->FXXChain.write(test_seam::key, 3000).CopyFrom(chainBytes("Room", 'r'));
        image->FXXChain.write(test_seam::key, 1100).CopyFrom(chainBytes("Hall", 'h'));
        image->Alg.write(test_seam::key, 1200).DATA = algBytes(3);
        gatherMulti(1030, {1100, 1101});
    }
};

// Rows: PROG_1 1100, INSRT 3000, AUX1 1100, Lr INS 1 1100, Lr ALG 1 1200, PROG_2 1101, Lr ALG 1 1200.
TEST_F(Destinations, AssignUnusedTakesIdsTheEditorsStoreAndTheFactorySetLeaveFree) {
    // Used in the editor's store: programs 1024 and 1025, chain 1, algorithm 3. Factory: chain 2
    // and algorithm 2. The image's own objects (1100, 1101, ...) do not count, and neither do
    // factory program ids. Algorithm 1 is free but never given.
    for (const int id : {1024, 1025}) store->Program.write(test_seam::key, id).CopyFrom(programBytes({.name = "Used"}));
    store->FXXChain.write(test_seam::key, 1).CopyFrom(chainBytes("Used", 'u'));
    store->Alg.write(test_seam::key, 3).DATA = algBytes(1);
    factory().FXXChain.write(test_seam::key, 2).CopyFrom(chainBytes("Factory", 'f'));
    factory().Alg.write(test_seam::key, 2).DATA = algBytes(2);
    image->Program.write(test_seam::key, 1026).CopyFrom(programBytes({.name = "Image only"}));

    Arrangement::AssignUnused(record, "PROG_");
    EXPECT_EQ(record.nIDP_PN[0], 1026);
    EXPECT_EQ(record.nIDP_PN[1], 1027);
    EXPECT_EQ(newIdColumn(record), (std::vector<std::string>{"1026", "", "", "", "", "1027", ""}));

    Arrangement::AssignUnused(record, "INSRT");
    Arrangement::AssignUnused(record, "Lr ALG ");
    EXPECT_EQ(newIdColumn(record), (std::vector<std::string>{"1026", "0003", "0004", "0005", "0004", "1027", "0005"}));
    EXPECT_EQ(record.nIDL_Ins[0][0], 5);
    EXPECT_EQ(record.nIDL_Alg[1][0], 5);

    // Assigning a family again starts afresh; clearing empties every table and the column.
    Arrangement::AssignUnused(record, "PROG_");
    EXPECT_EQ(record.nIDP_PN[0], 1026);
    Arrangement::ClearAllnewdest(record);
    EXPECT_EQ(newIdColumn(record), std::vector<std::string>(7, ""));
    EXPECT_EQ(record.nIDP_PN[0] + record.nIDP_Ins[0] + record.nIDL_Ins[0][0] + record.nIDL_Alg[1][0], 0);
}

// Chains 1 to 10 in use: zone 1's insert, Aux2 and two layer chains take 11 to 14 in row order,
// and the same chain used again in zone 2 takes 15. Algorithms start at 2.
TEST_F(Destinations, AssignUnusedGivesChainsFromOneAndAlgorithmsFromTwo) {
    image->Program.write(test_seam::key, 1200).CopyFrom(programBytes({.name = "Lead", .insert = 500, .aux2 = 501,
                                                .layers = {{.fxMode = 1, .chain = 502, .alg = 600},
                                                           {.fxMode = 1, .chain = 503, .alg = 601}}}));
    image->Program.write(test_seam::key, 1201).CopyFrom(programBytes({.name = "Echo", .insert = 500}));
    for (const int id : {500, 501, 502, 503}) image->FXXChain.write(test_seam::key, id).CopyFrom(chainBytes("Chain", 'c'));
    for (const int id : {600, 601}) image->Alg.write(test_seam::key, id).DATA = algBytes(4);
    gatherMulti(1031, {1200, 1201});
    for (int id = 1; id <= 10; ++id) store->FXXChain.write(test_seam::key, id).CopyFrom(chainBytes("Used", 'u'));

    Arrangement::AssignUnused(record, "INSRT");
    Arrangement::AssignUnused(record, "Lr ALG ");
    struct Expected {
        const char* what;
        int got, id;
    } const cases[] = {
        {"zone 1 insert", record.nIDP_Ins[0], 11},     {"zone 1 Aux2", record.nIDP_Aux2[0], 12},
        {"layer 1 chain", record.nIDL_Ins[0][0], 13},  {"layer 2 chain", record.nIDL_Ins[0][1], 14},
        {"zone 2 insert", record.nIDP_Ins[1], 15},     {"zone 1 Aux1 (none)", record.nIDP_Aux1[0], 0},
        {"layer 1 algorithm", record.nIDL_Alg[0][0], 2}, {"layer 2 algorithm", record.nIDL_Alg[0][1], 3},
    };
    for (const Expected& c : cases) EXPECT_EQ(c.got, c.id) << c.what;
}

TEST_F(Destinations, AssignUnusedSearchesEachFamilysWholeRange) {
    for (int id = 1024; id <= 2046; ++id) store->Program.write(test_seam::key, id).CopyFrom(ByteBuffer(1));
    Arrangement::AssignUnused(record, "PROG_");
    EXPECT_EQ(record.nIDP_PN[0], 2047);
    EXPECT_EQ(record.nIDP_PN[1], 0) << "no free user id is left: the program keeps its own";

    // Chains run to 7000, beyond the 2560 of the other kinds.
    for (int id = 1; id <= 2560; ++id) store->FXXChain.write(test_seam::key, id).CopyFrom(ByteBuffer(1));
    for (int id = 2562; id <= 6999; ++id) store->FXXChain.write(test_seam::key, id).CopyFrom(ByteBuffer(1));
    Arrangement::AssignUnused(record, "INSRT");
    EXPECT_EQ(record.nIDP_Ins[0], 2561);
    EXPECT_EQ(record.nIDP_Aux1[0], 7000);
    EXPECT_EQ(record.nIDL_Ins[0][0], 0);
}

TEST_F(Destinations, SetNewIdSetsOneRowAndRefusesWhatCannotGo) {
    struct Case {
        std::string tag;
        int zone, layer, id;
        std::string problem;
    };
    const std::vector<Case> cases{
        {"PROG_", 0, 0, 1023, " ID# 1023 is outside 1024 to 2047."},  // a factory program id
        {"PROG_", 0, 0, 2048, " ID# 2048 is outside 1024 to 2047."},
        {"PROG_", 0, 0, 1101, " ID# 1101 is already assigned."},  // zone 2's program goes there
        {"PROG_", 0, 0, 2047, ""},
        {"AUX1", 0, 0, 3000, " ID# 3000 is already assigned."},  // the insert chain's id
        {"AUX1", 0, 0, 7001, " ID# 7001 is outside 0001 to 7000."},
        {"INSRT", 0, 0, 7000, ""},
        {"Lr INS ", 0, 0, 7000, " ID# 7000 is already assigned."},
        {"Lr ALG ", 0, 0, 2561, " ID# 2561 is outside 0001 to 2560."},
        {"Lr ALG ", 0, 0, 1300, ""},
        // The other use of algorithm 1200 is the same object: it may go to the same id.
        {"Lr ALG ", 1, 0, 1300, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag + " " + std::to_string(c.id));
        EXPECT_EQ(Arrangement::SetNewId(record, c.tag, c.zone, c.layer, c.id).text(), c.problem);
    }
    EXPECT_EQ(newIdColumn(record), (std::vector<std::string>{"2047", "7000", "", "", "1300", "", "1300"}));

    // Moving the insert chain away frees 3000 for the Aux1 chain; 0 clears a new id.
    ASSERT_EQ(Arrangement::SetNewId(record, "AUX1", 0, 0, 7000).text(), " ID# 7000 is already assigned.");
    ASSERT_EQ(Arrangement::SetNewId(record, "INSRT", 0, 0, 0).text(), "");
    EXPECT_EQ(Arrangement::SetNewId(record, "AUX1", 0, 0, 7000).text(), "");
    EXPECT_EQ(newIdColumn(record), (std::vector<std::string>{"2047", "", "7000", "", "1300", "", "1300"}));
    // A tag, zone or layer that names no cell changes nothing.
    EXPECT_EQ(Arrangement::SetNewId(record, "XXX", 0, 0, 5).text(), "");
    EXPECT_EQ(Arrangement::SetNewId(record, "Lr ALG ", 16, 0, 5).text(), "");
    EXPECT_EQ(Arrangement::SetNewId(record, "Lr ALG ", 0, 32, 5).text(), "");
    EXPECT_EQ(newIdColumn(record), (std::vector<std::string>{"2047", "", "7000", "", "1300", "", "1300"}));
}

}  // namespace
}  // namespace arrangement_send_test
