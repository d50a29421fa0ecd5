// File dialogs: the scripted stand-in of tests, and the Qt dialogs driven offscreen.

#include "platform/data/folders.h"
#include "platform/dialogs/file_dialog_folders.h"
#include "platform/dialogs/file_dialogs.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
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

// Each kind of file opens where a file of that kind was last chosen, kept in the settings for the
// next run; a kind never used, or whose folder is gone, opens in the home folder and never in the
// folder the program was started from.
TEST_F(QtFileDialogsTest, OpensInTheFolderLastUsedForItsKindElseTheHomeFolder) {
    std::filesystem::remove(fileDialogFoldersFile());
    const std::filesystem::path programs = folder / "programs";
    const std::filesystem::path banks = folder / "banks";
    std::filesystem::create_directories(programs);
    std::filesystem::create_directories(banks);
    // Started from a folder of its own, which no dialog may open in.
    struct WorkingFolder {
        std::filesystem::path started = std::filesystem::current_path();
        ~WorkingFolder() { std::filesystem::current_path(started); }
    } const working;
    std::filesystem::current_path(folder);
    const FileFilter program{"ZR5 Program", ".5pr"};
    const FileFilter bank{"ZR5 Program Bank", ".5pb"};
    auto openedIn = [](const FileFilter& filter, const std::filesystem::path& choice) {
        QString shown;
        whenDialogShown([&shown, choice](QFileDialog& dialog) {
            shown = dialog.directory().absolutePath();
            if (choice.empty()) return dialog.reject();
            dialog.selectFile(QString::fromStdString(choice.string()));
            QMetaObject::invokeMethod(&dialog, "accept");
        });
        (void)fileDialogs().choose({FileDialogMode::Save, "Save", filter, "x"});
        return shown.toStdString();
    };
    const std::string home = QDir(QString::fromStdString(homeFolder().string())).absolutePath().toStdString();
    EXPECT_EQ(openedIn(program, programs / "a.5pr"), home);
    EXPECT_EQ(openedIn(program, {}), programs.string());
    EXPECT_EQ(openedIn(bank, banks / "b.5pb"), home);  // a kind of its own
    EXPECT_EQ(openedIn(program, {}), programs.string());
    EXPECT_EQ(openedIn(bank, {}), banks.string());
    const auto kept = readWholeFile(fileDialogFoldersFile());
    ASSERT_TRUE(kept.has_value());
    EXPECT_NE(kept->find(".5pb\t" + banks.string() + "\n"), std::string::npos) << *kept;
    std::filesystem::remove_all(banks);
    EXPECT_EQ(openedIn(bank, {}), home);
}

}  // namespace
}  // namespace platform
