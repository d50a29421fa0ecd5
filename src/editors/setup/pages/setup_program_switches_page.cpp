/*
 * Shows four program switches at a time, each in a titled band, with two buttons to change the
 * group. Butt_Click first lets Initilize settle the group and its control list, then rebuild
 * repaints the buffer and schedules the widget's repaint. Update keeps the group and only lays out
 * and redraws. PaintBack takes its titles from swGrp_, the same number the list was made from.
 */
#include "editors/setup/pages/setup_program_switches_page.h"

#include <QPainter>

#include "editors/setup/pages/setup_switches_page_bands.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"
#include "widgets/buttons/drawn_button.h"

namespace SetupEditor {

namespace sw = SetupSwitchPages;

SetupProgSwitchesCon::SetupProgSwitchesCon(QWidget* parent) : SetupPageFrame(SetupPages::kProgramSwitchesForm, parent) {
    // The controls are laid out for this page before the first list is made from group 0.
    New_SetupModule::Show_Setup_Page(New_SetupModule::SetupPage::ProgramSwitches);
    for (int i = 0; i < sw::kProgramGroups; ++i) {
        const sw::GroupButton& spec = sw::kGroupButtons[static_cast<std::size_t>(i)];
        auto* b = new Button_Class(this);
        b->setObjectName("Butt");
        b->setGeometry(spec.left, sw::kButtonTop, sw::kButtonWidth, sw::kButtonHeight);
        b->Caption = QString::fromLatin1(spec.caption);
        b->Style = sw::kButtonStyle;
        b->FontSize = sw::kButtonFontSize;
        // The lambda holds its own copy of i, so button 1 still reports group 1 after the loop.
        b->handlers.Click = [this, i](Button_Class&) { Butt_Click(i); };
        butt_[static_cast<std::size_t>(i)] = b;
    }
    Initilize(0);
    followZoneEdits();
}

SetupProgSwitchesCon::~SetupProgSwitchesCon() = default;

Button_Class* SetupProgSwitchesCon::Butt(int index) const {
    return index >= 0 && index < sw::kProgramGroups ? butt_[static_cast<std::size_t>(index)] : nullptr;
}

void SetupProgSwitchesCon::Initilize(int group) {
    // Any number but 1 is stored as group 0, so SwGrp() may differ from the argument.
    swGrp_ = sw::heldGroup(group);
    const sw::SlotList list = sw::ProgramSwitchesList(swGrp_);
    SetupPageFrame::Initilize(list);
}

void SetupProgSwitchesCon::UpdatePSC() {
    for (const int n : CntP()) Par_SetValueS(n);
}

void SetupProgSwitchesCon::Butt_Click(int index) {
    Initilize(index);
    rebuild();
}

void SetupProgSwitchesCon::Update(int /*argument*/) {
    New_SetupModule::Show_Setup_Page(New_SetupModule::SetupPage::ProgramSwitches);
    rebuild();
}

void SetupProgSwitchesCon::rebuild() {
    repaintBack();
    reDraw(false);
}

void SetupProgSwitchesCon::reDraw(bool /*erase*/) { update(); }

void SetupProgSwitchesCon::PaintBack(QPainter& bgh) {
    PaintSlots(bgh);
    for (int j = 0; j < sw::kBands; ++j) {
        // Band j pairs a frame top with a title: in group 1, band 2 is drawn at 178 as "Program
        // Sw.  7".
        sw::PaintBand(bgh, sw::kProgramFrameTops[static_cast<std::size_t>(j)],
                      QString::fromStdString(sw::ProgramSwitchTitle(swGrp_, j)));
    }
}

}  // namespace SetupEditor
