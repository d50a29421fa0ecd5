// The arrangement panel of the program and Multi loaders without Qt: fills from the editor's store
// and from arrangement files, the file round trip, the reload, the list's clicks, the Send flow
// through a scripted write dialog, the Options menu and the destination command.

#include "editing/core/instrument_link.h"
#include "loaders/arrangement/arrangement_panel_model.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "editing/arrangement/arrangement_fixture.h"
#include "editing/arrangement/arrangement_send.h"
#include "editing/arrangement/destination_chooser.h"
#include "files/opening/file_manager.h"
#include "codec/midi_codec.h"
#include "codec/record_tags.h"
#include "files/records/record_index.h"
#include "files/records/record_readers.h"
#include "support/store_fixtures.h"
#include "loaders/loader_fixture.h"
#include "midi/ports/midi_send.h"
#include "midi/send_spool_fixture.h"
#include "model/core/change_hub.h"
#include "model/program/program_categories.h"
#include "platform/dialogs/file_dialogs.h"
#include "platform/dialogs/message_window.h"
#include "support/setup_in_edit_fixture.h"
#include "support/spool_objects.h"
#include "support/write_seam.h"

namespace arrangement_panel_model_test {
namespace {

using arrangement_fixture::LayerUse;
using arrangement_fixture::ProgramUse;
using ArrangementPanel::Kind;
using ArrangementPanel::Model;
using Arrangement::DependencyRow;
using platform::ByteBuffer;

// The write dialogs as the user answers them, the Options pop-up, and what the panel asked of its
// window.
class PanelHost : public ArrangementPanel::Host {
public:
    std::optional<int> answer;  // the destination the user writes to; none: cancelled
    std::string newName;        // the name the user writes under; empty: as proposed
    std::optional<int> popUpAnswer;

    // Answers from inside the call, as a modal dialog would: when it returns, the confirmation has
    // already reached the panel through the hub. The call is noted first, so a cancelled dialog
    // shows up in opened as well.
    void WritePRG_ShowMe(int id, const std::string& name, int category) override {
        opened.push_back("Program " + std::to_string(id) + " " + name + " " + std::to_string(category));
        if (answer) changeHub().view<Loader_Targets::Arrangements>()->ConfirmProgram(987, *answer, pick(name));
    }
    void WriteSTP_ShowMe(int id, const std::string& name) override {
        opened.push_back("Multi " + std::to_string(id) + " " + name);
        if (answer) changeHub().view<Loader_Targets::Arrangements>()->ConfirmSetup(987, *answer, pick(name));
    }
    // Keeps the number of entries offered and returns the chosen tag, or nothing for a dismissed
    // menu.
    std::optional<int> OptionsPopUp(const std::vector<platform::MenuItem>& entries) override {
        popUps.push_back(entries.size());
        return popUpAnswer;
    }
    // Records channel and id, for example "5 1030", so a test can see whether and when the written
    // program is selected on the instrument.
    platform::Outcome Select_Program(int channel, int id) override {
        selected.push_back(std::to_string(channel) + " " + std::to_string(id));
        return {};
    }
    // Mirrors the panel's own optionsVisible, which lets the tests check that the flag and what
    // the window was told agree.
    void OptionsButtonVisible(bool visible) override { optionsShown = visible; }
    void PanelChanged() override { ++changes; }

    std::string pick(const std::string& proposed) const { return newName.empty() ? proposed : newName; }

