#pragma once
// NoteCatch, the key-range learn dialog: a borderless box with the hint "Use keyboard keys to set
// the zone range", a one-row keyboard range widget, "Cancel" and "OK". While it is active it takes
// the keys played on the instrument; OK writes the range to the target its tag names. The logic is
// LearnDialogs::KeyRangeLearn (key_range_learn_model.h). Closed, it is destroyed.

#include <QWidget>

#include <string>

#include "editors/setup/key_range_learn_model.h"

class Button_Class;
class QLabel;

namespace Widgets {
class KeyZoneClass;
}

class NoteCatchWindow final : public QWidget, public LearnDialogs::DialogWindow {
public:
    static constexpr int kWidth = 692;
    static constexpr int kHeight = 91;

    NoteCatchWindow();
    ~NoteCatchWindow() override;

    LearnDialogs::KeyRangeLearn& model() { return model_; }
    void ShowMe(const std::string& tag, int channel, int index, int low, int high);

    QLabel* StatUse() const { return statUse_; }
    Widgets::KeyZoneClass* KeyZone() const { return keyZone_; }
    Button_Class* Cancel() const { return cancel_; }
    Button_Class* OK() const { return ok_; }

    // DialogWindow
    void ShowRange(int low, int high) override;
    void ShowUse(bool shown) override;
    void CloseWindow() override { close(); }

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void widgetMoved();

    LearnDialogs::KeyRangeLearn model_{*this};
    QLabel* statUse_ = nullptr;
    Widgets::KeyZoneClass* keyZone_ = nullptr;
    Button_Class* cancel_ = nullptr;
    Button_Class* ok_ = nullptr;
};

// The one dialog, made (and shown) on first use; a closed dialog is made anew.
NoteCatchWindow& NoteCatch();
bool NoteCatchExists();
void releaseNoteCatch();
