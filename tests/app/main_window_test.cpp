// The main window on screen (offscreen): its MIDI status, its places, the mode switch, the channel
// bar and the close question.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPalette>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/banks/program_bank_panel.h"
#include "app/bars/channel_bar.h"
#include "app/bars/mode_bar.h"
#include "app/composition/run_doors.h"
#include "app/main_window/main_window.h"
#include "app/shell/mode_change.h"
#include "app/shell/status_line.h"
#include "app/start/qt_app_windows.h"
#include "app_fixture.h"
#include "editing/core/views/window_keys.h"
#include "editing/program/commands/navigation_commands.h"
#include "editing/program/display/program_display.h"
#include "editors/master/master_settings_windows.h"
#include "editors/program/common/page_answer_wait.h"
#include "midi/ports/connection_status.h"
#include "midi/ports/midi_osx_ports.h"
#include "midi/ports/midi_status.h"
#include "midi/ports/sysex_traffic_tap.h"
#include "midi/protocol/exchange/identity.h"
#include "midi/protocol/exchange/receive_hooks.h"
#include "midi/protocol/exchange/request_transaction.h"
#include "midi/transport.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/store/object_store.h"
#include "model/stored_program_fixtures.h"
#include "model/views/transaction_views.h"
#include "platform/midi/loopback_midi.h"
#include "platform/notices/notices.h"
#include "support/sent_midi.h"
#include "support/write_seam.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/edit/button_chan.h"
#include "widgets/grid/sts_grid_control.h"
#include "widgets/panels/drawn_labels.h"
#include "widgets/widget_events.h"
#include "widgets/windows/window_placement.h"
#include "widgets/windows/window_scrolling.h"

