// Importing an arrangement from a file's text: a rendered program or Multi arrangement reads back
// into the same tables, rows and object bytes as gathered; damaged texts give missing ("!") rows;
// the records are found by kind and id, the first of an id winning.

#include "codec/object_kinds.h"
#include "editing/arrangement/arrangement_import.h"

#include <tuple>

#include "codec/midi_codec.h"
#include "codec/tagged_records.h"
#include "editing/arrangement/arrangement_fixture.h"
#include "editing/arrangement/arrangement_text.h"
#include "support/store_fixtures.h"
#include "support/write_seam.h"

namespace arrangement_import_test {
namespace {

using arrangement_fixture::algBytes;
using arrangement_fixture::chainBytes;
using arrangement_fixture::LayerUse;
using arrangement_fixture::ProgramUse;
using arrangement_fixture::programBytes;
using arrangement_fixture::RowText;
using arrangement_fixture::rowTexts;
using platform::ByteBuffer;
using store_fixtures::chainRecord;
using store_fixtures::programRecord;
using store_fixtures::setupRecord;
using store_fixtures::smallRecord;

std::string algRecord(int id, const std::string& bytes) { return smallRecord("Alg**Data>", id, bytes); }

// Every table and copy of one slot equal in both records, the factory flags included.
void expectSameSlot(const SetupArrangeClass& a, const SetupArrangeClass& b, std::size_t z) {
    SCOPED_TRACE("slot " + std::to_string(z));
    EXPECT_EQ(a.IDP_PN[z], b.IDP_PN[z]);
    EXPECT_EQ(std::tie(a.IDP_Ins[z], a.IDP_Aux1[z], a.IDP_Aux2[z], a.IDP_PNLAYS[z]),
              std::tie(b.IDP_Ins[z], b.IDP_Aux1[z], b.IDP_Aux2[z], b.IDP_PNLAYS[z]));
    EXPECT_EQ(a.IDL_FXMode[z], b.IDL_FXMode[z]);
    EXPECT_EQ(a.IDL_Ins[z], b.IDL_Ins[z]);
    EXPECT_EQ(a.IDL_Alg[z], b.IDL_Alg[z]);
    EXPECT_EQ(a.ObjPrg[z].DATA, b.ObjPrg[z].DATA);
    for (const auto chains : {&SetupArrangeClass::ObjFXins, &SetupArrangeClass::ObjFXaux1, &SetupArrangeClass::ObjFXaux2}) {
        EXPECT_EQ((a.*chains)[z].DATA, (b.*chains)[z].DATA);
        EXPECT_EQ((a.*chains)[z].ROM, (b.*chains)[z].ROM);
    }
    for (std::size_t l = 0; l < static_cast<std::size_t>(ObjectKinds::kLayers); ++l) {
        SCOPED_TRACE("layer " + std::to_string(l));
        EXPECT_EQ(a.ObjFXinsLR[z][l].DATA, b.ObjFXinsLR[z][l].DATA);
        EXPECT_EQ(a.ObjFXinsLR[z][l].ROM, b.ObjFXinsLR[z][l].ROM);
        EXPECT_EQ(a.Obj_Alg[z][l].DATA, b.Obj_Alg[z][l].DATA);
        EXPECT_EQ(a.Obj_Alg[z][l].ROM, b.Obj_Alg[z][l].ROM);
    }
}

// The image holds the factory chain 1025 and algorithm 1025 unchanged, user chain 1030 and user
// algorithm 1030.
class ArrangementImport : public arrangement_fixture::ArrangementTest {
protected:
    ArrangementImport() {
        factory().FXXChain.write(test_seam::key, 1025).CopyFrom(chainBytes("Hall", 'h'));
        factory().Alg.write(test_seam::key, 1025).DATA = algBytes(40);
        putChain(1025, "Hall", 'h');
        putChain(1030, "LayVerb", 'v');
        putAlg(1025, 40);
        putAlg(1030, 50);
    }

