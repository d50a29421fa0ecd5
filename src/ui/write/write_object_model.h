#pragma once
// The write-object dialog without Qt: writes one small object (a song, key map, sample setting,
// shift or velocity pattern, or intonation table), given as its bytes, to an id on the instrument
// under a name the user can edit.
//
// The destination is picked from one list of ids 1 to 2560, each shown with the name of the stored
// object of the kind, or typed. Write arms a 100 ms single-shot timer whose action does the write:
// a new object of the kind takes the dialog's copy of the bytes and the typed name (made printable
// ASCII, cut to 20 bytes) and is sent by itself on a new send spool with the small progress window.
// The object store takes the bytes once the instrument has acknowledged the save; a refused or
// cancelled transfer leaves the store as it was and the progress window says why. Off line the
// store takes the bytes at once and nothing is sent. Once the store holds the written object, an
// open editor of the pattern kind refills its grid and selects the written id. The dialog closes
// after the write in every case.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "codec/object_kinds.h"
#include "platform/data/byte_buffer.h"
#include "platform/dialogs/problem.h"
#include "ui/write/write_dialog_common.h"

namespace platform {
class Timer;
}

namespace WriteObject {
inline constexpr int kStartDelayMs = 100; // Write runs the write this much later

struct KindRow {
    int code;             // the object kind code
    const char* caption;  // O_name
};

// The row of a kind code; nullptr for a kind the dialog does not write.
const KindRow* FindKind(int code);
// "Save " caption " to the ZR5".
std::string Title(const std::string& caption);
// The name as it goes into the object: the typed (UTF-8) text as ObjectSaves::TypedName makes it,
// one byte per character, cut to 20 bytes.
std::string ObjectName(const std::string& text);

// The dialog's window: shows the state after each change, and closes.
class View {
public:
    virtual ~View() = default;
    // Title, list rows, destination label, typed id or selection changed.
    virtual void Refresh() {}
    virtual void CloseWindow() {}
};

class Dialog {
public:
    explicit Dialog(View& view);
    ~Dialog();
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    // Fills the dialog for an object of `kind` whose bytes are `data` (copied), with the initial
    // destination `id` and name. Showing it modally is the window's part.
    void ShowMe(int id, int kind, int target, const platform::ByteBuffer& data, const std::string& name);
    // Caption, title, list rows and destination label for O_TypeX.
    void Set_O_Type();
    // A row was chosen (row -1: none).
    void BankList_Change(int row);
    // Each change of the typed-id field.
    void EFT_TextChange(const std::string& text);
    // Each change of the name field.
    void NameText_Change(const std::string& text) { name_.Edit(text); }
    // The Write button (or Return): arms the start timer when the destination is 1 to 2560.
    void WriteBut();
    // The write itself (the start timer's action); closes the dialog.
    void WriteComn();
    // The start timer fired: the write runs.
    void TimerStart_Action();

    int TypeX() const { return typeX_; }
    int PNX() const { return pnx_; }
    int O_TypeX() const { return oTypeX_; }
    const std::string& O_name() const { return oName_; }
    const std::string& WindowTitle() const { return title_; }
    const std::string& DestID() const { return destID_; }
    const std::string& EFT() const { return eft_; }
    const std::string& NameText() const { return name_.Shown(); }
    const platform::ByteBuffer& DataX() const { return dataX_; }
    // The selected row, none at opening.
    std::optional<int> SelectedRow() const { return selectedRow_; }
    // Column 1 of the list: the name of the stored object of each id 1 to 2560 (empty rows when the
    // kind is not one of the dialog's).
    const std::vector<std::string>& RowNames() const { return rowNames_; }
    // True while the start timer is armed.
    bool WriteArmed() const;

private:
    void showDestination();
    // The name Write gives the object: the bytes the field was given (cut to 20) while it is not
    // edited, else the typed text as ObjectName makes it.
    std::string writtenName() const;

    View& view_;
    int typeX_ = 0;
    int pnx_ = 0;
    bool gonX_ = false;
    std::string oName_;
    int oTypeX_ = 0;
    platform::ByteBuffer dataX_;
    std::string title_;
    std::string destID_ = "-";
    std::string eft_;
    WriteDialogCommon::NameField name_;  // the field not edited, Write takes its bytes
    std::optional<int> selectedRow_;
    std::vector<std::string> rowNames_;
    std::unique_ptr<platform::Timer> timerStart_;
};

}  // namespace WriteObject
