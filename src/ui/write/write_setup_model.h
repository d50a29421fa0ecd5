#include "editing/core/instrument/transfer_status.h"
#include "ui/write/write_dialog_common.h"
#pragma once
// What the Write Setup dialog ("Write Setup") shows and does, without Qt: one list of the setup
// (Multi) ids 1 to 2560 with the names the object store holds, the typed destination id, the name,
// and what Write does for each target.
//
// Write for the instrument (target 11) asks before overwriting a factory id, sends the store
// command and waits for the instrument's answer: on its acknowledgement the write is done (the
// edits count as saved, Write is free again), the setup is selected on the instrument, read back
// (a read-back that fails says that the Multi is stored all the same), selected in the main
// window's setup grid, and the dialog closes; a refusal or no answer is shown and the dialog stays
// open. For a loader target (987, 988) Write
// only records the id and name in that loader's arrangement.
//
// An initial destination beyond the list (above 2560) selects no row; Write stores under the id the
// destination label shows all the same.

#include <functional>
#include <string>
#include <vector>

#include "editing/core/store_answer_wait.h"

namespace WriteSTP {

inline const std::string kTitle = "Write Setup";
using WriteDialogCommon::kWidth;
using WriteDialogCommon::kHeight;

class Model {
public:
    struct Hooks {
        std::function<void()> changed;           // the state changed outside a handler (an answer)
        std::function<void()> close;             // the dialog is to close
        std::function<void(int)> selectInGrid;   // the main window's setup grid selects the id
    };

    explicit Model(Hooks hooks);
    ~Model();
    Model(const Model&) = delete;
    Model& operator=(const Model&) = delete;

    // Fills the dialog for target `type`, the loader's destination `id` and the setup's name (the
    // instrument target starts at the current setup, 0 made 1); the caller then shows it modally.
    void ShowMe(int id, int type, const std::string& name, int category);

    void BankList_Change(int row);
    void EFT_TextChange(const std::string& text);
    void NameText_Change(const std::string& text) { name_.Edit(text); }
    void WriteB_Action();
    void Event_Close();

    // What the window shows.
    int TypeX = 0;
    int C_SetNo = 0;
    std::vector<std::string> names;  // column 1 of row r: the stored setup r + 1's name
    int selectedRow = -1;
    std::string EFT;
    std::string DestID = "-";
    const std::string& NameText() const { return name_.Shown(); }  // the name field
    bool writing = false;

private:
    void writeToInstrument(int id, const std::string& name);
    void notify();

    Hooks hooks_;
    WriteDialogCommon::NameField name_;
    bool gonX = false;
    StoreAnswerWait wait_;
};

}  // namespace WriteSTP
