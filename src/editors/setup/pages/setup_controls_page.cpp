/*
 * Paints the controls page in two layers: the slots and group frames first, then texts whose
 * positions come from the control descriptors. The constructor and Update both place the controls
 * from the same ControlsList, and PaintBack draws labels and headings only once those controls are
 * built. Moving a control therefore moves its texts too, at the next full repaint.
 */
#include "editors/setup/pages/setup_controls_page.h"

#include <QPainter>

#include "editors/setup/pages/setup_controls_page_model.h"
#include "model/core/global_state.h"
#include "params/control/parameter_control.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"
#include "widgets/controls/panel_painting.h"

namespace SetupEditor {

namespace cp = SetupControlsPage;

SetupControlsCon::SetupControlsCon(QWidget* parent) : SetupPageFrame(SetupPages::kControlsForm, parent) {
    placeWhenBuilt(New_SetupModule::SetupPage::Controls, cp::ControlsList());
    Initilize(cp::ControlsList());
    followZoneEdits();
}

SetupControlsCon::~SetupControlsCon() = default;

void SetupControlsCon::UpdateCOC() {
    for (const int n : CntP()) Par_SetValueS(n);
}

void SetupControlsCon::Update(int /*argument*/) {
    // Placing comes before repaintBack because the background reads Top and Left from the
    // descriptors; the other order would draw labels and headings at the earlier positions.
    placeWhenBuilt(New_SetupModule::SetupPage::Controls, cp::ControlsList());
    repaintBack();
    update();
}

void SetupControlsCon::PaintBack(QPainter& bgh) {
    PaintSlots(bgh);
    bgh.setRenderHint(QPainter::Antialiasing);
    bgh.setBrush(Qt::NoBrush);
    bgh.setPen(QColor(QRgb(cp::kFrameColour)));
    for (const cp::Frame& f : cp::kFrames) {
        bgh.drawRoundedRect(QRectF(f.left + 0.5, f.top + 0.5, f.width, f.height), cp::kFrameArc / 2.0,
                            cp::kFrameArc / 2.0);
    }
    bgh.setPen(QColor(QRgb(Global_Module::GetGrpCaptionColor())));
    useFont(bgh, cp::kTitleSize, true);
    for (const cp::Text& t : cp::kTitles) bgh.drawText(t.x, t.baseline, QString::fromLatin1(t.text));

    bgh.setPen(QColor(QRgb(cp::kTextColour)));
    useFont(bgh, cp::kTextSize, false);
    // Frames and titles have fixed coordinates and are already drawn here; what follows needs
    // descriptors that exist.
    if (!controlsBuilt(cp::ControlsList())) return;  // the labels and headings stand by the controls
    for (const cp::RowLabel& l : cp::kRowLabels) {
        const int top = New_SetupModule::controlAt(l.destination).Top;
        bgh.drawText(cp::kRowLabelLeft, top + cp::kRowLabelDrop, QString::fromLatin1(l.text));
    }
    for (const int row : cp::kHeadedRows) {
        const int y = New_SetupModule::controlAt(row).Top - cp::kHeadingRise;
        for (const int column : cp::kColumnRows) {
            // Caption and horizontal position come from the pitch wheel's controls (400, 402 to
            // 406) for all three headed rows; only the height follows the row. A row whose Top is
            // 40 gets its headings on baseline 36.
            const StSVirPRGCont& d = New_SetupModule::controlAt(cp::kHeadingControllerBase + column);
            bgh.drawText(d.Left + cp::kHeadingIndent, y, QString::fromStdString(d.caption));
        }
    }
}

}  // namespace SetupEditor