namespace {

using app_test::AppTest;

QRect placeOf(const QWidget* widget) { return widget->geometry(); }

// The program's MIDI client on a loopback network where the instrument offers its source "Dev:Out",
// started with the MIDI settings that choose `ports` (lines 4 to 6 of the settings file).
struct LoopbackInstrument {
    explicit LoopbackInstrument(const std::string& ports) {
        auto program = std::make_unique<platform::LoopbackMidi>("ZR5N");
        world = program->peer("world");
        platform::setMidiClient(std::move(program));
        out = world->addSource({"Dev", "Out", {}, ""});
        std::string settings = "0\n0\n0\n" + ports;
        for (int line = 7; line <= 24; ++line) settings += "off\n";
        EXPECT_EQ(platform::writeFileAtomic(MIDI_Module::midiSettingsFile(), settings), "");
        EXPECT_EQ(MIDI_OSX_Module::Initialize_MIDI_OSX().text(), "");
    }
    ~LoopbackInstrument() {
        resetTransport();
        platform::setMidiClient(nullptr);
    }
    std::unique_ptr<platform::LoopbackMidi> world;
    std::unique_ptr<platform::MidiVirtualSource> out;
};

TEST_F(AppTest, TheMainWindowShowsTheMidiPortsAsTheyAreAndFollowsTheirChanges) {
    LoopbackInstrument instrument("Dev:Out\n\nGone:In\n");
    app::VMAIN().showMe();
    const StatClass* status = app::VMAIN().MidiStat();
    EXPECT_EQ(status->Caption().toStdString(),
              "Not Connected  ·  MIDI ports in use:  ·  To the instrument: \"Gone:In\" was not found  ·  From the instrument: Dev:Out  ·  "
              "Controller keyboard: none chosen");
    EXPECT_EQ(status->toolTip().toStdString(),
              "Not Connected\nMIDI ports in use:\nTo the instrument: \"Gone:In\" was not found\nFrom the instrument: Dev:Out\n"
              "Controller keyboard: none chosen");

    instrument.out.reset();
    clock.advance(MIDI_OSX_Module::kConnectionCheckMs);
    EXPECT_EQ(status->Caption().toStdString().rfind("Not Connected  ·  None of the saved MIDI ports was found:", 0),
              0u);
}

// Once the instrument's port goes away the bottom bar no longer begins with the connected text.
TEST_F(AppTest, TheConnectedTextGoesWhenTheInstrumentsPortGoesAway) {
    LoopbackInstrument instrument("Dev:Out\n\n\n");
    app::VMAIN().showMe();
    app::VMAIN().SetOnLine(" Velmarin ZR5N OS Software version: 1203");
    const StatClass* status = app::VMAIN().MidiStat();
    ASSERT_EQ(status->Caption().toStdString().rfind("Velmarin ZR5N", 0), 0u);

    instrument.out.reset();
    clock.advance(MIDI_OSX_Module::kConnectionCheckMs);
    EXPECT_EQ(status->Caption().toStdString().rfind("Not Connected  ·  ", 0), 0u) << status->Caption().toStdString();
    EXPECT_EQ(status->toolTip().toStdString().rfind("Not Connected\n", 0), 0u);
}

// A message longer than its place in the bottom bar goes on over a second line, every word of it
// drawn, and the bar grows to hold it while the bank panel above gives the room. A message longer
// than two lines keeps the bar at two: its second line ends in an ellipsis, and the whole message
// is told once in Notices and the caption's tooltip. A short message takes the bar back to one line.
TEST_F(AppTest, ABottomBarMessageTakesTwoLinesAtMostAndWhatIsCutIsToldWholeInNotices) {
    platform::RecordingNotices notices;
    platform::setNotices(&notices);
    app::MainWindow& window = app::VMAIN();
    window.showMe();
    QApplication::setActiveWindow(&window);
    window.resize(1500, window.height());  // the MIDI status on one line
    window.SetOffLine();
    window.ShowStatus("Saved.");
    const int oneLine = window.BottomBar()->height();
    const std::string two = "Reading all channels into the mixer is not there yet, and this says more.";
    window.ShowStatus(two);
    const StatClass& message = *window.StatO();
    EXPECT_EQ(message.ShownLines().size(), 2);
    EXPECT_EQ(message.ShownLines().join(' ').toStdString(), two);
    EXPECT_TRUE(message.ShowsWhole());
    const int twoLines = window.BottomBar()->height();
    EXPECT_GT(twoLines, oneLine);
    EXPECT_GE(twoLines, message.y() + message.neededHeight());
    EXPECT_EQ(window.BottomBar()->y() + twoLines, window.canvas()->height());
    EXPECT_EQ(window.BANKSPRG()->y() + window.BANKSPRG()->height(), window.BottomBar()->y());
    EXPECT_TRUE(notices.log.notices().empty()) << "nothing cut";

    std::string many = "The instrument did not answer.";
    for (int line = 0; line < 6; ++line) many += " Every word of this message is told whole in Notices.";
    window.ShowStatus(many);
    window.ShowStatus(many);
    EXPECT_EQ(message.ShownLines().size(), 2);
    EXPECT_TRUE(message.ShownLines().back().endsWith(QChar(0x2026)));
    EXPECT_FALSE(message.ShowsWhole());
    EXPECT_EQ(window.BottomBar()->height(), twoLines);
    EXPECT_EQ(notices.log.countOf(many), 1u);
    EXPECT_EQ(message.toolTip().toStdString(), many);

    window.ShowStatus("Saved.");
    EXPECT_EQ(window.BottomBar()->height(), oneLine);
    EXPECT_TRUE(message.toolTip().isEmpty());
    platform::setNotices(nullptr);
}

// The keyboard logo stands 95 above the bottom bar (115 above the window's bottom while the bar has
// its one line of 20) whatever the bar's lines: over the bank panel, with a short message and with
// a message of many lines.
TEST_F(AppTest, TheBottomBarGrownToSeveralLinesLeavesTheLogoWholeAboveIt) {
    app::MainWindow& window = app::VMAIN();
    window.showMe();
    window.resize(1500, window.height());  // the MIDI status on one line
    const auto aboveTheBar = [&window] {
        const QRect logo = window.logoPlace();
        EXPECT_EQ(logo, QRect(window.canvas()->width() - 320, window.BottomBar()->y() - 95, 300, 90));
        EXPECT_FALSE(logo.intersects(window.BottomBar()->geometry())) << window.BottomBar()->height();
        EXPECT_TRUE(window.BANKSPRG()->geometry().contains(logo));
    };
    window.ShowStatus("Saved.");
    aboveTheBar();

    std::string many = "The instrument did not answer.";
    for (int line = 0; line < 6; ++line) many += " Every word of this message is shown in the bottom bar, whole.";
    window.ShowStatus(many);
    ASSERT_GT(window.BottomBar()->height(), 30) << "the bar grew past its one line";
    aboveTheBar();

    window.ShowStatus("Saved.");
    aboveTheBar();
}

// At the first run no port is chosen: the bottom bar names the menu item where they are chosen,
// as the menu bar calls it, before the file that keeps them.
TEST_F(AppTest, AtTheFirstRunTheMidiStatusNamesTheMenuItemThatChoosesThePorts) {
    LoopbackInstrument instrument("\n\n\n");
    app::VMAIN().showMe();
    const app::MenuBarModel& bar = app::MenuBarAppZR5();
    const app::MenuBarModel::Item* item = bar.find("MIDIMidiSetup");
    ASSERT_NE(item, nullptr);
    const std::string menu = QString::fromStdString(bar.find(item->parent)->text).remove('&').toStdString();
    const std::string status = app::VMAIN().MidiStat()->toolTip().toStdString();
    const std::size_t named = status.find("The ports are chosen in " + menu + " > " + item->text + " and kept in");
    EXPECT_NE(named, std::string::npos) << status;
    EXPECT_LT(named, status.find(MIDI_Module::midiSettingsFile().string())) << status;
}

// An editor page's "No answer from the instrument" in the bottom bar goes when the page's answer
// comes; a message of another command told meanwhile stays.
TEST_F(AppTest, APagesNoAnswerLeavesTheBottomBarWithTheAnswerButALaterMessageStays) {
    app::MainWindow& window = app::VMAIN();
    window.showMe();
    app::attachPageStatusLine();
    StatusLabel& page = PageAnswer::pageStatusPlace();
    page.SetText(RequestTransaction::kNoAnswerText);
    EXPECT_EQ(window.StatO()->Caption().toStdString(), RequestTransaction::kNoAnswerText);
    page.SetText("");
    EXPECT_EQ(window.StatO()->Caption().toStdString(), "");

    page.SetText("Error  ID#0 D: 2 M: 0 S: 0 I: 0 F: 8");
    page.SetText("");
    EXPECT_EQ(window.StatO()->Caption().toStdString(), "") << "a refusal is taken back too";

    page.SetText(RequestTransaction::kNoAnswerText);
    window.ShowStatus("Saved.");
    page.SetText("");
    EXPECT_EQ(window.StatO()->Caption().toStdString(), "Saved.");
}

// A page's "No answer from the instrument" goes from the bottom bar once the instrument answers
// anything later, and when the link goes (the MIDI status then says so); another message stays.
TEST_F(AppTest, ANoAnswerGoesFromTheBottomBarOnceTheInstrumentAnswersOrTheLinkGoes) {
    LoopbackInstrument instrument("Dev:Out\n\n\n");
    app::MainWindow& window = app::VMAIN();
    window.showMe();
    app::attachPageStatusLine();
    window.SetOnLine(" Velmarin ZR5N OS Software version: 1203");
    StatusLabel& page = PageAnswer::pageStatusPlace();
    const auto shown = [&window] { return window.StatO()->Caption().toStdString(); };

    page.SetText(RequestTransaction::kNoAnswerText);
    MIDI_Module::TapSysexReceived(platform::ByteBuffer{0xF0, 0x07, 0x18, 0x00, 0x02, 0x00, 0x00, 0x00, 0x03, 0x00, 0x01, 0xF7});
    EXPECT_EQ(shown(), "") << "a later answer";
    window.ShowStatus("Saved.");
    MIDI_Module::TapSysexReceived(platform::ByteBuffer{0xF0, 0x07, 0x18, 0x00, 0x02, 0x00, 0x00, 0x00, 0x03, 0x00, 0x01, 0xF7});
    EXPECT_EQ(shown(), "Saved.");

    page.SetText(RequestTransaction::kNoAnswerText);
    instrument.out.reset();
    clock.advance(MIDI_OSX_Module::kConnectionCheckMs);
    EXPECT_EQ(window.MidiStat()->Caption().toStdString().rfind("Not Connected", 0), 0u);
    EXPECT_EQ(shown(), "") << "off line";
}

// A message told while another window of the program is in front shows whole over that window,
// where the user looks: the bottom bar may be hidden behind it.
TEST_F(AppTest, AMessageToldWhileAnotherWindowIsInFrontShowsWholeOverIt) {
    app::MainWindow& window = app::VMAIN();
    window.showMe();
    QWidget page;
    page.resize(600, 400);
    page.show();
    QApplication::setActiveWindow(&page);
    ASSERT_EQ(QApplication::activeWindow(), &page);
    window.ShowStatus("Saved.");  // short enough for the bottom bar, but the bar is behind the page
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text().toStdString(), "Saved.");
    for (QWidget* tip : QApplication::topLevelWidgets()) {
        if (tip->inherits("QTipLabel") && tip->isVisible()) {
            EXPECT_TRUE(page.frameGeometry().contains(tip->frameGeometry())) << "over the page, not below it";
        }
    }
}

