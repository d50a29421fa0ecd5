/*
 * Paints the sliders page's frames, row labels and captions into a buffer and redraws a control
 * when its value changes in the zone shown. Positions come from the shared setup control table, so
 * placeControls runs before the page is built and again at each Update.
 */
#include "editors/setup/setup_sliders_page.h"

#include <QFont>
#include <QPainter>

#include "editors/setup/setup_sliders_page_model.h"
#include "model/global_state.h"
#include "params/control/parameter_control.h"
#include "params/tables/setup_control_table.h"
#include "widgets/panel_painting.h"

namespace SetupEditor {

namespace sp = SetupSlidersPage;

namespace {

// The size is in pixels, so the text keeps its proportion to the pixel-placed frames whatever the
// screen's DPI.
void useFont(QPainter& g, int size, bool bold) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(size);
    font.setBold(bold);
    g.setFont(font);
}

// The page's controls are placed only once the setup controls exist (they are built at start-up).
bool controlsBuilt() {
    for (const int n : sp::SlidersList()) {
        if (New_SetupModule::describedSetupControl(n) == nullptr) return false;
    }
    return true;
}

void placeControls() {
    if (controlsBuilt()) New_SetupModule::Show_Setup_Page(New_SetupModule::SetupPage::Sliders);
}

}  // namespace

SetupSlidersCon::SetupSlidersCon(QWidget* parent) : SetupPageFrame(SetupPages::kSlidersForm, parent) {
    placeControls();
    Initilize(sp::SlidersList());
    zoneEdits_ = changeHub().subscribe({Subject::SetupInEditZoneValue}, [this](const Change& c) {
        // Changes to other zones are skipped: with zone 2 shown, an edit in zone 5 redraws nothing
        // here.
        if (c.layer == Zone()) Par_SetValueS(c.parameter);
    });
}

SetupSlidersCon::~SetupSlidersCon() = default;

void SetupSlidersCon::UpdateSLD() {
    for (const int n : CntP()) Par_SetValueS(n);
}

void SetupSlidersCon::Update(int /*argument*/) {
    placeControls();
    if (!ensureBuilt()) {  // a first build has just painted everything
        QPainter bgh(&BUFF);
        PaintBack(bgh);
    }
    update();
}

void SetupSlidersCon::PaintBack(QPainter& bgh) {
    PaintSlots(bgh);
    bgh.setRenderHint(QPainter::Antialiasing);
    bgh.setBrush(Qt::NoBrush);
    useFont(bgh, sp::kLabelSize, true);
    for (int r = 0; r < sp::kRows; ++r) {
        bgh.setPen(QColor(QRgb(sp::kFrameColour)));
        // The half pixel centres the one-pixel line on a pixel: at 10.5 it fills pixel 10, at 10
        // it would blur across 9 and 10. Halving the arc turns a diameter into a radius.
        bgh.drawRoundedRect(QRectF(sp::kFrameLeft + 0.5, sp::kFrameTop + sp::kRowStep * r + 0.5, sp::kFrameWidth,
                                   sp::kFrameHeight),
                            sp::kFrameArc / 2.0, sp::kFrameArc / 2.0);
        bgh.setPen(QColor(QRgb(Global_Module::GetGrpCaptionColor())));
        bgh.drawText(sp::kLabelLeft, sp::kLabelBaseline + sp::kRowStep * r, QString::fromLatin1(sp::RowLabel(r)));
    }
    if (!controlsBuilt()) return;  // the captions stand by the controls
    bgh.setPen(QColor(QRgb(sp::kCaptionColour)));
    useFont(bgh, sp::kCaptionSize, false);
    const int sliderA = sp::RowBase(0);
    for (int r = 0; r < sp::kRows; ++r) {
        const int y = New_SetupModule::controlAt(sp::RowBase(r)).Top - sp::kCaptionRise;
        for (const sp::Column& c : sp::kColumnsOfRow) {
            // The column's left edge is taken from the first row for all rows, so captions line
            // up; the height comes from each row's own first control.
            const int x = New_SetupModule::controlAt(sliderA + c.row).Left + c.captionIndent;
            bgh.drawText(x, y, QString::fromLatin1(c.caption));
        }
    }
}

}  // namespace SetupEditor
