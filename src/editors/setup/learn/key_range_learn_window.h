#pragma once
// NoteCatch, the key-range learn dialog: a borderless box with the hint "Use keyboard keys to set
// the zone range", a one-row keyboard range widget, "Cancel" and "OK". While it is active it takes
// the keys played on the instrument; OK writes the range to the target its tag names. The logic is
// LearnDialogs::KeyRangeLearn (key_range_learn_model.h). Closed, it is destroyed.

#include "editors/setup/learn/key_range_learn_model.h"
#include "editors/setup/learn/learn_dialog_window.h"

class QLabel;

namespace Widgets {
class KeyZoneClass;
}

extern template class LearnDialogs::LearnDialogWindow<LearnDialogs::KeyRangeLearn, LearnDialogs::DialogWindow>;

class NoteCatchWindow final
    : public LearnDialogs::LearnDialogWindow<LearnDialogs::KeyRangeLearn, LearnDialogs::DialogWindow> {
public:
    static constexpr int kWidth = 692;
    static constexpr int kHeight = 91;

    NoteCatchWindow();
    ~NoteCatchWindow() override;


    QLabel* StatUse() const { return statUse_; }
    Widgets::KeyZoneClass* KeyZone() const { return keyZone_; }

    // DialogWindow
    void ShowRange(int low, int high) override;
    void ShowUse(bool shown) override;

private:
    void widgetMoved();

    QLabel* statUse_ = nullptr;
    Widgets::KeyZoneClass* keyZone_ = nullptr;
};

// The one dialog, made (and shown) on first use; a closed dialog is made anew.
NoteCatchWindow& NoteCatch();
bool NoteCatchExists();
void releaseNoteCatch();
