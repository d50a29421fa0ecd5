// The program info window on screen (offscreen): it opens from its openers as a single instance,
// its controls sit at their places and follow a resize, a button click and a slider drag reach
// their handlers, the rename overlay keeps keys from closing it, and its picture is not blank.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

#include <string>
#include <vector>

#include "app/composition/edit_command_windows.h"
#include "app/composition/program_common_commands.h"
#include "editing/core/state/editing_state.h"
#include "editing/program/commands/stored_object_commands.h"
#include "editing/program/organ/virtual_parameter_dispatch.h"
#include "editors/program/info/add_entry_overlay.h"
#include "editors/program/info/info_window.h"
#include "editors/program/info/modulation_editor_overlay.h"
#include "editors/program/organ/organ_editor_model.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/objects/store/object_store.h"
#include "model/objects/store/stored_program.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/program/info_page_holders.h"
#include "params/tables/value_tables/program/program_common_table.h"
#include "platform/dialogs/dialogs.h"
#include "support/sent_midi.h"
#include "support/sent_nrpn.h"
#include "support/write_seam.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/controls/qt_control_picture.h"
#include "widgets/grid/vpt_grid_control.h"
#include "widgets/rename/rename_container.h"
#include "widgets/widget_events.h"

namespace info_window_test {
namespace {

using platform::ByteBuffer;

// Used as the current channel and as the index into ZR5EDIT, INFOVP and CUR_Prg, so the program,
// the table and the selection a test prepares are the ones the window looks up.
constexpr int kInfoChannel = 2;

// Four header bytes, then eight bytes for two entries of four. The 2 that ends the header agrees
// with the two rows the grid shows once this dump is displayed.
ByteBuffer infoTable() {
    ByteBuffer block{0, 3, 0, 2};
    for (int byte : {1, 1, 64, 1, 1, 22, 100, 22}) block.append(static_cast<std::uint8_t>(byte));
    return block;
}

// One page of text for the info holder. The length goes into a single byte, 27 for this sentence,
// so a replacement text must stay within 255 characters.
ByteBuffer infoPages() {
    ByteBuffer block{0, 2, 0, 1};
    const std::string text = "Filter cut-off by the wheel";
    for (int byte : {0, 0, 0, 1, 0xFF, 0xFF, 0, static_cast<int>(text.size())}) block.append(static_cast<std::uint8_t>(byte));
    for (char c : text) block.append(static_cast<std::uint8_t>(c));
    return block;
}

// Each test gets its own dialogs, MIDI recorder and object store, but the edit, parameter and
// editing states are reached through global accessors. Whatever a test changes there outlasts the
// fixture unless the constructor sets it again or the destructor clears it.
class InfoWindowTest : public ::testing::Test {
protected:
    InfoWindowTest() {
        platform::setDialogs(&dialogs);
        Widgets::installQtControlPictures();
        Program_Banks_Module::MakeEditPrograms();
        New_ProgramModule::Initialize_STSCOM_zr5();
        VP_Module::InstallVirtualParameterDispatch();
        app::attachEditCommandWindows();
        editState().CUR_CHANNEL = kInfoChannel;
        editState().offline = true;
        editState().Loaded_PN = true;
        // The global state only borrows the fixture's store; the destructor takes the pointer back
        // before the member is destroyed.
        editState().ZR5OBJ = &store;
        editState().ZR5EDIT[kInfoChannel]->CopyFrom_Common(test_seam::key, "Warm Strings", ByteBuffer(133));
        // The decode results are dropped here, so a block that no longer decodes shows up only
        // later, for instance as a wrong row count.
        auto& holder = *parameterState().INFOVP[kInfoChannel];
        (void)holder.Decode_IP(infoPages());
        (void)holder.Decode_VP(infoTable());
    }
    ~InfoWindowTest() override {
        // The window has to go first, while the store, the dispatch and the dialogs it may reach
        // are still in place.
        if (VinfoP* w = VinfoP::openInstance()) w->close();
        // Qt leaves deferred deletions to an event loop, and none runs here, so they are delivered
        // by hand.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        editState().ZR5OBJ = nullptr;
        VP_Module::RemoveVirtualParameterDispatch();
        platform::setDialogs(nullptr);
    }
    // Pending events run first, because handling them may close a window and queue its deletion;
    // the second call then carries that deletion out.
    static void settle() {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Looks the instance up on every call. A reference kept from an earlier call dangles once that
    // window has been closed and settle() has run.
    static VinfoP& window() {
        VinfoP* w = VinfoP::openInstance();
        EXPECT_NE(w, nullptr);
        return *w;
    }

    platform::ScriptedDialogs dialogs;
    test_support::SentMidi sent;
    ZR5Class store;
};

// The organ editor's INFO and Program_Info close an open window and show a fresh one; the common
// page's INFO shows its program on the open window.
TEST_F(InfoWindowTest, OpensFromItsOpenersAsOneInstance) {
    QH7Edit::EditorModel organ;
    organ.ButF_Click(QH7Edit::kButInfo, 0, 0);
    settle();
    VinfoP& first = window();
    EXPECT_TRUE(first.isVisible());
    EXPECT_TRUE(first.isModal());
    EXPECT_EQ(first.windowTitle().toStdString(), "Vitrual Parameter Table:  (Warm Strings)");
    EXPECT_EQ(editingState().VinfoP_Win, 1);
    // A marker: a fresh window starts with row 0, so finding 1 later proves that the window was
    // kept and finding 0 that it was replaced.
    first.model().Cur_R = 1;

    app::ProgramCommonCommandsApp commands;
    commands.ShowProgramInfo();
    settle();
    EXPECT_EQ(&window(), &first);
    EXPECT_EQ(first.model().Cur_R, 1) << "the same instance";

    // Fills slot 1500 of the store by way of a source program, so the window has a stored program
    // to open besides the one in edit.
    ObjProgramClass& stored = store.Program.write(test_seam::key, 1500);
    ZR5ProgClass source;
    ByteBuffer common(133);
    common.setU8(35, 1);
    source.CopyFrom_Common(test_seam::key, "Soft Pad", common);
    source.CopyFrom_Info(test_seam::key, infoPages());
    source.DAT_VPS.write(test_seam::key) = infoTable();
    ASSERT_TRUE(stored.Convert(source).ok());
    editState().CUR_Prg[kInfoChannel] = 1500;
    platform::show(Win_Manage_Module::Program_Info());
    settle();
    // From here on the reference named first is dead, since settle() has deleted its window; only
    // its marker value can be compared.
    VinfoP& second = window();
    EXPECT_EQ(second.windowTitle().toStdString(), "Vitrual Parameter Table:  (1500 Soft Pad)");
    EXPECT_EQ(second.model().Cur_R, 0) << "a fresh instance";
    EXPECT_EQ(second.model().PNO, 1500);
    // Opening the second window sets the flag before the first is destroyed. If the late
    // destruction cleared it regardless, this would read 0.
    EXPECT_EQ(editingState().VinfoP_Win, 1) << "the first window, deleted after the second opened, leaves it open";

    second.close();
    settle();
    EXPECT_EQ(VinfoP::openInstance(), nullptr);
    EXPECT_EQ(editingState().VinfoP_Win, 0);
    editState().CUR_Prg[kInfoChannel] = 0;
    platform::show(Win_Manage_Module::Program_Info());
    EXPECT_EQ(VinfoP::openInstance(), nullptr) << "no current program: nothing opens";
}

TEST_F(InfoWindowTest, ControlsSitAtTheirPlacesAndFollowAResize) {
    VinfoP_Module::ShowProgramInEditAnew();
    settle();
    VinfoP& w = window();
    EXPECT_EQ(w.size(), QSize(882, 580));
    EXPECT_EQ(w.minimumSize(), QSize(780, 360));
    // The bar is held to the lower right corner: 681 + 201 = 882 and 540 + 40 = 580, the window's
    // own size.
    EXPECT_EQ(w.DBar()->geometry(), QRect(681, 540, 201, 40));
    EXPECT_EQ(w.FBar()->geometry(), QRect(0, 540, 466, 40));
    // Button places are relative to their parent bar, which is why they stay small while the bar
    // itself sits at 540.
    EXPECT_EQ(w.ExitC()->geometry(), QRect(107, 10, 52, 20));
    EXPECT_EQ(w.ExitC()->Caption, "OK");
    EXPECT_EQ(w.ButF(0)->parentWidget(), w.DBar());
    EXPECT_EQ(w.ButF(0)->geometry(), QRect(45, 10, 52, 20));
    EXPECT_EQ(w.ButF(4)->geometry(), QRect(50, 10, 69, 20));
    EXPECT_EQ(w.ButF(5)->Caption, "Edit Mods");
    for (int hidden : {1, 2, 3}) EXPECT_FALSE(w.ButF(hidden)->isVisible()) << hidden;
    EXPECT_TRUE(w.ButF(4)->isVisible());
    // The grid ends at 23 + 507 = 530, ten pixels above the bars.
    EXPECT_EQ(w.IPT()->geometry(), QRect(10, 23, 860, 507));
    EXPECT_EQ(w.IPT()->model().RowHeight, 36);
    EXPECT_EQ(w.IPT()->model().Rows, parameterState().INFOVP[kInfoChannel]->MostCount)
        << "the holder's rows until the table arrives";
    // Called directly in place of an arriving dump; the row count then drops from the holder's
    // maximum to the two entries of infoTable().
    w.model().Display_VP_FromDump();
    EXPECT_EQ(w.IPT()->model().Rows, 2);
    EXPECT_EQ(w.Cap(0)->text(), "Unique ID#");
    EXPECT_EQ(w.Cap(5)->geometry(), QRect(649, 3, 186, 18));
    EXPECT_EQ(w.Cap(4), nullptr);
    // Index 4 is left out because that column has no heading label and Cap(4) is null.
    for (int c : {0, 1, 2, 3, 5}) {  // every heading is whole, and keeps its place's centre
        const QLabel* cap = w.Cap(c);
        EXPECT_LE(cap->fontMetrics().horizontalAdvance(cap->text()), cap->width()) << cap->text().toStdString();
    }
    // Only the centre is compared, so the label may be wider than its place to fit its text: both
    // centres must be at x = 451.
    EXPECT_EQ(w.Cap(3)->geometry().center().x(), QRect(413, 3, 77, 18).center().x());
    EXPECT_FALSE(w.RenameCon()->isVisible());
    EXPECT_FALSE(w.VPadd()->isVisible());
    EXPECT_FALSE(w.ModEdit()->isVisible());
    EXPECT_FALSE(w.bReqSB()->isVisible());
    EXPECT_EQ(w.bReqGR()->geometry(), QRect(897, 65, 87, 20));

    // Exactly the minimum size, the smallest the window accepts.
    w.resize(780, 360);
    settle();
    EXPECT_EQ(w.DBar()->geometry(), QRect(579, 320, 201, 40));
    // Only the height follows, 23 + 287 = 310, again ten pixels above the bar at 320; the width
    // stays 860.
    EXPECT_EQ(w.IPT()->geometry(), QRect(10, 23, 860, 287));
    EXPECT_EQ(editingState().VinfoP_W, 780);
    EXPECT_EQ(editingState().VinfoP_H, 360);
}

TEST_F(InfoWindowTest, ClicksAndDragsReachTheirHandlers) {
    VinfoP_Module::ShowProgramInEditAnew();
    settle();
    VinfoP& w = window();
    widget_events::press(*w.ButF(4), QPoint(5, 5));
    widget_events::release(*w.ButF(4), QPoint(5, 5));
    EXPECT_TRUE(w.VPadd()->isVisible());
    EXPECT_FALSE(w.FBar()->isVisible());
    EXPECT_FALSE(w.IPT()->isVisible());
    w.VPadd()->HideMe();
    EXPECT_TRUE(w.IPT()->isVisible());

    // A press in row 0's slider cell, then a drag to the slider's foot: the entry goes out as -1.
    const Widgets::VptGridModel& grid = w.IPT()->model();
    const int cellLeft = grid.ColLeft[VinfoP_Module::kColSlider];
    // Ten pixels below the row's top, well inside its height of 36.
    const int y = grid.rowTop(0) + 10;
    // Drops whatever was sent while opening and clicking, so the count below covers the drag
    // alone.
    sent.messages.clear();
    widget_events::press(*w.IPT(), QPoint(cellLeft + 60, y));
    widget_events::drag(*w.IPT(), QPoint(cellLeft + 1, y));
    // One pixel further on, yet still the lowest value, so it must not be sent a second time.
    widget_events::drag(*w.IPT(), QPoint(cellLeft + 2, y));
    widget_events::release(*w.IPT(), QPoint(cellLeft + 2, y));
    const auto changes = test_support::readNrpn(sent.messages);
    ASSERT_EQ(changes.size(), 1u) << "the second drag at the foot sends nothing more";
    EXPECT_EQ(changes[0].value(), -1);
    // The holder keeps the value as an unsigned byte: -1 is stored as 256 - 1 = 255.
    EXPECT_EQ(parameterState().INFOVP[kInfoChannel]->vp_Value[0], 255);

    // While the rename overlay shows, Escape does not close the window.
    w.model().IPT_PopCell(0, VinfoP_Module::kColDescription);
    ASSERT_TRUE(w.RenameCon()->isVisible());
    EXPECT_FALSE(w.DBar()->isVisible());
    // The event lives on the stack and sendEvent() does not take ownership, so the same object can
    // be sent twice.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, "\x1b");
    QApplication::sendEvent(&w, &escape);
    settle();
    EXPECT_EQ(VinfoP::openInstance(), &w);
    w.RenameCon()->HideMe();
    // The same key now closes the window, which shows that the overlay alone held it back; after
    // the next settle() w must not be used.
    QApplication::sendEvent(&w, &escape);
    settle();
    EXPECT_EQ(VinfoP::openInstance(), nullptr);
}

TEST_F(InfoWindowTest, ThePictureShowsTheTableOverTheBackground) {
    VinfoP_Module::ShowProgramInEditAnew();
    settle();
    VinfoP& w = window();
    // grab() renders the widget with its children into a pixmap, so no real screen is needed.
    const QImage shot = w.grab().toImage();
    shot.save("/tmp/info_window.png");
    // A blank picture would hold a single colour or very few; more than 20 means that text and
    // controls were drawn.
    EXPECT_GT(widget_events::colourCount(shot), 20u);
    // The point lies in the lower left bar, left of the button that starts at x = 50, where
    // nothing covers the background. The mask removes the alpha byte that rgb() puts on top.
    EXPECT_EQ(shot.pixelColor(5, 560).rgb() & 0xFFFFFF, 0x141618u) << "the editor background";
}

}  // namespace
}  // namespace info_window_test
