// The zone copy dialog, the song chooser, the setup chooser and the rename popup on the screen:
// each opens the way its opener opens it, with its controls in place; a press on a row or a button
// reaches its handler; one screenshot each.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "app/composition/run_doors.h"
#include "editing/program/display/program_common_dispatch.h"
#include "editing/program/pages/program_common_menu.h"
#include "editing/setup/base/setup_display.h"
#include "editing/setup/master/master_menu.h"
#include "editing/setup/pages/setup_page_handlers.h"
#include "editing/setup/zone/zone_edit_menu.h"
#include "editors/setup/dialogs/rename_popup_window.h"
#include "editors/setup/dialogs/setup_chooser_window.h"
#include "editors/setup/dialogs/setup_dialog_openers.h"
#include "editors/setup/dialogs/song_chooser_window.h"
#include "editors/setup/dialogs/zone_copy_dialog_window.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/store/object_store.h"
#include "model/setup/setup_in_edit.h"
#include "model/setup/stored_setup.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/program/program_common_table.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"
#include "support/byte_literals.h"
#include "support/setup_in_edit_fixture.h"
#include "support/window_clicks.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/edit/lay_button.h"
#include "widgets/grid/sts_grid_control.h"
#include "widgets/keyboard/zone_summary.h"
#include "support/write_seam.h"

namespace setup_dialogs_window_test {

using namespace SetupEditor;
using platform::ByteBuffer;

using window_clicks::click;
using window_clicks::shotPath;

// A press on the grid's first row.
void pressFirstRow(Widgets::StsGridControl& grid) { window_clicks::clickAt(grid, {60, 34}); }

// The event is sent synchronously, so the handler has finished when this returns; no release event
// follows. Escape gets the text "\x1b" whatever the caller passed, so handlers that read the text
// and handlers that read the key code both see it.
void key(QWidget& w, int code, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, code, modifiers, code == Qt::Key_Escape ? QString("\x1b") : text);
    QApplication::sendEvent(&w, &press);
}

// Each character goes out as its own key press. Qt's key codes for Latin letters are the upper
// case ones, so 'a' is sent with code 0x41 (Qt::Key_A) while its text stays "a", and the field
// receives the case as written.
void typeInto(QWidget& w, const QString& text) {
    for (const QChar c : text) key(w, c.toUpper().unicode(), Qt::NoModifier, QString(c));
}

// The seed makes zones differ from each other, which lets a test tell which zone was copied. Byte
// 3 holds the MIDI channel and is set apart from the seed, so a kept channel can be checked
// separately from the copied bytes.
ByteBuffer copyZone(int seed, int channel) {
    ByteBuffer zone = setup_in_edit_fixture::zone(seed);
    zone.setU8(3, static_cast<std::uint8_t>(channel));
    zone.setU8(zone.size() - 1, 0);
    return zone;
}

// Builds a stored setup as one block: a patterned header up to kFirstZoneAt, then the zones one
// after another. The name fills bytes 0 to 19, with zeros after a short name and a longer one cut.
// The count byte and the number of joined zones both come from `zones`, so they agree.
ByteBuffer storedSetup(const std::string& name, int zones) {
    ByteBuffer data = setup_in_edit_fixture::patterned(ObjSetupClass::kFirstZoneAt, 3);
    for (std::size_t i = 0; i < 20; ++i) data.setU8(i, i < name.size() ? static_cast<std::uint8_t>(name[i]) : 0);
    data.setU8(ObjSetupClass::kZoneCountByte, static_cast<std::uint8_t>(zones));
    for (int z = 0; z < zones; ++z) data = test_support::join({data, copyZone(30 + z, 4)});
    return data;
}

