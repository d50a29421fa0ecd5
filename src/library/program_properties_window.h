#pragma once
// ProgProp, the program properties window: the program's name and categories on an LCD, its
// effects, layers and algorithms (EditP), the setup zones that play it under "Used in Setups:"
// (EditF), the bar the search advances, Reset and Close. Places and looks come from
// program_properties_model.h; the content from the core's ProgramPropertyContent.
//
// The window exists once. The core reaches it through ProgramPropertyView::ProgProp, which
// attach() attaches for the run: a fill makes the window when it does not exist and shows it
// modally; a fill while it is shown (Reset, a program selected on a channel, the current program's
// common block arriving) changes its texts in place, without a second modal loop. While shown it
// listens for the program the browser's display shows (ProgramBrowserShown, announced by both the
// selection and the common block) and fills itself again for it.

#include <QDialog>

#include "editing/program/display/program_property_view.h"
#include "model/core/change_hub.h"

class Button_Class;
class LCDClass;
class QLabel;
class QTextEdit;

namespace Widgets {
class PBarClass;
}

namespace ProgramProperties {

class ProgPropWindow final : public QDialog {
    Q_OBJECT

public:
    ProgPropWindow();
    ~ProgPropWindow() override;

    // The window, made hidden on first use.
    static ProgPropWindow& instance();
    static ProgPropWindow* existing();

    // Shows the content; opens the window modally unless it is shown already.
    void ShowModal(const ProgramPropertyView::ProgramPropertyContent& content);
    // Shows the content in the controls.
    void Fill(const ProgramPropertyView::ProgramPropertyContent& content);

    int LAstChecked() const { return lastChecked_; }

    LCDClass& LCD() { return *lcd_; }
    QTextEdit& EditP() { return *editP_; }
    QLabel& StatCap1() { return *caption_; }
    QTextEdit& EditF() { return *editF_; }
    Button_Class& ResetB() { return *reset_; }
    Button_Class& ExitO() { return *exit_; }
    Widgets::PBarClass& pbAR() { return *bar_; }

    void ResetB_Click();
    void ExitO_Click();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    LCDClass* lcd_ = nullptr;
    QTextEdit* editP_ = nullptr;
    QLabel* caption_ = nullptr;
    QTextEdit* editF_ = nullptr;
    Button_Class* reset_ = nullptr;
    Button_Class* exit_ = nullptr;
    Widgets::PBarClass* bar_ = nullptr;
    int lastChecked_ = 0;
    Subscription following_;
};

// The window's door (ProgramPropertyView::ProgProp), which the composition root attaches for the
// run; the window is made on first use.
ProgramPropertyView::ProgProp& door();
// Destroys the window where it exists (tests start afresh).
void release();

}  // namespace ProgramProperties