// The instrument's answer to the identity request shows in the main window, and in the MIDI set-up
// window when that is open too.
TEST_F(AppTest, TheMainWindowShowsTheInstrumentConnectedOnceItAnswers) {
    struct SetupWindowStatus final {
        std::string text;
        Subscription shown = changeHub().subscribe({Subject::Connection}, [this](const Change&) {
            text = Identity_Module::ConnectionText().value_or("off");
        });
    } setupWindow;
    app::VMAIN().showMe();
    MIDI_Module::POLL();
    EXPECT_EQ(app::VMAIN().MidiStat()->Caption().toStdString().rfind("Not Connected  ·  ", 0), 0u);
    Identity_Module::DeviceInq(
        platform::ByteBuffer{0xF0, 0x7E, 0x7F, 0x06, 0x02, 0x07, 0x00, 0x00, 0x00, 24, '1', '2', '3', 0, 0xF7});
    EXPECT_EQ(app::VMAIN().MidiStat()->Caption().toStdString().rfind("Velmarin ZR5N OS Software version: 1203  ·  ", 0),
              0u);
    EXPECT_EQ(setupWindow.text, " Velmarin ZR5N OS Software version: 1203");
}

TEST_F(AppTest, FullScreenIsToggledByTheViewMenuAndLeftWithEscape) {
    app::MainWindow& window = app::VMAIN();
    window.showMe();
    EXPECT_EQ(window.HandleMenuItem("viewfullSCREEN"), std::optional<bool>(true));
    EXPECT_TRUE(window.isFullScreen());
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&window, &escape);
    EXPECT_FALSE(window.isFullScreen());
    QApplication::sendEvent(&window, &escape);
    EXPECT_FALSE(window.isFullScreen()) << "Escape never enters full screen";
    EXPECT_EQ(window.HandleMenuItem("EditCopy"), std::nullopt) << "the application's items stay the application's";
}

