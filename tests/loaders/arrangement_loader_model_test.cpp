// The program and Multi loader windows without Qt: their layout and menus per kind, the resize and
// pop-up rules, the load-mode captions, and the entry points and menu commands run against a
// scripted window, scripted file dialogs and a scripted write dialog.
#include "loaders/arrangement/arrangement_loader_model.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "editing/arrangement/arrangement_fixture.h"
#include "editing/arrangement/arrangement_text.h"
#include "editing/core/views/window_keys.h"
#include "files/opening/loader_write_targets.h"
#include "loaders/loader_fixture.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "model/setup/setup_summary_values.h"
#include "model/stored_setup_fixture.h"
#include "platform/dialogs/dialogs.h"
#include "platform/dialogs/file_dialogs.h"
#include "support/write_seam.h"

namespace arrangement_loader_model_test {
namespace {

namespace AL = ArrangementLoader;
using AL::Kind;
using platform::Rect;

// --- the windows as data ---

TEST(ArrangementLoaderLayout, ButtonsLabelAndOptionsStandWhereEachKindPutsThem) {
    // index is the button's own number, not its position: both lists start with Load (1) and then
    // Import (0). A layout sorted by index would fail the element-by-element comparison below.
    struct Place {
        int index;
        const char* caption;
        Rect place;
    };
    struct Case {
        Kind kind;
        const char* title;
        const char* panel;
        std::vector<Place> buttons;  // creation order
        const char* label;
        Rect labelAt;
        Rect options;
        bool keys;
    };
    // Places are left, top, width, height. In the Program row Import, Load and Save touch (9 + 65
    // = 74, 74 + 65 = 139) and Send starts after a gap of 11 at 215. The Multi row starts two
    // pixels further left, but its Send stands at 215 too.
    const Case cases[] = {
        {Kind::Program, "Program Loader", "ArrPrgC",
         {{1, "Load", {74, 4, 65, 18}}, {0, "Import", {9, 4, 65, 18}}, {2, "Save", {139, 4, 65, 18}},
          {3, "Send", {215, 4, 65, 18}}, {4, "Audition", {280, 4, 65, 18}}},
         "Program object dependencies:", {373, 6, 245, 18}, {831, 4, 65, 18}, true},
        {Kind::Multi, "Multi Loader", "SetPrgC",
         {{1, "Load", {72, 4, 65, 18}}, {0, "Import", {7, 4, 65, 18}}, {2, "Save", {137, 4, 65, 18}},
          {3, "Send", {215, 4, 65, 18}}},
         "Object dependencies:", {363, 5, 245, 18}, {832, 4, 65, 18}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        const AL::Layout& layout = AL::LayoutOf(c.kind);
        EXPECT_EQ(layout.title, c.title);
        EXPECT_EQ(layout.panelName, c.panel);
        // A fatal check, because the loop indexes the layout's list by the expected size and would
        // read past the end of a shorter one.
        ASSERT_EQ(layout.buttons.size(), c.buttons.size());
        for (std::size_t i = 0; i < c.buttons.size(); ++i) {
            EXPECT_EQ(layout.buttons[i].index, c.buttons[i].index);
            EXPECT_EQ(layout.buttons[i].caption, c.buttons[i].caption);
            EXPECT_EQ(layout.buttons[i].place, c.buttons[i].place);
        }
        EXPECT_EQ(layout.labelText, c.label);
        EXPECT_EQ(layout.label, c.labelAt);
        EXPECT_EQ(layout.options, c.options);
        EXPECT_EQ(layout.handlesKeys, c.keys);
    }
    // ButtonOf looks a button up by its index and answers null for one the kind lacks, so a caller
    // that handles both kinds has to test the result.
    EXPECT_EQ(AL::ButtonOf(Kind::Multi, 4), nullptr) << "no Audition in the Multi loader";
    EXPECT_EQ(AL::kPanel, (Rect{7, 28, 890, 351}));
}

TEST(ArrangementLoaderLayout, PanelEndsTwentyPixelsAboveTheBottomAndThePopUpOpensUnderOptions) {
    // The height is what remains of the window below the panel's top at 28 and above the margin of
    // 20: 379 - 28 - 20 = 331.
    EXPECT_EQ(AL::PanelHeight(379), 331);
    EXPECT_EQ(AL::PanelHeight(AL::kMinSize), 16);
    const Rect options = AL::LayoutOf(Kind::Program).options;
    // The pop-up opens at the button's left edge and just below it: x = 831, y = 4 + 18 = 22. The
    // first two arguments are the window's position and are added on, so (300, 150) gives 831 +
    // 300 = 1131 and 22 + 150 = 172.
    EXPECT_EQ(AL::OptionsPopUpAt(0, 0, options), (AL::Point{831, 22}));
    EXPECT_EQ(AL::OptionsPopUpAt(300, 150, options), (AL::Point{1131, 172})) << "follows the moved window";
}

TEST(ArrangementLoaderLayout, MenuBarsNameTheirItemsForTheCommandTable) {
    // One name serves both kinds and only the visible text differs, which is why there are two
    // text fields but a single name and shortcut.
    struct Item {
        std::string name, program, multi, shortcut;
    };
    // The names say Setup even where the Program loader's text says Program. Commands are found by
    // name, so changing one means changing the command table with it. The two separators have
    // names of their own as well.
    const std::vector<Item> file{
        {"EditImportCurrentSetup", "Import Current Program", "Import Current Multi", "Ctrl+I"},
        {"UntitledSeparator0", "-", "-", ""},
        {"FileLoadSetup", "Load Program Arrangement", "Load Multi Arrangement", "Ctrl+L"},
        {"FileSaveSetup", "Save Program Arrangement", "Save Multi Arrangement", "Ctrl+S"},
        {"UntitledSeparator", "-", "-", ""},
        {"FileQuit", "Close", "Close", ""},
    };
    // For Multi this text says Setup, unlike the File menu's entries, which say Multi.
    const Item midi{"MIDIReloadAllSetupObjects", "Reload All Program Objects", "Reload All Setup Objects", "Ctrl+O"};
    for (const Kind kind : {Kind::Program, Kind::Multi}) {
        SCOPED_TRACE(kind == Kind::Program ? "program" : "multi");
        const std::vector<AL::Menu>& bar = AL::MenuBar(kind);
        ASSERT_EQ(bar.size(), 2u);
        EXPECT_EQ(bar[0].name, "FileMenu");
        EXPECT_EQ(bar[0].text, "&File");
        EXPECT_EQ(bar[1].name, "MIDIMenu");
        EXPECT_EQ(bar[1].text, "MIDI");
        ASSERT_EQ(bar[0].entries.size(), file.size());
        for (std::size_t i = 0; i < file.size(); ++i) {
            const AL::Entry& e = bar[0].entries[i];
            EXPECT_EQ(e.name, file[i].name);
            EXPECT_EQ(e.text, kind == Kind::Program ? file[i].program : file[i].multi);
            EXPECT_EQ(e.shortcut, file[i].shortcut);
        }
        ASSERT_EQ(bar[1].entries.size(), 1u);
        EXPECT_EQ(bar[1].entries[0].name, midi.name);
        EXPECT_EQ(bar[1].entries[0].text, kind == Kind::Program ? midi.program : midi.multi);
        EXPECT_EQ(bar[1].entries[0].shortcut, midi.shortcut);
        // Every command item is bound.
        for (const AL::Menu& menu : bar) {
            for (const AL::Entry& e : menu.entries) {
                // A separator has a name but no command behind it, so looking it up in the table
                // would fail.
                if (e.separator()) continue;
                const auto& names = AL::CommandNames(kind);
                // The check runs one way: each menu item needs an entry in the kind's table, while
                // a table name without a menu item passes.
                EXPECT_NE(std::find(names.begin(), names.end(), e.name), names.end()) << e.name;
            }
        }
    }
}

// --- captions and ids ---

TEST(ArrangementLoaderCaptions, SavedIdsAndTheLoadModeCaptions) {
    // 0 means that no id was found. Otherwise the id is the number right behind the kind's own
    // tag, wherever the tag stands in the text: after "xx", 0042 is read as 42.
    EXPECT_EQ(AL::SavedId(Kind::Program, "no tag here"), 0);
    EXPECT_EQ(AL::SavedId(Kind::Program, "xxProg*Dat*>0042Prog_Dat*>"), 42);
    EXPECT_EQ(AL::SavedId(Kind::Multi, "Set**Dat*>1024Set*-Dat*>"), 1024);
    EXPECT_EQ(AL::SavedId(Kind::Multi, "Prog*Dat*>1024"), 0) << "a Multi file's id is behind the Multi tag";

    // A saved id of 0 gets the short form. Any other id shown here is labelled Org ID, with no
    // split into ROM and USER as in the Multi caption. Blanks after the name are cut and those
    // before it are kept, as the third line shows.
    EXPECT_EQ(AL::ProgramCaption("Grand", 0), "Grand     (0)");
    EXPECT_EQ(AL::ProgramCaption("Grand", 42), "Grand     ( Org ID 42 )");
    EXPECT_EQ(AL::ProgramCaption("  Grand ", 1024), "  Grand     ( Org ID 1024 )") << "a program's name as it shows";

    struct Case {
        int id;
        const char* suffix;
    };
    // The ids sit on both sides of each boundary: 1 to 1023 are ROM, 1024 to 2047 are USER, and 0
    // and 2048 fall outside both and get the plain form. The name is trimmed at both ends, tab
    // included.
    const Case multis[] = {
        {0, "     ( ID# 0 )"},          {1, "     ( ROM ID# 1 )"},     {1023, "     ( ROM ID# 1023 )"},
        {1024, "     ( USER ID# 1024 )"}, {2047, "     ( USER ID# 2047 )"}, {2048, "     ( ID# 2048 )"},
    };
    for (const Case& c : multis) EXPECT_EQ(AL::MultiCaption("  Stage Set \t", c.id), std::string("Stage Set") + c.suffix);
}

TEST(ArrangementLoaderCaptions, ShowMeXCorrectsIdsByKind) {
    struct Case {
        Kind kind;
        int id;
        int gathered;
    };
    // A negative id becomes 1 for both kinds. The kinds part at 0: a program keeps it, since 0
    // stands for the program in edit, while a Multi is moved to 1. Positive ids pass unchanged.
    const Case cases[] = {
        {Kind::Program, -3, 1}, {Kind::Program, 0, 0}, {Kind::Program, 1030, 1030},
        {Kind::Multi, -2, 1},   {Kind::Multi, 0, 1},   {Kind::Multi, 1030, 1030},
    };
    for (const Case& c : cases) EXPECT_EQ(AL::ShowMeXId(c.kind, c.id), c.gathered) << c.id;
}

// --- the entry points ---

// The window as the model sees it: what it was told, in order.
class RecordingWindow : public AL::Host {
public:
    void ShowAndRaise() override { calls.push_back("show"); }
    void Close() override { calls.push_back("close"); }
    // Records the chooser with its caption, then answers with the next scripted mode. With none
    // queued it answers kCancel, so a test that sets no mode sees the loader close.
    int SelectMode(int mode, const std::string& caption) override {
        calls.push_back("mode " + std::to_string(mode) + " " + caption);
        if (modes.empty()) return AL::kCancel;
        const int answer = modes.front();
        modes.pop_front();
        return answer;
    }
    void Message(const std::string& text) override { calls.push_back("message " + text); }
    // No test in this fixture sets a row, so commands that need one get an empty answer and take
    // their "select a row" path.
    std::optional<int> SelectedRow() const override { return selected; }

    // One list for all kinds of call, so that a test can compare their order as well as their
    // content.
    std::vector<std::string> calls;
    std::deque<int> modes;
    std::optional<int> selected;
};

// The panel's side of the window, with a write dialog that writes to the proposed id when told to.
class ScriptedPanelWindow : public ArrangementPanel::Host {
public:
    // The last argument is dropped; the tests compare just the kind, the id and the name, as in
    // "program 1030 Organ".
    void WritePRG_ShowMe(int id, const std::string& name, int) override { write("program", id, name); }
    void WriteSTP_ShowMe(int id, const std::string& name) override { write("multi", id, name); }
    std::optional<int> OptionsPopUp(const std::vector<platform::MenuItem>&) override { return std::nullopt; }
    platform::Outcome Select_Program(int, int) override { return {}; }
    void OptionsButtonVisible(bool) override {}
    void PanelChanged() override {}

    std::vector<std::string> writes;
    // False plays a dialog dismissed without writing: the proposal is still recorded in writes,
    // but nothing is confirmed.
    bool confirm = false;

private:
    // The proposal is recorded before the answer is decided, so writes shows it even when it is
    // not confirmed. A confirmation goes back through the view attached to the change hub, inside
    // the model's own call to this window: the model is re-entered before WritePRG_ShowMe or
    // WriteSTP_ShowMe returns.
    void write(const std::string& what, int id, const std::string& name) {
        writes.push_back(what + " " + std::to_string(id) + " " + name);
        auto* targets = changeHub().view<Loader_Targets::Arrangements>();
        if (!confirm || !targets) return;
        // The id goes back exactly as proposed, with no range check here, so a test can see the
        // model itself refuse an id.
        if (what == "program") targets->ConfirmProgram(Loader_Targets::kLoaderWindow, id, name);
        else targets->ConfirmSetup(Loader_Targets::kLoaderWindow, id, name);
    }
};

using arrangement_fixture::chainBytes;

class ArrangementLoaderEntries : public arrangement_fixture::ArrangementTest {
protected:
    // The dialogs and the image are reached through global pointers, which here point at members
    // of this fixture. The destructor has to clear them before those members go.
    ArrangementLoaderEntries() {
        platform::setDialogs(&dialogs);
        platform::setFileDialogs(&files);
        editState().ZR5OBJ = image.get();
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        folder = std::filesystem::temp_directory_path() / ("zr5n-arrangement-loader-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
    }
    ~ArrangementLoaderEntries() override {
        editState().ZR5OBJ = nullptr;
        platform::setDialogs(nullptr);
        platform::setFileDialogs(nullptr);
        // With an error code remove_all reports a failure instead of throwing; an exception
        // leaving a destructor would end the whole test run.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // Each call replaces the model, so a reference from an earlier call dangles afterwards. The
    // new model is built before the old one is destroyed. Both windows are shared by all models of
    // a test, and their recorded calls carry over until cleared.
    AL::Model& loader(Kind kind) {
        model = std::make_unique<AL::Model>(kind, window, panelWindow);
        return *model;
    }
    // A file of this text, chosen in the next open dialog.
    void chooseFile(const std::string& text, const std::string& name = "a.5prg") {
        const std::string path = (folder / name).string();
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the loader can open it. Binary mode keeps the object bytes as they
        // are.
        std::ofstream(path, std::ios::binary) << text;
        files.answers.push_back(path);
    }
    // Queues the path without creating the file, so its existence later proves that the save wrote
    // it.
    void chooseSavePath(const std::string& name) { files.answers.push_back((folder / name).string()); }
    // The arrangement file of a program that uses chain 7, saved from id `savedId`.
    std::string programFile(const std::string& name, int savedId) {
        // The chain is put into the image before the arrangement is gathered from it, and it stays
        // there: a test that calls this helper also has chain 7 stored.
        putChain(7, "Hall", 'h');
        SetupArrangeClass saved;
        saved.ObjPrg[0].CopyFrom(arrangement_fixture::programBytes({.name = name, .insert = 7}));
        saved.Ad__ProgramEdit(*image, 0);
        saved.DepList.visible = true;
        return Arrangement::RenderPRG(saved, savedId).text;
    }
    // The arrangement file of a Multi whose one zone plays program 1024 (with chain 7).
    std::string multiFileWithZone(const std::string& name, int savedId) {
        putChain(7, "Hall", 'h');
        // Program 1024 goes into the image before Ad__Zone is asked to add it by id, and it
        // remains stored for the rest of the test.
        putProgram(1024, {.name = "Grand", .insert = 7});
        SetupArrangeClass saved;
        saved.ObjSet.CopyFrom(loader_fixture::multiBytes(name, {1024}));
        saved.Ad__Zone(*image, 0, 1024);
        saved.DepList.visible = true;
        return Arrangement::RenderSTP(saved, savedId).text;
    }
    // The zone list is empty and the text comes straight from Format_STP, so no program or chain
    // has to be in the image. That is enough for a test of the caption.
    static std::string multiFile(const std::string& name, int id) {
        ObjSetupClass multi;
        multi.CopyFrom(stored_setup_fixture::makeSetup(name, {}, 0));
        return multi.Format_STP(id);
    }

    platform::ScriptedDialogs dialogs;
    // answers holds the paths in the order the dialogs will ask for them. With none left a dialog
    // counts as cancelled, which the tests of cancelling rely on.
    platform::ScriptedFileDialogs files;
    RecordingWindow window;
    ScriptedPanelWindow panelWindow;
    // Declared after the two windows it is built on, so it is destroyed before them.
    std::unique_ptr<AL::Model> model;
    std::filesystem::path folder;
};

TEST_F(ArrangementLoaderEntries, ShowMeXShowsTheWindowAndGathersTheCorrectedId) {
    // Stored at id 1, because that is where the negative id below ends up; the name then proves
    // that the corrected id was the one gathered.
    putProgram(1, {.name = "Piano"});
    AL::Model& program = loader(Kind::Program);
    program.ShowMeX(5, -3);
    EXPECT_EQ(window.calls.front(), "show");
    EXPECT_EQ(program.Panel().mCHAN, 5);
    EXPECT_EQ(program.Panel().mPrgID, 1);
    ASSERT_NE(program.ArrangedProgram(), nullptr);
    EXPECT_EQ(program.ArrangedProgram()->Name(), "Piano");
    program.ShowMeX(5, 0);
    EXPECT_EQ(program.Panel().mPrgID, 0) << "0 is the program in edit";

    AL::Model& multi = loader(Kind::Multi);
    for (const int id : {0, -2}) {
        multi.ShowMeX(id);
        EXPECT_EQ(multi.Panel().mSetID, 1) << id;
    }
}

TEST_F(ArrangementLoaderEntries, LoadProgramCaptionsTheChooserWithTheSavedId) {
    struct Case {
        std::string text;
        const char* caption;
    };
    // The first file has a program record but no Prog*Dat*> tag with an id, so the saved id is 0
    // and the caption ends in (0). The record itself is still read, as the name shows.
    const Case cases[] = {
        {"Prog_Dat*>" + arrangement_fixture::programBytes({.name = "Organ"}).toString() + "<Prog_Dat*",
         "mode 0 Organ     (0)"},
        {programFile("Organ", 42), "mode 0 Organ     ( Org ID 42 )"},
    };
    for (const Case& c : cases) {
        window.calls.clear();
        chooseFile(c.text);
        AL::Model& program = loader(Kind::Program);
        // The id comes first and the channel second, the reverse of ShowMeX. Both are ints, so
        // swapped arguments would compile. No mode is queued, so the chooser answers Cancel.
        program.LoadProgram(1030, 3);
        EXPECT_EQ(window.calls, (std::vector<std::string>{c.caption, "close"})) << "Cancel closes, never shown";
        EXPECT_EQ(program.Panel().mCHAN, 3);
        EXPECT_EQ(program.Panel().mPrgID, 1030);
    }
}

TEST_F(ArrangementLoaderEntries, LoadModesEndTheLoaderTheirOwnWay) {
    struct Case {
        int mode;
        bool confirm;
        std::vector<std::string> writes;
        const char* last;
    };
    // Only Custom leaves the window on show. Original proposes the write and then closes, whether
    // or not the dialog confirms it; the last two rows differ in nothing else.
    const Case cases[] = {
        {AL::kCancel, false, {}, "close"},
        {AL::kCustom, false, {}, "show"},
        {AL::kOriginal, false, {"program 1030 Organ"}, "close"},
        {AL::kOriginal, true, {"program 1030 Organ"}, "close"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        window.calls.clear();
        window.modes = {c.mode};
        panelWindow.writes.clear();
        panelWindow.confirm = c.confirm;
        chooseFile(programFile("Organ", 1030));
        AL::Model& program = loader(Kind::Program);
        program.LoadProgram(5, 0);
        EXPECT_EQ(panelWindow.writes, c.writes);
        // Fatal, since back() on an empty list is undefined.
        ASSERT_FALSE(window.calls.empty());
        EXPECT_EQ(window.calls.back(), c.last);
        if (c.mode == AL::kOriginal) {
            // The loader was opened for id 5, but the original location is the id in the file, so
            // that is where the write is proposed.
            EXPECT_EQ(program.Panel().SA->SetNo, 1030) << "proposed at the saved id";
        }
    }
}

TEST_F(ArrangementLoaderEntries, SendToOriginalLocationsOfAFactoryIdIsRefusedAndSaidWhy) {
    editState().offline = true;  // on line: the refusal is the id's
    window.modes = {AL::kOriginal};
    panelWindow.confirm = true;  // a dialog that lets id 42 through: the send still refuses it
    chooseFile(programFile("Organ", 42));
    AL::Model& program = loader(Kind::Program);
    program.LoadProgram(5, 0);
    EXPECT_EQ(panelWindow.writes, std::vector<std::string>{"program 42 Organ"});
    ASSERT_EQ(window.calls.size(), 3u) << ::testing::PrintToString(window.calls);
    EXPECT_EQ(window.calls[0], "mode 0 Organ     ( Org ID 42 )");
    // Just the id is looked for, so the message can be reworded as long as it names the refused
    // id.
    EXPECT_NE(window.calls[1].find("ID# 42"), std::string::npos) << window.calls[1];
    EXPECT_EQ(window.calls[2], "close");
    EXPECT_FALSE(image->Program(42).OK()) << "nothing stored";
}

TEST_F(ArrangementLoaderEntries, SendToOriginalLocationsOfAMultiBeyondTheMultiIdsIsRefusedToo) {
    editState().offline = true;
    window.modes = {AL::kOriginal};
    panelWindow.confirm = true;
    // 2049 lies past 2047, the last USER id, so the caption shows the plain ID# form and the
    // confirmed write is refused. The id passed to LoadSetup, 1100, plays no part in the proposal.
    chooseFile(multiFileWithZone("Stage", 2049), "m.5stp");
    AL::Model& multi = loader(Kind::Multi);
    multi.LoadSetup(1100);
    EXPECT_EQ(panelWindow.writes, std::vector<std::string>{"multi 2049 Stage"});
    ASSERT_EQ(window.calls.size(), 3u) << ::testing::PrintToString(window.calls);
    EXPECT_EQ(window.calls[0], "mode 0 Stage     ( ID# 2049 )");
    EXPECT_NE(window.calls[1].find("ID# 2049"), std::string::npos) << window.calls[1];
    EXPECT_EQ(window.calls[2], "close");
}

TEST_F(ArrangementLoaderEntries, ImportCurrentTakesTheObjectInEdit) {
    editState().CUR_CHANNEL = 4;
    AL::Model& program = loader(Kind::Program);
    // Set to something other than 0 first, so that the 0 checked below can only come from the
    // command.
    program.Panel().mPrgID = 1024;
    EXPECT_TRUE(program.RunCommand(AL::kImportCurrent));
    EXPECT_EQ(program.Panel().mCHAN, 4);
    EXPECT_EQ(program.Panel().mPrgID, 0);

    AL::Model& multi = loader(Kind::Multi);
    // Here 0 is kept as the Multi in edit, although ShowMeX would turn a 0 into 1: the command
    // does not end up with that correction.
    multi.Panel().mSetID = 1100;
    EXPECT_TRUE(multi.RunCommand(AL::kImportCurrent));
    EXPECT_EQ(multi.Panel().mSetID, 0);
}

TEST_F(ArrangementLoaderEntries, ACancelledOrEmptyLoadClosesWithoutTheChooser) {
    putProgram(1024, {.name = "Older"});
    AL::Model& program = loader(Kind::Program);
    program.ShowMeX(0, 1024);  // an older arrangement is on show
    window.calls.clear();
    program.LoadProgram(1030, 0);  // open dialog cancelled
    EXPECT_EQ(window.calls, std::vector<std::string>{"close"});

    // A file of chain records only: no program record, so no caption of the older arrangement.
    window.calls.clear();
    const std::string chain = chainBytes("Hall", 'h').toString();
    chooseFile("FX*Chain>0007" + chain + "<FX*Chain0007" + std::string(200, ' '));
    program.LoadProgram(1030, 0);
    EXPECT_EQ(window.calls, (std::vector<std::string>{
                                "message " + std::string(ArrangementPanel::DifferencesOf(Kind::Program).noRecordText),
                                "close"}));
}

TEST_F(ArrangementLoaderEntries, LoadSetupCaptionsTheTrimmedMultiName) {
    chooseFile(multiFile("  Stage", 1024), "a.5stp");
    AL::Model& multi = loader(Kind::Multi);
    multi.LoadSetup(7);
    // The panel keeps the id the loader was opened for, 7, while the caption carries the id saved
    // in the file, 1024.
    EXPECT_EQ(multi.Panel().mSetID, 7);
    ASSERT_FALSE(window.calls.empty());
    EXPECT_EQ(window.calls.front(), "mode 0 Stage     ( USER ID# 1024 )");
}

TEST_F(ArrangementLoaderEntries, SavesCloseOnSuccessAndStayOpenWhenCancelled) {
    putProgram(1024, {.name = "Grand"});
    image->Setup.write(test_seam::key, 1100).CopyFrom(loader_fixture::multiBytes("Stage", {1024}));

    chooseSavePath("grand.5prg");
    loader(Kind::Program).SaveProgram(1024, 0);
    EXPECT_EQ(window.calls, (std::vector<std::string>{"show", "message Program Arrangement saved!", "close"}));
    EXPECT_TRUE(std::filesystem::exists(folder / "grand.5prg"));
    ASSERT_FALSE(files.requests.empty());
    // The save dialog is offered the program's own name, without an extension.
    EXPECT_EQ(files.requests.back().suggestedName, "Grand");

    window.calls.clear();
    chooseSavePath("stage.5stp");
    loader(Kind::Multi).SaveSetup(1100);
    EXPECT_EQ(window.calls, (std::vector<std::string>{"show", "close"})) << "no message for a Multi";

    // Both queued paths are used up by now, so each save dialog in this loop is cancelled.
    for (const Kind kind : {Kind::Program, Kind::Multi}) {
        window.calls.clear();
        AL::Model& m = loader(kind);
        if (kind == Kind::Program) m.SaveProgram(1024, 0);
        else m.SaveSetup(1100);
        EXPECT_EQ(window.calls, (std::vector<std::string>{"show", "show"}))
            << "cancelled: the window stays open, in front again";
    }
}

// The setup browser's zone strips, as the loader's reloads draw them.
class RecordingZoneStrips : public SetupSummaryViews::ZoneStrips {
public:
    // Attached to the hub for exactly its own lifetime. Without the detach in the destructor the
    // hub would keep a pointer to a local object that is gone.
    RecordingZoneStrips() { changeHub().attach<ZoneStrips>(this); }
    ~RecordingZoneStrips() override { changeHub().detach<ZoneStrips>(this); }
    // Records which strip was drawn, not its values: the test asks whether drawing happened and
    // where it began.
    void SetZone(int strip, const std::array<int, 5>&) override { calls.push_back("zone " + std::to_string(strip)); }
    std::string mProgName(int) const override { return {}; }
    void setVisible(int strip, bool visible) override {
        calls.push_back((visible ? "show " : "hide ") + std::to_string(strip));
    }
    std::vector<std::string> calls;
};

// "Save Setup Arrangement As..." cancelled in its dialog: the loader has read the Multi and asked
// again for its user program, and the setup in edit, of which only the first zone has come (the
// setup page read it), is as it was; the strips, which showed the instrument's summary of it, are
// not drawn again from the zones it lacks. Once it holds each of its zones, a reload shows them.
TEST_F(ArrangementLoaderEntries, ACancelledMultiSaveLeavesTheSetupInEditAndItsStripsAsTheyWere) {
    putProgram(1024, {.name = "Grand"});  // a user program: the reload asks for it again
    image->Setup.write(test_seam::key, 1100).CopyFrom(loader_fixture::multiBytes("Stage", {1024}));
    ZR5SetupClass& edit = editState().ZR5SET;
    stored_setup_fixture::ZoneShape shape;
    shape.program = 1024;
    edit.DAT_Z.write(test_seam::key)[0] = stored_setup_fixture::makeZone(shape);
    // The count says four zones while only zone 0 has been filled, which is the half-read state
    // the loader must not draw from.
    edit.SetZoneCount(test_seam::key, 4);
    // A full copy, taken before the save, so the comparison below covers every zone slot and not
    // just the four that are counted.
    const ZR5SetupClass before = edit;
    RecordingZoneStrips strips;

    loader(Kind::Multi).SaveSetup(1100);  // no path chosen: the dialog is cancelled
    EXPECT_EQ(window.calls, (std::vector<std::string>{"show", "show"}));
    EXPECT_TRUE(strips.calls.empty()) << "the strips were drawn again from zones the setup in edit lacks";
    EXPECT_EQ(edit.NoOfZones, before.NoOfZones);
    for (std::size_t z = 0; z < edit.DAT_Z.size(); ++z) EXPECT_EQ(edit.DAT_Z[z], before.DAT_Z[z]) << "zone " << z;

    // With a count of 1, zone 0 is all the setup needs, so it is complete. The same cancelled save
    // now draws the strips, starting with zone 0.
    edit.SetZoneCount(test_seam::key, 1);
    loader(Kind::Multi).SaveSetup(1100);
    EXPECT_EQ(strips.calls.front(), "zone 0");
}

TEST_F(ArrangementLoaderEntries, AnEntryThatGathersReplacesAnArrangementReadFromAFile) {
    putProgram(1024, {.name = "Grand"});
    window.modes = {AL::kCustom};
    chooseFile(programFile("Organ", 1030));
    AL::Model& program = loader(Kind::Program);
    program.LoadProgram(1030, 0);
    // Fatal, because the EXPECT_FALSE below proves a change only if the flag was set here. The
    // same model is kept on purpose; another call to loader() would start without the file's
    // arrangement.
    ASSERT_TRUE(program.Panel().ImpType);
    program.ShowMeX(0, 1024);
    EXPECT_FALSE(program.Panel().ImpType);
    ASSERT_NE(program.ArrangedProgram(), nullptr);
    EXPECT_EQ(program.ArrangedProgram()->Name(), "Grand");
}

TEST_F(ArrangementLoaderEntries, MenuCommandsRunByNameAndSaveOnlyWhatIsThere) {
    AL::Model& program = loader(Kind::Program);
    // The result says whether this kind knows the name, not whether anything was done. Saving with
    // nothing arranged is true, while a name of the other kind or of a whole menu is false.
    EXPECT_TRUE(program.RunCommand(AL::kSave)) << "nothing arranged: true, no dialog";
    EXPECT_TRUE(files.requests.empty());
    EXPECT_FALSE(program.RunCommand(AL::kSelectAll)) << "the Multi loader's name only";
    EXPECT_FALSE(program.RunCommand("FileMenu"));

    putChain(7, "Hall", 'h');
    putProgram(1024, {.name = "Grand", .insert = 7});
    program.ShowMeX(0, 1024);
    window.calls.clear();
    chooseSavePath("menu.5prg");
    EXPECT_TRUE(program.RunCommand(AL::kSave));
    // SaveProgram, in contrast, shows the window, reports the save and closes. The two ways share
    // the file dialog but not what follows it.
    EXPECT_TRUE(window.calls.empty()) << "a save from the menu says nothing and stays open";
    EXPECT_TRUE(std::filesystem::exists(folder / "menu.5prg"));

    EXPECT_TRUE(program.RunCommand(AL::kQuit));
    EXPECT_EQ(window.calls, std::vector<std::string>{"close"});

    // No row is selected in the recording window, so the command is still accepted and answers
    // with the message that asks for one.
    EXPECT_TRUE(program.RunCommand(AL::kSelectDestination));
    EXPECT_EQ(window.calls.back(), std::string("message ") + ArrangementPanel::kSelectRowText);
}

// The window as the key handler sees it.
class KeyedWindow : public Win_Manage_Module::KeyWindow {
public:
    void Close() override { ++closed; }
    int closed = 0;
};

TEST_F(ArrangementLoaderEntries, OnlyTheProgramLoaderHandlesKeysAndEscCloses) {
    KeyedWindow keyed;
    // The result tells whether the key was handled. Each call gets a new model but the same keyed
    // window, so the count runs on: Esc makes 1, and "w" with the flag set makes 2.
    EXPECT_TRUE(loader(Kind::Program).KeyDown(keyed, "\x1b", false));
    EXPECT_TRUE(loader(Kind::Program).KeyDown(keyed, "w", true));
    EXPECT_EQ(keyed.closed, 2);
    // This matches handlesKeys being false in the Multi layout: the key is reported as not handled
    // and the count stays at 2.
    EXPECT_FALSE(loader(Kind::Multi).KeyDown(keyed, "\x1b", false));
    EXPECT_EQ(keyed.closed, 2);
}

}  // namespace
}  // namespace arrangement_loader_model_test
