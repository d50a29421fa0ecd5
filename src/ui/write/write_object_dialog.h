#pragma once
// The write-object dialog WriteObj (603 x 202, modal, fixed size, close box only): shows what its
// logic (write_object_model.h) holds and hands the user's actions to it. One instance at a time,
// made when asked for; closing deletes it, so every opening starts from the design state.

#include <QDialog>
#include <QPointer>

#include <string>

#include "platform/data/byte_buffer.h"
#include "ui/write/write_object_model.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

class WriteObj : public QDialog, public WriteObject::View {
    Q_OBJECT

public:
    // The single instance, made when none exists.
    static WriteObj& instance();
    // The open instance, nullptr when none.
    static WriteObj* openInstance();
    // Fills the dialog and shows it modally; returns when it has closed.
    static void ShowMe(int id, int kind, int target, const platform::ByteBuffer& data, const std::string& name);

    // Fills the dialog as ShowMe does, without showing it.
    void fill(int id, int kind, int target, const platform::ByteBuffer& data, const std::string& name);
    WriteObject::Dialog& logic() { return logic_; }

    void Refresh() override;
    void CloseWindow() override { close(); }

    QLabel* DestCap = nullptr;
    QLabel* DestID = nullptr;
    QLineEdit* EFT = nullptr;
    QTreeWidget* BankList = nullptr;
    QLabel* NameCap = nullptr;
    QLineEdit* NameText = nullptr;
    QPushButton* CancelB = nullptr;
    QPushButton* WriteB = nullptr;

private:
    WriteObj();
    // Cancel: the dialog closes without writing.
    void CancelB_Action() { close(); }
    void fillRows();

    WriteObject::Dialog logic_;
};