// Every key, Escape too, goes to the computer-keyboard piano and on; its release ends the note.
TEST_F(AppTest, TheMainWindowPlaysEveryKeyOnThePiano) {
    struct Piano : Key_Piano_Module::KeyPiano {
        void PlayNoteON(const std::string& key) override { keys.push_back("on " + key); }
        void PlayNoteOFF(const std::string& key) override { keys.push_back("off " + key); }
        std::vector<std::string> keys;
    } piano;
    Key_Piano_Module::installKeyPiano(&piano);
    app::MainWindow& window = app::VMAIN();
    window.showMe();
    QKeyEvent z(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier, "z");
    QKeyEvent zUp(QEvent::KeyRelease, Qt::Key_Z, Qt::NoModifier, "z");
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, "\x1b");
    QApplication::sendEvent(&window, &z);
    QApplication::sendEvent(&window, &zUp);
    QApplication::sendEvent(&window, &escape);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(piano.keys, (std::vector<std::string>{"on z", "off z", "on \x1b"}));
    Key_Piano_Module::installKeyPiano(nullptr);
}

// The bar's picture is tiled every 40 pixels up to its right edge, whatever its width.
TEST_F(AppTest, TheBottomBarIsTiledToItsRightEdge) {
    app::MainWindow& window = app::VMAIN();
    window.showMe();
    for (const int width : {1009, 1030}) {
        window.BottomBar()->resize(width, 20);
        const QImage bar = window.BottomBar()->grab().toImage();
        ASSERT_EQ(bar.width(), width);
        EXPECT_EQ(qAlpha(bar.pixel(width - 1, 10)), 255) << width;
        EXPECT_EQ(bar.pixel(width - 1, 10), bar.pixel((width - 1) % 40, 10)) << width;
    }
}

// Contrast ratio of two colours by their relative luminance: 1 (same) up to 21 (black on white).
double contrast(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double x = luminance(a) + 0.05;
    const double y = luminance(b) + 0.05;
    return std::max(x, y) / std::min(x, y);
}

// The window's dark background is not the menu bar's: the bar's titles stand out from its own
// background (the styles draw a title in the button text colour on the window colour).
TEST_F(AppTest, TheMenuBarsTitlesStandOutFromItsBackground) {
    app::MainWindow& window = app::VMAIN();
    window.showMe();
    const QPalette bar = window.menuBar()->palette();
    for (const QPalette::ColorRole text : {QPalette::ButtonText, QPalette::WindowText}) {
        EXPECT_GE(contrast(bar.color(text), bar.color(QPalette::Window)), 4.5) << text;
    }
}

// Whatever the screen's scale (the scale-two run shows a 1600 x 1000 screen at twice the size), the
// window opens inside the screen's available area, frame and all.
TEST_F(AppTest, TheMainWindowOpensInsideTheScreenAtAnyScale) {
    app::MainWindow& window = app::VMAIN();
    window.showMe();
    ASSERT_NE(window.screen(), nullptr);
    const QRect area = window.screen()->availableGeometry();
    EXPECT_TRUE(area.contains(window.frameGeometry()))
        << window.frameGeometry().x() << "," << window.frameGeometry().y() << " "
        << window.frameGeometry().width() << "x" << window.frameGeometry().height() << " in " << area.width() << "x"
        << area.height();
}

// Where the screen has room for it, the window has no scroll area; given less room than it opens
// at (a screen shown at twice the size, the window made smaller by hand), it scrolls over the
// whole of its panels and bottom bar.
TEST_F(AppTest, TheMainWindowScrollsOverItsPanelsWhenSmallerThanItOpensAtAnyScale) {
    Widgets::keepEveryWindowOnScreen();
    app::MainWindow& window = app::VMAIN();
    window.showMe();
    QApplication::processEvents();
    const bool fits = window.screen()->availableGeometry().height() > 700;
    EXPECT_EQ(Widgets::windowScroll(window) == nullptr, fits);
    if (fits) {
        EXPECT_EQ(window.canvas()->mapTo(&window, QPoint(0, 0)), QPoint(0, window.menuBar()->height()));
    }

    window.resize(600, 400);
    QApplication::processEvents();
    QScrollArea* scroll = Widgets::windowScroll(window);
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->widget(), window.canvas());
    EXPECT_GE(window.canvas()->width(), 1009);
    EXPECT_GE(window.canvas()->height(), 640);
    scroll->ensureWidgetVisible(window.StatO(), 0, 0);
    const QRect status(window.StatO()->mapTo(&window, QPoint(0, 0)), window.StatO()->size());
    EXPECT_TRUE(scroll->geometry().contains(status)) << "the status text is reachable";
    delete QCoreApplication::instance()->findChild<QObject*>("everyWindowOnScreen", Qt::FindDirectChildrenOnly);
}

