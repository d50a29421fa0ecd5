/*
 * Shows four fixed switches in titled bands. The list is set once at construction; Update then
 * lays the controls out again and rebuilds, which repaints the buffer before the widget is asked
 * to repaint.
 */
#include "editors/setup/pages/setup_switches_page.h"

#include <QPainter>

#include "editors/setup/pages/setup_switches_page_bands.h"
#include "editors/setup/pages/setup_switches_page_model.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"

namespace SetupEditor {

namespace sw = SetupSwitchPages;

SetupSwitchesSWCon::SetupSwitchesSWCon(QWidget* parent) : SetupPageFrame(SetupPages::kSwitchesForm, parent) {
    // Layout comes before listing, and zone edits are followed only once there is a list to redraw
    // from.
    New_SetupModule::Show_Setup_Page(New_SetupModule::SetupPage::Switches);
    Initilize();
    followZoneEdits();
}

SetupSwitchesSWCon::~SetupSwitchesSWCon() = default;

void SetupSwitchesSWCon::Initilize() {
    const sw::SlotList list = sw::SwitchesList();
    SetupPageFrame::Initilize(list);
}

void SetupSwitchesSWCon::UpdateSWSW() {
    for (const int n : CntP()) Par_SetValueS(n);
}

void SetupSwitchesSWCon::Update(int /*argument*/) {
    New_SetupModule::Show_Setup_Page(New_SetupModule::SetupPage::Switches);
    rebuild();
}

void SetupSwitchesSWCon::rebuild() {
    repaintBack();
    update();
}

void SetupSwitchesSWCon::PaintBack(QPainter& bgh) {
    PaintSlots(bgh);
    // Bands come in slot order, not top to bottom: "Switch SW" is third in the table but has the
    // highest frame, at 10.
    for (const sw::Band& band : sw::kSwitchBands) sw::PaintBand(bgh, band.frameTop, QString::fromLatin1(band.title));
}

}  // namespace SetupEditor
