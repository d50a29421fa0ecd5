// The main of every test binary: a QApplication on the offscreen platform (so widget tests run
// headless), and a private preferences folder so that tests never touch the user's settings.

#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const auto prefs = std::filesystem::temp_directory_path() /
                       ("zr5n-test-prefs-" + std::to_string(static_cast<long>(getpid())));
    std::filesystem::create_directories(prefs);
    setenv("XDG_CONFIG_HOME", prefs.c_str(), 1);
    setenv("HOME", prefs.c_str(), 1);

    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    std::error_code ignored;
    std::filesystem::remove_all(prefs, ignored);
    return result;
}