// The part of the canvas the user sees: all of it, or what the scroll area's view shows of it.
QRect canvasInView(app::MainWindow& window) {
    QScrollArea* scroll = Widgets::windowScroll(window);
    if (scroll == nullptr) return window.canvas()->rect();
    return QRect(window.canvas()->mapFrom(scroll->viewport(), QPoint(0, 0)), scroll->viewport()->size()) &
           window.canvas()->rect();
}

QRect onCanvas(const app::MainWindow& window, const QWidget& part) {
    return {part.mapTo(window.canvas(), QPoint(0, 0)), part.size()};
}

// The first-run MIDI status, which says where the ports are chosen, and a message of the bottom
// bar show without scrolling at every size the window is given, on two lines at most between them:
// as it opens (at its size on a 1600 x 1000 screen, cut in the scale-two run), as a 800 x 600 screen,
// a 1600 x 1000 screen and a 800 x 600 screen at twice the size leave it, narrower than it opens,
// lower. A MIDI status the bar cannot show whole is whole in its tooltip, and not told in Notices,
// where it would come at every start as the status changes. Scrolled to its far corner, the
// window shows the bar at its place below the bank panel, which it covers nowhere. Where the
// window opens at its size, the bar's fields stand at their places and the window does not scroll.
TEST_F(AppTest, TheFirstRunPortsMessageShowsOnTwoLinesAtMostWithoutScrollingAtAnyWindowSizeAtAnyScale) {
    platform::RecordingNotices notices;
    platform::setNotices(&notices);
    LoopbackInstrument instrument("\n\n\n");
    app::MainWindow& window = app::VMAIN();
    window.showMe();
    QApplication::processEvents();
    const QSize opening = window.size();
    const bool roomy = Widgets::windowScroll(window) == nullptr;
    StatClass twoLines;  // a caption of two lines, as the bar's are drawn
    twoLines.Wrap = true;
    twoLines.FontSize = window.StatO()->FontSize;
    twoLines.resize(200, 15);
    twoLines.setCaption("first\nsecond");
    const int twoLineBar = window.StatO()->y() + twoLines.neededHeight() + 2;
    EXPECT_EQ(roomy, window.screen()->availableGeometry().height() > 700);
    bool statusCut = false;
    struct Case {
        const char* screen;
        QSize size;  // the window's inside, as that screen leaves it
    };
    for (const Case& c : {Case{"as it opens", opening}, Case{"800 x 600", {800, 575}},
                          Case{"1600 x 1000 at scale 2", {800, 485}}, Case{"800 x 600 at scale 2", {400, 275}},
                          Case{"narrow", {700, opening.height()}}, Case{"low", {opening.width(), 500}}}) {
        SCOPED_TRACE(c.screen);
        window.setMinimumSize(window.minimumSize().boundedTo(c.size));
        window.resize(c.size);
        window.ShowStatus("Saved.");
        QApplication::processEvents();
        // Grown for a taller bar, the window is held at the screen's size again.
        window.resize(c.size);
        QApplication::processEvents();
        const QRect view = canvasInView(window);
        const StatClass& status = *window.MidiStat();
        ASSERT_NE(status.toolTip().indexOf("The ports are chosen in"), -1) << status.toolTip().toStdString();
        EXPECT_TRUE(view.contains(onCanvas(window, status))) << "the ports message in view";
        if (status.ShowsWhole()) {
            EXPECT_EQ(status.ShownLines().join(' ').remove(' '), status.Caption().remove(' ')) << "every word drawn";
        } else {
            statusCut = true;  // whole in its tooltip, as asserted above
        }
        EXPECT_TRUE(notices.log.notices().empty()) << "the MIDI status, cut or not, is not told in Notices";
        EXPECT_GE(status.height(), status.neededHeight());
        const auto lines = status.ShownLines().size() + window.StatO()->ShownLines().size();
        const bool sideBySide = status.y() == window.StatO()->y();
        EXPECT_LE(sideBySide ? std::max(status.ShownLines().size(), window.StatO()->ShownLines().size()) : lines, 2)
            << "the message and the MIDI status on two lines at most";
        EXPECT_LE(window.BottomBar()->height(), twoLineBar) << "two lines at most";
        EXPECT_TRUE(view.contains(onCanvas(window, *window.StatO()))) << "the message in view";
        EXPECT_FALSE(status.geometry().intersects(window.StatO()->geometry()));
        EXPECT_TRUE(view.contains(window.BottomBar()->geometry()));
        if (roomy && c.size == opening) {
            EXPECT_EQ(window.centralWidget(), window.canvas()) << "no scroll area";
            EXPECT_EQ(status.pos(), QPoint(600, 3));
            EXPECT_EQ(window.StatO()->pos(), QPoint(289, 3));
            EXPECT_EQ(window.StatO()->width(), 293);
            const int barHeight = window.BottomBar()->height();
            EXPECT_EQ(window.BottomBar()->geometry(), QRect(0, view.height() - barHeight, view.width(), barHeight));
        }

        QScrollArea* scroll = Widgets::windowScroll(window);
        if (scroll == nullptr) continue;
        scroll->horizontalScrollBar()->setValue(scroll->horizontalScrollBar()->maximum());
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        QApplication::processEvents();
        const QRect bar = window.BottomBar()->geometry();
        EXPECT_TRUE(canvasInView(window).contains(bar)) << "the bar follows the view";
        EXPECT_EQ(bar.bottom(), window.canvas()->height() - 1);
        EXPECT_EQ(window.BANKSPRG()->geometry().bottom() + 1, bar.top()) << "no part of the panel under the bar";
        EXPECT_FALSE(window.logoPlace().intersects(bar));
        scroll->horizontalScrollBar()->setValue(0);
        scroll->verticalScrollBar()->setValue(0);
    }
    EXPECT_TRUE(statusCut) << "the MIDI status cut at some size";
    platform::setNotices(nullptr);
}

