// Every window that shows stored objects shows what the store holds after any way a stored object
// changes, while it is open and without being chosen again: the main grid's A...Z list, the Programs
// Manager's bank, the program chooser's bank, the name line and the loaders' destination list, each
// open while program 1025 is received, sent and acknowledged, read from a file, written by the
// library, deleted or pasted over. The store announces the change of the program once.

#include <QAbstractItemModel>
#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTableView>
#include <QTimer>

#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/banks/program_bank_panel.h"
#include "app/banks/program_panel_host.h"
#include "app/main_window/main_window.h"
#include "app/banks/setup_bank_panel.h"
#include "app/panels/program_chooser_window.h"
#include "codec/object_kinds.h"
#include "editing/arrangement/setup_arrange.h"
#include "editing/banks/object_deleting.h"
#include "editing/core/state/edit_context.h"
#include "editing/files/stored_object_sending.h"
#include "editing/program/commands/edit_commands.h"
#include "editors/effects/box_dialogs/effect_chain_selector_window.h"
#include "editors/patterns/pattern_chooser_window.h"
#include "editors/setup/dialogs/song_chooser_window.h"
#include "files/records/file_state.h"
#include "files/records/record_readers.h"
#include "library/program_librarian_window.h"
#include "loaders/arrangement/destination_chooser_window.h"
#include "midi/ports/midi_send.h"
#include "model/core/change_hub.h"
#include "params/labels/bank_number_text.h"
#include "support/fakes/bank_grids.h"
#include "support/stored_chain_bytes.h"
#include "support/paint_counter.h"
#include "support/write_seam.h"
#include "ui/range/range_receive.h"
#include "ui/range_dialog_fixture.h"
#include "widgets/grid/sts_grid_control.h"
#include "widgets/panels/lcd_display.h"

namespace stored_object_windows_test {
namespace {

using platform::ByteBuffer;

constexpr int kChanged = 1025;  // bank 8, the first user bank the programs came to
constexpr int kNeighbour = 1026;
constexpr int kPasteSource = 1040;
const std::string kOldName = "Zed 1025";
const std::string kNewName = "Prog 1025";  // the simulated instrument's name of its program 1025
const std::string kPastedName = "Mid 1040";

// A whole program of the simulated instrument's content under a name of its own.
ByteBuffer programBytes(int seed, const std::string& name) {
    ObjProgramClass program;
    program.CopyFrom(sim::ProgramMemory(sim::sampleProgram(seed, 1)).bytes());
    if (!name.empty()) program.ReName(ByteBuffer::fromString(name));
    return program.DATA;
}

using test_support::PaintCounter;

// What a grid shows: its rows' ids in order, and the name in the row of each id (read as the grid
// reads it when it paints).
struct GridShows {
    std::vector<int> ids;
    std::string nameOf(int id) const {
        for (std::size_t row = 0; row < ids.size(); ++row) {
            if (ids[row] == id) return names[row];
        }
        return "(no row)";
    }
    std::vector<std::string> names;
};

GridShows shownBy(Widgets::StsGridControl& grid, int column) {
    GridShows shows;
    const Widgets::GridModel& model = grid.model();
    for (int row = 0; row < model.getRows(); ++row) {
        const int id = model.rowValue(row);
        shows.ids.push_back(id);
        shows.names.push_back(grid.host() ? grid.host()->GetCaption(id, column).trimmed().toStdString() : "");
    }
    return shows;
}

struct Way {
    const char* name;
    bool deletes;             // the program goes
    std::string shownName;    // otherwise the name it comes with
    std::vector<int> sorted;  // the A...Z list afterwards
};
void PrintTo(const Way& way, std::ostream* out) { *out << way.name; }

class StoredObjectWindows : public range_dialog_test::RangeDialogTest, public ::testing::WithParamInterface<Way> {
protected:
    void SetUp() override {
        RangeDialogTest::SetUp();
        editState().offline = true;  // an instrument answers
        instrument().store.putProgram(kChanged, sim::ProgramMemory(sim::sampleProgram(kChanged, 1)));
        store->Program.write(test_seam::key, kChanged).CopyFrom(programBytes(kChanged, kOldName));
        store->Program.write(test_seam::key, kNeighbour).CopyFrom(programBytes(kNeighbour, "Quiet 1026"));
        store->Program.write(test_seam::key, kPasteSource).CopyFrom(programBytes(kPasteSource, kPastedName));
        openWindows();
        MIDI_Module::Set_OnOffLine(true);  // the main window opened off line
    }
    void TearDown() override {
        if (app::ProgSelect* chooser = app::ProgSelect::existing()) chooser->close();
        if (Librarian::Prg_LIB* manager = Librarian::Prg_LIB_Existing()) manager->close();
        if (SetupEditor::SongSelect* songs = SetupEditor::SongSelect::existing()) songs->close();
        delete Patterns::PatShiftEdit::existing();
        releaseFXSelect();
        QApplication::processEvents();
        app::releaseVMAIN();
        RangeDialogTest::TearDown();
    }

