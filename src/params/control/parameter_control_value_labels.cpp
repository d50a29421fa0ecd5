// The value-label family: ValueLab stores a control's value text and draws it, with the box behind
// it, into the control's picture in the style of the control's domain. The family clears nothing,
// never clips the text and draws nothing for LEDs, picture buttons and the modulation form.
//
// Positions: a value box centres its text by the measured width, left of its menu arrow where the
// centred text would run under it, and in a smaller size where it is wider than the room (never
// cut); sliders, knobs and drawbars centre it by an estimate of 6 pixels a byte of text (a
// character of two UTF-8 bytes counts twice).

#include <algorithm>
#include <cmath>

#include "params/control/parameter_control.h"
#include "params/control/parameter_control_domain_row.h"
#include "params/control/parameter_domains.h"

using namespace ParameterDomains;

namespace {

constexpr int kValueBoxFontSize = 11;
constexpr int kBoxInset = 2;       // between a value box's edge and its text
constexpr int kArrowRoom = 14;     // the menu arrow at a value box's right end
constexpr ControlPictures::Rgb kHeadlineColor = 0xFFFF00;  // a layer or effect-panel value box at the top

double byteEstimate(const std::string& text) { return 6.0 * static_cast<double>(text.size()); }

}  // namespace

void StSVirPRGCont::ValueLab(const std::string& text) {
    ValueLabel = text;
    // Info-page entries and other domains only keep the text.
    if (const auto draw = rowOf(DomainType).drawLabel) (this->*draw)();
}

void StSVirPRGCont::ValueLabCOM() { drawCommonLabel(true); }
void StSVirPRGCont::ValueLabQH7() { drawCommonLabel(true); }
void StSVirPRGCont::ValueLabMST() { drawCommonLabel(false); }
void StSVirPRGCont::ValueLabSTP() { drawCommonLabel(false); }

void StSVirPRGCont::ValueLabPRG() {
    if (CntType != kValueBox) {
        drawCommonLabel(true);
        return;
    }
    Picture* const box = valueBox();
    if (!box) return;
    const int boxWidth = box->width();
    const int centred = (width - boxWidth) / 2;
    switch (Align) {
        case 0:
            image().drawPicture(*box, centred, 14);
            drawValueBoxText(centred, boxWidth, 27, false, LayParLabColor);
            break;
        case 1:
            image().drawPicture(*box, width - boxWidth, 0);
            drawValueBoxText(width - boxWidth, boxWidth, 13, xIndex < 2, LayParLabColor);
            break;
        case 2:
            image().drawPicture(*box, centred, 0);
            image().drawText(ValueLabel, centred + 5, 13, {kValueBoxFontSize, true, kHeadlineColor});
            break;
        default: break;
    }
}

// The rack: a knob's label area is cleared with the panel background and gets no box.
void StSVirPRGCont::ValueLabFXR() {
    switch (CntType) {
        case kValueBox:
        case kDragField: drawCommonLabel(false); break;
        case kKnob:
            image().drawNamedPart("MVPanelM_100", 0, 63, width, 15, 0, 63);
            drawSmallLabel(Offset + std::trunc((ValueLabWidth - byteEstimate(ValueLabel)) / 2.0), 74);
            break;
        default: break;
    }
}

// The common drawing: by control type, the box first (if any), then the text. A drawbar is labelled
// only where `drawbarLabelled`.
void StSVirPRGCont::drawCommonLabel(bool drawbarLabelled) {
    const double n6 = byteEstimate(ValueLabel);
    Picture* const box = valueBox();
    switch (CntType) {
        case kValueBox: {
            if (!box) return;
            const int boxWidth = box->width();
            if (Align == 0) {
                image().drawPicture(*box, 0, 14);
                drawValueBoxText(0, boxWidth, 27, false, LayParLabColor);
            } else if (Align == 1) {
                image().drawPicture(*box, width - boxWidth, 0);
                drawValueBoxText(width - boxWidth, boxWidth, 13, false, LayParLabColor);
            }
            break;
        }
        case kSliderH:
            if (box) image().drawPicture(*box, CapLeft, KnTop + 2);
            drawSmallLabel(std::trunc(CapLeft + (ValueLabWidth - n6) / 2.0), KnTop + 13);
            break;
        case kKnob:
            if (HasBevel && box) image().drawPicture(*box, (width - box->width()) / 2.0, 63);
            drawSmallLabel(Offset + std::trunc((ValueLabWidth - n6) / 2.0), 74);
            break;
        case kDrawbar:
            if (!drawbarLabelled) return;
            [[fallthrough]];
        case kSliderV:
            if (HasBevel) {
                if (box) image().drawPicture(*box, (width - box->width()) / 2.0, Height - 14);
            } else {
                drawLabelSurface(0, Height - 14);
            }
            drawSmallLabel(Offset + std::trunc((ValueLabWidth - n6) / 2.0), Height - 3);
            break;
        case kDragField: {
            if (box) image().drawPicture(*box, KnLeft, KnTop + 2);
            const double t = image().textWidth(ValueLabel, {LayParCntFontSize, false, 0});
            drawSmallLabel(std::trunc((ValueLabWidth - t) / 2.0) + KnLeft, KnTop + 13);
            break;
        }
        default: break;
    }
}

int StSVirPRGCont::valueBoxRoomRight(int boxWidth) const { return boxWidth - (boxArrow_ ? kArrowRoom : kBoxInset); }

StSVirPRGCont::BoxText StSVirPRGCont::fittedText(const std::string& text, int room, int size, bool bold) {
    BoxText fit{0.0, size, image().textWidth(text, {size, bold, 0})};
    while (fit.width > room && fit.size > kSmallestTextSize) {
        --fit.size;
        fit.width = image().textWidth(text, {fit.size, bold, 0});
    }
    fit.left = std::max(0.0, (room - fit.width) / 2.0);
    return fit;
}

StSVirPRGCont::BoxText StSVirPRGCont::valueBoxText(int boxWidth, bool bold) {
    const int right = valueBoxRoomRight(boxWidth);
    BoxText text = fittedText(ValueLabel, right - kBoxInset, kValueBoxFontSize, bold);
    text.left = std::max<double>(kBoxInset, std::min((boxWidth - text.width) / 2.0, right - text.width));
    return text;
}

void StSVirPRGCont::drawValueBoxText(double boxLeft, int boxWidth, double baseline, bool bold, Rgb color) {
    const BoxText text = valueBoxText(boxWidth, bold);
    image().drawText(ValueLabel, boxLeft + text.left, baseline, {text.size, bold, color});
}

void StSVirPRGCont::drawSmallLabel(double x, double baseline) {
    image().drawText(ValueLabel, x, baseline, {LayParCntFontSize, false, LayParCntColor});
}

// The shared label background (the only one there is: index 0), a 60 x 14 strip of the panel
// background; other indexes have no picture.
void StSVirPRGCont::drawLabelSurface(double x, double y) {
    if (BackValue != 0) return;
    auto surface = ControlPictures::makePicture(60, 14);
    surface->drawNamed("Backgrd1", 0, 0);
    surface->drawNamed("Backgrd1", 40, 0);
    image().drawPicture(*surface, x, y);
}