// A window that scrolls scrolled down to its end.
void scrollDown(app::MainWindow& window) {
    if (QScrollArea* scroll = Widgets::windowScroll(window)) {
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        QApplication::processEvents();
    }
}

// A message of seven lines grows the bottom bar by one line (it shows on two, and whole in
// Notices) below the bank panel, which keeps the height it opens at: no part of the panel and not
// the logo lies under the bar, nor the logo under a frame. Where the screen has room the window
// grows to hold it all; where it has not (the scale-two run) the window scrolls over the whole. A
// short message again leaves the panel its room.
TEST_F(AppTest, ABottomBarMessageOfSevenLinesCoversNoPartAndEveryPartCanBeReachedAtAnyScale) {
    platform::RecordingNotices notices;
    platform::setNotices(&notices);
    Widgets::keepEveryWindowOnScreen();
    app::MainWindow& window = app::VMAIN();
    window.showMe();
    QApplication::processEvents();
    std::string seven = "None of the saved MIDI ports was found.";
    for (int port = 0; port < 7; ++port) seven += " The port \"Velmarin ZR5N virtual in:MIDI In\" went away.";
    window.ShowStatus(seven);
    QApplication::processEvents();
    ASSERT_LE(window.StatO()->ShownLines().size(), 2) << "at most two lines of seven";
    EXPECT_EQ(notices.log.countOf(seven), 1u);

    scrollDown(window);  // where the bar stands at its place
    const QRect bar = window.BottomBar()->geometry();
    EXPECT_EQ(window.BANKSPRG()->geometry(), QRect(0, 20, 1009, 600));
    EXPECT_EQ(bar.top(), 620);
    EXPECT_EQ(window.canvas()->height(), bar.bottom() + 1);
    for (const QWidget* part : window.BANKSPRG()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (part->isHidden()) continue;
        const QRect place(part->mapTo(window.canvas(), QPoint(0, 0)), part->size());
        EXPECT_FALSE(place.intersects(bar)) << part->metaObject()->className();
        EXPECT_FALSE(place.intersects(window.logoPlace())) << part->metaObject()->className();
    }
    EXPECT_FALSE(window.logoPlace().intersects(bar));

    const QRect area = window.screen()->availableGeometry();
    EXPECT_TRUE(area.contains(window.frameGeometry()));
    QScrollArea* scroll = Widgets::windowScroll(window);
    EXPECT_EQ(scroll == nullptr, area.height() > 900) << "grown within a screen with room, else scrolls";
    if (scroll != nullptr) {
        EXPECT_EQ(scroll->widget(), window.canvas());
        scroll->ensureWidgetVisible(window.StatO(), 0, 0);
        const QRect shown(window.StatO()->mapTo(scroll->viewport(), QPoint(0, 0)), window.StatO()->size());
        EXPECT_TRUE(scroll->viewport()->rect().contains(shown)) << "the message's last line is reachable";
    } else {
        EXPECT_EQ(window.centralWidget(), window.canvas());
    }

    window.ShowStatus("Saved.");
    QApplication::processEvents();
    scrollDown(window);
    EXPECT_GE(window.BANKSPRG()->height(), 600);
    EXPECT_EQ(window.BANKSPRG()->y() + window.BANKSPRG()->height(), window.BottomBar()->y());
    delete QCoreApplication::instance()->findChild<QObject*>("everyWindowOnScreen", Qt::FindDirectChildrenOnly);
    platform::setNotices(nullptr);
}

TEST_F(AppTest, ClosingTheMainWindowAsksOnceUntilTheUserAgrees) {
    app::VMAIN().showMe();
    editState().Pref_StartUp[2] = 0;
    dialogs.questionAnswers = {1, 0};
    EXPECT_FALSE(app::VMAIN().close()) << "Cancel keeps the window";
    EXPECT_TRUE(windows.calls.empty());
    EXPECT_TRUE(app::VMAIN().close());
    EXPECT_EQ(dialogs.questions.size(), 2u);
    EXPECT_EQ(windows.calls, std::vector<std::string>{"Quit 0"});
}

