// Open and save file dialogs shown with Qt's QFileDialog, and the installed file dialogs. A dialog
// opens in the folder last used for its kind of file, else the home folder.
//
// Without a QApplication no dialog can be made; every request then answers "cancelled".

#include "platform/dialogs/file_dialog_folders.h"
#include "platform/dialogs/file_dialogs.h"
#include "platform/dialogs/qt_have_widgets.h"
#include "platform/dialogs/qt_modal_loop.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

namespace platform {

namespace {

// "ZR5 Program (*.5pr)": the display name and a pattern of the type's extension.
QString nameFilter(const FileFilter& filter) {
    return QString::fromStdString(filter.displayName) + " (*" + QString::fromStdString(filter.extension) + ")";
}

class QtFileDialogs final : public FileDialogs {
public:
    std::optional<std::string> choose(const FileDialogRequest& request) override {
        if (!haveWidgets()) return std::nullopt;
        ModalDialog<QFileDialog> dialog(QApplication::activeWindow(), QString::fromStdString(request.title));
        const bool save = request.mode == FileDialogMode::Save;
        dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dialog->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        dialog->setNameFilter(nameFilter(request.filter));
        dialog->setDirectory(QString::fromStdString(fileDialogFolder(request.filter.extension).string()));
        if (!request.suggestedName.empty()) dialog->selectFile(QString::fromStdString(request.suggestedName));
        if (!dialog.exec() || dialog->result() != QDialog::Accepted) return std::nullopt;
        const QStringList chosen = dialog->selectedFiles();
        if (chosen.isEmpty()) return std::nullopt;
        // The path in the file system's own encoding, so that any name the system allows works.
        const std::string path = QFile::encodeName(QFileInfo(chosen.front()).absoluteFilePath()).toStdString();
        rememberFileDialogChoice(request.filter.extension, path);
        return path;
    }
};

FileDialogs* installedFileDialogs = nullptr;

}  // namespace

FileDialogs& fileDialogs() {
    static QtFileDialogs qtFileDialogs;
    return installedFileDialogs ? *installedFileDialogs : qtFileDialogs;
}

void setFileDialogs(FileDialogs* dialogs) {
    installedFileDialogs = dialogs;
}

}  // namespace platform
