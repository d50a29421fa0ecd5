#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>

#include "app/start/qt_app_windows.h"
#include "midi/transport.h"
#include "midi_setup_fixture.h"
#include "editing/core/instrument/midi_port_choices.h"
#include "model/objects/edit_state.h"
#include "ui/midi_setup/midi_setup_button.h"
#include "ui/midi_setup/midi_setup_controls.h"
#include "ui/midi_setup/midi_setup_window.h"
#include "widgets/widget_events.h"

namespace {

using midi_setup_test::MidiSetupTest;
using MidiSetup::MIDI_IO;
using MidiSetup::MidiSetupWindow;

class MidiSetupWindowTest : public MidiSetupTest {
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
        {w.MChannel, {152, 200, 110, 18}},  {w.cbi_LB, {20, 44, 270, 20}},     {w.cbo_LB, {302, 44, 270, 20}},
    };
    for (const Place& p : places) EXPECT_EQ(p.control->geometry(), p.place) << p.control->metaObject()->className();
    EXPECT_TRUE(w.cbi->isVisible());
    EXPECT_FALSE(w.cbk->isVisible());
    EXPECT_EQ(w.Welcl->text(), "Done");

    // A release on a page button shows its page.
    widget_events::press(*w.MSButton[1], {5, 5});
    widget_events::release(*w.MSButton[1], {5, 5});
    EXPECT_EQ(w.model().page, 1);
    EXPECT_TRUE(w.cbk->isVisible());
    EXPECT_FALSE(w.cbi->isVisible());
    widget_events::press(*w.MSButton[2], {5, 5});
    widget_events::release(*w.MSButton[2], {5, 5});
    EXPECT_TRUE(w.ChunkIN->isVisible());
    EXPECT_EQ(w.ChunkIN->count(), 5);
}