TEST_F(AppTest, TheWindowOpensAtItsSizeWithItsBarsInPlaceAndTheModeSwitchMovesThePanels) {
    test_support::SentMidi sent;
    app::MainWindow& window = app::VMAIN();
    window.showMe();
    EXPECT_EQ(window.windowTitle().toStdString(), " ZR5N Editor");
    // The bar is as high as the MIDI status needs (one line or more), below the panels' 600.
    const int bar = window.BottomBar()->height();
    EXPECT_GE(bar, 20);
    EXPECT_EQ(window.canvas()->size(), QSize(1009, 620 + bar));
    EXPECT_EQ(placeOf(window.MainBar()), QRect(0, 0, 1009, 22));
    EXPECT_EQ(placeOf(window.BANKSPRG()), QRect(0, 20, 1009, 600));
    EXPECT_EQ(placeOf(window.SetupBank()), QRect(-400, 20, 400, 600));
    EXPECT_EQ(placeOf(window.BottomBar()), QRect(0, 620, 1009, bar));
    EXPECT_EQ(placeOf(window.StatO()), QRect(289, 3, 293, 15));
    EXPECT_FALSE(window.SETCH()->isVisibleTo(&window));
    EXPECT_EQ(window.MainBar()->ButM(0)->Caption.toStdString(), "SETUP");
    EXPECT_EQ(placeOf(window.MainBar()->ButMix()), QRect(544, 4, 90, 18));
    ASSERT_GE(sent.messages.size(), 1u);
    EXPECT_EQ(sent.messages[0].size(), 6u) << "the identity request opens the traffic";

    app::QtAppWindows qtWindows;
    changeHub().attach<app::AppWindows>(&qtWindows);
    widget_events::press(*window.MainBar()->ButM(0), {5, 5});
    widget_events::release(*window.MainBar()->ButM(0), {5, 5});
    EXPECT_EQ(editState().ZR5_Mode, 1);
    EXPECT_EQ(placeOf(window.SetupBank()), QRect(0, 20, 1009, 600));
    EXPECT_FALSE(window.BANKSPRG()->isVisibleTo(&window));
    EXPECT_EQ(window.BANKSPRG()->x(), 1009);

    window.MainBar()->SelectMode(1);
    EXPECT_EQ(editState().ZR5_Mode, 0);
    EXPECT_EQ(placeOf(window.BANKSPRG()), QRect(0, 20, 1009, 600));
    EXPECT_TRUE(window.BANKSPRG()->isVisibleTo(&window));
    EXPECT_EQ(window.SetupBank()->x(), -1009);

    window.MainBar()->SelectMode(3);
    EXPECT_TRUE(MasterTab_Win());
    EXPECT_TRUE(MasterTab().isVisible());
    window.MainBar()->SelectMode(4);
    EXPECT_TRUE(MasterMid().isVisible());
    changeHub().detach<app::AppWindows>(&qtWindows);
}

TEST_F(AppTest, TheChannelBarCoversTheWindowAndAChannelClickMakesItsChannelCurrent) {
    app::MainWindow& window = app::VMAIN();
    window.showMe();
    app::QtAppWindows qtWindows;
    changeHub().attach<app::AppWindows>(&qtWindows);
    app::ChannelCon& bar = *window.SETCH();
    bar.ShowMe();
    const int height = window.canvas()->height();
    EXPECT_EQ(placeOf(&bar), QRect(0, 0, 1009, height));
    EXPECT_EQ(placeOf(bar.BarCan4()), QRect(371, 115, 267, 454));
    EXPECT_EQ(bar.ExitC()->x(), 650);
    EXPECT_EQ(bar.ChanBut(4)->geometry(), QRect(15, 248 - 115, 237, 20));
    EXPECT_FALSE(window.MainBar()->isEnabled());
    widget_events::press(*window.MainBar()->ButM(0), {5, 5});
    widget_events::release(*window.MainBar()->ButM(0), {5, 5});
    EXPECT_EQ(editState().ZR5_Mode, 0) << "the mode bar takes no click while the channel bar is open";

    test_support::SentMidi sent;
    widget_events::press(*bar.ChanBut(6), {5, 5});
    widget_events::release(*bar.ChanBut(6), {5, 5});
    EXPECT_EQ(editState().CUR_CHANNEL, 6);
    ASSERT_EQ(sent.messages.size(), 2u);
    EXPECT_EQ(sent.messages[0].u8(4), 0x40) << "the instrument's channel";
    EXPECT_EQ(sent.messages[0].u8(5), 6);
    EXPECT_EQ(sent.messages[1].u8(4), 2) << "the program common of its edit buffer";
    EXPECT_EQ(sent.messages[1].u8(7), 6);
    EXPECT_TRUE(bar.ChanBut(6)->Bold);
    EXPECT_FALSE(bar.ChanBut(0)->Bold);
    auto* programs = qobject_cast<app::ProgBankCon*>(window.BANKSPRG());
    ASSERT_NE(programs, nullptr);
    EXPECT_EQ(programs->PRGGrid().model().Heading, "Channel: 6");
    EXPECT_TRUE(bar.isVisibleTo(&window)) << "the bar stays open";

    window.resize(1300, window.height() + 100);
    EXPECT_EQ(placeOf(&bar), QRect(0, 0, 1300, height + 100)) << "an open channel bar follows the window";

    const QImage shot = window.grab().toImage();
    shot.save("/tmp/main_window_channel_bar.png");
    EXPECT_GT(widget_events::colourCount(shot), 10u);

    widget_events::press(bar, {bar.BarCan4()->x(), 300});
    EXPECT_FALSE(bar.isVisibleTo(&window)) << "a press on the bar's edge line closes it";
    EXPECT_EQ(placeOf(&bar), QRect(-100, -100, 90, 90));
    EXPECT_TRUE(window.MainBar()->isEnabled());
    changeHub().detach<app::AppWindows>(&qtWindows);
}

