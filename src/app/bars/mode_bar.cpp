/*
 * Builds the row of drawn buttons from one table and sends their clicks to the shared bar actions.
 * The constructor sorts the buttons into a map by mode index and a separate pointer for the mixer,
 * and the look-up and enabling rely on both being filled there.
 */
#include "app/bars/mode_bar.h"

#include <QPainter>

#include "app/bars/main_bar_actions.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/buttons/window_sizes.h"

namespace app {

namespace {

constexpr int kButtonTop = 4;
constexpr int kModeButtonWidth = 90;
constexpr int kButtonStyle = 6;
// Kept out of the map, so ButM(-1) answers nullptr.
constexpr int kMixerIndex = -1;  // not a mode button

struct ButtonRow {
    int left;
    int index;
    const char* caption;
    const char* tooltip;
};

using namespace MainBarActions;
// The left edges are written out because the step is not even: 90 throughout, but 88 from 366 to
// 454.
constexpr ButtonRow kButtons[] = {
    {6, kModeProgram, "PROGRAM", "Program Mode"},  {96, kModeSetup, "SETUP", "Setup Mode"},
    {186, kModeMidi, "MIDI", "MIDI Settings"},     {276, kModeMaster, "MASTER", "Master Settings"},
    {366, kModeEffects, "EFFECT", ""},             {454, kModeEqComp, "EQ + COMP", ""},
    {544, kMixerIndex, "MIXER", ""},
};

}  // namespace

MainBarCon::MainBarCon(QWidget* parent) : QWidget(parent) {
    setObjectName("MainBar");
    resize(kDesignWidth, kHeight);
    for (const ButtonRow& row : kButtons) {
        auto* button = new Button_Class(this);
        button->setGeometry(row.left, kButtonTop, kModeButtonWidth, WindowSizes::kButtonHeight);
        button->Caption = row.caption;
        button->setToolTip(row.tooltip);
        button->Style = kButtonStyle;
        button->FontSize = 10;
        button->RC = 55;
        button->GC = 86;
        button->BC = 120;
        button->TextColor = Qt::white;
        if (row.index == kMixerIndex) {
            button->setObjectName("ButMix");
            button->handlers.Click = [](Button_Class&) { MainBarActions::ButMix_Click(); };
            mixer_ = button;
        } else {
            button->setObjectName(QString("ButM%1").arg(row.index));
            // The index is copied into the handler, as the row reference ends with the loop.
            button->handlers.Click = [this, index = row.index](Button_Class&) { ButM_Click(index); };
            modeButtons_[row.index] = button;
        }
    }
}

Button_Class* MainBarCon::ButM(int index) const {
    const auto found = modeButtons_.find(index);
    return found == modeButtons_.end() ? nullptr : found->second;
}

void MainBarCon::ButM_Click(int index) { SelectMode(index); }

void MainBarCon::SelectMode(int n) { MainBarActions::SelectMode(n); }

// In Qt a disabled parent disables its children too, but each button also gets a flag of its own
// here. A button that was switched off singly is therefore enabled again by SetEnable(true).
void MainBarCon::SetEnable(bool on) {
    setEnabled(on);
    mixer_->setEnabled(on);
    for (const auto& [index, button] : modeButtons_) button->setEnabled(on);
}

void MainBarCon::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(37, 37, 44));
}

}  // namespace app
