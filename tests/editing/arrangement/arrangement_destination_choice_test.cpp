// Choosing a row's destination in the destination chooser and what each answer does: one id, a
// sequential run from it, free ids for the whole family; the runs' limits and the ids they may not
// take; lists without rows.

#include <optional>

#include "editing/arrangement/arrangement_destinations.h"
#include "editing/arrangement/arrangement_send_fixture.h"
#include "editing/arrangement/destination_chooser.h"
#include "model/core/change_hub.h"
#include "support/write_seam.h"

namespace arrangement_send_test {
namespace {

using Arrangement::DependencyRow;
using Arrangement::DestinationChooser;

std::vector<std::string> newIdTexts(const SetupArrangeClass& record) {
    std::vector<std::string> out;
    for (const DependencyRow& row : record.DepList.rows) out.push_back(row.cell(DependencyRow::kNewId));
    return out;
}

// The chooser as the user answers it: what it was shown, and one scripted answer.
class ScriptedChooser : public DestinationChooser {
public:
    int ShowMe(const SetupArrangeClass& /*record*/, std::string_view tag, int currentId,
               const std::string& objectText) override {
        shown.push_back(std::string(tag) + "|" + std::to_string(currentId) + "|" + objectText);
        return answer;
    }
    int answer = kCancelled;
    std::vector<std::string> shown;
};

// Rows:
//   0 PROG_1 1100   1 INSRT 3000   2 AUX1 3001   3 Lr INS 1 3002   4 Lr INS 2 3003
//   5 Lr ALG 1 1200   6 Lr ALG 2 1201   7 PROG_2 1101   8 AUX2 3004   9 Lr ALG 1 1202
class ChosenDestinations : public ArrangementSendTest {
protected:
    void SetUp() override {
        ArrangementSendTest::SetUp();
        image->Program.write(test_seam::key, 1100).CopyFrom(programBytes({.name = "Pad", .insert = 3000, .aux1 = 3001,
                                                    .layers = {{.fxMode = 1, .chain = 3002, .alg = 1200},
                                                               {.fxMode = 1, .chain = 3003, .alg = 1201}}}));
        image->Program.write(test_seam::key, 1101).CopyFrom(programBytes({.name = "Bass", .aux2 = 3004, .layers = {{.alg = 1202}}}));
        for (int id = 3000; id <= 3004; ++id) image->FXXChain.write(test_seam::key, id).CopyFrom(chainBytes("Chain", 'c'));
        for (int id = 1200; id <= 1202; ++id) image->Alg.write(test_seam::key, id).DATA = algBytes(static_cast<std::uint8_t>(id));
        gatherMulti(1030, {1100, 1101});
        changeHub().attach<DestinationChooser>(&chooser);
    }
    // A choice made on row `row`, as the panels pass it: its tags, shown id and Object column.
    platform::Outcome choose(std::size_t row, int answer) {
        chooser.answer = answer;
        const DependencyRow& r = record.DepList.rows.at(row);
        const std::string& shown = r.cell(DependencyRow::kNewId).empty() ? r.cell(DependencyRow::kSourceId)
                                                                         : r.cell(DependencyRow::kNewId);
        return Arrangement::DestObj(record, r.tag, std::stoi(shown), r.zone, r.layer, r.cell(DependencyRow::kName));
    }

