/*
 * Builds the two button rows from constant tables and routes their clicks. The build template
 * makes one button for each table row, stores the row's action code in it and points its click
 * handler at the bar's ButFun_Click. That method works out the screen point and passes it with the
 * code and the stored host to the click function of its bar. A table row's position sets the
 * creation order, while its index sets the slot that ButFun looks up, so the two can differ.
 */
#include "app/banks/function_bars.h"


#include "app/banks/panel_frame_painting.h"
#include "widgets/buttons/drawn_button.h"

namespace app {

namespace {

constexpr int kBarStyle = 1;
constexpr int kBarFontSize = 10;
constexpr int kBarButtonWidth = 65;

// index is the slot in buttons_, left the x position inside the bar in pixels. Indexes must be
// distinct and below the table's size: a repeated one would leave another slot null, a larger one
// would write past the array.
struct Member {
    int index;
    int left;
    const char* caption;
    int functionType;
    const char* tooltip;  // empty: none
    bool focus;
};

// Members in creation order, which is the tab order.
using namespace FunctionBars;
// The left edges are multiples of kBarButtonWidth, so the buttons touch: the last one ends at 325
// + 65 = 390, inside the 406 pixels the bank view gives the bar. "Write" is made first but is
// still found as ButFun(4).
constexpr std::array<Member, 6> kProgramBar{{{4, 260, "Write", kFunctionWrite, "Save/Write Current Program", false},
                                             {0, 65, "Channel", kFunctionChannel, "Select Program Channel", true},
                                             {1, 0, "EDIT", kFunctionEdit, "Edit Current Program", true},
                                             {2, 130, "File", kFunctionFile, "", true},
                                             {3, 195, "MIDI", kFunctionMidi, "", true},
                                             {5, 325, "INFO", kFunctionInfo, "Show Program Info Page", true}}};
// No button here takes the focus, so the order matters only for creation. The row ends at 195 + 65
// = 260 of the bar's 282 pixels.
constexpr std::array<Member, 4> kSetupBar{{{2, 195, "MIDI", kFunctionMidi, "", false},
                                           {1, 65, "File", kFunctionFile, "", false},
                                           {0, 0, "EDIT", kFunctionEdit, "Edit Current Setup", false},
                                           {3, 130, "Write", kFunctionWrite, "", false}}};

// N is shared by the table and the button array, so a row added to one without enlarging the other
// does not compile.
template <std::size_t N, typename Bar>
void build(Bar* bar, const std::array<Member, N>& members, std::array<Button_Class*, N>& buttons) {
    bar->setFocusPolicy(Qt::NoFocus);
    bar->setAttribute(Qt::WA_TranslucentBackground);
    for (const Member& m : members) {
        Button_Class* b = PanelFrame::makeButton(bar, m.left, 0, kBarButtonWidth, QString::fromLatin1(m.caption), kBarStyle,
                                                 kBarFontSize, m.focus);
        b->Bold = m.functionType == kFunctionEdit;
        b->FunctionType = m.functionType;
        // The first character is read without a null test, so a row without a tooltip needs "" and
        // not nullptr.
        if (m.tooltip[0] != '\0') b->setToolTip(QString::fromLatin1(m.tooltip));
        // The handler keeps a plain pointer to the bar, which is also the widget the button was
        // made on.
        b->handlers.Click = [bar](Button_Class& pressed) { bar->ButFun_Click(pressed); };
        buttons[static_cast<std::size_t>(m.index)] = b;
    }
}

// An index outside the array gives nullptr, which callers of ButFun must expect. The sign is
// tested before the cast, since -1 as std::size_t would be a huge index.
template <std::size_t N>
Button_Class* member(const std::array<Button_Class*, N>& buttons, int index) {
    return index >= 0 && index < static_cast<int>(N) ? buttons[static_cast<std::size_t>(index)] : nullptr;
}

// The screen point just below the button's lower left corner.
QPoint belowLowerLeft(const Button_Class& button) { return button.mapToGlobal(QPoint(0, button.height())); }

}  // namespace

FunctionPrgBarControl::FunctionPrgBarControl(QWidget* parent, FunctionBars::ProgramBarHost host)
    : QWidget(parent), host_(std::move(host)) {
    setObjectName(QStringLiteral("FunctionBar"));
    resize(kWidth, kHeight);
    build(this, kProgramBar, buttons_);
}

Button_Class* FunctionPrgBarControl::ButFun(int index) const { return member(buttons_, index); }

void FunctionPrgBarControl::ButFun_Click(Button_Class& button) {
    // For a button 18 pixels high whose upper left corner is at (300, 50) on the screen, the point
    // is (300, 68).
    const QPoint at = belowLowerLeft(button);
    FunctionBars::ProgramBarClick(host_, button.FunctionType, at.x(), at.y());
}

FunctionStpBarControl::FunctionStpBarControl(QWidget* parent, FunctionBars::SetupBarHost host)
    : QWidget(parent), host_(std::move(host)) {
    setObjectName(QStringLiteral("FunctionBar"));
    resize(kWidth, kHeight);
    build(this, kSetupBar, buttons_);
}

Button_Class* FunctionStpBarControl::ButFun(int index) const { return member(buttons_, index); }

void FunctionStpBarControl::ButFun_Click(Button_Class& button) {
    const QPoint at = belowLowerLeft(button);
    FunctionBars::SetupBarClick(host_, button.FunctionType, at.x(), at.y());
}

}  // namespace app