// Gives each test its own object store, reached through the global edit state, and a three-zone
// setup in edit named "Live". The display handlers and the dialog openers are attached here too,
// because the tests open the windows through menu handlers rather than by constructing them.
class SetupDialogsWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        editState().offline = false;  // off line: edits change the editor's copy only
        // The edit state only borrows this pointer to a fixture member, so TearDown has to clear
        // it before the fixture is destroyed.
        editState().ZR5OBJ = &store;
        store.Setup.write(test_seam::key, 21).DATA = storedSetup("Piano Split", 12);
        store.Setup.write(test_seam::key, 64).DATA = storedSetup("Organ Layer", 2);
        // The song is 320 bytes in all, 6 of name and 314 more, while the song chooser is expected
        // to report a size of 300.
        store.Song.write(test_seam::key, 300).DATA = test_support::join({ByteBuffer::fromString("Groove"), ByteBuffer(314)});
        setZones(3);
        SetupDisplay::Install();
        app::attachSetupDialogs();
    }
    // Windows are closed and their pending events run while the store is still attached; only then
    // is the pointer cleared. The reverse order would let a closing window find no store.
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        QApplication::processEvents();
        editState().ZR5OBJ = nullptr;
    }
    static void setZones(int count) {
        std::vector<ByteBuffer> zones;
        // Zone z gets seed and channel z + 1, so the zone at index 1 is on channel 2.
        for (int z = 0; z < count; ++z) zones.push_back(copyZone(z + 1, z + 1));
        setup_in_edit_fixture::fill(editState().ZR5SET, "Live", zones);
    }
    static void save(QWidget& w, const QString& name) {
        const QImage shot = w.grab().toImage();
        EXPECT_TRUE(shot.save(shotPath(name)));
    }
    ZR5Class store;
};

TEST_F(SetupDialogsWindowTest, ZoneCopyDialogOpensFromTheZoneMenuAndCancelRestoresTheZone) {
    // Kept by value before the dialog opens, since a press on a zone button changes the zone in
    // edit at once and Cancel must bring back every byte.
    const ByteBuffer before = editState().ZR5SET.DAT_Z[1];
    ASSERT_TRUE(Setup_Menu_Module::HandlerPopUpEdit(1, Setup_Menu_Module::kPasteFromOtherSetup));
    WinCopyZone* w = WinCopyZone::existing();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Paste Zone From...");
    EXPECT_EQ(w->size(), QSize(472, 458));
    EXPECT_EQ(w->SpGrid().geometry(), QRect(14, 46, 227, 400));
    EXPECT_EQ(w->ButF().geometry(), QRect(14, 24, 60, 18));
    // Buttons 3 and 15 are 282 pixels apart over 12 steps, which is 23.5 each, so a whole-number
    // step would miss one of the two positions.
    EXPECT_EQ(w->ButL(3).geometry(), QRect(255, 115, 203, 20));
    EXPECT_EQ(w->ButL(15).geometry(), QRect(255, 397, 203, 20));
    EXPECT_EQ(w->ExitC().geometry(), QRect(406, 428, 52, 18));
    EXPECT_EQ(w->ExitC1().geometry(), QRect(342, 428, 52, 18));
    EXPECT_EQ(w->ZoneS().geometry(), QRect(123, 4, 336, 38));
    EXPECT_EQ(w->ButF().Caption, "A...Z");

    // The first row is setup 21, the lowest stored number, not setup 1. It has 12 zones, so
    // buttons 0 to 11 show and 12 stays hidden.
    pressFirstRow(w->SpGrid());
    EXPECT_EQ(w->model().FromPN, 21);
    EXPECT_TRUE(w->ButL(11).isVisible());
    EXPECT_FALSE(w->ButL(12).isVisible());
    EXPECT_EQ(w->ButL(9).Caption().substr(0, 5), "10   ");
    // Button 4 stands for the zone at index 4. The source zones are on channel 4 and the target on
    // channel 2, so byte 3 shows whether the target's channel survived the copy.
    click(w->ButL(4));
    EXPECT_EQ(editState().ZR5SET.DAT_Z[1].u8(22), store.Setup[21].GET_ZONE(4).u8(22)) << "the zone went in";
    EXPECT_EQ(editState().ZR5SET.DAT_Z[1].u8(3), 2) << "it keeps the target zone's channel";
    EXPECT_TRUE(w->ZoneS().isVisible());
    save(*w, "zone_copy_dialog.png");

    click(w->ExitC1());
    // The dialog is gone only after the pending events have run; `w` must not be used from here
    // on.
    QApplication::processEvents();
    EXPECT_EQ(WinCopyZone::existing(), nullptr) << "closing destroys the dialog";
    EXPECT_EQ(editState().ZR5SET.DAT_Z[1], before);
}

