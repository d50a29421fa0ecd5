#pragma once
// What the Write Program dialog ("Save Program to the ZR5") shows and does, without Qt: the bank
// menu and the bank's 128 programs, the typed destination id, the name, the main category, the
// where-used panel, and what Write does for each target.
//
// The destination is BankX * 128 + ProgX, with ProgX 1 to 128: row r of bank b stands for id
// b * 128 + r + 1, and an id opened with lies in the bank the list shows it in (1024 is number 128
// of "QH 7", 1025 number 1 of "User A"). An id beyond the 16 banks of the menu (above 2048) leaves
// the menu without a selection and the list empty; Write stores under the id the destination label
// shows all the same.
//
// Write for the instrument (target 2) asks before overwriting a factory id, sends the store
// command and waits for the instrument's answer: on its acknowledgement the write is done (Write
// is free again), the program is selected on the channel, read back (a read-back that fails says
// that the program is stored all the same), and the dialog closes; a refusal or no answer is shown
// and the dialog stays open. For a loader target (987, 988) Write and the category menu change
// only that loader's arrangement.

#include <functional>
#include <string>
#include <vector>

#include "codec/object_kinds.h"
#include "editing/core/instrument/transfer_status.h"
#include "editing/core/store_answer_wait.h"
#include "editing/program/display/program_display.h"
#include "model/core/change_hub.h"
#include "model/views/transaction_views.h"
#include "ui/write/write_dialog_common.h"

namespace WritePRG {

inline const std::string kTitle = "Save Program to the ZR5";
using WriteDialogCommon::kWidth;
using WriteDialogCommon::kHeight;
inline constexpr int kUsageHeight = 488;
inline constexpr int kLastId = ObjectKinds::kProgramBanks * ObjectKinds::kBankSize;  // the last id the list and the typed id reach
inline constexpr int kProgressMultiplier = 4;    // pbAR's Multip

struct Row {
    std::string cells[4];
};

class Model final : private ProgressBar {
public:
    struct Hooks {
        std::function<void()> changed;  // the state changed outside a handler (a reply, an answer)
        std::function<void()> close;    // the dialog is to close
    };

    explicit Model(Hooks hooks);
    ~Model() override;
    Model(const Model&) = delete;
    Model& operator=(const Model&) = delete;

    // Fills the dialog for target `type`, destination `id`, the program's name and main category;
    // the caller then shows it modally. For target 2 the program-common block of the current
    // channel's program in edit is asked for; once its reply has been shown (and whenever the
    // program in edit of a channel is shown again) the current channel's program reaches Prog_Set.
    void ShowMe(int id, int type, const std::string& name, int category);
    void Prog_Set(const std::string& name, int mainCategory);
    // Whether the dialog follows the current channel's program in edit (target 2, until it closes).
    bool Listening() const { return listening_; }

    // Handlers of the controls; an index below 0 (an emptied menu or list) does nothing.
    void BankMenu_Change(int index);
    void BankList_Change(int row);
    void EFT_TextChange(const std::string& text);
    void NameText_Change(const std::string& text) { name_.Edit(text); }
    void CatMainMenu_Change(int index);
    void MoreB_Action();
    void RefreshB_Action();
    void WriteB_Action();
    void Event_Close();

    int Destination() const { return BankX * ObjectKinds::kBankSize + ProgX; }

    // What the window shows.
    int TypeX = 0;
    int BankX = 0;
    int ProgX = 0;
    int C_Cat = 0;
    bool Usage = false;
    std::vector<std::string> BankMenu;
    std::vector<std::string> CatMainMenu;
    int bankIndex = -1;      // the bank menu's selection
    int catIndex = -1;       // the category menu's selection
    std::vector<Row> BankList;
    int rowsVersion = 0;     // grows whenever BankList is rebuilt
    int selectedRow = -1;
    std::string EFT;
    std::string DestID = "-";
    const std::string& NameText() const { return name_.Shown(); }  // the name field
    std::string EditF;       // the where-used list
    int height = kHeight;
    int barMaximum = 0;
    int barValue = 0;
    bool writing = false;    // a store waits for the instrument's answer

private:
    void SetMaximum(int maximum) override { barMaximum = maximum * kProgressMultiplier; }
    void SetValue(int value) override { barValue = value * kProgressMultiplier; }

    void Prog_Edit();
    void DisplayProp(int id);
    void Write_Action();
    void writeToInstrument(int id, const std::string& name);
    void selectCategory(int index);
    void notify();

    Hooks hooks_;
    WriteDialogCommon::NameField name_;
    bool gon = false;
    bool gonX = false;
    bool listening_ = false;
    Subscription programs_;
    StoreAnswerWait wait_;
};

}  // namespace WritePRG
