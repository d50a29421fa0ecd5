// Gathering a Multi or a program into the arrangement record: the dependency rows (texts, tags,
// ticks), the factory test of the copies, the copies owned by the record, ids and counts read from
// damaged programs, Reset and ticking.

#include "editing/arrangement/setup_arrange.h"

#include <tuple>

#include "editing/arrangement/arrangement_fixture.h"
#include "files/data_folder/factory_object_set.h"
#include "support/write_seam.h"

namespace arrangement_fixture {
namespace {

using Arrangement::DependencyRow;

// Zone 1 plays program 1100: its insert chain is the factory chain 1025, its Aux2 chain 3000 is not
// in the image, layer 1 has its own insert chain 1030 (a user chain) and the factory algorithm
// 1025, layer 2 takes the program's effects (its chain id is ignored) and names the missing
// algorithm 7. Zone 2 plays program 1200, whose Aux1 is chain 1030 again and whose one layer names
// chain 9000 and algorithm 5121, both beyond the store's ranges.
class MultiGathering : public ArrangementTest {
protected:
    // The base constructor has already put an empty factory set in place, so the two objects
    // stored here are all it holds. Chain 1025 and algorithm 1025 get the same bytes in the
    // factory set and the image, which is what makes their rows read "ROM"; chain 1030 is stored
    // in the image alone and reads "USER".
    MultiGathering() {
        factory().FXXChain.write(test_seam::key, 1025).CopyFrom(chainBytes("Hall", 'h'));
        factory().Alg.write(test_seam::key, 1025).DATA = algBytes(40);
        putChain(1025, "Hall", 'h');
        putChain(1030, "LayVerb", 'v');
        putAlg(1025, 40);
        putAlg(1030, 50);
        putProgram(1100, {.name = "Pad", .insert = 1025, .aux2 = 3000,
                          .layers = {{.fxMode = 1, .chain = 1030, .alg = 1025}, {.fxMode = 0, .chain = 1030, .alg = 7}}});
        putProgram(1200, {.name = "Lead", .aux1 = 1030, .layers = {{.fxMode = 1, .chain = 9000, .alg = 5121}}});
        multi = stored_setup_fixture::setupOf(stored_setup_fixture::makeSetup(
            "Split", {stored_setup_fixture::makeZone({.program = 1100}), stored_setup_fixture::makeZone({.program = 1200})}));
    }
    ObjSetupClass multi;
};

// Rows come zone by zone: the program, its insert, Aux1 and Aux2 chains, then each layer's chain
// and algorithm. An id of 0 makes no row, so zone 1 has no AUX1 row and zone 2 no INSRT row. Row
// indexes used in these tests rest on this order.
TEST_F(MultiGathering, EveryDependencyIsOneRowAndAllButMissingOnesAreTicked) {
    gatherMulti(multi);
    record.EditSelectAll(true);
    // Objects found below a program are indented with this prefix in the name column; program
    // names and the empty names of missing objects go without it.
    const std::string dash = "      - ";
    // Labels count zones and layers from 1, while the tag columns count from 0: layer 2's
    // algorithm is labelled "Lr ALG 2" but carries layer 1. Ids are padded to four digits, so 7
    // shows as "0007".
    const std::vector<RowText> expected{
        {"PROG_1", "1100", "", "Pad", "USER", "PROG_", 0, 0, true},
        {"INSRT", "1025", "", dash + "Hall", "ROM", "INSRT", 0, 0, true},
        {"AUX2", "3000", "", "", "!", "AUX2", 0, 0, false},
        {"Lr INS 1", "1030", "", dash + "LayVerb", "USER", "Lr INS ", 0, 0, true},
        {"Lr ALG 1", "1025", "", dash + "Layer 1 Alg", "ROM", "Lr ALG ", 0, 0, true},
        {"Lr ALG 2", "0007", "", "", "!", "Lr ALG ", 0, 1, false},
        {"PROG_2", "1200", "", "Lead", "USER", "PROG_", 1, 0, true},
        {"AUX1", "1030", "", dash + "LayVerb", "USER", "AUX1", 1, 0, true},
        {"Lr INS 1", "9000", "", "", "!", "Lr INS ", 1, 0, false},
        {"Lr ALG 1", "5121", "", "", "!", "Lr ALG ", 1, 0, false},
    };
    EXPECT_EQ(rowTexts(record), expected);
    EXPECT_TRUE(record.DepList.rows[0].bold);
    EXPECT_FALSE(record.DepList.rows[1].bold);

    // The enabled flags follow the ticks.
    EXPECT_TRUE(record.okIDP_PN[0] && record.okIDP_Ins[0] && record.okIDL_Ins[0][0] && record.okIDL_Alg[0][0]);
    // Ticking everything must skip the rows marked "!", because their ids are known but there is
    // no object to send. Each flag here belongs to one of those rows.
    EXPECT_FALSE(record.okIDP_Aux2[0] || record.okIDL_Alg[0][1] || record.okIDL_Ins[1][0] || record.okIDL_Alg[1][0]);
    EXPECT_TRUE(record.okIDP_PN[1] && record.okIDP_Aux1[1]);

    record.EditSelectAll(false);
    for (const DependencyRow& row : record.DepList.rows) EXPECT_FALSE(row.checked);
    EXPECT_FALSE(record.okIDP_PN[0] || record.okIDP_Ins[0] || record.okIDL_Ins[0][0] || record.okIDP_Aux1[1]);
}

// Ids and objects are kept apart: a missing object leaves its id in the table next to an empty
// copy, as Aux2 does here with id 3000 and an ObjFXaux2 that is not OK.
TEST_F(MultiGathering, TheRecordHoldsTheIdsAndCopiesOfItsOwn) {
    gatherMulti(multi);
    EXPECT_EQ(record.IDP_PN[0], 1100);
    EXPECT_EQ(record.IDP_Ins[0], 1025);
    EXPECT_EQ(record.IDP_Aux1[0], 0);
    EXPECT_EQ(record.IDP_Aux2[0], 3000);
    // This holds the index of the last layer, not the count: two layers give 1, and a program
    // without layers gives -1.
    EXPECT_EQ(record.IDP_PNLAYS[0], 1);
    EXPECT_EQ(record.IDL_Ins[0][0], 1030);
    EXPECT_EQ(record.IDL_Ins[0][1], 0) << "a layer on the program's effects keeps no chain";
    EXPECT_EQ(record.IDL_Alg[0][1], 7);
    EXPECT_EQ(record.IDL_FXMode[0][0], 1);

    EXPECT_TRUE(record.ObjFXins[0].ROM);
    EXPECT_FALSE(record.ObjFXinsLR[0][0].ROM);
    EXPECT_TRUE(record.Obj_Alg[0][0].ROM);
    EXPECT_FALSE(record.ObjFXaux2[0].OK());
    EXPECT_FALSE(record.ObjFXinsLR[0][1].OK());

    // The same chain in two roles is two copies, neither of them the image's.
    const ByteBuffer gathered = image->FXXChain(1030).DATA;
    // The image is changed after gathering to prove that the record does not share its bytes.
    // Offset 30 lies in the chain's body, past the 20-byte name, where the fill was 'v', so 0x11
    // is a real change.
    image->FXXChain.write(test_seam::key, 1030).DATA.setU8(30, 0x11);
    image->Program.write(test_seam::key, 1100).Change_Insert(1);
    EXPECT_EQ(record.ObjFXinsLR[0][0].DATA, gathered);
    EXPECT_EQ(record.ObjFXaux1[1].DATA, gathered);
    // Parameter 84 of the program's common part reads its insert chain. The image's program now
    // names chain 1, while the gathered copy must still name 1025.
    EXPECT_EQ(record.ObjPrg[0].PAR_GET_Common(84), 1025);
}

// A chain is factory exactly when its bytes equal the factory set's chain of the same id.
TEST_F(ArrangementTest, AChainIsFactoryOnlyWhenItsBytesEqualTheFactoryChainOfItsId) {
    // For chains the bytes decide, not the id range: the same id 1025 reads "ROM", "USER" or "!"
    // depending on what the image holds there.
    factory().FXXChain.write(test_seam::key, 1025).CopyFrom(chainBytes("Hall", 'h'));
    struct Case {
        const char* what;
        int id;
        ByteBuffer bytes;
        const char* origin;
    };
    ByteBuffer changed = chainBytes("Hall", 'h');
    // Byte 100 is in the body, so the name still matches and a comparison by name alone would
    // wrongly answer "ROM".
    changed.setU8(100, 'x');
    ByteBuffer longer = chainBytes("Hall", 'h');
    // The first bytes stay equal and one zero is added, so the lengths have to be compared too.
    longer.append(std::uint8_t{0});
    const std::vector<Case> cases{
        {"equal", 1025, chainBytes("Hall", 'h'), "ROM"},
        {"one byte changed", 1025, changed, "USER"},
        {"one byte longer", 1025, longer, "USER"},
        {"the factory set holds nothing there", 5500, chainBytes("Hall", 'h'), "USER"},
        {"the image holds nothing there", 1025, ByteBuffer(), "!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new image for each case keeps the chain of the case before from being found at the
        // same id.
        image = std::make_unique<ZR5Class>();
        image->FXXChain.write(test_seam::key, c.id).CopyFrom(c.bytes);
        putProgram(1100, {.insert = c.id});
        record.Reset();
        record.Ad__Zone(*image, 0, 1100);
        // The program names nothing but its insert chain, so the rows are the program and that
        // chain. This has to be an ASSERT, since the next line indexes row 1.
        ASSERT_EQ(record.DepList.rows.size(), 2u);
        EXPECT_EQ(record.DepList.rows[1].cell(DependencyRow::kOrigin), c.origin);
        // The flag on the copy must agree with the Origin column; a missing chain leaves it false,
        // just as a user chain does.
        EXPECT_EQ(record.ObjFXins[0].ROM, std::string(c.origin) == "ROM");
    }
}

// Programs are judged by id, unlike chains: up to 1023 they read "ROM" even when the image holds
// nothing there, and the name is then empty. From 1024 on, a program reads "USER" when present and
// "!" when absent. The factory set is empty here, so it cannot be the source of the "ROM" answers.
TEST_F(ArrangementTest, ProgramRowsByIdAndBytes) {
    struct Case {
        int zone;
        int id;
        bool present;
        RowText row;
    };
    const std::vector<Case> cases{
        {0, 1023, false, {"PROG_1", "1023", "", "", "ROM", "PROG_", 0}},
        {0, 1023, true, {"PROG_1", "1023", "", "Named", "ROM", "PROG_", 0}},
        {15, 1024, false, {"PROG_16", "1024", "", "", "!", "PROG_", 15}},
        {3, 2047, true, {"PROG_4", "2047", "", "Named", "USER", "PROG_", 3}},
        {2, 7, true, {"PROG_3", "0007", "", "Named", "ROM", "PROG_", 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        image = std::make_unique<ZR5Class>();
        if (c.present) putProgram(c.id, {.name = "Named"});
        record.Reset();
        record.Ad__Zone(*image, c.zone, c.id);
        EXPECT_EQ(rowTexts(record), std::vector<RowText>{c.row});
    }
    // A zone slot outside 0-15 gathers nothing.
    record.Reset();
    // The zone tables have 16 slots, so 16 is the first index past their end and -1 the nearest
    // one before their start.
    record.Ad__Zone(*image, 16, 1024);
    record.Ad__Zone(*image, -1, 1024);
    EXPECT_TRUE(record.DepList.empty());
}

// Counts and ids read from a program's or a Multi's bytes are bounded by the bytes and the tables.
TEST_F(ArrangementTest, ShortProgramsAndMultisReadNothingPastTheirEnd) {
    const ByteBuffer whole = programBytes({.layers = {{.fxMode = 1, .chain = 1030, .alg = 1025}}});
    ASSERT_EQ(whole.u8(60), 1);
    // Byte 60 holds the layer count. Cut to 60 bytes, the program ends just before it and the
    // count reads 0, giving a last layer index of -1. Cut to 100, the count of 1 is there but the
    // layer's own bytes are not, so the index is 0 and the layer's ids read 0 instead of 1030 and
    // 1025.
    for (const std::size_t length : {std::size_t{60}, std::size_t{100}}) {
        SCOPED_TRACE(length);
        image->Program.write(test_seam::key, 1100).CopyFrom(whole.mid(0, length));
        record.Reset();
        record.Ad__Zone(*image, 0, 1100);
        EXPECT_EQ(record.IDP_PNLAYS[0], length == 60 ? -1 : 0);
        EXPECT_EQ(record.IDP_Ins[0], 0);
        EXPECT_EQ(record.IDL_Ins[0][0], 0);
        EXPECT_EQ(record.IDL_Alg[0][0], 0);
        EXPECT_EQ(record.DepList.rows.size(), 1u) << "the program row alone";
    }

    const ByteBuffer multi = stored_setup_fixture::makeSetup(
        "Two", {stored_setup_fixture::makeZone({.program = 1100}), stored_setup_fixture::makeZone({.program = 1200})});
    struct Case {
        std::size_t length;
        int count;
        int zone0;
        int zone1;
    };
    const stored_setup_fixture::ZoneShape shape;
    // Offset of the second zone's program field: the size less one zone length is where the last
    // zone starts, then come its pads and the fixed distance to the field. This holds because both
    // zones have the default shape.
    const std::size_t secondProgramAt =
        multi.size() - stored_setup_fixture::zoneLength(shape) + stored_setup_fixture::padsLength(shape) + 1128;
    // Each length stops just before or just after a field. At 49 bytes the zone count is cut off,
    // at 50 it reads 2 with no zone behind it. The program id takes two bytes, so one byte of it
    // must read as 0 and not as half an id; with the second byte it reads 1200.
    for (const Case& c : {Case{49, 0, 0, 0}, Case{50, 2, 0, 0}, Case{secondProgramAt + 1, 2, 1100, 0},
                          Case{secondProgramAt + 2, 2, 1100, 1200}}) {
        SCOPED_TRACE(c.length);
        const ObjSetupClass cut = stored_setup_fixture::setupOf(multi.mid(0, c.length));
        EXPECT_EQ(cut.FUN_Zone_Count(), c.count);
        EXPECT_EQ(cut.FUN_Zone_Program(0), c.zone0);
        EXPECT_EQ(cut.FUN_Zone_Program(1), c.zone1);
    }

    // A zone whose pad types move its program field past the bytes reads no program.
    ByteBuffer padded = multi;
    // The changed byte, at 369 + 1055 = 1424, is inside the 1505 bytes kept below, so the new pad
    // type is read and it is the program field that ends up beyond the cut.
    padded.setU8(369 + 1055, 3);
    EXPECT_EQ(stored_setup_fixture::setupOf(padded.mid(0, 369 + 1136)).FUN_Zone_Program(0), 0);
}

// The record's layer tables have 32 columns. Index 31 is the last that fits; index 39 names a
// chain and an algorithm the image lacks, so reading that far would add "!" rows to the list.
TEST_F(ArrangementTest, AProgramClaimingMoreThan32LayersHasItsFirst32GatheredAndIsMissing) {
    std::vector<LayerUse> layers(40);
    layers[31] = {.fxMode = 1, .chain = 1030, .alg = 1025};
    layers[39] = {.fxMode = 1, .chain = 1031, .alg = 1026};
    putProgram(1100, {.name = "Forty", .layers = layers});
    putChain(1030, "Verb", 'v');
    putAlg(1025, 1);
    // The program itself reports the 40 its bytes claim. The limit is applied in the gathering, so
    // code that indexes the layer tables by this count must bound it itself.
    ASSERT_EQ(image->Program(1100).FUN_Layer_Count(), 40);

    gatherMulti(stored_setup_fixture::setupOf(
        stored_setup_fixture::makeSetup("One", {stored_setup_fixture::makeZone({.program = 1100})})));
    record.EditSelectAll(true);
    EXPECT_EQ(record.IDP_PNLAYS[0], 31);
    // The program is in the image at a user id, yet its row reads "!" without a name and cannot be
    // ticked. Its layer objects are still listed and ticked; the other gathered layers use ids of
    // 0 and add no rows.
    const std::vector<RowText> expected{
        {"PROG_1", "1100", "", "", "!", "PROG_", 0, 0, false},
        {"Lr INS 32", "1030", "", "      - Verb", "USER", "Lr INS ", 0, 31, true},
        {"Lr ALG 32", "1025", "", "      - Layer 32 Alg", "USER", "Lr ALG ", 0, 31, true},
    };
    EXPECT_EQ(rowTexts(record), expected);
    EXPECT_FALSE(record.okIDP_PN[0]);
}

// New ids and enabled flags must go along with the rows, otherwise a choice made for one Multi
// would carry over to whatever is gathered next into the same slots.
TEST_F(MultiGathering, ResetLeavesNothingOfTheEarlierGatheringToSend) {
    gatherMulti(multi);
    record.EditSelectAll(true);
    record.nIDP_PN[0] = 1500;
    record.nIDL_Alg[0][0] = 1600;
    record.ObjSet.CopyFrom(multi.DATA);
    record.SetNo = 1030;
    record.mCHAN = 4;

    record.Reset();
    EXPECT_TRUE(record.DepList.empty());
    EXPECT_FALSE(record.DepList.visible);
    EXPECT_FALSE(record.ObjSet.OK());
    EXPECT_EQ(record.IDP_PN[0], 0);
    EXPECT_EQ(record.IDP_Ins[0], 0);
    EXPECT_EQ(record.IDL_Ins[0][0], 0);
    EXPECT_EQ(record.nIDP_PN[0], 0);
    EXPECT_EQ(record.nIDL_Alg[0][0], 0);
    EXPECT_FALSE(record.okIDP_PN[0] || record.okIDP_Ins[0] || record.okIDL_Ins[0][0] || record.okIDL_Alg[0][0]);
    EXPECT_FALSE(record.ObjPrg[0].OK() || record.ObjFXins[0].OK() || record.ObjFXinsLR[0][0].OK() ||
                 record.Obj_Alg[0][0].OK() || record.ObjFXaux1[1].OK());
    // What the host set stays.
    EXPECT_EQ(record.SetNo, 1030);
    EXPECT_EQ(record.mCHAN, 4);
}

// Here the program comes from the record's own slot, which the caller fills first; the image
// supplies just the chains and algorithms. The tags carry that slot, 3, as their zone. Rows are
// unticked because gathering alone ticks nothing.
TEST_F(MultiGathering, AProgramArrangementListsItsObjectsWithoutAProgramRow) {
    record.Reset();
    record.mCHAN = 3;
    record.ObjPrg[3].CopyFrom(image->Program(1100).DATA);
    // Planted in a layer that takes the program's effects and so gathers no chain: the old copy
    // would stay if gathering wrote only the layers that have one.
    record.ObjFXinsLR[3][1].CopyFrom(chainBytes("Stale", 's'));
    record.Ad__ProgramEdit(*image, 3);
    const std::vector<RowText> expected{
        {"INSRT", "1025", "", "      - Hall", "ROM", "INSRT", 3},
        {"AUX2", "3000", "", "", "!", "AUX2", 3},
        {"Lr INS 1", "1030", "", "      - LayVerb", "USER", "Lr INS ", 3, 0},
        {"Lr ALG 1", "1025", "", "      - Layer 1 Alg", "ROM", "Lr ALG ", 3, 0},
        {"Lr ALG 2", "0007", "", "", "!", "Lr ALG ", 3, 1},
    };
    EXPECT_EQ(rowTexts(record), expected);
    EXPECT_EQ(record.IDP_PNLAYS[3], 1);
    EXPECT_FALSE(record.ObjFXinsLR[3][1].OK()) << "every layer starts with an empty insert copy";
}

// Both layers' rows carry layer 0 and labels without numbers, so neither label nor tags tell which
// layer a row came from; the order does, chain then algorithm for each layer.
TEST_F(MultiGathering, TheOnePassLayerGatheringTakesEveryChainWithBareTags) {
    record.Reset();
    record.ObjPrg[0].CopyFrom(image->Program(1100).DATA);
    record.Ad_ProgLayObj(*image, 0);
    const std::vector<RowText> expected{
        {"Lr INS ", "1030", "", "      - LayVerb", "USER", "Lr INS ", 0},
        {"Lr ALG ", "1025", "", "      - Alg: 1025", "ROM", "Lr ALG ", 0},
        {"Lr INS ", "1030", "", "      - LayVerb", "USER", "Lr INS ", 0},
        {"Lr ALG ", "0007", "", "", "!", "Lr ALG ", 0},
    };
    EXPECT_EQ(rowTexts(record), expected);
    EXPECT_EQ(record.IDL_Ins[0][1], 1030) << "the one-pass form keeps a chain whatever the FX mode";
}

// Tags must match exactly, including the trailing space of the layer tags: "Lr ALG" without it is
// ignored. Zones run from 0 to 15 and layers from 0 to 31, so the first call sets the very last
// cell and the ignored ones step just outside.
TEST_F(ArrangementTest, ObjEnableSetsTheFlagItsTagsNameAndNothingElse) {
    record.ObjEnable("Lr ALG ", 15, 31, true);
    EXPECT_TRUE(record.okIDL_Alg[15][31]);
    record.ObjEnable("AUX2", 2, 0, true);
    EXPECT_TRUE(record.okIDP_Aux2[2]);
    const std::vector<std::tuple<std::string, int, int>> ignored{
        {"Lr ALG", 0, 0}, {"PROG_", 16, 0}, {"Lr INS ", 0, 32}, {"INSRT", -1, 0}};
    for (const auto& [tag, zone, layer] : ignored) {
        record.ObjEnable(tag, zone, layer, true);
    }
    EXPECT_FALSE(record.okIDL_Alg[0][0] || record.okIDP_Ins[0] || record.okIDL_Ins[0][31]);
}

// The run's factory set, built from the factory texts: a chain and an algorithm copied unchanged
// from it read "ROM" at their own id, and "USER" once one byte differs or at another id.
TEST(ArrangementFactorySet, CopiesOfFactoryObjectsReadRomAtTheirOwnIdOnly) {
    ROM_Obj_Module::Initialize_ROM_Obj();
    ASSERT_NE(fileState().rom_OBJECT, nullptr);
    const ZR5Class& factory = *fileState().rom_OBJECT;
    // The ids are searched for, so the test does not depend on which ones the factory texts fill.
    // The loops also stop at their upper bound without testing that id, which is why the assertion
    // after them checks both objects again.
    int chain = 1;
    while (chain < 5120 && !factory.FXXChain[chain].OK()) ++chain;
    int alg = 1;
    while (alg < 2560 && !factory.Alg[alg].OK()) ++alg;
    ASSERT_TRUE(factory.FXXChain[chain].OK() && factory.Alg[alg].OK()) << "the factory texts hold chains and algorithms";

    ZR5Class image;
    image.FXXChain.write(test_seam::key, chain).CopyFrom(factory.FXXChain[chain].DATA);
    // The same bytes at a second id. The search above ends at 5120, so 6000 can never be the id
    // the chain was found at.
    image.FXXChain.write(test_seam::key, 6000).CopyFrom(factory.FXXChain[chain].DATA);
    image.Alg.write(test_seam::key, alg).DATA = factory.Alg[alg].DATA;
    // The layer leaves its FX mode at 0 and so adds no chain row. The rows are the program,
    // insert, Aux1 and algorithm, matching the four origins expected below; the program reads
    // "USER" by its id.
    image.Program.write(test_seam::key, 1100).CopyFrom(programBytes({.insert = chain, .aux1 = 6000, .layers = {{.alg = alg}}}));
    SetupArrangeClass record;
    record.Reset();
    record.Ad__Zone(image, 0, 1100);
    std::vector<std::string> origins;
    for (const DependencyRow& row : record.DepList.rows) origins.push_back(row.cell(DependencyRow::kOrigin));
    EXPECT_EQ(origins, (std::vector<std::string>{"USER", "ROM", "USER", "ROM"}));

    // Flipping the lowest bit changes the byte whatever its value, which a fixed value could not
    // promise for factory data. Offset 25 is past the name.
    image.FXXChain.write(test_seam::key, chain).DATA.setU8(25, static_cast<std::uint8_t>(image.FXXChain[chain].DATA.u8(25) ^ 1));
    // The record keeps its own copies and origin texts, so the change shows only after gathering
    // again, and the list is emptied first so that row 1 is the new insert chain.
    record.Reset();
    record.Ad__Zone(image, 0, 1100);
    EXPECT_EQ(record.DepList.rows[1].cell(DependencyRow::kOrigin), "USER");
}

}  // namespace
}  // namespace arrangement_fixture
