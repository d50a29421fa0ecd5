// The list menu window's logic: the entries of each menu with and without a copy buffer, the
// handler and object each entry's code reaches, the summary request and the main window's hold,
// the keys, the speech of the selected entry and the 100 ms close after an entry has run, with the
// engine's refresh while the spoken interface's flag is set.

#include "access/vim_menu/vim_menu_model.h"

#include "access/vim_menu/engine_refresh.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "editing/core/state/editing_state.h"
#include "editing/layer/layer_edit_menu.h"
#include "editing/setup/zone/zone_edit_menu.h"
#include "midi/protocol/exchange/dump_requests.h"
#include "model/core/change_hub.h"
#include "model/core/window_openers.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/objects/store/object_store.h"
#include "model/views/transfer_window_views.h"
#include "platform/dialogs/dialogs.h"
#include "platform/events/timer.h"
#include "platform/notices/speech.h"
#include "support/sent_midi.h"
#include "support/write_seam.h"

namespace vim_menu_model_test {

using namespace VIMmenu;

// Stands in for the real window: it keeps a copy of the last rows and counts the calls, so a test
// can tell one close from two.
struct MenuRecordingWindow : MenuWindow {
    std::vector<std::string> rows;
    int shows = 0, hides = 0, closes = 0;
    void ShowRows(const std::vector<std::string>& r) override { rows = r; }
    void ShowWindow() override { ++shows; }
    void HideWindow() override { ++hides; }
    void CloseWindow() override { ++closes; }
};

// Every handler's door the entries reach, into one log.
struct MenuHandlerLog : WindowOpeners, TransferWindowViews, Setup_Menu_Module::ZoneEditSteps {
    std::vector<std::string> calls;
    // The second number is left out when negative, which suits handlers with a single argument:
    // add("copy zone", 1) logs "copy zone 1", while add("copy layer", 5, 2) logs "copy layer 5 2".
    // The order of the numbers is that of the handler's own parameters, so program entries read id
    // first and layer entries channel first.
    void add(const std::string& what, int a, int b = -1) {
        calls.push_back(what + " " + std::to_string(a) + (b < 0 ? "" : " " + std::to_string(b)));
    }
    void ProgramLoader_ShowMeX(int channel, int id) override { add("program loader", channel, id); }
    void ProgramLoader_SaveProgram(int id, int channel) override { add("save program", id, channel); }
    void ProgramLoader_LoadProgram(int id, int channel) override { add("load program", id, channel); }
    void SetupLoader_ShowMeX(int id) override { add("setup loader", id); }
    void SetupLoader_SaveSetup(int id) override { add("save setup", id); }
    void SetupLoader_LoadSetup(int id) override { add("load setup", id); }
    void AddToProgramLibrary(int id) override { add("library", id); }
    void RenameProgram(int id) override { add("rename program", id); }
    void RenameSetup(int id) override { add("rename setup", id); }
    bool CALL_Layer_Copy(int channel, int layer) override {
        add("copy layer", channel, layer);
        return true;
    }
    void ShowPasteFrom(int channel, int layer) override { add("paste layer from", channel, layer); }
    void CopyZone(int zone) override { add("copy zone", zone); }
    // The default outcome carries no message, so the menu has nothing to show and goes on as after
    // a success.
    platform::Outcome RemoveZone(int zone) override {
        add("remove zone", zone);
        return {};
    }
    platform::Outcome ZoneDialogThere() override { return {}; }
    platform::Outcome ShowZoneDialog(const std::string& mode, int zone, int channel) override {
        add("zone dialog " + mode, zone, channel);
        return {};
    }
};

// Pads the name with zero bytes to a 40 byte record. The menu headings show a stored name without
// that padding, unlike the names from the copy buffers, which keep their bytes.
platform::ByteBuffer namedBytes(const std::string& name) {
    std::string data = name;
    data.resize(40, '\0');
    return platform::ByteBuffer::fromString(data);
}

class VimMenuModelTest : public ::testing::Test {
protected:
    // The order matters: the clock has to be the timer factory before the model is made, or the
    // model's timers would not follow the test's time. The store must be in the edit state before
    // records are written and menus read names from it. Slots 1025 and 7 get names; a test that
    // needs a nameless slot uses another number.
    VimMenuModelTest() {
        platform::setTimerFactory(&clock);
        platform::setDialogs(&dialogs);
        platform::setSpeech(&speech);
        editState().ZR5OBJ = store.get();
        Program_Banks_Module::MakeEditPrograms();
        store->Program.write(test_seam::key, 1025).CopyFrom(namedBytes("Grand Piano"));
        store->Setup.write(test_seam::key, 7).CopyFrom(namedBytes("Stage"));
        // One log serves both interfaces and the zone steps, so the calls of all handlers land in
        // a single sequence.
        changeHub().attach<WindowOpeners>(&log);
        changeHub().attach<TransferWindowViews>(&log);
        Setup_Menu_Module::installZoneEditSteps(&log);
        model = std::make_unique<MenuModel>(window);
        // Counts the notices that hold the main window. The subscription lives as long as the
        // fixture member that keeps it.
        holds = changeHub().subscribe({Subject::MainWindowNoDump}, [this](const Change&) { ++noDump; });
    }
    // The platform pointers refer to members of this fixture, so they are reset here, before those
    // members are destroyed.
    ~VimMenuModelTest() override {
        platform::setSpeech(nullptr);
        platform::setDialogs(nullptr);
        platform::setTimerFactory(nullptr);
    }
    // Joins each entry's text and code as "text#code", for example "Copy Layer 1#1". ComInc bounds
    // the loop because the arrays have room for more entries than a given menu fills.
    std::vector<std::string> entries() const {
        std::vector<std::string> out;
        for (int i = 0; i < model->ComInc; ++i) {
            out.push_back(model->ComDes[static_cast<std::size_t>(i)] + "#" +
                          std::to_string(model->ComItem[static_cast<std::size_t>(i)]));
        }
        return out;
    }

