#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>

#include "app/qt_app_windows.h"
#include "midi/transport.h"
#include "midi_setup_fixture.h"
#include "model/edit_state.h"
#include "ui/midi_setup_controls.h"
#include "ui/midi_setup_window.h"
#include "widgets/drawn_button.h"
#include "widgets/widget_events.h"

namespace {

using midi_setup_test::MidiSetupTest;
using MidiSetup::MIDI_IO;
using MidiSetup::MidiSetupWindow;

class MidiSetupWindowTest : public MidiSetupTest {
protected:
    void TearDown() override {
        MidiSetup::releaseMIDI_IO();
        MidiSetupTest::TearDown();
    }
};

TEST_F(MidiSetupWindowTest, TheMenuCommandShowsTheWindowWithItsControlsInPlace) {
    app::QtAppWindows windows;
    windows.Show("MIDI_IO");
    MidiSetupWindow& w = MIDI_IO();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.size(), QSize(619, 297));
    EXPECT_EQ(w.windowTitle(), "MIDI Setup");

    struct Place {
        QWidget* control;
        QRect place;
    };
    const Place places[] = {
        {w.Welcl, {523, 267, 69, 20}},      {w.SliderVol, {32, 254, 117, 16}}, {w.LabVol, {157, 252, 32, 18}},
        {w.cbi, {20, 70, 270, 100}},        {w.Cbo, {302, 70, 270, 100}},      {w.MSButton[0], {10, 24, 198, 16}},
        {w.MSButton[1], {211, 24, 198, 16}}, {w.MSButton[2], {412, 24, 198, 16}}, {w.StatC, {35, 3, 518, 18}},
        {w.MChannel, {152, 200, 100, 16}},  {w.cbi_LB, {20, 44, 270, 20}},     {w.cbo_LB, {302, 44, 270, 20}},
    };
    for (const Place& p : places) EXPECT_EQ(p.control->geometry(), p.place) << p.control->metaObject()->className();
    EXPECT_TRUE(w.cbi->isVisible());
    EXPECT_FALSE(w.cbk->isVisible());
    EXPECT_EQ(w.Welcl->text(), "Done");

    // Page buttons switch pages.
    widget_events::press(*w.MSButton[1], {5, 5});
    widget_events::release(*w.MSButton[1], {5, 5});
    EXPECT_TRUE(w.cbk->isVisible());
    EXPECT_FALSE(w.cbi->isVisible());
    EXPECT_EQ(w.ChKbd->geometry(), QRect(350, 90, 20, 20));
    widget_events::press(*w.MSButton[2], {5, 5});
    widget_events::release(*w.MSButton[2], {5, 5});
    EXPECT_TRUE(w.ChunkIN->isVisible());
    EXPECT_EQ(w.ChunkIN->geometry(), QRect(160, 80, 93, 20));
    EXPECT_EQ(w.ChunkIN->count(), 5);
}

// The lists show the ports; a row chosen in the list reaches the model and connects the port.
TEST_F(MidiSetupWindowTest, AChosenRowConnectsThePortAndTheStatusShowsNotConnected) {
    MidiSetupWindow& w = MIDI_IO();
    w.model().M_Activate();
    const auto row = rowOf(w.model().Cbo, "Velmarin ZR5N:MIDI In");
    ASSERT_TRUE(row);
    ASSERT_EQ(w.Cbo->rowCount(), static_cast<int>(w.model().Cbo.size()));
    EXPECT_EQ(w.Cbo->item(*row, 1)->text(), "Velmarin ZR5N:MIDI In");
    w.Cbo->selectRow(*row);
    EXPECT_EQ(transport().MIDI_OUT_STRING, "Velmarin ZR5N:MIDI In");
    EXPECT_EQ(w.Cbo->item(*row, 1)->foreground().color(), QColor(Qt::black));
    EXPECT_EQ(w.StatC->text(), "Not Connected");

    w.SliderVol->setValue(0);
    EXPECT_EQ(editState().MIDIVolume, 0);
    EXPECT_EQ(w.LabVol->text(), "0");
}

TEST_F(MidiSetupWindowTest, ClosingDestroysTheWindowAndTheNextUseMakesAFreshHiddenOne) {
    MidiSetupWindow* first = &MIDI_IO();
    first->showMe();
    first->model().SetViews(2);
    first->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    MidiSetupWindow& second = MIDI_IO();
    EXPECT_FALSE(second.isVisible());
    EXPECT_EQ(second.model().page, 0);
    EXPECT_EQ(second.model().TimerConn().mode(), platform::Timer::Mode::Multiple);
}

TEST_F(MidiSetupWindowTest, Screenshot) {
    MidiSetupWindow& w = MIDI_IO();
    w.model().M_Activate();
    w.showMe();
    const QImage shot = w.grab().toImage();
    shot.save("/tmp/midi_setup_window.png");
    EXPECT_EQ(shot.size() / shot.devicePixelRatio(), QSize(619, 297));
    EXPECT_NE(shot.pixelColor(300, 200), shot.pixelColor(50, 80));  // not one colour
}

}  // namespace