    ScriptedChooser chooser;
};

TEST_F(ChosenDestinations, TheChooserIsShownTheRowAndItsAnswerIsApplied) {
    struct Case {
        std::size_t row;
        int answer;
        std::string shown;    // what the chooser was given
        std::string problem;  // what the choice answers
        std::vector<std::string> newIds;
    };
    const std::vector<std::string> none(10, "");
    const std::vector<Case> cases{
        {0, DestinationChooser::kCancelled, "PROG_|1100|Pad", "", none},
        {1, 3100, "INSRT|3000|Chain", "", {"", "3100", "", "", "", "", "", "", "", ""}},
        // The row shows its new id; choosing its own source id keeps the new id it had.
        {1, 3000, "INSRT|3100|Chain", "", {"", "3100", "", "", "", "", "", "", "", ""}},
        {0, 1101, "PROG_|1100|Pad", " ID# 1101 is already assigned.", {"", "3100", "", "", "", "", "", "", "", ""}},
        {0, 1023, "PROG_|1100|Pad", " ID# 1023 is outside 1024 to 2047.", {"", "3100", "", "", "", "", "", "", "", ""}},
        {2, 7001, "AUX1|3001|Chain", " ID# 7001 is outside 0001 to 7000.", {"", "3100", "", "", "", "", "", "", "", ""}},
        {5, 2561, "Lr ALG |1200|Layer 1 Alg", " ID# 2561 is outside 0001 to 2560.",
         {"", "3100", "", "", "", "", "", "", "", ""}},
        // Sequential from the second layer chain: it and the chain rows after it, across zones.
        {4, DestinationChooser::kSequential + 5000, "Lr INS |3003|Chain", "",
         {"", "3100", "", "", "5000", "", "", "", "5001", ""}},
        // Free ids for every algorithm of the arrangement; the chains keep theirs.
        {6, DestinationChooser::kAssignUnused, "Lr ALG |1201|Layer 2 Alg", "",
         {"", "3100", "", "", "5000", "0002", "0003", "", "5001", "0004"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown + " -> " + std::to_string(c.answer));
        chooser.shown.clear();
        EXPECT_EQ(choose(c.row, c.answer).text(), c.problem);
        EXPECT_EQ(chooser.shown, std::vector<std::string>{c.shown});
        EXPECT_EQ(newIdTexts(record), c.newIds);
    }
    EXPECT_EQ(record.nIDP_Ins[0], 3100);
    EXPECT_EQ(record.nIDL_Ins[0][1], 5000);
    EXPECT_EQ(record.nIDP_Aux2[1], 5001);
    EXPECT_EQ(record.nIDL_Alg[1][0], 4);
}

TEST_F(ChosenDestinations, NoChooserNoTagOrNoIdShowsNothingAndChangesNothing) {
    chooser.answer = 1500;
    EXPECT_TRUE(Arrangement::DestObj(record, "XXX", 1100, 0, 0, "Pad").ok());
    EXPECT_TRUE(Arrangement::DestObj(record, "PROG_", 0, 0, 0, "Pad").ok());
    EXPECT_TRUE(chooser.shown.empty());
    changeHub().detach<DestinationChooser>(&chooser);
    EXPECT_TRUE(Arrangement::DestObj(record, "PROG_", 1100, 0, 0, "Pad").ok());
    EXPECT_TRUE(chooser.shown.empty());
    EXPECT_EQ(newIdTexts(record), std::vector<std::string>(10, ""));
    EXPECT_EQ(record.nIDP_PN[0], 0);
}

TEST_F(ChosenDestinations, ChainRunsGoByRowAndStopGivingIdsAtTheLastOne) {
    ASSERT_TRUE(Arrangement::SetNewId(record, "Lr INS ", 0, 1, 4000).ok());
    ASSERT_TRUE(Arrangement::SetNewId(record, "AUX2", 1, 0, 4001).ok());
    // Five chain rows from 6999: the first two get 6999 and 7000, the others keep what they had.
    EXPECT_TRUE(Arrangement::MakeItSequential(record, "INSRT", 0, 0, 6999).ok());
    EXPECT_EQ(newIdTexts(record), (std::vector<std::string>{"", "6999", "7000", "", "4000", "", "", "", "4001", ""}));

    // A run onto an id another chain goes to (its new id, or its source id) is refused whole.
    const std::vector<std::string> before = newIdTexts(record);
    EXPECT_EQ(Arrangement::MakeItSequential(record, "Lr INS ", 0, 1, 6998).text(), " ID# 6999 is already assigned.");
    EXPECT_EQ(Arrangement::MakeItSequential(record, "AUX2", 1, 0, 3002).text(), " ID# 3002 is already assigned.");
    EXPECT_EQ(newIdTexts(record), before);
    EXPECT_EQ(record.nIDL_Ins[0][1], 4000);
    // The ids the chains of the run leave behind are free again.
    EXPECT_TRUE(Arrangement::MakeItSequential(record, "INSRT", 0, 0, 4000).ok());
    EXPECT_EQ(newIdTexts(record), (std::vector<std::string>{"", "4000", "4001", "4002", "4003", "", "", "", "4004", ""}));
}

TEST_F(ChosenDestinations, AlgorithmRunsGoByRowFromTheRowChosen) {
    EXPECT_TRUE(Arrangement::MakeItSequential(record, "Lr ALG ", 0, 1, 2559).ok());
    EXPECT_EQ(newIdTexts(record), (std::vector<std::string>{"", "", "", "", "", "", "2559", "", "", "2560"}));
    // From 2560 only the first row would be numbered, onto the id the last one keeps.
    EXPECT_EQ(Arrangement::MakeItSequential(record, "Lr ALG ", 0, 1, 2560).text(), " ID# 2560 is already assigned.");
    EXPECT_EQ(Arrangement::MakeItSequential(record, "Lr ALG ", 0, 1, 2561).text(), " ID# 2561 is outside 0001 to 2560.");
    // No row of the tags: the run starts at the first row.
    EXPECT_TRUE(Arrangement::MakeItSequential(record, "Lr ALG ", 7, 7, 1300).ok());
    EXPECT_EQ(newIdTexts(record), (std::vector<std::string>{"", "", "", "", "", "1300", "1301", "", "", "1302"}));
    // Another tag only writes the column afresh.
    EXPECT_TRUE(Arrangement::MakeItSequential(record, "XXX", 0, 0, 1).ok());
    EXPECT_EQ(record.nIDL_Alg[1][0], 1302);
}

TEST_F(ChosenDestinations, ProgramRunsGoByZoneAndOnlyToUserIds) {
    std::vector<int> programs;
    for (int id = 1100; id < 1116; ++id) {
        image->Program.write(test_seam::key, id).CopyFrom(programBytes({.name = "P" + std::to_string(id)}));
        programs.push_back(id);
    }
    gatherMulti(1031, programs);
    const auto zoneIds = [this] { return std::vector<int>(record.nIDP_PN.begin(), record.nIDP_PN.end()); };
    std::vector<int> expected(16, 0);
    EXPECT_TRUE(Arrangement::MakeItSequential(record, "PROG_", 14, 0, 2046).ok());
    expected[14] = 2046;
    expected[15] = 2047;
    EXPECT_EQ(zoneIds(), expected);
    // A zone past the last user id goes to its own id again.
    EXPECT_TRUE(Arrangement::MakeItSequential(record, "PROG_", 14, 0, 2047).ok());
    expected[14] = 2047;
    expected[15] = 0;
    EXPECT_EQ(zoneIds(), expected);
    EXPECT_EQ(newIdTexts(record)[14], "2047");
    EXPECT_EQ(newIdTexts(record)[15], "");

    struct Refusal {
        int zone, first;
        std::string problem;
    };
    const std::vector<Refusal> refusals{
        {14, 2048, " ID# 2048 is outside 1024 to 2047."},
        {0, 1023, " ID# 1023 is outside 1024 to 2047."},
        {14, 1100, " ID# 1100 is already assigned."},  // the first zone's program goes there
    };
    for (const Refusal& r : refusals) {
        EXPECT_EQ(Arrangement::MakeItSequential(record, "PROG_", r.zone, 0, r.first).text(), r.problem) << r.first;
        EXPECT_EQ(zoneIds(), expected);
    }
}

TEST_F(ChosenDestinations, AListWithoutRowsKeepsItsNewIds) {
    record.nIDP_PN[0] = 1500;
    record.nIDL_Alg[0][1] = 1300;
    record.DepList.rows.clear();
    Arrangement::AssignUnused(record, "PROG_");
    Arrangement::AssignUnused(record, "Lr ALG ");
    Arrangement::ClearAllnewdest(record);
    EXPECT_EQ(record.nIDP_PN[0], 1500);
    EXPECT_EQ(record.nIDL_Alg[0][1], 1300);
    EXPECT_TRUE(record.DepList.rows.empty());
}

TEST_F(ChosenDestinations, AssignUnusedOfNoFamilyShowsTheNewIdsAsTheyAre) {
    ASSERT_TRUE(Arrangement::SetNewId(record, "PROG_", 1, 0, 1500).ok());
    Arrangement::AssignUnused(record, "XXX");
    EXPECT_EQ(newIdTexts(record), (std::vector<std::string>{"", "", "", "", "", "", "", "1500", "", ""}));
}

}  // namespace
}  // namespace arrangement_send_test
