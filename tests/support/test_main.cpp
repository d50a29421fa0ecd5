// The main of every test binary: a QApplication on the offscreen platform with one 1600 x 1000
// screen (so widget tests run headless), a private preferences folder so that tests never touch the user's settings, and fresh
// run state around every test.

#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "app/composition/open_window_views.h"
#include "support/run_state.h"

namespace {

// Every test starts from the program's start-up state and leaves none of its own behind. Runs
// before the fixture is made and after it is gone.
class FreshRunState : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { test_support::resetRunState(); }
    void OnTestEnd(const ::testing::TestInfo&) override { test_support::resetRunState(); }
};

}  // namespace

int main(int argc, char** argv) {
    // One 1600 x 1000 screen, a common desktop size that the windows fit at their design sizes.
    setenv("QT_QPA_PLATFORM", "offscreen:configfile=" ZR5_TEST_SCREEN, 0);
    const auto prefs = std::filesystem::temp_directory_path() /
                       ("zr5n-test-prefs-" + std::to_string(static_cast<long>(getpid())));
    std::filesystem::create_directories(prefs);
    setenv("XDG_CONFIG_HOME", prefs.c_str(), 1);
    setenv("HOME", prefs.c_str(), 1);

    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    app::installWindowViews();  // as the start-up does: which views each kind of window is while open
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshRunState);
    const int result = RUN_ALL_TESTS();
    std::error_code ignored;
    std::filesystem::remove_all(prefs, ignored);
    return result;
}