TEST_F(SetupDialogsWindowTest, ImportOpensWithoutCancelAndASeventeenthZoneIsRefused) {
    store.Setup.write(test_seam::key, 128).DATA = storedSetup("INITIAL", 1);
    ASSERT_TRUE(Setup_Menu_Module::HandlerPopUpEdit(0, Setup_Menu_Module::kImportZone));
    WinCopyZone* w = WinCopyZone::existing();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Import Zone From...");
    EXPECT_FALSE(w->ExitC1().isVisible());
    // The menu was called with zone 0, yet the import's target is the setup's last zone.
    EXPECT_EQ(w->model().ToL, editState().ZR5SET.NoOfZones - 1);
    key(*w, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(WinCopyZone::existing(), nullptr);

    // Sixteen zones is the full setup: the handler returns the refusal text, opens no dialog and
    // leaves the count alone.
    setZones(16);
    const platform::Outcome refused = Setup_Menu_Module::HandlerPopUpEdit(0, Setup_Menu_Module::kImportZone);
    EXPECT_EQ(refused.text(), "Cannot insert more zones!");
    EXPECT_EQ(WinCopyZone::existing(), nullptr);
    EXPECT_EQ(editState().ZR5SET.NoOfZones, 16);
}

TEST_F(SetupDialogsWindowTest, SongChooserOpensFromTheProgramAndRiffSongControls) {
    // The programs, the control table and the dispatch are prepared before the menu call that
    // relies on them; the dispatch is removed again below so that it doesn't outlast this part of
    // the test.
    Program_Banks_Module::MakeEditPrograms();
    New_ProgramModule::Initialize_STSCOM_zr5();
    New_ProgramModule::InstallProgramCommonDispatch();
    New_ProgramModule::PCMN_ShowMenu(5, SongChooser::kProgramSong, 0, 0);
    SongSelect* w = SongSelect::existing();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Select Song for Program");
    EXPECT_EQ(w->size(), QSize(440, 464));
    EXPECT_EQ(w->SnGrid().geometry(), QRect(0, 22, 230, 424));
    EXPECT_EQ(w->ButF().geometry(), QRect(168, 2, 62, 18));
    EXPECT_EQ(w->Stat().geometry(), QRect(234, 22, 243, 16));
    EXPECT_EQ(w->ExitC().geometry().topLeft(), QPoint(380, 424));
    pressFirstRow(w->SnGrid());
    EXPECT_EQ(parameterState().PRG_COM[5][SongChooser::kProgramSong], 300);
    EXPECT_EQ(w->Stat().text(), "Groove     ( size:300 )");
    click(w->ButF());
    EXPECT_EQ(w->ButF().Caption, "All");
    save(*w, "song_chooser.png");
    New_ProgramModule::RemoveProgramCommonDispatch();

    New_SetupModule::Initialize_STSSTP();
    // The zone index 2 appears as "Zone 3" in the title. The open chooser is reused, so `w` stays
    // valid and a press now belongs to the riff song.
    New_SetupModule::STP_ShowMenu(*New_SetupModule::setupControl(SongChooser::kRiffSong), 2, SongChooser::kRiffSong, 0, 0);
    EXPECT_EQ(SongSelect::existing(), w) << "one chooser, retargeted";
    EXPECT_EQ(w->windowTitle(), "Select Song for Riff (Zone 3 )");
    // The Exit button stays 40 pixels above the bottom edge: 464 - 40 = 424 and 600 - 40 = 560.
    // The grid becomes 600 - 36 = 564 high, but its opening height of 424 doesn't follow from that
    // margin.
    w->resize(440, 600);
    EXPECT_EQ(w->SnGrid().height(), 564);
    EXPECT_EQ(w->ExitC().geometry().topLeft(), QPoint(380, 560));
    click(w->ExitC());
    QApplication::processEvents();
    EXPECT_EQ(SongSelect::existing(), nullptr);
}

TEST_F(SetupDialogsWindowTest, SetupChooserSetsControlMultiAndEscapeCloses) {
    EXPECT_TRUE(New_MasterModule::MST_ShowMenu(New_MasterModule::kDefaultSequence));
    ASSERT_NE(SongSelect::existing(), nullptr);
    EXPECT_EQ(SongSelect::existing()->windowTitle(), "Select Song for Master Default Sequence");
    // A parameter without a chooser is answered with false, so the return value tells whether the
    // menu handled it.
    EXPECT_FALSE(New_MasterModule::MST_ShowMenu(33));
    EXPECT_TRUE(New_MasterModule::MST_ShowMenu(New_MasterModule::kControlMulti));
    SetupSel* w = SetupSel::existing();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Select Setup");
    EXPECT_EQ(w->size(), QSize(341, 411));
    EXPECT_EQ(w->SpGrid().geometry(), QRect(5, 0, 227, 404));
    EXPECT_EQ(w->ButOK().geometry(), QRect(261, 373, 52, 18));
    // Unlike the copy dialog's grid, this one has a row for empty numbers too: 2560 rows with two
    // setups stored. That is why its first row sets 1 and not 21.
    EXPECT_EQ(w->SpGrid().getRows(), 2560);
    pressFirstRow(w->SpGrid());
    EXPECT_EQ(parameterState().MST_PAR[SetupChooser::kControlMulti], 1);
    save(*w, "setup_chooser.png");
    key(*w, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(SetupSel::existing(), nullptr);
}

TEST_F(SetupDialogsWindowTest, RenamePopupCoversTheNameAndReturnRenames) {
    // The name arrives padded and is shown trimmed. The last four arguments are the popup's place
    // and size; of the 300 pixels of width, the text field takes 270 and the OK button 30.
    RenWin::ShowMe("SetupEdit", 0, "  Live  ", 13, QColor(0x94, 0xB4, 0xCD), QColor(0, 0, 0), 200, 150, 300, 25);
    RenWin* w = RenWin::existing();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->geometry(), QRect(200, 150, 300, 25));
    EXPECT_EQ(w->RenText().geometry(), QRect(0, 0, 270, 25));
    EXPECT_EQ(w->BevelB().geometry(), QRect(270, 0, 30, 25));
    EXPECT_EQ(w->RenText().text(), "Live");
    EXPECT_EQ(w->RenText().maxLength(), 16);
    w->RenText().clear();
    // The text has 22 characters, so the last six, " Extra", are dropped by the field's limit of
    // 16.
    typeInto(w->RenText(), "Stage Split Wide Extra");
    EXPECT_EQ(w->RenText().text(), "Stage Split Wide") << "typing stops at 16";
    save(*w, "rename_popup.png");
    key(w->RenText(), Qt::Key_Enter, Qt::KeypadModifier, "\r");
    QApplication::processEvents();
    EXPECT_EQ(RenWin::existing(), nullptr);
    // Only the first 16 characters are compared, so whatever SetupName returns after them doesn't
    // matter.
    EXPECT_EQ(editState().ZR5SET.SetupName().substr(0, 16), "Stage Split Wide");

    RenWin::ShowMe("SetupEdit", 0, "Other", 13, QColor(0x94, 0xB4, 0xCD), QColor(0, 0, 0), 200, 150, 300, 25);
    // The first popup was destroyed on confirming, so the pointer has to be fetched again.
    w = RenWin::existing();
    click(w->BevelB());
    QApplication::processEvents();
    EXPECT_EQ(RenWin::existing(), nullptr) << "OK confirms";
    EXPECT_EQ(editState().ZR5SET.SetupName().substr(0, 5), "Other");
}

}  // namespace setup_dialogs_window_test
