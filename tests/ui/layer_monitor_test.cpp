/*
 * Checks which layers a received note lights, first on the place functions and WhatPlayModel
 * alone, then on the WhatPlay window. A note enters through the MIDI filter, waits for the MIDI
 * set-up's note timer and reaches the window's model, which compares it with the key ranges of the
 * program in edit on the current channel. Time comes from a manual clock shared by the timers, so
 * a test must advance it before a note shows or the display clears. Tests that receive notes
 * create the MIDI set-up model first, and the fixture releases it afterwards.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QKeyEvent>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "app/composition/program_common_commands.h"
#include "app/start/qt_app_windows.h"
#include "editing/core/views/window_keys.h"
#include "editors/program/common/program_common_page_model.h"
#include "editors/program/common/program_common_window.h"
#include "midi/ports/inbound_entry.h"
#include "midi/transport.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/parameters/layer_parameter_description.h"
#include "platform/events/timer.h"
#include "support/byte_literals.h"
#include "ui/midi_setup/midi_setup_window.h"
#include "ui/play/layer_monitor_model.h"
#include "ui/play/layer_monitor_window.h"
#include "support/write_seam.h"

namespace layer_monitor_test {

namespace {

using LayerMonitor::kBackground;
using LayerMonitor::kCleared;
using LayerMonitor::kLit;
using LayerMonitor::WhatPlay;
using LayerMonitor::WhatPlayModel;

// Stands in for the computer-keyboard piano and records the keys pressed; releases are ignored.
struct MonitorPiano : Key_Piano_Module::KeyPiano {
    void PlayNoteON(const std::string& key) override { played.push_back(key); }
    void PlayNoteOFF(const std::string&) override {}
    std::vector<std::string> played;
};

using KeyRange = std::pair<int, int>;

class LayerMonitorTest : public ::testing::Test {
protected:
    // The manual clock goes in before anything that could create a timer. Channel 3 is made
    // current so that notes sent on other channels show that a note's channel plays no part.
    void SetUp() override {
        platform::setTimerFactory(&clock);
        Program_Banks_Module::MakeEditPrograms();
        editState().CUR_CHANNEL = 3;
    }
    // The window goes first, then its pending delete, then the MIDI set-up. The timer factory is
    // taken back last, while the clock it points to still exists.
    void TearDown() override {
        LayerMonitor::CloseWhatPlay();
        flushDeletes();
        MidiSetup::releaseMIDI_IO();
        platform::setTimerFactory(nullptr);
    }
    // Without a running event loop, Qt keeps deleteLater objects waiting; this delivers those
    // deletes at once.
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // The current channel's program in edit holds one layer per key range.
    static void setLayers(const std::vector<KeyRange>& ranges) {
        ZR5ProgClass& program = *editState().ZR5EDIT[static_cast<std::size_t>(editState().CUR_CHANNEL)];
        program.SetLayerCount(test_seam::key, static_cast<int>(ranges.size()));
        for (std::size_t i = 0; i < ranges.size(); ++i) {
            auto& values = program.LAY_X[i]->DAT_L.write(test_seam::key);
            values[static_cast<std::size_t>(layer_parameters::kKeyZoneLow)] = ranges[i].first;
            values[static_cast<std::size_t>(layer_parameters::kKeyZoneHigh)] = ranges[i].second;
        }
    }

    // A note-on received from the instrument input, shown after the MIDI set-up's 10 ms note timer.
    void receiveNoteOn(int channel, int note, int velocity) {
        ZR5_MIDI_Module::SysexFilter(test_support::bytes({static_cast<unsigned char>(0x90 + channel),
                                                          static_cast<unsigned char>(note),
                                                          static_cast<unsigned char>(velocity)}));
        clock.advance(10);
    }

    // Counts hidden windows too, as Qt's list holds them as well; zero therefore means deleted and
    // not merely closed.
    static int liveMonitors() {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) n += qobject_cast<WhatPlay*>(w) != nullptr ? 1 : 0;
        return n;
    }

    platform::ManualClock clock;
};

// An octave is 25 pixels wide: note 59 is four octaves and 23, so 123, and note 60 starts the next
// at 125.
TEST_F(LayerMonitorTest, EachNoteHasItsTickPlaceAndBSitsOnItsOwnKey) {
    const std::pair<int, int> cases[] = {
        {0, 0}, {1, 3}, {4, 9}, {5, 10}, {11, 23}, {12, 25}, {59, 123}, {60, 125}, {61, 128}, {126, 263}, {127, 265},
    };
    for (const auto& [note, x] : cases) EXPECT_EQ(LayerMonitor::TickX(note), x) << note;
    // A B's tick ends before the next C's begins.
    const platform::Rect b = LayerMonitor::Tick(59);
    EXPECT_EQ(b, (platform::Rect{123, 0, 2, 5}));
    EXPECT_LE(b.left + b.width, LayerMonitor::TickX(60));
}

// Rows are 12 pixels apart, so layer 15 lies at 45 plus 180, and layer 16 starts again at the top,
// 130 to the right. A bar is its outline drawn in by 3 at the sides and 2 above and below.
TEST_F(LayerMonitorTest, BarsLieInTwoColumnsOfSixteenWithTheirNumbersAtTheLeft) {
    struct Case {
        int layer;
        platform::Rect outline, bar;
        LayerMonitor::TextAt number;
    };
    const Case cases[] = {
        {0, {30, 45, 100, 8}, {33, 47, 94, 4}, {12, 53, "1."}},
        {15, {30, 225, 100, 8}, {33, 227, 94, 4}, {12, 233, "16."}},
        {16, {160, 45, 100, 8}, {163, 47, 94, 4}, {142, 53, "17."}},
        {31, {160, 225, 100, 8}, {163, 227, 94, 4}, {142, 233, "32."}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LayerMonitor::Outline(c.layer), c.outline) << c.layer;
        EXPECT_EQ(LayerMonitor::Bar(c.layer), c.bar) << c.layer;
        const LayerMonitor::TextAt n = LayerMonitor::Number(c.layer);
        EXPECT_EQ(std::make_pair(n.x, n.baseline), std::make_pair(c.number.x, c.number.baseline)) << c.layer;
        EXPECT_EQ(n.text, c.number.text);
    }
}

// The bars follow the layers' key ranges in the program in edit, both ends included; bars beyond the
// last layer are never touched. The channel a note came on does not matter.
TEST_F(LayerMonitorTest, ANoteLightsTheLayersWhoseKeyRangeHoldsIt) {
    struct Case {
        std::vector<KeyRange> layers;
        int channel, note;
        std::vector<LayerMonitor::Rgb> bars;  // bars 0.. as they show after the note
    };
    const Case cases[] = {
        {{{0, 127}, {0, 59}}, 3, 60, {kLit, kBackground, kBackground}},
        {{{0, 127}, {0, 59}}, 9, 59, {kLit, kLit, kBackground}},
        {{{36, 96}}, 0, 36, {kLit}},
        {{{36, 96}}, 0, 96, {kLit}},
        {{{36, 96}}, 0, 35, {kBackground}},
        {{{36, 96}}, 15, 97, {kBackground}},
    };
    for (const Case& c : cases) {
        setLayers(c.layers);
        // A fresh model per case, so no bar is still lit from the case before.
        WhatPlayModel monitor;
        monitor.SetKeyNoteSm(c.channel, c.note);
        for (std::size_t i = 0; i < c.bars.size(); ++i) EXPECT_EQ(monitor.barColour[i], c.bars[i]) << c.note << " bar " << i;
        // The tick is kept even when no layer holds the note, as with note 35 against 36 to 96.
        EXPECT_EQ(monitor.ticks, std::vector<int>{c.note});
    }

    setLayers({{0, 127}, {0, 127}, {0, 127}, {0, 127}});
    WhatPlayModel four;
    for (const int note : {0, 64, 127}) four.SetKeyNoteSm(0, note);
    for (std::size_t i = 4; i < LayerMonitor::kBars; ++i) EXPECT_EQ(four.barColour[i], kBackground) << i;
    EXPECT_EQ(four.ticks, (std::vector<int>{0, 64, 127})) << "ticks stay side by side";

    // The model reads the current channel at each note, not once when it is made. Bar 0 stays lit
    // from the earlier notes because the loop over no layers changes nothing.
    editState().CUR_CHANNEL = 4;  // another channel's program, with no layers
    editState().ZR5EDIT[4]->SetLayerCount(test_seam::key, 0);
    four.SetKeyNoteSm(0, 64);
    EXPECT_EQ(four.barColour[0], kLit) << "no layer: no bar is touched";
}

TEST_F(LayerMonitorTest, OneSecondAfterTheLastNoteTheStripAndEveryBarGoDark) {
    setLayers({{0, 127}});
    WhatPlayModel monitor;
    monitor.SetKeyNoteSm(0, 60);
    clock.advance(500);
    monitor.SetKeyNoteSm(0, 62);  // arms the clear again
    // Now 1499 ms after the first note but 999 after the second; had the second note not restarted
    // the wait, the bar would have gone dark at 1000.
    clock.advance(999);
    EXPECT_EQ(monitor.barColour[0], kLit);
    EXPECT_EQ(monitor.ticks.size(), 2u);
    clock.advance(1);
    EXPECT_EQ(monitor.stripColour, kCleared);
    EXPECT_TRUE(monitor.ticks.empty());
    // The clear reaches all the bars, also those without a layer, which a note leaves alone.
    for (const LayerMonitor::Rgb bar : monitor.barColour) EXPECT_EQ(bar, kCleared);
    EXPECT_EQ(monitor.TimerNT().mode(), platform::Timer::Mode::Off);
}

// The common page's "LM" button opens the window; received notes of any channel come through the MIDI
// set-up's note timer; keys play the computer-keyboard piano; closing the page closes the window.
TEST_F(LayerMonitorTest, OpensFromTheCommonPageShowsReceivedNotesAndClosesWithThePage) {
    // Received notes are delivered by this model's timer, so it must exist before the first one
    // arrives.
    MidiSetup::MIDI_IO_model();
    setLayers({{0, 127}, {0, 59}});
    app::ProgramCommonCommandsApp commands;
    // The page's button reaches the window through these commands. They are local to the test and
    // are detached before it ends.
    changeHub().attach<ProgramCommonPage::ProgramCommonCommands>(&commands);
    ProgramCommonPage::PageModel page;
    page.Event_Open();
    page.ButC_Click(ProgramCommonPage::kButLayerMonitor, 0, 0, {});

    ASSERT_TRUE(LayerMonitor::WhatPlayOpen());
    WhatPlay& w = LayerMonitor::ShowWhatPlay();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), "Layer Monitor");
    EXPECT_EQ(w.size(), QSize(270, 240));
    EXPECT_EQ(w.minimumSize(), w.maximumSize()) << "not resizable";
    EXPECT_TRUE(w.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(w.windowFlags() & Qt::WindowMinimizeButtonHint);

    receiveNoteOn(7, 60, 100);
    receiveNoteOn(2, 59, 0);  // velocity 0 too
    EXPECT_EQ(w.model().ticks, (std::vector<int>{60, 59}));
    EXPECT_EQ(w.model().barColour[0], kLit);
    EXPECT_EQ(w.model().barColour[1], kLit);

    const QImage shot = w.grab().toImage();
    QDir().mkpath("/tmp/zr5shots63");
    shot.save("/tmp/zr5shots63/layer_monitor.png");
    const qreal ratio = shot.devicePixelRatio();
    // The grab is in device pixels, so places are scaled by the ratio; the mask drops the alpha
    // byte, leaving a value to compare with the colour constants.
    const auto pixel = [&](int x, int y) { return shot.pixel(static_cast<int>(x * ratio), static_cast<int>(y * ratio)) & 0xFFFFFF; };
    EXPECT_EQ(pixel(125, 2), LayerMonitor::kTickColour) << "note 60's tick";
    EXPECT_EQ(pixel(123, 2), LayerMonitor::kTickColour) << "note 59's tick";
    // Bar 1 covers x 33 to 127 and bar 17 x 163 to 257, both from y 47 to 51, so the two points
    // fall inside them.
    EXPECT_EQ(pixel(80, 49), kLit) << "bar 1";
    EXPECT_EQ(pixel(200, 49), kBackground) << "bar 17, no layer";

    MonitorPiano piano;
    Key_Piano_Module::installKeyPiano(&piano);
    QKeyEvent z(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier, "z");
    QCoreApplication::sendEvent(&w, &z);
    EXPECT_EQ(piano.played, std::vector<std::string>{"z"});
    // Taken back before the local piano goes out of scope.
    Key_Piano_Module::installKeyPiano(nullptr);

    page.Event_Close();
    EXPECT_FALSE(LayerMonitor::WhatPlayOpen());
    changeHub().detach<ProgramCommonPage::ProgramCommonCommands>(&commands);
}

// Closed, the window takes no note and none makes it; shown again it starts empty.
TEST_F(LayerMonitorTest, AReceivedNoteMakesNoWindowAndAReopenedOneStartsEmpty) {
    MidiSetup::MIDI_IO_model();
    setLayers({{0, 127}});
    app::QtAppWindows().Show("WhatPlay");
    receiveNoteOn(0, 64, 90);
    // The window is open already, so this returns it with its lit bar and does not start a new
    // one.
    EXPECT_EQ(LayerMonitor::ShowWhatPlay().model().barColour[0], kLit);
    EXPECT_FALSE(PrgCOMMExists()) << "the key ranges come from the program in edit, not from the common page";
    LayerMonitor::CloseWhatPlay();
    flushDeletes();
    EXPECT_EQ(liveMonitors(), 0);

    receiveNoteOn(0, 65, 90);
    // Well past both the 10 ms note timer and the one-second clear, so a late window would have
    // appeared by now.
    clock.advance(2000);
    flushDeletes();
    EXPECT_EQ(liveMonitors(), 0);
    EXPECT_EQ(transport().PRMC.Count, 0) << "nothing queued while closed";

    app::QtAppWindows().Show("WhatPlay");
    WhatPlay& again = LayerMonitor::ShowWhatPlay();
    // Neither the note shown before closing nor the one received while closed carries over.
    EXPECT_TRUE(again.model().ticks.empty());
    EXPECT_EQ(again.model().stripColour, kBackground);
    EXPECT_EQ(again.model().barColour[0], kBackground);
    EXPECT_EQ(liveMonitors(), 1);
}

}  // namespace

}  // namespace layer_monitor_test
