/*
 * Paints the nine slider rows: first the controls, then a frame and label for each row, then the
 * column captions. The constructor and Update both place the controls for this page before
 * anything is drawn, because their places are shared with the knob page. Captions take their
 * positions from the placed controls, while frames and labels use fixed steps.
 */
#include "editors/setup/pages/setup_sliders_page.h"

#include <QPainter>

#include "editors/setup/pages/setup_sliders_page_model.h"
#include "model/core/global_state.h"
#include "params/control/parameter_control.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"
#include "widgets/controls/panel_painting.h"

namespace SetupEditor {

namespace sp = SetupSlidersPage;

SetupSlidersCon::SetupSlidersCon(QWidget* parent) : SetupPageFrame(SetupPages::kSlidersForm, parent) {
    placeWhenBuilt(New_SetupModule::SetupPage::Sliders, sp::SlidersList());
    // The list never changes on this page, so it is handed to the frame once, here, and Update
    // only places and repaints.
    Initilize(sp::SlidersList());
    followZoneEdits();
}

SetupSlidersCon::~SetupSlidersCon() = default;

void SetupSlidersCon::UpdateSLD() {
    for (const int n : CntP()) Par_SetValueS(n);
}

void SetupSlidersCon::Update(int /*argument*/) {
    placeWhenBuilt(New_SetupModule::SetupPage::Sliders, sp::SlidersList());
    repaintBack();
    update();
}

void SetupSlidersCon::PaintBack(QPainter& bgh) {
    PaintSlots(bgh);
    bgh.setRenderHint(QPainter::Antialiasing);
    bgh.setBrush(Qt::NoBrush);
    useFont(bgh, sp::kLabelSize, true);
    for (int r = 0; r < sp::kRows; ++r) {
        // The pen is set again in each row because the label below leaves it in the caption
        // colour.
        bgh.setPen(QColor(QRgb(sp::kFrameColour)));
        bgh.drawRoundedRect(QRectF(sp::kFrameLeft + 0.5, sp::kFrameTop + sp::kRowStep * r + 0.5, sp::kFrameWidth,
                                   sp::kFrameHeight),
                            sp::kFrameArc / 2.0, sp::kFrameArc / 2.0);
        bgh.setPen(QColor(QRgb(Global_Module::GetGrpCaptionColor())));
        bgh.drawText(sp::kLabelLeft, sp::kLabelBaseline + sp::kRowStep * r, QString::fromLatin1(sp::RowLabel(r)));
    }
    // Only captions read control positions, so frames and labels are already drawn when the
    // controls are not built yet.
    if (!controlsBuilt(sp::SlidersList())) return;  // the captions stand by the controls
    bgh.setPen(QColor(QRgb(sp::kCaptionColour)));
    useFont(bgh, sp::kCaptionSize, false);
    const int sliderA = sp::RowBase(0);
    for (int r = 0; r < sp::kRows; ++r) {
        // The height comes from the row's own destination control, so captions follow the controls
        // if a row is placed elsewhere.
        const int y = New_SetupModule::controlAt(sp::RowBase(r)).Top - sp::kCaptionRise;
        for (const sp::Column& c : sp::kColumnsOfRow) {
            // x is taken from slider A in every row, which keeps the captions of a column in one
            // vertical line. "Scale" starts 11 right of slider A's control for controller row 2.
            const int x = New_SetupModule::controlAt(sliderA + c.row).Left + c.captionIndent;
            bgh.drawText(x, y, QString::fromLatin1(c.caption));
        }
    }
}

}  // namespace SetupEditor
