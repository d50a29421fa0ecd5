#pragma once
// The one-row function bars of the main window's bank views, each embedded under the name
// FunctionBar. FunctionPrgBarControl (program bank view): "EDIT", "Channel", "File", "MIDI",
// "Write", "INFO". FunctionStpBarControl (setup bank view): "EDIT", "File", "Write", "MIDI". Each
// button carries its action code in FunctionType, and a click acts by that code alone
// (function_bar_actions.h), at the screen point just below the button's lower left corner. The
// bars keep no state and nothing disables them.

#include <QWidget>

#include <array>

#include "app/banks/function_bar_actions.h"

class Button_Class;

namespace app {

class FunctionPrgBarControl : public QWidget {
    Q_OBJECT

public:
    static constexpr int kWidth = 508;  // the layout size; the view embeds it at 406 by 18
    static constexpr int kHeight = 18;

    FunctionPrgBarControl(QWidget* parent, FunctionBars::ProgramBarHost host);

    Button_Class* ButFun(int index) const;  // 0..5
    void ButFun_Click(Button_Class& button);

private:
    FunctionBars::ProgramBarHost host_;
    std::array<Button_Class*, 6> buttons_{};
};

class FunctionStpBarControl : public QWidget {
    Q_OBJECT

public:
    static constexpr int kWidth = 282;
    static constexpr int kHeight = 18;

    FunctionStpBarControl(QWidget* parent, FunctionBars::SetupBarHost host);

    Button_Class* ButFun(int index) const;  // 0..3
    void ButFun_Click(Button_Class& button);

private:
    FunctionBars::SetupBarHost host_;
    std::array<Button_Class*, 4> buttons_{};
};

}  // namespace app
