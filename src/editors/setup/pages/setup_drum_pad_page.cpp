/*
 * Shows the pads by letting their stored types decide the layout of shared control descriptors,
 * then drawing whichever of these are visible. Type edits, destination type edits and full updates
 * change a layout and call rebuild, which repaints the whole buffer; other edits redraw a single
 * control. Initialize has to run first, because the none layout alone places each pad's type
 * chooser.
 */
#include "editors/setup/pages/setup_drum_pad_page.h"

#include <QFont>
#include <QPainter>

#include <algorithm>
#include <vector>

#include "editors/setup/pages/drum_pad_layouts.h"
#include "model/core/global_state.h"
#include "params/control/parameter_control.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"
#include "params/tables/value_tables/setup_values/setup_value_array.h"
#include "widgets/controls/panel_painting.h"

namespace SetupEditor {

namespace ms = Setup_MS_Module;
namespace dp = DrumPadPage;
using ProgramCommonPanels::controlOf;
using ProgramCommonPanels::setupEntry;

SetupDrumPadCon::SetupDrumPadCon(QWidget* parent) : SetupPageFrame(kDrumPadPageForm, parent) {
    model_.wheelAtLastMove = false;
    Initialize();
    followZoneEdits([this](int n) { zoneValueEdited(n); });
}

void SetupDrumPadCon::Initialize() {
    for (int p = 0; p < ms::kPads; ++p) ms::SetMode_None(p);
    std::vector<int> numbers;
    for (int n = ms::kFirstPadParameter; n <= ms::kLastPadParameter; ++n) numbers.push_back(n);
    Initilize(numbers);
}

void SetupDrumPadCon::UpdateDP() {
    for (int p = 0; p < ms::kPads; ++p) {
        // A stored type that PadTypeOf does not recognise leaves the pad with its previous layout.
        // The buffer is rebuilt once, after all eight pads.
        if (const auto type = ms::PadTypeOf(New_SetupModule::SetupValue(Zone(), ms::PadParameter(p, 0)))) {
            ms::ApplyLayout(*type, p);
        }
    }
    rebuild();
}

void SetupDrumPadCon::Update(int /*argument*/) { UpdateDP(); }

void SetupDrumPadCon::RefreshDP(int pad) {
    // For pad 2 the rectangle covers y 104 to 149, between the rules at 103 and 152. Only a
    // repaint is requested; the buffer is not rebuilt.
    const Rect r = dp::RowRect(pad);
    update(r.left, r.top, r.width, r.height);
}

void SetupDrumPadCon::Change_DrumPad_Type(int n) {
    // The test asks whether a pad was answered, not which one, so pad 0 also triggers the rebuild.
    if (ms::Change_DrumPad_Type(n)) rebuild();
}

void SetupDrumPadCon::Change_Virtual_Controller(int n) {
    if (!ms::IsPadParameter(n) || ms::SlotOf(n) != ms::kSwitchDestinationType) return;
    const int pad = ms::PadOf(n);
    if (ms::PadTypeOf(New_SetupModule::SetupValue(Zone(), ms::PadParameter(pad, 0))) != ms::PadType::Switch) return;
    // The layout must run before the loop, since it gives the ON and OFF controls the Min and Max
    // that the clamp reads. With a new range of 0 to 15, a stored 64 is put back as 15, while a
    // stored 10 causes no PutValue.
    ms::SetMode_Switch(pad);
    rebuild();
    for (const int slot : {ms::kSwitchOnControl, ms::kSwitchOffControl}) {
        const int control = ms::PadParameter(pad, slot);
        StSVirPRGCont* d = New_SetupModule::setupControl(control);
        if (d == nullptr) continue;
        const int value = New_SetupModule::SetupValue(Zone(), control);
        const int held = std::clamp(value, d->Min, d->Max);
        if (held != value) d->PutValue(0, Zone(), held);
    }
}

void SetupDrumPadCon::rebuild() {
    repaintBack();
    update();
}

void SetupDrumPadCon::zoneValueEdited(int n) {
    if (!ms::IsPadParameter(n)) return;
    const int pad = ms::PadOf(n);
    const int slot = ms::SlotOf(n);
    if (slot == 0) return Change_DrumPad_Type(n);
    const int type = New_SetupModule::SetupValue(Zone(), ms::PadParameter(pad, 0));
    if (slot == ms::kSwitchDestinationType && ms::PadTypeOf(type) == ms::PadType::Switch) {
        ms::SetMode_Switch(pad);
        rebuild();
        return;
    }
    const StSVirPRGCont* d = controlOf(setupEntry(n));
    // Slots the pad's type does not use are hidden, and redrawing one would paint a control into a
    // row that should not show it.
    if (d != nullptr && d->Visible) Par_SetValueS(n);
}

void SetupDrumPadCon::PaintBack(QPainter& bgh) {
    Global_Module::PaintBackground_EDIT(bgh, 0, 0, width(), height());
    // The painter arrives active on BUFF and must be so again on return. It is ended while
    // drawControl runs, because a paint device accepts one active painter at a time; begin resets
    // its settings, so pen and font are set afterwards.
    bgh.end();
    for (const int n : CntP()) {
        const StSVirPRGCont* d = controlOf(setupEntry(n));
        if (d && d->Visible) drawControl(setupEntry(n));
    }
    bgh.begin(&BUFF);
    bgh.setPen(QColor(QRgb(dp::kRuleColour)));
    for (int i = 0; i < dp::kRules; ++i) {
        // The step of 49 equals kPadRowStep, which places the controls; changing one alone would
        // shift rules and labels off their rows. The nine rules run from y 5 to 397 and enclose
        // eight rows.
        const int y = dp::kRuleTop + 49 * i;
        bgh.drawLine(0, y, dp::kRuleRight, y);
    }
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(dp::kLabelSize);
    font.setBold(true);
    bgh.setFont(font);
    bgh.setPen(QColor(QRgb(Global_Module::GetGrpCaptionColor())));
    for (int j = 0; j < ms::kPads; ++j) {
        bgh.drawText(dp::kLabelLeft, 49 * j + dp::kLabelBaseline, QStringLiteral("Pad %1").arg(j + 1));
    }
}

}  // namespace SetupEditor