    // The program panel's gathering of program `id` into slot `slot`.
    void gatherProgram(SetupArrangeClass& into, int id, int slot) {
        into.Reset();
        into.mCHAN = slot;
        into.ObjPrg[static_cast<std::size_t>(slot)].CopyFrom(image->Program(id).DATA);
        into.Ad__ProgramEdit(*image, slot);
        into.DepList.visible = true;
        into.EditSelectAll(true);
    }
    // The program panel's load of a program arrangement text into slot `slot`.
    void importProgram(SetupArrangeClass& into, const std::string& text, int slot) {
        into.Reset();
        into.mCHAN = slot;
        into.ArrData = text;
        into.ObjPrg[static_cast<std::size_t>(slot)] = Arrangement::FirstProgramRecordOf(text);
        Arrangement::Im__ProgramEdit(into, slot);
        into.DepList.visible = true;
        into.EditSelectAll(true);
    }
    // The Multi panel's load: the Multi record, then every zone it holds.
    void importMulti(SetupArrangeClass& into, const std::string& text) {
        into.Reset();
        into.ArrData = text;
        (void)Arrangement::FirstMultiRecordOf(text, into.ObjSet);
        for (int zone = 0; zone < std::min(into.ObjSet.FUN_Zone_Count(), ObjectKinds::kZones); ++zone) {
            Arrangement::Im__Zone(into, zone, into.ObjSet.FUN_Zone_Program(zone));
        }
        into.DepList.visible = true;
        into.EditSelectAll(true);
    }
    SetupArrangeClass imported;
};

// Program 1100: the factory insert chain 1025, the user Aux1 chain 1030, the Aux2 chain 3000 the
// image does not hold; layer 1 its own chain 1030 and the factory algorithm 1025, layer 2 on
// another layer's effects (chain 1025 dropped) with user algorithm 1030, layer 3 without an
// algorithm, layer 4 the missing algorithm 7.
TEST_F(ArrangementImport, ARenderedProgramArrangementReadsBackAsGathered) {
    putProgram(1100, {.name = "Pad", .insert = 1025, .aux1 = 1030, .aux2 = 3000,
                      .layers = {{.fxMode = 1, .chain = 1030, .alg = 1025}, {.fxMode = 2, .chain = 1025, .alg = 1030},
                                 {.fxMode = 1, .chain = 1025}, {.alg = 7}}});
    gatherProgram(record, 1100, 5);
    const std::string text = Arrangement::RenderPRG(record, 1100).text;
    ASSERT_FALSE(text.empty());

    importProgram(imported, text, 5);
    EXPECT_EQ(rowTexts(imported), rowTexts(record));
    expectSameSlot(record, imported, 5);
    EXPECT_EQ(imported.IDL_Ins[5][1], 0) << "a layer not on its own insert drops its chain id";
    EXPECT_EQ(imported.IDL_Alg[5][3], 7) << "the missing algorithm keeps its id";
    EXPECT_EQ(imported.DepList.rows.size(), 8u);
    for (int layer = 0; layer < 4; ++layer) {
        EXPECT_EQ(imported.ObjFXinsLR[5][static_cast<std::size_t>(layer)].OK(), layer == 0 || layer == 2);
    }

    // Under new ids the file names them as the objects' ids: the factory chain saved as 1150 is a
    // user chain there.
    record.nIDP_Ins[5] = 1150;
    record.nIDL_Alg[5][1] = 1600;
    importProgram(imported, Arrangement::RenderPRG(record, 1100).text, 5);
    EXPECT_EQ(imported.IDP_Ins[5], 1150);
    EXPECT_EQ(imported.IDL_Alg[5][1], 1600);
    EXPECT_EQ(imported.ObjFXins[5].DATA, record.ObjFXins[5].DATA);
    EXPECT_EQ(imported.DepList.rows[0].cell(Arrangement::DependencyRow::kOrigin), "USER");
    EXPECT_EQ(imported.Obj_Alg[5][1].DATA, record.Obj_Alg[5][1].DATA);
}

// Each record is read from its own bytes: the program of a program file is its record alone,
// whatever the records behind it hold, and bytes of the program that read as a record are no record.
TEST_F(ArrangementImport, EachRecordIsReadFromItsOwnBytesAlone) {
    putProgram(1100, {.name = "Pad", .insert = 1030});
    const std::string program = image->Program(1100).DATA.toString();
    const std::string real = chainBytes("Real", 'r').toString();
    const std::string behind = programRecord(1100, program) + chainRecord(1030, real + "<Prog_Dat*");
    EXPECT_EQ(Arrangement::FirstProgramRecordOf(behind).DATA.toString(), program);

    const std::string inner = chainRecord(1030, chainBytes("Inner", 'i').toString());
    importProgram(imported, programRecord(1100, program + inner) + chainRecord(1030, real), 5);
    EXPECT_EQ(imported.ObjPrg[5].DATA.toString(), program + inner);
    EXPECT_EQ(imported.ObjFXins[5].DATA.toString(), real);

    EXPECT_FALSE(Arrangement::FirstProgramRecordOf("Prog*Dat*>00x1Prog_Dat*>" + program + "<Prog_Dat*").OK())
        << "a record's start tag without its record is damaged, not bare bytes";
    EXPECT_EQ(Arrangement::FirstProgramRecordOf("Prog_Dat*>" + program + "<Prog_Dat*").DATA.toString(), program);

    const std::string multi = "Set*-Dat*>" + stored_setup_fixture::makeSetup("Bare", {}).toString() + "<Set*-Dat*";
    ObjSetupClass read;
    EXPECT_TRUE(Arrangement::FirstMultiRecordOf(multi, read).taken);
    EXPECT_EQ(read.Name(), "Bare");
    ObjSetupClass damaged;
    EXPECT_FALSE(Arrangement::FirstMultiRecordOf(multi + programRecord(1100, program), damaged).taken)
        << "bare bytes followed by records";
    EXPECT_FALSE(damaged.OK());
}

// A Multi of three zones: program 1100 and program 1200 sharing chain 1030, and the user program
// 1300 that the image does not hold.
TEST_F(ArrangementImport, ARenderedMultiArrangementReadsBackZoneByZone) {
    putProgram(1100, {.name = "Pad", .insert = 1025, .layers = {{.fxMode = 1, .chain = 1030, .alg = 1025}}});
    putProgram(1200, {.name = "Lead", .aux2 = 1030, .layers = {{.alg = 1030}, {.alg = 9}}});
    const ObjSetupClass multi = stored_setup_fixture::setupOf(stored_setup_fixture::makeSetup(
        "Split", {stored_setup_fixture::makeZone({.program = 1100}), stored_setup_fixture::makeZone({.program = 1200}),
                  stored_setup_fixture::makeZone({.program = 1300})}));
    gatherMulti(multi);
    record.ObjSet.CopyFrom(multi.DATA);
    record.EditSelectAll(true);
    const std::string text = Arrangement::RenderSTP(record, 1030).text;
    ASSERT_FALSE(text.empty());

    importMulti(imported, text);
    EXPECT_EQ(imported.ObjSet.DATA, multi.DATA);
    EXPECT_EQ(rowTexts(imported), rowTexts(record));
    for (std::size_t zone = 0; zone < 3; ++zone) expectSameSlot(record, imported, zone);
    EXPECT_FALSE(imported.ObjFXinsLR[1][0].OK()) << "a Multi zone makes layer chain copies only where it has one";
}

// Hand-made program arrangement texts: program 1100 with insert chain 1030 and one layer on its
// own chain 1025 with algorithm 1030, spoiled one way each.
TEST_F(ArrangementImport, DamagedTextsGiveMissingRowsAndReadNothingAmiss) {
    const ProgramUse use{.name = "Pad", .insert = 1030, .layers = {{.fxMode = 1, .chain = 1025, .alg = 1030}}};
    const std::string program = programRecord(1100, programBytes(use).toString());
    const std::string insert = chainRecord(1030, image->FXXChain(1030).DATA.toString());
    const std::string layerChain = chainRecord(1025, image->FXXChain(1025).DATA.toString());
    const std::string alg = algRecord(1030, image->Alg(1030).DATA.toString());
    const std::string whole = program + insert + layerChain + alg;

    ProgramUse farIds = use;
    farIds.insert = 9000;
    farIds.layers[0].alg = 6000;
    ByteBuffer manyLayers = programBytes(use);
    manyLayers.setU8(60, 255);

    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> origins;  // column 5 of INSRT, Lr INS 1, Lr ALG 1
    };
    const std::vector<Case> cases{
        {"as written", whole, {"USER", "ROM", "USER"}},
        {"the last record cut off", whole.substr(0, whole.size() - 3), {"USER", "ROM", "!"}},
        {"the insert chain's closing tag lost", program + insert.substr(0, insert.size() - 14) + layerChain + alg,
         {"!", "ROM", "USER"}},
        {"a chain body under 100 bytes", program + chainRecord(1030, std::string(50, 'c')) + layerChain + alg,
         {"!", "ROM", "USER"}},
        {"an algorithm of 10 bytes", program + insert + layerChain + algRecord(1030, std::string(10, '\x01')),
         {"USER", "ROM", "!"}},
        {"ids beyond the store with records of their own",
         programRecord(1100, programBytes(farIds).toString()) + chainRecord(9000, image->FXXChain(1030).DATA.toString()) +
             layerChain + algRecord(6000, image->Alg(1030).DATA.toString()),
         {"!", "ROM", "!"}},
        {"no records but the program", program, {"!", "!", "!"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        importProgram(imported, c.text, 0);
        std::vector<std::string> origins;
        for (const auto& row : imported.DepList.rows) origins.push_back(row.cell(Arrangement::DependencyRow::kOrigin));
        EXPECT_EQ(origins, c.origins);
        for (const auto& row : imported.DepList.rows) EXPECT_EQ(row.checked, !row.missing());
    }

    // A program claiming 255 layers: its first 32 read, the rest left alone; in a Multi its row is
    // missing, so it is never ticked.
    const std::string damaged = programRecord(1100, manyLayers.toString()) + insert + layerChain + alg;
    importProgram(imported, damaged, 0);
    EXPECT_EQ(imported.IDP_PNLAYS[0], 31);
    const ByteBuffer multi = stored_setup_fixture::makeSetup("One", {stored_setup_fixture::makeZone({.program = 1100})});
    importMulti(imported, setupRecord(1030, multi.toString()) + damaged);
    ASSERT_FALSE(imported.DepList.empty());
    EXPECT_EQ(imported.DepList.rows[0].cell(Arrangement::DependencyRow::kOrigin), "!");
    EXPECT_FALSE(imported.okIDP_PN[0]);
    EXPECT_EQ(imported.IDP_PNLAYS[0], 31);

    // A program record too short to be a program, or none at all: the zone's program row reads "!".
    for (const std::string& text : {setupRecord(1030, multi.toString()) + programRecord(1100, std::string(120, 'p')),
                                    setupRecord(1030, multi.toString())}) {
        importMulti(imported, text);
        EXPECT_EQ(rowTexts(imported),
                  (std::vector<RowText>{{"PROG_1", "1100", "", "", "!", "PROG_", 0, 0, false}}));
    }
}

TEST_F(ArrangementImport, RecordsAreFoundByKindAndIdTheFirstOfAnIdWinning) {
    // Insert and Aux1 both name chain 1030; the file holds two records of 1030 and, before the
    // program, an algorithm record of 1025 in the older packed form. The image's algorithm 1025
    // is the factory one.
    putProgram(1100, {.name = "Pad", .insert = 1030, .aux1 = 1030,
                      .layers = {{.fxMode = 0, .chain = 1030, .alg = 1025}, {.fxMode = 1, .chain = 1030, .alg = 0}}});
    const ByteBuffer packed = MIDI_codec_Module::Data_Pack(algBytes(40));
    ASSERT_NE(packed.size(), ObjAlgClass::kLength);
    const std::string text = algRecord(1025, packed.toString()) +
                             programRecord(1100, image->Program(1100).DATA.toString()) +
                             chainRecord(1030, chainBytes("First", 'f').toString()) +
                             chainRecord(1030, chainBytes("Second", 's').toString());
    importProgram(imported, text, 1);
    const std::string dash = "      - ";
    const std::vector<RowText> expected{
        {"INSRT", "1030", "", dash + "First", "USER", "INSRT", 1, 0, true},
        {"AUX1", "1030", "", dash + "First", "USER", "AUX1", 1, 0, true},
        {"Lr INS 2", "1030", "", dash + "First", "USER", "Lr INS ", 1, 1, true},
        {"Lr ALG 1", "1025", "", dash + "Layer 1 Alg", "ROM", "Lr ALG ", 1, 0, true},
    };
    EXPECT_EQ(rowTexts(imported), expected) << "no algorithm row for algorithm id 0";
    EXPECT_EQ(imported.Obj_Alg[1][0].DATA, algBytes(40)) << "the packed form is unpacked";
    EXPECT_EQ(imported.IDL_Ins[1][0], 0);

    // The 24 bytes as they stand; the same bytes under an id whose factory algorithm differs are a
    // user algorithm.
    importProgram(imported, algRecord(1025, algBytes(40).toString()) + text, 1);
    EXPECT_EQ(imported.Obj_Alg[1][0].DATA, algBytes(40));
    EXPECT_TRUE(imported.Obj_Alg[1][0].ROM);
    factory().Alg.write(test_seam::key, 1025).DATA = algBytes(41);
    importProgram(imported, text, 1);
    EXPECT_FALSE(imported.Obj_Alg[1][0].ROM);
    EXPECT_EQ(imported.DepList.rows.back().cell(Arrangement::DependencyRow::kOrigin), "USER");
    EXPECT_EQ(image->Alg(1025).DATA, algBytes(40)) << "the import leaves every store alone";
}

}  // namespace
}  // namespace arrangement_import_test