// Each view shows its own controls at their places and hides the other views' controls; any other
// view shows none of them. The tab buttons, status, velocity and channel stay whatever the view.
TEST_F(MidiSetupWindowTest, EachViewShowsItsControlsAtTheirPlacesAndNoOthers) {
    MidiSetupWindow& w = MIDI_IO();
    w.showMe();
    struct Place {
        QWidget* control;
        int view;
        QRect place;
    };
    const Place places[] = {
        {w.cbi_LB, 0, {20, 44, 270, 20}},       {w.cbo_LB, 0, {302, 44, 270, 20}},
        {w.cbi, 0, {20, 70, 270, 100}},         {w.Cbo, 0, {302, 70, 270, 100}},
        {w.cbk, 1, {20, 70, 270, 100}},         {w.cbk_LB, 1, {20, 44, 270, 20}},
        {w.ChKbd, 1, {350, 90, 20, 20}},        {w.ChKbd_LB, 1, {380, 90, 213, 20}},
        {w.BUFF_Cap_in, 2, {32, 84, 100, 14}},  {w.BUFF_Cap_out, 2, {32, 129, 100, 14}},
        {w.ChunkIN, 2, {160, 80, 93, 20}},      {w.ChunkOUT, 2, {160, 125, 93, 20}},
        {w.MSButBuff, 2, {64, 170, 155, 16}},
    };
    const QWidget* always[] = {w.MSButton[0], w.MSButton[1], w.MSButton[2], w.StatC, w.Caption6,
                               w.SliderVol,   w.LabVol,      w.mSChanCap,   w.MChannel, w.Welcl};
    for (const int view : {0, 1, 2, 3, -1, 1}) {
        w.model().SetViews(view);
        for (const Place& p : places) {
            EXPECT_EQ(p.control->isVisible(), p.view == view) << view << " " << p.control->metaObject()->className();
            if (p.view == view) {
                EXPECT_EQ(p.control->geometry(), p.place) << view;
            }
        }
        for (const QWidget* c : always) EXPECT_TRUE(c->isVisible()) << view;
        EXPECT_EQ(w.StatC->geometry().top(), 3);
        EXPECT_EQ(w.StatC->height(), 18);
        EXPECT_EQ(w.mSChanCap->pos(), QPoint(27, 200));
        EXPECT_EQ(w.MChannel->pos(), QPoint(152, 200));
    }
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

// A click on the row still chosen, whose port went away and came back, connects it again: the
// click changes no selection, so the window hands the click itself to the model.
TEST_F(MidiSetupWindowTest, AClickOnTheChosenRowConnectsItsPortAgain) {
    MidiSetupWindow& w = MIDI_IO();
    w.showMe();
    w.model().M_Activate();
    w.cbi->selectRow(*rowOf(w.model().cbi, "Velmarin ZR5N:MIDI Out"));
    instrumentOut.reset();  // unplugged and plugged in again
    instrumentOut = addSource("Velmarin ZR5N", "MIDI Out");
    w.model().DisplayDevices();
    const auto row = w.model().cbiRow;
    ASSERT_TRUE(row);
    ASSERT_TRUE(w.cbi->item(*row, 1)->isSelected());
    ASSERT_FALSE(transport().MIDIOSXPortIN->connected());

    const QPoint at = w.cbi->visualItemRect(w.cbi->item(*row, 1)).center();
    widget_events::press(*w.cbi->viewport(), at);
    widget_events::release(*w.cbi->viewport(), at);
    EXPECT_TRUE(transport().MIDIOSXPortIN->connected());
}

// A port's name is shown whole however long: the name column is as wide as the longest name.
TEST_F(MidiSetupWindowTest, APortsLongNameIsShownWhole) {
    auto longPort = addSource("A USB MIDI Interface With A Long Name [24]", "Capture Port Of The First Of Its Many Cables");
    MidiSetupWindow& w = MIDI_IO();
    w.showMe();
    w.model().DisplayDevices();
    const auto row = rowOf(w.model().cbi, "A USB MIDI Interface With A Long Name [24]:Capture Port Of The First Of Its Many Cables");
    ASSERT_TRUE(row);
    const QString name = w.cbi->item(*row, 1)->text();
    EXPECT_GT(w.cbi->columnWidth(1), w.cbi->fontMetrics().horizontalAdvance(name));
}

// An empty port list says in words that no port is there and what brings one. The words are no
// row of the list: a click on them chooses nothing, and they go once ports come (the window
// follows the listing by itself).
TEST_F(MidiSetupWindowTest, AnEmptyPortListSaysSoInWordsThatAreNoRowAndGoWhenPortsCome) {
    MidiSetupWindow& w = MIDI_IO();
    w.showMe();
    const auto expectWords = [&w](const std::string& what) {
        const struct {
            const MidiSetup::PortList* list;
            const std::vector<MidiSetup::PortRow>& rows;
            const std::string& word;
        } lists[] = {{w.cbi, w.model().cbi, MidiSetup::kNoInputPorts},
                     {w.Cbo, w.model().Cbo, MidiSetup::kNoOutputPorts},
                     {w.cbk, w.model().cbk, MidiSetup::kNoKeyboardPorts}};
        for (const auto& l : lists) {
            const QLabel* word = l.list->emptyWord();
            ASSERT_EQ(l.list->rowCount(), static_cast<int>(l.rows.size())) << what;
            EXPECT_EQ(word->isVisibleTo(l.list), l.rows.empty()) << what << " " << l.word;
            EXPECT_EQ(word->text().toStdString(), l.word) << what;
            if (!l.list->isVisible()) continue;
            // Whole, within the list's view.
            EXPECT_TRUE(l.list->viewport()->rect().contains(word->geometry())) << what;
            EXPECT_LE(word->heightForWidth(word->width()), word->height()) << what;
        }
    };
    const auto clickTheWords = [&w](MidiSetup::PortList* list) {
        const QPoint at = list->viewport()->mapTo(&w, list->emptyWord()->geometry().center());
        QWidget* under = w.childAt(at);
        ASSERT_EQ(under, list->viewport());
        widget_events::press(*under, under->mapFrom(&w, at));
        widget_events::release(*under, under->mapFrom(&w, at));
        EXPECT_TRUE(list->selectedItems().isEmpty());
    };

    struct Case {
        const char* what;
        bool sources, destinations;
    };
    for (const Case& c : {Case{"no ports", false, false}, Case{"only outputs", false, true},
                          Case{"only inputs", true, false}}) {
        instrumentOut.reset();
        keys.reset();
        instrumentIn.reset();
        if (c.sources) instrumentOut = addSource("Velmarin ZR5N", "MIDI Out");
        if (c.destinations) instrumentIn = addDestination("Velmarin ZR5N", "MIDI In", atInstrument);
        w.model().M_Activate();
        for (const int view : {1, 0}) {
            w.model().SetViews(view);
            expectWords(c.what);
        }
        if (!c.sources) clickTheWords(w.cbi);
        if (!c.destinations) clickTheWords(w.Cbo);
        EXPECT_FALSE(w.model().cbiRow || w.model().CboRow) << c.what;
        const MidiPortChoices::ChosenNames chosen = MidiPortChoices::ChosenPortNames();
        EXPECT_EQ(chosen.input + chosen.output, "") << c.what << ": nothing is chosen";
    }

    // Ports plugged in while the window is open: its lists show them within a tick of its watch.
    instrumentOut = addSource("Velmarin ZR5N", "MIDI Out");
    instrumentIn = addDestination("Velmarin ZR5N", "MIDI In", atInstrument);
    clock.advance(MidiSetup::kTimerConnMs);
    ASSERT_TRUE(rowOf(w.model().cbi, "Velmarin ZR5N:MIDI Out") && rowOf(w.model().Cbo, "Velmarin ZR5N:MIDI In"));
    expectWords("ports came");
}

// The program's timers run through the model, which outlives the window: a closed window leaves the
// connection watch running and the speech and key-release timers in place.
TEST_F(MidiSetupWindowTest, ClosingTheWindowKeepsTheProgramsTimersRunning) {
    MidiSetup::MIDI_IO_Model& setupModel = MidiSetup::MIDI_IO_model();
    MidiSetupWindow* window = &MIDI_IO();
    window->showMe();
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(&MidiSetup::MIDI_IO_model(), &setupModel);
    EXPECT_EQ(setupModel.TimerConn().mode(), platform::Timer::Mode::Multiple);
    EXPECT_EQ(&MIDI_IO().model(), &setupModel) << "a new window shows the same model";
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

TEST_F(MidiSetupWindowTest, ScreenshotOfEachView) {
    MidiSetupWindow& w = MIDI_IO();
    w.model().M_Activate();
    w.showMe();
    for (const int view : {0, 1, 2}) {
        w.model().SetViews(view);
        const QImage shot = w.grab().toImage();
        shot.save(QStringLiteral("/tmp/midi_setup_view%1.png").arg(view));
        EXPECT_EQ(shot.size() / shot.devicePixelRatio(), QSize(619, 297));
        EXPECT_GT(widget_events::colourCount(shot), 8u) << view;
    }
}

}  // namespace
