#pragma once
// The preferences window: three lists and two check boxes that show entries of the preference
// arrays and write the user's choices straight back into them (preference_choices.h), and OK.
// Not modal, not resizable; OK, Escape and the close button close it and keep every change. Once
// closed it is gone; the next request makes a new one.

#include <QWidget>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace app {

class PreferencesWindow : public QWidget {
    Q_OBJECT
public:
    PreferencesWindow();
    // Shows the window in front.
    void showMe();
    // Shows the values the preference arrays hold now; not a change by the user.
    void Event_Activate();

    QComboBox* ECcom(int index) const { return lists_.at(static_cast<std::size_t>(index)); }
    QCheckBox* SUBox(int index) const { return boxes_.at(static_cast<std::size_t>(index)); }
    QPushButton* PushButton1() const { return ok_; }

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* label(const char* text, int left, int top, int width, int points);
    void makeList(int index, int left, int top, int width);
    void ECcom_Open(int index);
    void SUBox_Open(int index, const char* text, int top);
    // OK: closes the window.
    void PushButton1_Action();

    std::array<QComboBox*, 3> lists_{};
    std::array<QCheckBox*, 3> boxes_{};  // SUBox(1) and SUBox(2); element 0 unused
    QPushButton* ok_ = nullptr;
};

// The window's single instance, made on first use.
PreferencesWindow& PrefWin();
// Is the window open now?
bool prefWinExists();

}  // namespace app