    // The main window (its grid in the A...Z list, the name line on program 1025), the Programs
    // Manager on bank 8 and the program chooser on bank 8.
    void openWindows() {
        app::VMAIN().showMe();
        editState().CUR_CHANNEL = 3;
        editState().CUR_Prg[3] = kChanged;
        changeHub().notify({Subject::ProgramBrowserShown, 3, kAny, kAny, kChanged});
        mainPanel().model().BOrgClick(app::kOrgByName);
        Librarian::ShowPrg_LIB();
        Librarian::Prg_LIB_Existing()->Bank_DisplayAll(8);
        app::ProgSelect::ShowMe("CMix", 3, 0);
        app::PanelBankClick(app::ProgSelect::instance().model(), app::kPanelInChooser, 8);
        QApplication::processEvents();
        test_support::settleStore();
        QApplication::processEvents();
    }
    static app::ProgBankCon& mainPanel() { return *static_cast<app::ProgBankCon*>(app::VMAIN().BANKSPRG()); }
    static std::string nameLine() { return mainPanel().LCD().Caption[0].toStdString(); }

    // Changes program 1025 the way the case names, through the program's own path.
    void change(const std::string& way) {
        const ByteBuffer arrived = programBytes(kChanged, "");
        ObjProgramClass sent;
        sent.CopyFrom(arrived);
        if (way == "a receive") {
            range_dialog_test::RecordingRangeView shown;
            RangeReceive::Dialog dialog(shown);
            dialog.ShowMe(3, 0);
            dialog.FromChanged(std::to_string(kChanged));
            dialog.ToChanged(std::to_string(kChanged));
            dialog.Start();
            run();
            clock.advance(RangeReceive::kCloseDelayMs);
        } else if (way == "an acknowledged send") {
            ASSERT_TRUE(StoredObjectSending::Send_ROM(sent, kChanged, true).ok());
            for (int step = 0; step < 20; ++step) run(10);
        } else if (way == "a file load") {
            fileState().LoadedDATA = sent.Format_PRG(kChanged);
            ASSERT_TRUE(Load_Obj_from_File_Module::LoadTo_Program_All(*store, kChanged, kChanged, false));
        } else if (way == "the library") {
            Librarian::Prg_LIB& manager = *Librarian::Prg_LIB_Existing();
            manager.LIB_COPY = {sent};
            manager.PRGGrid()->model().SetValue(kChanged, false);
            dialogs.questionAnswers = {0};  // Yes
            manager.model().Paste_ToBank();
            for (int step = 0; step < 20; ++step) run(10);
        } else if (way == "a delete") {
            MIDI_Module::Set_OnOffLine(false);
            dialogs.questionAnswers = {1};
            ASSERT_EQ(Master_Module::COM_Delete(2, kChanged).text(), "");
        } else if (way == "a paste") {
            editState().offline = false;
            editState().ZR5_Mode = 0;
            editState().CUR_Prg[3] = kPasteSource;
            ASSERT_EQ(Win_Manage_Module::FRM_Function(Win_Manage_Module::kContextMainWindow, "c").text(), "");
            editState().CUR_Prg[3] = kChanged;
            dialogs.questionAnswers = {1};
            ASSERT_EQ(Win_Manage_Module::FRM_Function(Win_Manage_Module::kContextMainWindow, "p").text(), "");
        }
    }
};

TEST_P(StoredObjectWindows, EveryOpenWindowShowsTheStoreAfterTheChange) {
    const Way& way = GetParam();
    const std::string expected = way.shownName;
    test_support::AnnouncedObjects announced(ObjectKinds::kKindProgram);
    PaintCounter managerPaints(*Librarian::Prg_LIB_Existing()->PRGGrid());
    PaintCounter chooserPaints(app::ProgSelect::instance().PRGSGrid());
    ASSERT_EQ(shownBy(mainPanel().PRGGrid(), 1).ids, (std::vector<int>{kPasteSource, kNeighbour, kChanged}))
        << "A...Z before: Mid 1040, Quiet 1026, Zed 1025";

    change(way.name);
    ASSERT_EQ(store->Program(kChanged).OK(), !way.deletes) << way.name;
    run();  // the event loop's turn: the store's round ends
    QApplication::processEvents();

    EXPECT_EQ(announced.ids(), std::vector<int>{kChanged}) << way.name << ": announced once, the one program";
    EXPECT_EQ(shownBy(mainPanel().PRGGrid(), 1).ids, way.sorted) << way.name << ": the A...Z list in its new order";
    EXPECT_EQ(shownBy(mainPanel().PRGGrid(), 1).nameOf(kChanged), way.deletes ? "(no row)" : expected) << way.name;
    EXPECT_EQ(shownBy(*Librarian::Prg_LIB_Existing()->PRGGrid(), 1).nameOf(kChanged), expected) << way.name << ": Programs Manager";
    EXPECT_GE(managerPaints.paints, 1) << way.name << ": the Programs Manager's bank was drawn again";
    EXPECT_EQ(shownBy(app::ProgSelect::instance().PRGSGrid(), 1).nameOf(kChanged), expected) << way.name << ": chooser";
    EXPECT_GE(chooserPaints.paints, 1) << way.name << ": the chooser's bank was drawn again";
    EXPECT_EQ(QString::fromStdString(nameLine()).trimmed().toStdString(),
              QString::fromStdString(ZR5_Program_Setup_Module::BANKNOPROGNO(kChanged) + expected).trimmed().toStdString())
        << way.name << ": name line";
}

// The loaders' destination list (a modal chooser) shows the store's name in its object column
// while it is open.
TEST_P(StoredObjectWindows, TheDestinationListShowsTheStoreAfterTheChange) {
    const Way& way = GetParam();
    std::string before, after;
    int changedRows = 0;
    QTimer::singleShot(0, [&] {
        ObjSelect* chooser = ObjSelect::shown();
        ASSERT_NE(chooser, nullptr);
        QAbstractItemModel& rows = *chooser->ListB()->model();
        const QModelIndex cell = rows.index(kChanged - 1, 1);
        ASSERT_EQ(rows.index(kChanged - 1, 0).data().toString().toInt(), kChanged);
        before = cell.data().toString().trimmed().toStdString();
        QObject::connect(&rows, &QAbstractItemModel::dataChanged, [&](const QModelIndex& from, const QModelIndex& to) {
            if (from.row() <= cell.row() && cell.row() <= to.row() && from.column() <= 1 && 1 <= to.column()) ++changedRows;
        });
        change(way.name);
        run();
        QApplication::processEvents();
        after = cell.data().toString().trimmed().toStdString();
        chooser->CanP_Action();
    });
    (void)ObjSelect::ShowMe(SetupArrangeClass(), "PROG_", kChanged, "Row text");
    EXPECT_NE(before.find(kOldName), std::string::npos) << before;
    EXPECT_EQ(after.find(kOldName), std::string::npos) << way.name << ": " << after;
    if (!way.deletes) {
        EXPECT_NE(after.find(way.shownName), std::string::npos) << way.name << ": " << after;
    }
    EXPECT_GE(changedRows, 1) << way.name << ": the view was told to read the cell again";
}

// A name in the first 20 bytes, then the body: the small kinds' and the setups' stored form.
ByteBuffer namedObject(const std::string& name, std::size_t body) {
    std::string bytes = name;
    bytes.resize(20, '\0');
    bytes += std::string(body, '\1');
    return ByteBuffer::fromString(bytes);
}

// The windows of the other kinds, each open while one of its objects is renamed in the store:
// the main window's setup grid, the song chooser, a pattern chooser and the effect chain chooser.
TEST_F(StoredObjectWindows, TheWindowsOfEveryKindShowTheStoreAfterAChange) {
    struct Case {
        const char* window;
        int id;
        std::function<Widgets::StsGridControl&()> open;
        std::function<void(const std::string& name)> write;
    };
    const std::vector<Case> cases{
        {"the setup grid", 5,
         []() -> Widgets::StsGridControl& {
             auto& panel = *static_cast<SetupBankCon*>(app::VMAIN().SetupBank());
             app::VMAIN().SetupBank()->move(app::VMAIN().BANKSPRG()->pos());
             app::VMAIN().BANKSPRG()->hide();
             panel.show();
             return *panel.SpGrid();
         },
         [this](const std::string& name) { store->Setup.write(test_seam::key, 5).CopyFrom(namedObject(name, ObjSetupClass::kLeastLength)); }},
        {"the song chooser", 3,
         []() -> Widgets::StsGridControl& {
             SetupEditor::SongSelect::ShowMe("MSTS", 0, 0, 0, 0);
             return SetupEditor::SongSelect::instance().SnGrid();
         },
         [this](const std::string& name) { store->Song.write(test_seam::key, 3).CopyFrom(namedObject(name, 200)); }},
        {"the shift pattern chooser", 9,
         []() -> Widgets::StsGridControl& {
             Patterns::PatShiftEdit::ShowMe(9, 2);
             return Patterns::PatShiftEdit::instance().SnGrid();
         },
         [this](const std::string& name) { store->Patt_Shift.write(test_seam::key, 9).CopyFrom(namedObject(name, 11)); }},
        {"the effect chain chooser", 12,
         []() -> Widgets::StsGridControl& {
             FXSelect().ShowMe(501, 0, 0, 0);
             return FXSelect().FXGrid();
         },
         [this](const std::string& name) { store->FXXChain.write(test_seam::key, 12).CopyFrom(test_support::storedChain(name, {{22, 301}})); }},
    };
    for (const Case& c : cases) {
        c.write("Before");
        run();
        Widgets::StsGridControl& grid = c.open();
        QApplication::processEvents();
        ASSERT_EQ(shownBy(grid, 1).nameOf(c.id), "Before") << c.window;
        PaintCounter paints(grid);
        c.write("After");
        run();
        QApplication::processEvents();
        EXPECT_EQ(shownBy(grid, 1).nameOf(c.id), "After") << c.window;
        EXPECT_GE(paints.paints, 1) << c.window << ": drawn again without being chosen again";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWay, StoredObjectWindows,
                         ::testing::Values(Way{"a receive", false, kNewName, {kPasteSource, kChanged, kNeighbour}},
                                           Way{"an acknowledged send", false, kNewName, {kPasteSource, kChanged, kNeighbour}},
                                           Way{"a file load", false, kNewName, {kPasteSource, kChanged, kNeighbour}},
                                           Way{"the library", false, kNewName, {kPasteSource, kChanged, kNeighbour}},
                                           Way{"a delete", true, "", {kPasteSource, kNeighbour}},
                                           // equal names keep id order
                                           Way{"a paste", false, kPastedName, {kChanged, kPasteSource, kNeighbour}}),
                         [](const ::testing::TestParamInfo<Way>& way) {
                             std::string name;
                             for (const char c : std::string(way.param.name)) {
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             }
                             return name;
                         });

}  // namespace
}  // namespace stored_object_windows_test
