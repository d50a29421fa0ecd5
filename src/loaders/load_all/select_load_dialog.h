#pragma once
// The load-mode chooser ("Select Loading Mode"): the loaders that read one arrangement from a file
// ask it whether the objects go back to the ids they had in the file (3), to ids the user chooses
// in the loader window (1), or nowhere (0). Each call shows a fresh modal dialog with the caller's
// caption on one line; Return presses "Custom". Only its buttons close it: Escape presses nothing.

#include <string>

#include "widgets/windows/buttons_only_dialog.h"

class QLabel;
class QPushButton;

class SelectLoad : public Widgets::ButtonsOnlyDialog {
    Q_OBJECT

public:
    // Shows the chooser modally with `caption` and answers the index of the button that closed it;
    // 0 when it closed in another way. `mode` 0 shows it as laid out (the only mode the callers use).
    static int SelectMode(int mode, const std::string& caption);
    // The dialog shown by the SelectMode running now, or nullptr.
    static SelectLoad* shown();

    int Value = 0;  // the index of the button pressed
    QLabel* StatO() const { return statO_; }
    // The button of that index (3, 1 or 0), or nullptr.
    QPushButton* PushB(int index) const;
    void PushB_Action(int index);

private:
    SelectLoad();

    QLabel* statO_ = nullptr;
    QPushButton* buttons_[4] = {};
};