    platform::ManualClock clock;
    platform::ScriptedDialogs dialogs;
    platform::RecordingSpeech speech;
    std::unique_ptr<ZR5Class> store = std::make_unique<ZR5Class>();
    MenuHandlerLog log;
    int noDump = 0;
    Subscription holds;
    // Declared before the model, which is built on it. Members are destroyed in reverse order, so
    // the window outlives the model.
    MenuRecordingWindow window;
    std::unique_ptr<MenuModel> model;  // made once the clock makes the timers
};

// One menu to open and the entries expected, written as entries() returns them. The copied flag
// fills or empties all four copy buffers.
struct EntriesCase {
    const char* kind;
    int number;
    bool copied;
    std::vector<std::string> entries;
};

TEST_F(VimMenuModelTest, EachKindOffersItsEntriesWithThePopUpCodesAndThePasteEntriesOnlyWithACopy) {
    // The zeros are added as a counted string because a literal would end at the first one. 3
    // letters, 12 zeros and 5 spaces make the 20 bytes of a name.
    const std::string name20 = std::string("Pad") + std::string(12, '\0') + "     ";  // 20 bytes as they are
    // The codes belong to the entries and not to the rows: in the program menu without a copy, row
    // 1 is Rename with code 6. A paste entry therefore shifts the rows but leaves the other codes
    // as they are. Layers and zones count from 0 and are shown from 1, so layer 31 reads "Layer
    // 32", while programs and setups show their number unchanged.
    const EntriesCase cases[] = {
        {"Program Menu", 1025, false,
         {"Copy (1025)  Grand Piano#1", "Rename (1025)  Grand Piano#6", "Load/Write Program from File#4",
          "Save (1025)  Grand Piano As...#3", "Add to Program Library#10", "Delete (1025)  Grand Piano#5",
          "Info Page(1025)  Grand Piano#9"}},
        {"Program Menu", 1025, true,
         {"Copy (1025)  Grand Piano#1", "Paste/Write: " + name20 + "#2", "Rename (1025)  Grand Piano#6",
          "Load/Write Program from File#4", "Save (1025)  Grand Piano As...#3", "Add to Program Library#10",
          "Delete (1025)  Grand Piano#5", "Info Page(1025)  Grand Piano#9"}},
        {"Setup Menu", 7, false,
         {"Copy (7)  Stage#1", "Rename (7)  Stage#6", "Load/Write Setup from File#4", "Save (7)  Stage As...#3",
          "Delete (7)  Stage#5"}},
        {"Setup Menu", 7, true,
         {"Copy (7)  Stage#1", "Paste/Write: " + name20 + "#2", "Rename (7)  Stage#6",
          "Load/Write Setup from File#4", "Save (7)  Stage As...#3", "Delete (7)  Stage#5"}},
        {"Layer Menu", 0, false,
         {"Copy Layer 1#1", "Paste Layer From...#3", "Import Layer#8", "Add New Layer#4", "Remove Layer 1#5",
          "Initialize Layer 1#6"}},
        {"Layer Menu", 31, true,
         {"Copy Layer 32#1", "Paste Layer " + name20 + "#2", "Paste-add Layer " + name20 + "#7",
          "Paste Layer From...#3", "Import Layer#8", "Add New Layer#4", "Remove Layer 32#5",
          "Initialize Layer 32#6"}},
        {"Zone Menu", 0, false,
         {"Copy Zone 1#1", "Paste Zone From#9", "Import Zone#8", "Add New Zone #5", "Remove Zone 1#4"}},
        {"Zone Menu", 15, true,
         {"Copy Zone 16#1", "Paste Zone " + name20 + "#2", "Paste-Add Zone #6", "Paste Zone From#9",
          "Import Zone#8", "Add New Zone #5", "Remove Zone 16#4"}},
        {"Effect Menu", 3, true, {}},
        {"", 0, true, {}},
    };
    for (const EntriesCase& c : cases) {
        // The name takes the first 20 bytes of the record and the data follows, so an entry that
        // took more than the name would show "record data". Without a copy the program and setup
        // buffers hold one empty record, which must offer no paste either.
        const std::string record = c.copied ? name20 + "record data" : std::string{};
        editingState().Copy_Program = {record};
        editingState().Copy_Setup = {record};
        editingState().Copy_Layer = record;
        editingState().Copy_Zone = record;
        // Reset for each case, so the count of 1 below belongs to this ShowMenu alone.
        window.shows = 0;
        model->ShowMenu(c.kind, c.number);
        EXPECT_EQ(entries(), c.entries) << c.kind << " " << c.copied;
        // The window must get the same rows the model reports. For an unknown kind both are empty,
        // yet the window is shown.
        EXPECT_EQ(window.rows, model->Rows()) << c.kind;
        EXPECT_EQ(window.rows.size(), c.entries.size()) << c.kind;
        EXPECT_EQ(window.shows, 1) << c.kind << ": an empty menu shows too";
        EXPECT_EQ(model->TypeX, c.kind);
        EXPECT_EQ(model->PNN, c.number);
    }
}

TEST_F(VimMenuModelTest, AShorterMenuLeavesNoTextOfTheLongerOneAndAnEmptyProgramBufferListOffersNoPaste) {
    // With a copied layer the menu has 8 entries, in slots 0 to 7. The program menu that follows
    // has 7, so slot 7 would keep "Initialize Layer 3" if its text were not cleared.
    editingState().Copy_Layer = std::string(20, 'L') + "data";
    model->ShowMenu("Layer Menu", 2);
    // A list without any record, as opposed to the one empty record of the test before. The menu
    // must look at the size before it reads the first record.
    editingState().Copy_Program.clear();
    model->ShowMenu("Program Menu", 1);  // an empty store slot: the heading has no name
    EXPECT_EQ(model->ComInc, 7);
    EXPECT_EQ(model->Rows().size(), 7u);
    // The two spaces before the name stay even when the name is empty.
    EXPECT_EQ(model->Rows().front(), "Copy (1)  ");
    EXPECT_TRUE(model->ComDes[7].empty());
}

TEST_F(VimMenuModelTest, ProgramAndSetupMenusHoldTheMainWindowAndTheZoneMenuAsksForTheSummaryOnLine) {
    test_support::SentMidi sent;
    // Built once and compared byte for byte with what the zone menu sends.
    const platform::ByteBuffer summary = DumpReq_Module::ASK_SUMMARY_SETUP(0);
    // Holds and requests are given per opening of the menu. The zone menu appears on line and off
    // line because the request depends on that flag.
    const struct {
        const char* kind;
        bool online;
        int holds;
        std::size_t requests;
    } cases[] = {
        {"Program Menu", true, 1, 0}, {"Setup Menu", true, 1, 0}, {"Layer Menu", true, 0, 0},
        {"Zone Menu", true, 0, 1},    {"Zone Menu", false, 0, 0}, {"Other", true, 0, 0},
    };
    for (const auto& c : cases) {
        editState().offline = c.online;  // the flag's old name: true means on line
        sent.messages.clear();
        noDump = 0;
        model->ShowMenu(c.kind, 1);
        // The second opening shows that both effects come with every call and not just with the
        // first, hence the doubled counts below.
        model->ShowMenu(c.kind, 1);
        EXPECT_EQ(noDump, 2 * c.holds) << c.kind;
        // The count and value constructor makes a list of equal messages, and an empty list when
        // no request is expected.
        EXPECT_EQ(sent.messages, std::vector<platform::ByteBuffer>(2 * c.requests, summary)) << c.kind << " " << c.online;
    }
}

// The menu and object to open, the code to run and the handler calls that must follow.
struct RunCase {
    const char* kind;
    int number;
    int code;
    std::vector<std::string> calls;
};

TEST_F(VimMenuModelTest, AnEntryReachesThePopUpHandlerOfItsObjectWithItsCode) {
    editState().CUR_CHANNEL = 5;
    // The number given to ShowMenu is the object the handler receives. Programs and layers also
    // get the current channel: layer 2 on channel 5 logs "paste layer from 5 2", and saving
    // program 1025 logs "1025 5". An unknown kind reaches no handler.
    const RunCase cases[] = {
        {"Program Menu", 1025, 6, {"rename program 1025"}},
        {"Program Menu", 1025, 3, {"save program 1025 5"}},
        {"Program Menu", 1025, 10, {"library 1025"}},
        {"Setup Menu", 7, 6, {"rename setup 7"}},
        {"Setup Menu", 7, 4, {"load setup 7"}},
        {"Layer Menu", 2, 3, {"paste layer from 5 2"}},
        {"Zone Menu", 1, 1, {"copy zone 1"}},
        {"Zone Menu", 3, 4, {"remove zone 3"}},
        {"Other", 3, 1, {}},
    };
    for (const RunCase& c : cases) {
        log.calls.clear();
        // Cleared so that a zone case cannot leave its mark for the next one.
        editState().SetupHasChanged = 0;
        model->ShowMenu(c.kind, c.number);
        model->ExecuteList(c.code);
        EXPECT_EQ(log.calls, c.calls) << c.kind << " " << c.code;
        EXPECT_EQ(model->MenuIndex, c.code);
        // A zone entry that was not refused marks the setup as changed, and that includes a plain
        // copy. Entries of the other menus leave the mark alone.
        EXPECT_EQ(editState().SetupHasChanged, std::string(c.kind) == "Zone Menu" ? 1 : 0) << c.kind;
        EXPECT_EQ(model->Timer1().mode(), platform::Timer::Mode::Single) << c.kind << ": armed whatever the kind";
        // Lets the pending close run now, so it does not fall into the next case.
        clock.advance(kCloseDelayMs);
    }
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(VimMenuModelTest, ARefusedEntryShowsTheHandlersMessageOnceLeavesTheSetupUnchangedAndStillCloses) {
    // The channel picks the program in edit, so the full layer count has to be set in the program
    // of the same channel.
    editState().CUR_CHANNEL = 2;
    // 32 layers and 16 zones are the limits at which the import entries, code 8 in both menus, are
    // refused.
    editState().ZR5EDIT[2]->SetLayerCount(test_seam::key, 32);
    editState().ZR5SET.SetZoneCount(test_seam::key, 16);
    const struct {
        const char* kind;
        int code;
        const char* message;
    } cases[] = {{"Layer Menu", 8, "Cannot insert more layers!"}, {"Zone Menu", 8, "Cannot insert more zones!"}};
    for (const auto& c : cases) {
        // Cleared for each case, so a message shown twice would fail the comparison with a single
        // one.
        dialogs.messages.clear();
        window.closes = 0;
        model->ShowMenu(c.kind, 0);
        model->ExecuteList(c.code);
        EXPECT_EQ(dialogs.messages, std::vector<std::string>{c.message});
        // The zone case matters here: a zone entry that ran would have set this to 1, so the mark
        // has to wait for the handler's outcome.
        EXPECT_EQ(editState().SetupHasChanged, 0) << c.kind;
        clock.advance(kCloseDelayMs);
        EXPECT_EQ(window.closes, 1) << c.kind;
    }
}

// Logs each request in order, so two requests for the same data remain visible as two.
struct EngineLog : EngineRefresh {
    std::vector<std::string> asked;
    void Poke_ProgCom() override { asked.emplace_back("program"); }
    void Poke_SetupWin() override { asked.emplace_back("setup"); }
};

// While a flag of the spoken interface is set the close asks the engine for the data a layer or
// zone entry changed, once for each flag set, before the window closes; without one it only closes.
TEST_F(VimMenuModelTest, TheCloseAsksTheEngineForWhatALayerOrZoneEntryChangedOncePerSpokenFlag) {
    EngineLog engine;
    ScopedView<EngineRefresh> attached(&engine);
    const std::vector<std::string> program{"program"}, setup{"setup"}, none;
    // Which data is asked for depends on menu and code. Layer codes 2 (paste) and 6 (initialize)
    // ask for the program, while 1 (copy) and 4 (add) ask for nothing. Zone codes 2, 3, 5 and 6
    // ask for the setup and 9 does not. The two flags count separately, so with both set the same
    // request is made twice. Program and setup menus ask for nothing even then.
    const struct {
        const char* kind;
        int code;
        bool vm, vv;
        std::vector<std::string> asked;
    } cases[] = {
        {kLayerMenu, 2, true, false, program},  {kLayerMenu, 6, true, false, program},
        {kLayerMenu, 1, true, false, none},     {kLayerMenu, 4, true, false, none},
        {kLayerMenu, 6, false, false, none},    {kLayerMenu, 6, false, true, program},
        {kLayerMenu, 2, true, true, {"program", "program"}},
        {kZoneMenu, 2, true, false, setup},     {kZoneMenu, 3, true, false, setup},
        {kZoneMenu, 5, true, false, setup},     {kZoneMenu, 6, true, false, setup},
        {kZoneMenu, 9, true, false, none},      {kZoneMenu, 5, false, false, none},
        {kZoneMenu, 6, true, true, {"setup", "setup"}},
        {kProgramMenu, 2, true, true, none},    {kSetupMenu, 2, true, true, none},
    };
    for (const auto& c : cases) {
        editState().V_M = c.vm;
        editState().V_V = c.vv;
        engine.asked.clear();
        window.closes = 0;
        // The close works from these two fields alone. Setting them directly and calling the
        // timer's action tests it without running a handler or waiting for the clock.
        model->TypeX = c.kind;
        model->MenuIndex = c.code;
        model->Timer1_Action();
        EXPECT_EQ(engine.asked, c.asked) << c.kind << " " << c.code << " " << c.vm << c.vv;
        EXPECT_EQ(window.closes, 1);
    }
}

TEST_F(VimMenuModelTest, TheWindowClosesOnce100MsAfterAnEntryAndAgainAfterTheNext) {
    model->ShowMenu("Layer Menu", 0);
    EXPECT_EQ(model->Timer1().mode(), platform::Timer::Mode::Off) << "off until an entry runs";
    model->ExecuteList(1);
    // One millisecond short of the delay nothing may have closed; the next one brings the close.
    clock.advance(kCloseDelayMs - 1);
    EXPECT_EQ(window.closes, 0);
    clock.advance(1);
    EXPECT_EQ(window.closes, 1);
    // A long wait brings no second close, since the timer is armed for a single shot.
    clock.advance(1000);
    EXPECT_EQ(window.closes, 1);
}

// A key pressed on a row, whether the menu consumes it, and the count of closes right after the
// key and again once the delay has passed.
struct KeyCase {
    const char* key;
    int row;
    bool consumed;
    std::vector<std::string> calls;
    int closesAt0, closesAt100;
};

TEST_F(VimMenuModelTest, ReturnOrEnterRunTheSelectedEntryEscapeClosesAndOtherKeysPassOn) {
    // The row is turned into the entry's code. Row 4 of the zone menu without a copy is Remove,
    // which happens to have code 4 too, while row 0 is Copy with code 1. The numbers logged are
    // the zone's index, 2, and not the shown number 3. An entry closes after the delay and Escape
    // at once, with no second close later.
    const KeyCase cases[] = {
        {"\r", 0, true, {"copy zone 2"}, 0, 1},
        {"\x03", 4, true, {"remove zone 2"}, 0, 1},
        {"\r", -1, true, {}, 0, 0},            // no selection: consumed, nothing runs
        {"\x1b", 1, true, {}, 1, 1},            // Escape closes at once, a selection or not
        {"\x1b", -1, true, {}, 1, 1},
        {"a", 0, false, {}, 0, 0},
        {"\x1f", 0, false, {}, 0, 0},           // an arrow key stays the list's
        {"", 0, false, {}, 0, 0},
    };
    for (const KeyCase& c : cases) {
        log.calls.clear();
        window.closes = 0;
        model->ShowMenu("Zone Menu", 2);
        // The key is printed as a number because most of these are control characters. The empty
        // key prints 0, its terminating zero.
        EXPECT_EQ(model->Event_KeyDown(c.key, c.row), c.consumed) << int(c.key[0]);
        EXPECT_EQ(log.calls, c.calls) << int(c.key[0]);
        EXPECT_EQ(window.closes, c.closesAt0) << int(c.key[0]);
        clock.advance(kCloseDelayMs);
        EXPECT_EQ(window.closes, c.closesAt100) << int(c.key[0]);
    }
}

TEST_F(VimMenuModelTest, ADoubleClickRunsTheSelectedEntryAndNoneWithoutASelection) {
    model->ShowMenu("Setup Menu", 7);
    model->ListB_DoubleClick(-1);
    // Rows run from 0 to ComInc - 1, so ComInc is the first row without an entry.
    model->ListB_DoubleClick(model->ComInc);  // past the last entry
    EXPECT_TRUE(log.calls.empty());
    // Row 1 of the setup menu is Rename, code 6. Taking the row for the code would have run Copy.
    model->ListB_DoubleClick(1);
    EXPECT_EQ(log.calls, std::vector<std::string>{"rename setup 7"});
}

TEST_F(VimMenuModelTest, TheSelectedEntryIsSpokenOnChangeAndOnFocusAndADeactivationOnlyHides) {
    editState().SpeachON = true;
    model->ShowMenu("Layer Menu", 0);
    // Row 3 of the layer menu without a copy is "Add New Layer". The text is handed over first and
    // spoken when the clock moves on, so each step advances it before the next text arrives.
    model->ListB_Change(3);
    clock.advance(10);
    model->ListB_Change(-1);  // the selection cleared: nothing to say
    clock.advance(10);
    model->ListB_GotFocus(5);
    clock.advance(10);
    EXPECT_EQ(speech.spoken, (std::vector<std::string>{"Add New Layer", "Initialize Layer 1"}));
    // Focus without a selection behaves unlike a change to no selection: it replaces the text to
    // speak with an empty one.
    model->ListB_GotFocus(-1);
    clock.advance(10);
    EXPECT_EQ(editState().SpeakText, "") << "no selection hands over the empty text";
    model->Event_Deactivate();
    EXPECT_EQ(window.hides, 1);
    EXPECT_EQ(window.closes, 0);
    EXPECT_EQ(model->ComInc, 6) << "the entries are kept";
}

}  // namespace vim_menu_model_test