    std::vector<std::string> opened;
    std::vector<std::size_t> popUps;
    std::vector<std::string> selected;
    bool optionsShown = false;
    int changes = 0;
};

// The destination chooser as the user answers it.
class ScriptedChooser : public Arrangement::DestinationChooser {
public:
    // Cancelled unless a test sets an id, so opening the chooser changes no row by default.
    int answer = kCancelled;
    std::vector<std::string> shown;
    int ShowMe(const SetupArrangeClass&, std::string_view tag, int currentId, const std::string& objectText) override {
        shown.push_back(std::string(tag) + " " + std::to_string(currentId) + " " + objectText);
        return answer;
    }
};

// One row as label, current id, new id and origin.
std::vector<std::string> rowsOf(const Model& model) {
    std::vector<std::string> out;
    // A panel that was never filled has no arrangement; it reads as an empty list rather than a
    // crash.
    if (!model.SA) return out;
    for (const DependencyRow& row : model.SA->DepList.rows) {
        // A row such as "INSRT|1100||USER|x" is the insert chain with current id 1100, an empty
        // New ID between the two bars, origin USER and its Send box ticked. A cleared box ends in
        // "-".
        out.push_back(row.cell(DependencyRow::kLabel) + "|" + row.cell(DependencyRow::kSourceId) + "|" +
                      row.cell(DependencyRow::kNewId) + "|" + row.cell(DependencyRow::kOrigin) +
                      (row.checked ? "|x" : "|-"));
    }
    return out;
}

// Runs both panels on one hand-made store and one scripted host. The base fixture brings the send
// spool, the recorded messages, the clock and the scripted message dialogs, which is how a Send
// can be followed up to its last acknowledgement without an instrument.
class ArrangementPanelTest : public spool_test::SpoolTest {
protected:
    void SetUp() override {
        // The base goes first, as the lines below build on the transport it sets up; TearDown
        // undoes the work in the opposite order.
        SpoolTest::SetUp();
        // The factory store is empty, so the objects below count as user objects. A test that
        // needs a factory object writes it in here itself.
        fileState().rom_OBJECT = std::make_unique<ZR5Class>();
        fileState().rom_OBJECT_intialized = true;
        editState().ZR5OBJ = store.get();
        // Sending is refused off line, so the tests start on line and one of them switches over to
        // see the refusal.
        MIDI_Module::Set_OnOffLine(true);
        platform::setFileDialogs(&files);
        // Program 1030 "Lead" (main category 4): insert chain 1100, five layers, the first with its
        // own insert chain 1101 and algorithm 1030.
        putProgram(1030, {.name = "Lead",
                          .insert = 1100,
                          .layers = {{.fxMode = 1, .chain = 1101, .alg = 1030}, {}, {}, {}, {}}});
        // Byte 30 of the program holds its main category; the display and the write dialog both
        // show the 4 set here.
        store->Program.write(test_seam::key, 1030).DATA.setU8(30, 4);
        putProgram(1040, {.name = "Bass"});
        putChain(1100, "Hall", 'h');
        putChain(1101, "Room", 'r');
        store->Alg.write(test_seam::key, 1030).DATA = arrangement_fixture::algBytes(5);
        // Program 1030 stands in two zones on purpose: the list shows it twice, while a reload of
        // the Multi must ask for it once.
        store->Setup.write(test_seam::key, 1024).CopyFrom(loader_fixture::multiBytes("Split", {1030, 1040, 1030}));
        for (Model* model : {&program, &multi}) {
            // Positional, in the order program, Multi, edit buffer, reload. Both panels write to
            // the same asked list, so a test that uses both has to clear it in between.
            model->requests = {
                [this](int id) { return record("program " + std::to_string(id)); },
                [this](int id) { return record("multi " + std::to_string(id)); },
                [this](int channel) { return record("edit " + std::to_string(channel)); },
                [this](int kind, int id) {
                    return record("reload " + std::to_string(kind) + " " + std::to_string(id));
                },
            };
        }
        // The channel is also the slot of the arrangement that takes the program, which is why the
        // tests look at index 5 of ObjPrg and okIDP_Ins.
        program.mCHAN = 5;
        program.mPrgID = 1030;
        multi.mSetID = 1024;
        // The process id keeps runs at the same time apart, and the folder is removed whole in
        // TearDown.
        folder = std::filesystem::temp_directory_path() / ("zr5n-arrangement-panel-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        platform::setFileDialogs(nullptr);
        editState().ZR5OBJ = nullptr;
        SpoolTest::TearDown();
    }

    void putProgram(int id, const ProgramUse& use) {
        store->Program.write(test_seam::key, id).CopyFrom(arrangement_fixture::programBytes(use));
    }
    void putChain(int id, const std::string& name, char fill) {
        store->FXXChain.write(test_seam::key, id).CopyFrom(arrangement_fixture::chainBytes(name, fill));
    }
    platform::Outcome record(const std::string& request) {
        asked.push_back(request);
        return {};
    }
    std::string path(const std::string& name) const { return (folder / name).string(); }
    void writeFile(const std::string& name, const std::string& bytes) const {
        std::ofstream(path(name), std::ios::binary) << bytes;
    }
    std::vector<std::string> queued() {
        // The spool exists only once something was sent, so no spool reads as nothing queued.
        if (!transport().SendSpool) return {};
        return test_support::spooledObjects(*transport().SendSpool);
    }

    std::unique_ptr<ZR5Class> store = std::make_unique<ZR5Class>();
    platform::ScriptedFileDialogs files;
    // Declared before the two panels because they are constructed with a reference to it: members
    // are built in this order and destroyed in reverse, so the host outlives both.
    PanelHost host;
    Model program{Kind::Program, host};
    Model multi{Kind::Multi, host};
    std::vector<std::string> asked;
    std::filesystem::path folder;
};

TEST_F(ArrangementPanelTest, AProgramFromTheStoreListsItsChainsAndLayersAndShowsItsCaptions) {
    // The argument says whether the instrument is asked for the object first; with false the fill
    // takes what the store holds.
    ASSERT_TRUE(program.Internal_Load(false));
    EXPECT_TRUE(asked.empty()) << "no request without ask";
    EXPECT_EQ(rowsOf(program), (std::vector<std::string>{"INSRT|1100||USER|x", "Lr INS 1|1101||USER|x",
                                                         "Lr ALG 1|1030||USER|x"}));
    EXPECT_EQ(program.LCD.nameCap, "Lead");
    // The display lines are the name, the main category's text, two lines left empty here, and the
    // layer count between them, five as written in SetUp.
    EXPECT_EQ(program.LCD.lines,
              (std::vector<std::string>{"Lead", Program_Banks_Module::CategoryPrg_M(4), "", "Layers:5", ""}));
    EXPECT_FALSE(program.ImpType);
    EXPECT_TRUE(program.listVisible());
    EXPECT_TRUE(program.optionsVisible && host.optionsShown);
    EXPECT_TRUE(program.sendColumnRight);
    EXPECT_EQ(program.SA->SetNo, 1030);
    EXPECT_EQ(program.SA->mCHAN, 5);
    EXPECT_TRUE(program.SA->ObjPrg[5].OK()) << "the program sits in the channel's slot";

    store->Program.write(test_seam::key, 1030).DATA.setU8(157, 120);  // an organ-mode program
    // Filling again reads the changed program from the store. The request is recorded and answered
    // with success, so the fill goes on directly.
    ASSERT_TRUE(program.Internal_Load(true));
    EXPECT_EQ(asked, (std::vector<std::string>{"program 1030"}));
    EXPECT_EQ(program.LCD.lines[3], "QH7");

    // An id the store holds nothing at: the fill stops with the list and Options hidden, the
    // display as it was.
    program.mPrgID = 1500;
    // An empty place in the store is not reported as a failure. The outcome is still good, and
    // only the hidden list and Options button tell that nothing was gathered.
    ASSERT_TRUE(program.Internal_Load(false));
    EXPECT_FALSE(program.listVisible());
    EXPECT_FALSE(program.optionsVisible || host.optionsShown);
    EXPECT_EQ(program.LCD.nameCap, "Lead");
}

TEST_F(ArrangementPanelTest, TheProgramInEditIsAskedForOnThePanelsChannelAndConvertedIntoTheArrangement) {
    ByteBuffer common(133);
    common.setU8(35, 1);
    // The edit buffers are kept by channel, so the one filled here has to be the panel's channel,
    // 5.
    editState().ZR5EDIT[5]->CopyFrom_Common(test_seam::key, "Soft Pad", common);
    // Id 0 selects the program being edited instead of a stored one, so the request becomes "edit
    // 5" rather than "program 0".
    program.mPrgID = 0;
    ASSERT_TRUE(program.Internal_Load(true));
    EXPECT_EQ(asked, (std::vector<std::string>{"edit 5"}));
    EXPECT_TRUE(program.SA->ObjPrg[5].OK());
    EXPECT_EQ(program.LCD.nameCap, "Soft Pad");
    EXPECT_TRUE(program.listVisible());
}

TEST_F(ArrangementPanelTest, TheMultiInEditIsConvertedAndNotAskedFor) {
    setup_in_edit_fixture::fill(editState().ZR5SET, "Live", {stored_setup_fixture::makeZone({.program = 1040})});
    // As with programs, id 0 stands for the Multi in edit. Although the fill is told to ask, no
    // request goes out for it.
    multi.mSetID = 0;
    const platform::Outcome filled = multi.Internal_Load(true);
    ASSERT_TRUE(filled) << filled.text();
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(multi.LCD.nameCap, "Live");
    EXPECT_EQ(rowsOf(multi), (std::vector<std::string>{"PROG_1|1040||USER|x"}));

    // Nothing in edit: the fill stops and says why.
    editState().ZR5SET.Constructor(test_seam::key);
    EXPECT_FALSE(multi.Internal_Load(false));
    EXPECT_FALSE(multi.listVisible());
}

TEST_F(ArrangementPanelTest, AMultiGathersItsZonesAtMostSixteen) {
    ASSERT_TRUE(multi.Internal_Load(true));
    EXPECT_EQ(asked, (std::vector<std::string>{"multi 1024"}));
    // Each zone's program is followed by its own dependencies, and repeats are kept: 1030 gives
    // four rows, 1040 one, and the second 1030 four more, nine in all.
    EXPECT_EQ(rowsOf(multi), (std::vector<std::string>{
                                 "PROG_1|1030||USER|x", "INSRT|1100||USER|x", "Lr INS 1|1101||USER|x",
                                 "Lr ALG 1|1030||USER|x", "PROG_2|1040||USER|x", "PROG_3|1030||USER|x",
                                 "INSRT|1100||USER|x", "Lr INS 1|1101||USER|x", "Lr ALG 1|1030||USER|x"}));
    EXPECT_EQ(multi.LCD.nameCap, "Split");
    EXPECT_EQ(multi.LCD.lines, (std::vector<std::string>{"Split"}));
    EXPECT_TRUE(multi.LCD.visible);

    // Program 1040 has no dependencies, so each zone is exactly one row and the row count shows
    // how many zones were taken: 16 of the 18.
    store->Setup.write(test_seam::key, 1024).CopyFrom(loader_fixture::multiBytes("Big", std::vector<int>(18, 1040)));
    ASSERT_TRUE(multi.Internal_Load(false));
    ASSERT_EQ(multi.SA->DepList.rows.size(), 16u);
    EXPECT_EQ(multi.SA->DepList.rows.back().cell(DependencyRow::kLabel), "PROG_16");
}

TEST_F(ArrangementPanelTest, AnArrangementSavedThroughTheDialogLoadsBackWithTheSameRows) {
    struct Case {
        Model* model;
        std::string file;
        std::string saveTitle;
        std::string loadTitle;
        std::string proposed;
    };
    const std::vector<Case> cases{
        {&program, "lead.5prg", "Save ZR5 Program Arrangement As...", "Load ZR5 Program Arrangement", "Lead"},
        {&multi, "split.5stp", "Save ZR5 Setup Arrangement As...", "Load ZR5 Setup Arrangement", "Split"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        files.requests.clear();
        ASSERT_TRUE(c.model->Internal_Load(false));
        // Kept to compare with the loaded arrangement. The strings include origin and tick, so the
        // file has to bring those back too.
        const std::vector<std::string> gathered = rowsOf(*c.model);
        files.answers = {path(c.file)};
        ASSERT_TRUE(c.model->ButtFunctions(ArrangementPanel::kSave));
        ASSERT_EQ(files.requests.size(), 1u);
        EXPECT_EQ(files.requests[0].title, c.saveTitle);
        EXPECT_EQ(files.requests[0].suggestedName, c.proposed);
        // The file is read back independently of the panel, so a save that reported success
        // without writing would be noticed here.
        ASSERT_FALSE(QSR_FileM_Module::Load_File(path(c.file)).empty());

        files.answers = {path(c.file)};
        ASSERT_TRUE(c.model->ButtFunctions(ArrangementPanel::kLoad));
        // The list was cleared at the start of the case and holds the save request first, so the
        // load is number two.
        ASSERT_EQ(files.requests.size(), 2u);
        EXPECT_EQ(files.requests[1].title, c.loadTitle);
        EXPECT_TRUE(c.model->ImpType);
        EXPECT_EQ(rowsOf(*c.model), gathered);
        EXPECT_EQ(c.model->LCD.nameCap, c.proposed);

        // Straight from the path, no dialog; a cancelled dialog loads nothing and says nothing.
        const ArrangementPanel::FileResult straight = c.model->Load_Arrangement(false, path(c.file));
        EXPECT_TRUE(straight.done);
        // Still two: with the first argument false the path is taken as given and no dialog opens.
        EXPECT_EQ(files.requests.size(), 2u);
        files.answers = {std::nullopt};
        const ArrangementPanel::FileResult cancelled = c.model->Load_Arrangement(true, "");
        EXPECT_FALSE(cancelled.done);
        // Cancelling is not a failure. A caller has to read done to know whether something was
        // loaded, and outcome to know whether there is something to tell the user.
        EXPECT_TRUE(cancelled.outcome.ok());
    }
}

// A saved arrangement with a record's start tag damaged, or stray bytes between its records, loads
// what it can and says that some of its bytes belong to no record: the rows lack what they held.
TEST_F(ArrangementPanelTest, BytesInNoRecordAreToldWithTheLoad) {
    for (Model* model : {&program, &multi}) {
        const std::string file = model == &program ? "lead.5prg" : "split.5stp";
        SCOPED_TRACE(file);
        ASSERT_TRUE(model->Internal_Load(false));
        files.answers = {path(file)};
        ASSERT_TRUE(model->ButtFunctions(ArrangementPanel::kSave));
        const std::string saved = QSR_FileM_Module::Load_File(path(file));
        // Finds the first chain record. Both panels have one, as the Multi's first zone plays
        // program 1030 with its insert chain 1100.
        const std::size_t chain = saved.find(RecordTags::kFXChain.start);
        ASSERT_NE(chain, std::string::npos);
        std::string tagDamaged = saved;
        // One changed letter is enough for the record not to be recognised by its start tag, so
        // its bytes are left over, belonging to no record.
        tagDamaged[chain] = 'G';
        std::string stray = saved;
        // Ten characters right before an intact tag: all records can still be read, and only the
        // inserted bytes are left over.
        stray.insert(chain, "0123456789");
        for (const std::string& text : {tagDamaged, stray}) {
            writeFile("damaged", text);
            const ArrangementPanel::FileResult loaded = model->Load_Arrangement(false, path("damaged"));
            // A load can succeed and still carry a message, so done and the outcome's text are
            // checked separately.
            EXPECT_TRUE(loaded.done);
            EXPECT_NE(loaded.outcome.text().find(kStrayBytesText), std::string::npos) << loaded.outcome.text();
        }
        // An algorithm in the older packed form with bytes behind the F7 that ends it.
        const std::string packed = MIDI_codec_Module::Data_Pack(ByteBuffer::fromString(std::string(24, '\x11'))).toString();
        // The record is appended to the good file and gives 16 bytes behind the end of its packed
        // data. The message has to name both the id, 1500, and that count, so the user can tell
        // which object is concerned.
        writeFile("damaged", saved + store_fixtures::smallRecord("Alg**Data>", 1500, packed + std::string(16, 'x')));
        const ArrangementPanel::FileResult behind = model->Load_Arrangement(false, path("damaged"));
        EXPECT_TRUE(behind.done);
        EXPECT_NE(behind.outcome.text().find(Load_Obj_from_File_Module::BytesBehindEndText(1500, 16)), std::string::npos)
            << behind.outcome.text();
        // The counter-check: the same file without damage loads with nothing to tell, so the
        // messages above come from the damage.
        const ArrangementPanel::FileResult whole = model->Load_Arrangement(false, path(file));
        EXPECT_TRUE(whole.done);
        EXPECT_TRUE(whole.outcome.ok()) << whole.outcome.text();
    }
}

TEST_F(ArrangementPanelTest, AFileWithoutItsRecordIsRefusedAndToldAndThePanelKeepsWhatItHad) {
    writeFile("junk.5prg", std::string(200, 'x'));
    writeFile("empty.5prg", "");

    ASSERT_TRUE(program.Internal_Load(false));
    // The address serves to show that the very same arrangement is still in place, not an equal
    // one built again.
    const SetupArrangeClass* before = program.SA.get();
    const std::vector<std::string> rows = rowsOf(program);
    struct Case {
        std::string file;
        std::string told;
    };
    const std::vector<Case> cases{
        {"junk.5prg", "The file holds no program: nothing was loaded."},
        {"empty.5prg", "The file is empty: nothing was loaded."},
        {"missing.5prg", "cannot be read"},
    };
    // "missing.5prg" is deliberately not written. The three cases fail at different points, on the
    // content, on the length and on opening the file, and each has its own text.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const ArrangementPanel::FileResult loaded = program.Load_Arrangement(false, path(c.file));
        EXPECT_FALSE(loaded.done);
        EXPECT_NE(loaded.outcome.text().find(c.told), std::string::npos) << loaded.outcome.text();
        // The refusal has to come before the panel gives up anything, so the arrangement, rows,
        // display and file flag are all as before.
        EXPECT_EQ(program.SA.get(), before);
        EXPECT_EQ(rowsOf(program), rows);
        EXPECT_EQ(program.LCD.nameCap, "Lead");
        EXPECT_FALSE(program.ImpType);
    }
    // The Multi panel tells its own kind.
    EXPECT_EQ(multi.Load_Arrangement(false, path("junk.5prg")).outcome.text(),
              "The file holds no Multi: nothing was loaded.");
}

TEST_F(ArrangementPanelTest, SavingWithoutAnArrangementWritesNothing) {
    // The dialog is asked for, but with no arrangement the save stops before opening it, which the
    // empty request list below confirms.
    EXPECT_FALSE(program.Save_Arrangement(true, "x").done);
    // The button has nothing to save and reports no problem, unlike the write to a missing folder
    // further down.
    EXPECT_FALSE(multi.ButtFunctions(ArrangementPanel::kSave).problem());
    EXPECT_TRUE(files.requests.empty());
    const ArrangementPanel::FileResult bad = [&] {
        // The panel is filled inside the lambda first; otherwise the save would stop for lack of
        // an arrangement and never try the path.
        EXPECT_TRUE(program.Internal_Load(false));
        return program.Save_Arrangement(false, path("no/such/folder.5prg"));
    }();
    EXPECT_FALSE(bad.done);
    EXPECT_FALSE(bad.outcome.ok());
}

TEST_F(ArrangementPanelTest, ReloadAllAsksForUserAndMissingRowsSkippingFactoryOnesAndRepeatsOnTheMultiPanel) {
    // Chain 1101 is a factory chain; program 1030 uses chain 1100 as insert and Aux1.
    fileState().rom_OBJECT->FXXChain.write(test_seam::key, 1101).CopyFrom(store->FXXChain[1101].DATA);
    // The program now uses chain 1100 twice, so its list has two rows with the same kind and id,
    // which is what separates the two panels below.
    store->Program.write(test_seam::key, 1030).Change_AUX1(1100);

    ASSERT_TRUE(multi.ReloadAll());
    // The Multi itself comes first, then the objects of its rows. Program 1030 of the third zone,
    // its dependencies and the second use of chain 1100 are not asked for again, and factory chain
    // 1101 is left out.
    EXPECT_EQ(asked, (std::vector<std::string>{"multi 1024", "reload 138 1030", "reload 156 1100", "reload 149 1030",
                                               "reload 138 1040"}))
        << "each kind and id once";
    EXPECT_TRUE(multi.listVisible());

    asked.clear();
    ASSERT_TRUE(program.ReloadAll());
    // The program panel goes row by row without dropping repeats, so chain 1100 is asked for
    // twice, once as insert and once as Aux1.
    EXPECT_EQ(asked,
              (std::vector<std::string>{"program 1030", "reload 156 1100", "reload 156 1100", "reload 149 1030"}))
        << "every marked row";

    // An arrangement read from a file is never rebuilt from the instrument.
    files.answers = {path("lead.5prg")};
    ASSERT_TRUE(program.Save_Arrangement(true, "").done);
    ASSERT_TRUE(program.Load_Arrangement(false, path("lead.5prg")).done);
    asked.clear();
    const SetupArrangeClass* loaded = program.SA.get();
    ASSERT_TRUE(program.ReloadAll());
    EXPECT_TRUE(asked.empty());
    // The same address proves that the arrangement was left alone and not gathered again, which
    // would have lost what came from the file.
    EXPECT_EQ(program.SA.get(), loaded);
}

TEST_F(ArrangementPanelTest, CellClicksActByWhereTheArrangementCameFrom) {
    ScriptedChooser chooser;
    // Attaches the chooser for the length of the test. Declared after the chooser, it is destroyed
    // before it, so the hub does not keep a pointer to a dead object.
    ScopedView<Arrangement::DestinationChooser> attached(chooser);
    ASSERT_TRUE(program.Internal_Load(false));

    // From the store: "New ID" does nothing, "Data - Reload" asks for the row's object and gathers again.
    EXPECT_TRUE(program.DepList_CellClick(0, DependencyRow::kNewId));
    EXPECT_TRUE(chooser.shown.empty());
    const SetupArrangeClass* before = program.SA.get();
    // Row 1 is the layer's insert chain, so the request carries the chain kind and id 1101. The
    // gathering that follows reads the store and adds no request.
    EXPECT_TRUE(program.DepList_CellClick(1, DependencyRow::kOrigin));
    EXPECT_EQ(asked, (std::vector<std::string>{"reload 156 1101"})) << "no request for the program itself";
    EXPECT_NE(program.SA.get(), before) << "gathered anew";
    EXPECT_TRUE(program.listVisible());

    // From a file: "Data - Reload" does nothing, "New ID" opens the chooser on the row.
    files.answers = {path("lead.5prg")};
    ASSERT_TRUE(program.Save_Arrangement(true, "").done);
    ASSERT_TRUE(program.Load_Arrangement(false, path("lead.5prg")).done);
    asked.clear();
    EXPECT_TRUE(program.DepList_CellClick(1, DependencyRow::kOrigin));
    EXPECT_TRUE(asked.empty());
    // From here the chooser answers with an id, which has to end up in the row's New ID cell.
    chooser.answer = 1200;
    EXPECT_TRUE(program.DepList_CellClick(0, DependencyRow::kNewId));
    EXPECT_EQ(program.SA->DepList.rows[0].cell(DependencyRow::kNewId), "1200");
    EXPECT_TRUE(program.DepList_CellClick(0, DependencyRow::kNewId));
    ASSERT_EQ(chooser.shown.size(), 2u);
    // The first 11 characters cover tag, id and the blank after it; the object's text that follows
    // is not part of this check.
    EXPECT_EQ(chooser.shown[0].substr(0, 11), "INSRT 1100 ") << "the Curr ID while New ID is empty";
    EXPECT_EQ(chooser.shown[1].substr(0, 11), "INSRT 1200 ") << "then the New ID";

    // Other columns and rows that are not there do nothing.
    EXPECT_TRUE(program.DepList_CellClick(0, DependencyRow::kName));
    // The list has three rows, 0 to 2, so row 9 has to be turned away before it is used as an
    // index.
    EXPECT_TRUE(program.DepList_CellClick(9, DependencyRow::kNewId));
    EXPECT_EQ(chooser.shown.size(), 2u);
}

TEST_F(ArrangementPanelTest, TickingTheSendBoxTellsTheArrangementOtherColumnsNothing) {
    ASSERT_TRUE(program.Internal_Load(false));
    program.DepList_CellAction(0, DependencyRow::kSend, false);
    // The tick is kept twice, as a flag of the program's slot, here channel 5, and in the row.
    // Both must change together, since the flag belongs to the arrangement and the row to the list
    // shown.
    EXPECT_FALSE(program.SA->okIDP_Ins[5]);
    EXPECT_FALSE(program.SA->DepList.rows[0].checked);
    // This call and the next carry true while the flag is false, so either of them being taken for
    // a tick would show in the check that follows.
    program.DepList_CellAction(0, DependencyRow::kName, true);
    program.DepList_CellAction(7, DependencyRow::kSend, true);
    EXPECT_FALSE(program.SA->okIDP_Ins[5]);
    program.DepList_CellAction(0, DependencyRow::kSend, true);
    EXPECT_TRUE(program.SA->okIDP_Ins[5]);
}

TEST_F(ArrangementPanelTest, SendingAProgramConfirmsInTheWriteDialogAndRefusesNonUserIdsWithAReason) {
    ASSERT_TRUE(program.Internal_Load(false));
    // Cancelled: nothing sent.
    EXPECT_TRUE(program.ButtFunctions(ArrangementPanel::kSend));
    // The dialog gets the arrangement's own id, name and main category. The host has no answer
    // set, so it counts as cancelled and the arrangement is not marked for writing.
    EXPECT_EQ(host.opened, (std::vector<std::string>{"Program 1030 Lead 4"}));
    EXPECT_FALSE(program.SA->WriteON);
    EXPECT_TRUE(queued().empty());

    // No destination yet: the channel's program, else 1.
    host.opened.clear();
    // With SetNo 0 the proposal falls back to the program current on the panel's channel, here
    // 1500. When that is 0 as well, it becomes 1.
    editState().CUR_Prg[5] = 1500;
    program.SA->SetNo = 0;
    (void)program.ButtFunctions(ArrangementPanel::kSend);
    editState().CUR_Prg[5] = 0;
    program.SA->SetNo = 0;
    (void)program.ButtFunctions(ArrangementPanel::kSend);
    EXPECT_EQ(host.opened, (std::vector<std::string>{"Program 1500 Lead 4", "Program 1 Lead 4"}));

    // Both sides of the user range 1024 to 2047: 1023 and 2048 are its nearest neighbours. The id
    // is checked after the dialog has confirmed, so a refusal must leave the spool unstarted.
    for (const int refused : {1, 1023, 2048, 2049}) {
        SCOPED_TRACE(refused);
        host.answer = refused;
        const platform::Outcome sent = program.ButtFunctions(ArrangementPanel::kSend);
        EXPECT_NE(sent.text().find("1024 to 2047"), std::string::npos) << sent.text();
        EXPECT_FALSE(transport().SendSpoolON);
    }

    host.answer = 1030;
    host.newName = "Solo";
    dialogs.questionAnswers = {MsgWin::kYes};  // the renamed program goes over the stored one
    EXPECT_TRUE(program.ButtFunctions(ArrangementPanel::kSend));
    // One question, because the write goes over the stored program under another name. The
    // scripted Yes has to be in place before the click.
    EXPECT_EQ(dialogs.questions.size(), 1u);
    // The program goes first and its dependencies follow in the order of the list's rows.
    EXPECT_EQ(queued(), (std::vector<std::string>{"Program: 1030 Solo", "FX Chain: 1100 Hall", "FX Chain: 1101 Room",
                                                  "Alg 1030"}));
    EXPECT_TRUE(host.selected.empty()) << "not before the instrument has it all";
    EXPECT_EQ(store->Program(1030).Name(), "Lead") << "the store takes the program only once it is saved";
    // Plays the instrument's acknowledgements through to the end. The selection and the change of
    // the stored program hang on them, which is why both are checked before and after this line.
    test_support::acknowledgeAll(sent, clock);
    EXPECT_EQ(host.selected, (std::vector<std::string>{"5 1030"})) << "on the panel's channel";
    EXPECT_EQ(store->Program(1030).Name(), "Solo");
    EXPECT_EQ(program.SA->ObjPrg[5].Name(), "Solo") << "a later Save carries the name written";

    // Going off line now, with a complete arrangement and an accepted id, leaves the link as the
    // one reason for the refusal.
    MIDI_Module::Set_OnOffLine(false);
    EXPECT_EQ(program.ButtFunctions(ArrangementPanel::kSend).text(), InstrumentLink::OffLineText());
}

// A name whose field ends in blanks keeps them: each loader proposes the name as its bytes stand and
// sends its first 16 bytes, then the two NULs of the name field; only the NUL pad is pad.
TEST_F(ArrangementPanelTest, ANameEndingInBlanksIsProposedAndSentWithItsBlanks) {
    // The text fills the 20 bytes of the field: 15 characters and five blanks. A name cut at its
    // blanks would therefore show at once in the dialog's proposal.
    const std::string filled = "Instr Prog 1026     ";
    store->Program.write(test_seam::key, 1030).ReName(ByteBuffer::fromString(filled));
    store->Setup.write(test_seam::key, 1024).ReName(ByteBuffer::fromString(filled));
    // Two answers, one for each panel, as each send goes over an object already stored under its
    // id.
    dialogs.questionAnswers = {MsgWin::kYes, MsgWin::kYes};  // over the stored objects
    // The expected proposals keep the five blanks, and for the program one more blank and the
    // category follow. The Multi is proposed with 0 because its SetNo is passed on as it stands.
    const struct {
        Model* panel;
        int answer;
        const char* opened;
        int kindLow;  // the object kind's low 7-bit group in the prepare message
    } cases[] = {{&program, 1030, "Program 1030 Instr Prog 1026      4", 138 & 0x7F},
                 {&multi, 1024, "Multi 0 Instr Prog 1026     ", 155 & 0x7F}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opened);
        host.opened.clear();
        // Clears the messages of the case before, so that front() is the prepare message of this
        // send.
        sent.messages.clear();
        host.answer = c.answer;
        ASSERT_TRUE(c.panel->Internal_Load(false));
        ASSERT_TRUE(c.panel->ButtFunctions(ArrangementPanel::kSend));
        EXPECT_EQ(host.opened, std::vector<std::string>{c.opened});
        ASSERT_FALSE(sent.messages.empty());
        const ByteBuffer& prepare = sent.messages.front();
        ASSERT_EQ(prepare.size(), 33U);
        // Ids and kinds travel in 7-bit groups, so kind 138 shows here as 10 and kind 155 as 27.
        EXPECT_EQ(prepare.u8(7), c.kindLow);
        // Sixteen bytes hold the 15 characters and one blank, then come two NULs, 18 in all. The
        // length is given explicitly because a plain string literal would end at the first NUL.
        EXPECT_EQ(prepare.str(14, 18), std::string("Instr Prog 1026 \0\0", 18));
        // Finishes this send before the next case starts, so the second panel does not meet a
        // spool still at work.
        test_support::acknowledgeAll(sent, clock);
    }
    EXPECT_EQ(store->Program(1030).DATA.str(0, 20), filled) << "the store keeps the name as it was";
}

TEST_F(ArrangementPanelTest, AuditionPlaysTheProgramInTheEditBufferAndStoresNothing) {
    EXPECT_TRUE(program.ButtFunctions(ArrangementPanel::kAudition)) << "no arrangement: nothing";
    EXPECT_FALSE(transport().SendSpoolON);
    ASSERT_TRUE(program.Internal_Load(false));
    // A copy, not a reference, so it still holds the old bytes if the store were changed by the
    // audition.
    const ByteBuffer stored = store->Program(1030).DATA;
    // The program in the arrangement now differs from the stored one, so storing it by mistake
    // could not go unnoticed.
    program.SA->ObjPrg[5].ReName(ByteBuffer::fromString("Trial"));
    EXPECT_TRUE(program.ButtFunctions(ArrangementPanel::kAudition));
    EXPECT_TRUE(transport().SendSpoolON);
    EXPECT_TRUE(host.opened.empty()) << "no write dialog";
    // An ordinary Send updates the store only on the last acknowledgement, so the comparison has
    // to wait until all of them have come.
    test_support::acknowledgeAll(sent, clock);
    EXPECT_EQ(store->Program(1030).DATA, stored);
}

TEST_F(ArrangementPanelTest, SendingAMultiGoesWithItsZonesAndSelectsNothing) {
    ASSERT_TRUE(multi.Internal_Load(false));
    // Zero and 2049 are both confirmed by the dialog and then turned down by the panel, before
    // anything is put in the spool.
    host.answer = 0;  // the dialog's id 0 would write nothing: refused here with a reason
    EXPECT_FALSE(multi.ButtFunctions(ArrangementPanel::kSend).ok());
    host.answer = 2049;
    EXPECT_FALSE(multi.ButtFunctions(ArrangementPanel::kSend).ok());
    EXPECT_FALSE(transport().SendSpoolON);
    EXPECT_EQ(host.opened.front(), "Multi 0 Split") << "SetNo passed as it is";

    host.answer = 1024;
    EXPECT_TRUE(multi.ButtFunctions(ArrangementPanel::kSend));
    const std::vector<std::string> objects = queued();
    ASSERT_FALSE(objects.empty());
    // The Multi itself is at the head of the queue and its dependencies come after it.
    EXPECT_EQ(objects.front(), "Setup: 1024 Split");
    test_support::acknowledgeAll(sent, clock);
    EXPECT_TRUE(host.selected.empty());
    EXPECT_TRUE(multi.ButtFunctions(ArrangementPanel::kAudition)) << "no Audition on the Multi panel";
    // An index that no button has is accepted and does nothing, so the caller need not check the
    // range.
    EXPECT_TRUE(multi.ButtFunctions(7));
}

TEST_F(ArrangementPanelTest, TheOptionsMenuRunsTheChosenEntry) {
    std::vector<std::pair<std::string, int>> entries;
    for (const platform::MenuItem& item : ArrangementPanel::OptionsEntries()) entries.emplace_back(item.text, item.tag);
    // The numbers are the tags RunOption works with, not positions: the separator has 0 and there
    // is no entry with tag 2. An entry can therefore move in the menu without changing what it
    // does.
    EXPECT_EQ(entries, (std::vector<std::pair<std::string, int>>{{"Clear All New Destination IDs", 1},
                                                                  {"Assign IDs to Empty Locations", 3},
                                                                  {"-", 0},
                                                                  {"Select All", 4},
                                                                  {"Deselect All", 5}}));
    ASSERT_TRUE(program.Internal_Load(false));
    const std::vector<std::string> filled = rowsOf(program);
    // With no answer set the menu counts as dismissed, which must be a success that leaves all
    // rows as they were.
    EXPECT_TRUE(program.OptionMenu());  // dismissed
    EXPECT_EQ(host.popUps, (std::vector<std::size_t>{5}));
    EXPECT_EQ(rowsOf(program), filled);

    host.popUpAnswer = ArrangementPanel::kDeselectAll;
    EXPECT_TRUE(program.OptionMenu());
    EXPECT_EQ(rowsOf(program), (std::vector<std::string>{"INSRT|1100||USER|-", "Lr INS 1|1101||USER|-",
                                                         "Lr ALG 1|1030||USER|-"}));
    EXPECT_TRUE(program.RunOption(ArrangementPanel::kSelectAll));
    EXPECT_EQ(rowsOf(program), filled);
    EXPECT_TRUE(program.RunOption(ArrangementPanel::kAssignEmpty));
    for (const DependencyRow& row : program.SA->DepList.rows) EXPECT_FALSE(row.cell(DependencyRow::kNewId).empty());
    EXPECT_TRUE(program.RunOption(ArrangementPanel::kClearNewIds));
    // Clearing the new ids brings back exactly the rows of the first fill, so assigning them
    // touched neither the current ids nor the ticks.
    EXPECT_EQ(rowsOf(program), filled);
    // Neither an unused tag nor an empty choice may be taken for the nearest entry; both leave the
    // rows alone.
    EXPECT_TRUE(program.RunOption(2));
    EXPECT_TRUE(program.RunOption(std::nullopt));
    EXPECT_EQ(rowsOf(program), filled);
}

TEST_F(ArrangementPanelTest, TheDestinationCommandNeedsASelectedRowAndPresetsItsId) {
    ScriptedChooser chooser;
    ScopedView<Arrangement::DestinationChooser> attached(chooser);
    program.mPrgID = 1040;  // a program without dependencies: an empty list
    ASSERT_TRUE(program.Internal_Load(false));
    ASSERT_TRUE(program.SA->DepList.rows.empty());
    // With an empty list there is nothing to select, so the command ends quietly instead of
    // telling the user to pick a row.
    EXPECT_TRUE(program.SelectDestinationID(std::nullopt));

    program.mPrgID = 1030;
    ASSERT_TRUE(program.Internal_Load(false));
    EXPECT_EQ(program.SelectDestinationID(std::nullopt).text(), ArrangementPanel::kSelectRowText);
    // The list has rows 0 to 2, so 3 is the first index past the end and gets the same text as no
    // selection.
    EXPECT_EQ(program.SelectDestinationID(3).text(), ArrangementPanel::kSelectRowText);
    EXPECT_TRUE(chooser.shown.empty());

    EXPECT_TRUE(program.SelectDestinationID(2));
    // The cell is text and may have leading zeros; the chooser gets a number, so "0012" arrives as
    // 12. The chooser cancelled the call before, so the cell was still empty until now.
    program.SA->DepList.rows[2].cell(DependencyRow::kNewId) = "0012";
    EXPECT_TRUE(program.SelectDestinationID(2));
    ASSERT_EQ(chooser.shown.size(), 2u);
    // The tag passed is "Lr ALG " with its trailing blank and without the layer number of the
    // label "Lr ALG 1", hence the two blanks before the id.
    EXPECT_EQ(chooser.shown[0].substr(0, 13), "Lr ALG  1030 ");
    EXPECT_EQ(chooser.shown[1].substr(0, 11), "Lr ALG  12 ") << "from the arrangement gathered from the store too";
}

TEST(ArrangementPanelLayout, TheListFollowsThePanelsHeightAndTheRowsAreStriped) {
    // The list is 6 lower than the panel: 340 gives 334 and 500 gives 494. Left edge and width
    // depend on the kind alone.
    EXPECT_EQ(ArrangementPanel::ResizeMe(Kind::Program, 340), (platform::Rect{354, 1, 536, 334}));
    EXPECT_EQ(ArrangementPanel::ResizeMe(Kind::Multi, 500), (platform::Rect{353, 1, 538, 494}));
    // 3 less 6 would be negative, so the height stops at 0 for a panel too low to hold a list.
    EXPECT_EQ(ArrangementPanel::ResizeMe(Kind::Multi, 3).height, 0);
    // Even rows are tinted and odd rows white, counted from 0, so the first row is a tinted one.
    EXPECT_EQ(ArrangementPanel::RowTint(0), 0xF1F6FEu);
    EXPECT_EQ(ArrangementPanel::RowTint(1), 0xFFFFFFu);
    EXPECT_EQ(ArrangementPanel::RowTint(2), 0xF1F6FEu);
}

}  // namespace
}  // namespace arrangement_panel_model_test
