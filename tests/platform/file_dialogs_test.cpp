// File dialogs: the scripted stand-in of tests, and the Qt dialogs driven offscreen.

#include "platform/file_dialogs.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QFileDialog>
#include <QTimer>

#include <filesystem>
#include <string>

namespace platform {
namespace {

TEST(ScriptedFileDialogsTest, RecordsRequestsAndAnswersFromTheScript) {
    ScriptedFileDialogs scripted;
    setFileDialogs(&scripted);
    scripted.answers = {std::string("/tmp/a.5pr")};
    const FileDialogRequest request{FileDialogMode::Save, "Save ZR5 Program As...", {"ZR5 Program", ".5pr"}, "a"};
    EXPECT_EQ(fileDialogs().choose(request), "/tmp/a.5pr");
    EXPECT_EQ(fileDialogs().choose(request), std::nullopt);  // script used up: cancelled
    ASSERT_EQ(scripted.requests.size(), 2u);
    EXPECT_EQ(scripted.requests[0].title, "Save ZR5 Program As...");
    setFileDialogs(nullptr);
    EXPECT_NE(&fileDialogs(), &scripted);
}

// Runs act on the file dialog once the call under test has opened it.
template <typename Act>
void whenDialogShown(Act act) {
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        act(*dialog);
    });
}

class QtFileDialogsTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() / ("zr5n-qt-file-dialog-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    std::filesystem::path folder;
};

TEST_F(QtFileDialogsTest, SaveShowsTitleFilterAndNameAndAnswersTheChosenPath) {
    QString title;
    QStringList filters;
    QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
    const QString chosen = QString::fromStdString((folder / "Bank").string());
    whenDialogShown([&](QFileDialog& dialog) {
        title = dialog.windowTitle();
        filters = dialog.nameFilters();
        mode = dialog.acceptMode();
        dialog.selectFile(chosen);
        QMetaObject::invokeMethod(&dialog, "accept");
    });
    const auto answer = fileDialogs().choose(
        {FileDialogMode::Save, "Save ZR5 Program Bank As...", {"ZR5 Program Bank", ".5pb"}, "Bank"});
    EXPECT_EQ(title, "Save ZR5 Program Bank As...");
    EXPECT_EQ(filters, QStringList{"ZR5 Program Bank (*.5pb)"});
    EXPECT_EQ(mode, QFileDialog::AcceptSave);
    EXPECT_EQ(answer, (folder / "Bank").string());  // no extension added by the dialog
}

TEST_F(QtFileDialogsTest, CancelledOpenAnswersNothing) {
    QFileDialog::AcceptMode mode = QFileDialog::AcceptSave;
    whenDialogShown([&](QFileDialog& dialog) {
        mode = dialog.acceptMode();
        dialog.reject();
    });
    EXPECT_EQ(fileDialogs().choose({FileDialogMode::Open, "Load ZR5 Program", {"ZR5 Program", ".5pr"}, ""}),
              std::nullopt);
    EXPECT_EQ(mode, QFileDialog::AcceptOpen);
}

}  // namespace
}  // namespace platform
