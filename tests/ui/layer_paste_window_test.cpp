// The layer paste window offscreen: its controls at their places, a chosen program's layer buttons,
// a press that fills the tile and sends, Escape in import mode, the copy-layer view while open,
// and one screenshot.

#include <QApplication>
#include <QImage>
#include <QKeyEvent>

#include "midi/send_spool_fixture.h"
#include "model/core/change_hub.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/objects/store/object_store.h"
#include "model/objects/store/stored_program.h"
#include "params/parameter_control_fixture.h"
#include "params/parameter_state.h"
#include "support/instrument_objects.h"
#include "support/instrument_samples.h"
#include "ui/layer_paste_dialog.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/edit/lay_button.h"
#include "widgets/edit/layer_summary_tile.h"
#include "widgets/grid/sts_grid_control.h"
#include "support/write_seam.h"

namespace {

using platform::ByteBuffer;
using ui::WinCopyLayer;

// Nonzero, so a fallback to the first channel would show up.
constexpr int kChannel = 2;

class LayerPasteWindowTest : public spool_test::SpoolTest {
protected:
    void SetUp() override {
        SpoolTest::SetUp();
        // The flag is set on the shared edit state before the window opens.
        editState().offline = true;  // on line
        editState().ZR5OBJ = &store;
        // The sample program written to slot 130 has 18 layers, numbered 0 to 17. The test relies
        // on this when it expects button 17 shown and button 18 hidden.
        store.Program.write(test_seam::key, 130).CopyFrom(sim::ProgramMemory(sim::sampleProgram(4, 18)).bytes());
        ObjProgramClass target;
        target.CopyFrom(sim::ProgramMemory(sim::sampleProgram(8, 2)).bytes());
        ASSERT_TRUE(editState().ZR5EDIT[kChannel]->CopyFrom_Obj(test_seam::key, target));
    }
    void TearDown() override {
        // The edit state holds a raw pointer to this fixture's store, so it is cleared before the
        // store is destroyed with the fixture.
        editState().ZR5OBJ = nullptr;
        SpoolTest::TearDown();
    }
    static void key(QWidget& w, int code) {
        // sendEvent delivers straight to the widget without needing focus, and its handler has
        // finished when this returns.
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier);
        QApplication::sendEvent(&w, &press);
    }
    ZR5Class store;
};

TEST_F(LayerPasteWindowTest, ShowsChosenProgramAndSendsAPress) {
    WinCopyLayer::ShowMe("P", kChannel, 1);
    WinCopyLayer& w = *WinCopyLayer::existing();
    EXPECT_EQ(w.size(), QSize(670, 439));
    EXPECT_EQ(w.windowTitle(), "Paste Layer From...");
    EXPECT_EQ(w.ButF().Caption, "A...Z");
    EXPECT_TRUE(changeHub().isOpen<LayerTiles::CopyLayerDialog>());
    // Tops 51, 73, 95, 117, 141 ... 387, the second column at 498.
    EXPECT_EQ(w.ButL(4).geometry(), QRect(326, 141, 160, 20));
    // The tops follow 51 + 22 * row + 2 * (row / 4), a 2 pixel gap after every four rows. Button
    // 31 is row 15 of the second column: 51 + 330 + 6 = 387. Button 4 is row 4 of the first: 51 +
    // 88 + 2 = 141.
    EXPECT_EQ(w.ButL(31).geometry(), QRect(498, 387, 160, 20));
    EXPECT_EQ(w.PRGGrid().geometry(), QRect(8, 73, 310, 360));

    // Raising the grid's signal directly stands in for a click on slot 130, the one filled in
    // SetUp.
    emit w.PRGGrid().ValueChanged(130, 0);
    EXPECT_TRUE(w.ButL(17).isVisibleTo(&w));
    EXPECT_FALSE(w.ButL(18).isVisibleTo(&w));
    // Dropping what was sent so far makes the count below cover the press alone.
    sent.messages.clear();
    w.ButL(16).handlers.Click(w.ButL(16));
    EXPECT_EQ(sent.messages.size(), 1U);
    EXPECT_TRUE(w.ButL(16).mValue);
    EXPECT_TRUE(w.LYRW().isVisibleTo(&w));
    // Only the presence of a name is compared, not its text.
    EXPECT_EQ(w.LYRW().CapName.empty(), store.Program[130].Name_Layer(16).empty());

    const QImage shot = w.grab().toImage();
    shot.save("/tmp/layer_paste_dialog.png");
    EXPECT_EQ(shot.size(), QSize(670, 439));
    // The second point is (400, 160), on the bottom row of button 4. The first lies below the last
    // button, which ends at y 406, so a window without drawn buttons would give equal colours.
    EXPECT_NE(shot.pixel(330, 420), shot.pixel(400, 400 - 240)) << "not blank";
}

// Import mode hides Cancel; Escape still closes, and the view is gone with the window.
TEST_F(LayerPasteWindowTest, EscapeClosesImportMode) {
    WinCopyLayer::ShowMe("A", kChannel, 1);
    WinCopyLayer& w = *WinCopyLayer::existing();
    EXPECT_FALSE(w.ExitC1().isVisibleTo(&w));
    // Return must leave the window open, so the later closing is due to Escape alone.
    key(w, Qt::Key_Return);
    EXPECT_TRUE(w.isVisible());
    key(w, Qt::Key_Escape);
    // The window is destroyed by a deferred delete, and no event loop runs here to carry it out.
    // After this line w dangles, so only existing() and the hub are asked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(WinCopyLayer::existing(), nullptr);
    EXPECT_FALSE(changeHub().isOpen<LayerTiles::CopyLayerDialog>());
}

// Keys the dialog does not take step the active control of the current channel and layer, not
// those of channel 1, layer 1.
class LayerPasteWindowKeys : public parameter_control_test::ParameterControlTest {};

TEST_F(LayerPasteWindowKeys, ArrowStepsTheActiveControlOfTheCurrentLayer) {
    auto& page = pageFor(ParameterDomains::kLayer);
    StSVirPRGCont control;
    setUp(control, ParameterDomains::kLayer, StSVirPRGCont::kKnob, 60, 80, 0, 127);
    control.mValue = 10;
    // Moving the mouse over the control makes it the active one, which the key press needs as its
    // target.
    control.EH_MouseMove(0, 3, 5, 5);
    ASSERT_EQ(parameterState().STSACT, &control);
    editState().CUR_CHANNEL = 5;
    editState().CUR_LAYER = 3;
    // The window opens for channel 0, layer 0 while the edit state says 5 and 3, so the event
    // shows which of the two the step uses.
    WinCopyLayer::ShowMe("X", 0, 0);
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(WinCopyLayer::existing(), &up);
    delete WinCopyLayer::existing();
    // The edit state is shared by the tests, so the current channel and layer are put back before
    // any assertion can leave the test.
    editState().CUR_CHANNEL = 0;
    editState().CUR_LAYER = 0;
    ASSERT_EQ(page.events.size(), 1U);
    EXPECT_EQ(page.events[0].value, 11);
    EXPECT_EQ(page.events[0].channel, 5);
    EXPECT_EQ(page.events[0].layer, 3);
}

}  // namespace
