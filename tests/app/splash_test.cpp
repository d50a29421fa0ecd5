// The splash window: its timed sequence, its version line and its size.

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/start/splash_sequence.h"
#include "app/start/splash_window.h"
#include "app_fixture.h"

namespace {

using app::Intr;
using app_test::AppTest;

// Whether some pixel of `area` of `image` is white, as the version line's words are drawn.
bool holdsWhite(const QImage& image, const QRect& area) {
    // Both bounds are included: QRect's bottom() and right() name the last pixel inside, top +
    // height - 1 and left + width - 1.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixelColor(x, y) == QColor(Qt::white)) return true;
        }
    }
    return false;
}

// Each action writes one word into events, so the tests read the order of the steps from a single
// list. The list belongs to the fixture and outlives an Intr made in a test body.
class SplashTest : public AppTest {
protected:
    Intr::Actions recording() {
        return {[this] { events.push_back("load"); }, [this] { events.push_back("main"); },
                [this] { events.push_back("close"); }};
    }
    std::vector<std::string> events;
};

TEST_F(SplashTest, LoadsOnTheFirstTickAndShowsTheMainWindowOnTheSeventh) {
    Intr splash(recording());
    // Three periods pass before Event_Open; a timer already running would have loaded by now.
    clock.advance(Intr::kPeriodMs * 3);
    EXPECT_TRUE(events.empty()) << "the timer waits for the window to open";

    splash.Event_Open("Velmarin");
    EXPECT_EQ(splash.VerLab(), "Version Velmarin");
    EXPECT_EQ(splash.Timer3().mode(), platform::Timer::Mode::Multiple);
    // One millisecond short of the period, then the last one, pins the first tick to the full
    // period.
    clock.advance(Intr::kPeriodMs - 1);
    EXPECT_TRUE(events.empty());
    clock.advance(1);
    EXPECT_EQ(events, std::vector<std::string>{"load"});
    clock.advance(Intr::kPeriodMs * 5);
    EXPECT_EQ(events, std::vector<std::string>{"load"}) << "ticks 2 to 6 change nothing";
    clock.advance(Intr::kPeriodMs);
    EXPECT_EQ(events, (std::vector<std::string>{"load", "main", "close"}));
    EXPECT_EQ(splash.Timer3().mode(), platform::Timer::Mode::Off);
    // The count stays at 7, so the stopped timer ticks no more.
    clock.advance(Intr::kPeriodMs * 10);
    EXPECT_EQ(splash.g3(), 7);
}

TEST_F(SplashTest, AFailedLoadIsShownAndTheMainWindowStillOpens) {
    // The load throws. loadDataFolder has to turn that into a message, or the exception would
    // leave the first tick before the main window is reached. The third action is empty, and the
    // seventh tick has to do without it.
    Intr splash({[] { app::loadDataFolder([]() -> platform::Outcome { throw std::runtime_error("disk gone"); }); },
                 [this] { events.push_back("main"); }, {}});
    splash.Event_Open("Velmarin");
    clock.advance(Intr::kPeriodMs * 7);
    EXPECT_TRUE(told("could not be loaded: disk gone"));
    EXPECT_TRUE(told("will not be saved"));
    EXPECT_FALSE(app::dataFolderLoaded());
    EXPECT_EQ(events, std::vector<std::string>{"main"});
}

TEST_F(SplashTest, WithoutItsPictureTheWindowKeepsItsDesignSize) {
    app::SplashWindow window({});
    window.open("Velmarin");
    EXPECT_EQ(window.size(), QSize(500, 377));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(window.versionLabel().text(), "Version Velmarin");
    EXPECT_EQ(window.versionLabel().geometry(), QRect(10, 0, 204, 16));
    const QImage shown = window.grab().toImage();
    // A point in the middle, far below the version line, shows the plain background.
    EXPECT_EQ(shown.pixelColor(250, 200), QColor(0x14, 0x16, 0x18));
    EXPECT_TRUE(window.versionLabel().font().italic());
    EXPECT_TRUE(holdsWhite(shown, window.versionLabel().geometry())) << "the version line is written in white";
}

TEST_F(SplashTest, TheWindowTakesTheSizeOfItsPicture) {
    QImage picture(320, 200, QImage::Format_RGB32);
    picture.fill(QColor(10, 120, 200));
    // The window is given no path, so the picture must be in place before it is made. PNG is
    // lossless, which lets the pixels below be compared exactly.
    ASSERT_TRUE(picture.save(QString::fromStdString((platform::resourcesFolder() / "splash_new.png").string())));
    app::SplashWindow window({});
    window.open("Velmarin");
    EXPECT_EQ(window.size(), QSize(320, 200));
    const QImage shown = window.grab().toImage();
    EXPECT_EQ(shown.pixelColor(300, 190), QColor(10, 120, 200));
    // The version line's words stand on the picture: past them, its line shows the picture.
    EXPECT_TRUE(holdsWhite(shown, window.versionLabel().geometry()));
    EXPECT_EQ(shown.pixelColor(window.versionLabel().geometry().right() - 2, 8), QColor(10, 120, 200));
}

}  // namespace
