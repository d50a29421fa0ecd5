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
    clock.advance(Intr::kPeriodMs * 3);
    EXPECT_TRUE(events.empty()) << "the timer waits for the window to open";

    splash.Event_Open("Velmarin");
    EXPECT_EQ(splash.VerLab(), "Version Velmarin");
    EXPECT_EQ(splash.Timer3().mode(), platform::Timer::Mode::Multiple);
    clock.advance(Intr::kPeriodMs - 1);
    EXPECT_TRUE(events.empty());
    clock.advance(1);
    EXPECT_EQ(events, std::vector<std::string>{"load"});
    clock.advance(Intr::kPeriodMs * 5);
    EXPECT_EQ(events, std::vector<std::string>{"load"}) << "ticks 2 to 6 change nothing";
    clock.advance(Intr::kPeriodMs);
    EXPECT_EQ(events, (std::vector<std::string>{"load", "main", "close"}));
    EXPECT_EQ(splash.Timer3().mode(), platform::Timer::Mode::Off);
    clock.advance(Intr::kPeriodMs * 10);
    EXPECT_EQ(splash.g3(), 7);
}

TEST_F(SplashTest, AFailedLoadIsShownAndTheMainWindowStillOpens) {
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
    EXPECT_EQ(window.grab().toImage().pixelColor(250, 200), QColor(0x14, 0x16, 0x18));
}

TEST_F(SplashTest, TheWindowTakesTheSizeOfItsPicture) {
    QImage picture(320, 200, QImage::Format_RGB32);
    picture.fill(QColor(10, 120, 200));
    ASSERT_TRUE(picture.save(QString::fromStdString((platform::resourcesFolder() / "splash_new.png").string())));
    app::SplashWindow window({});
    window.open("Velmarin");
    EXPECT_EQ(window.size(), QSize(320, 200));
    EXPECT_EQ(window.grab().toImage().pixelColor(300, 190), QColor(10, 120, 200));
}

}  // namespace