// A program loaded into a channel's edit buffer renames that channel's button: a program chosen
// after a channel switch names the new channel's button, and the old channel's button keeps its own
// program; the master channel data renames every button.
TEST_F(AppTest, AChannelsButtonFollowsTheProgramLoadedIntoThatChannel) {
    ZR5Class store;
    editState().ZR5OBJ = &store;
    Program_Banks_Module::MakeEditPrograms();
    ProgramDisplay::ProgramReceiveDisplay display;
    putReceiveDisplay(&display);
    store.Program.write(test_seam::key, 300).CopyFrom(stored_program_fixtures::wholeProgram({.name = "Glass Strings"}));
    store.Program.write(test_seam::key, 301).CopyFrom(stored_program_fixtures::wholeProgram({.name = "Night Bells"}));
    app::MainWindow& window = app::VMAIN();
    window.showMe();
    app::ChannelCon& bar = *window.SETCH();
    bar.ShowMe();
    ASSERT_TRUE(CommandModule::Select_Program(0, 301, false).ok());
    EXPECT_NE(bar.ChanBut(0)->Caption().find("Night Bells"), std::string::npos) << bar.ChanBut(0)->Caption();

    widget_events::press(*bar.ChanBut(6), {5, 5});
    widget_events::release(*bar.ChanBut(6), {5, 5});
    ASSERT_EQ(editState().CUR_CHANNEL, 6);
    ASSERT_TRUE(CommandModule::Select_Program(6, 300, false).ok());
    EXPECT_NE(bar.ChanBut(6)->Caption().find("Glass Strings"), std::string::npos) << bar.ChanBut(6)->Caption();
    EXPECT_EQ(bar.ChanBut(6)->Caption().substr(0, 3), "07:");
    EXPECT_NE(bar.ChanBut(0)->Caption().find("Night Bells"), std::string::npos) << bar.ChanBut(0)->Caption();

    editState().CUR_Prg[9] = 300;
    ProgramDisplay::Display_Channels();
    EXPECT_NE(bar.ChanBut(9)->Caption().find("Glass Strings"), std::string::npos) << bar.ChanBut(9)->Caption();
    app::releaseVMAIN();
    takeReceiveDisplay(&display);
    editState().ZR5OBJ = nullptr;
}

// The Mode menu still works while the channel bar covers the window: setup mode hides the bar and
// gives the mode bar and the program panel's frames their clicks back.
TEST_F(AppTest, SetupModeClosesAnOpenChannelBarAndEnablesTheModeBarAgain) {
    app::MainWindow& window = app::VMAIN();
    window.showMe();
    window.SETCH()->ShowMe();
    ASSERT_FALSE(window.MainBar()->isEnabled());
    Win_Manage_Module::Change_Mode(1);
    EXPECT_FALSE(window.SETCH()->isVisibleTo(&window));
    EXPECT_TRUE(window.MainBar()->isEnabled());
    EXPECT_TRUE(window.MainBar()->ButM(1)->isEnabled());
    EXPECT_TRUE(window.BANKSPRG()->findChild<QWidget*>("FrameBanks")->isEnabled());
}

// The channel bar listens to the recorded captions: a program shown on a channel renames that
// channel's button only.
TEST_F(AppTest, AChannelsRecordedCaptionRenamesItsButtonOnly) {
    app::MainWindow& window = app::VMAIN();
    const std::string other = window.SETCH()->ChanBut(3)->Caption();
    ProgramDisplay::SetChannelCaption(2, "BS1: 001   Soft Keys");
    EXPECT_EQ(window.SETCH()->ChanBut(2)->Caption(), "03:  BS1: 001   Soft Keys");
    EXPECT_EQ(window.SETCH()->ChanBut(3)->Caption(), other);
}

}  // namespace
