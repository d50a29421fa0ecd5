// Layout of a parameter control inside its picture: where the knob, LED, slider strip, drag field,
// value box and caption go, by control type. The program pages (layer, organ mode, effect panels)
// give their value boxes no arrow; the other domains draw a small arrow at the box's right end.

#include <cmath>

#include "params/control/control_face_look.h"
#include "params/control/parameter_control.h"

namespace {

constexpr ControlPictures::Rgb kValueColor = 0xE8E8E8;
constexpr ControlPictures::Rgb kValueBoxColor = 0xBBF3FD;
using ControlFaceLook::kCaptionColor;
// Value text size of knobs, sliders, drawbars and drag fields (the program runs as on the Mac).
constexpr int kValueFontSize = 10;

int truncInt(double v) { return static_cast<int>(std::trunc(v)); }

}  // namespace

void StSVirPRGCont::InitPRG() { layOut(false); }
void StSVirPRGCont::InitCOM() { layOut(true); }
void StSVirPRGCont::InitMST() { layOut(true); }
void StSVirPRGCont::InitSTP() { layOut(true); }

void StSVirPRGCont::layOut(bool withArrow) {
    LayParCntColor = kValueColor;
    LayParLabColor = kValueBoxColor;
    LayParCaptionColor = kCaptionColor;
    LayParCntFontSize = kValueFontSize;
    switch (CntType) {
        case kValueBox: layOutValueBox(withArrow); break;
        case kLed: layOutLed(); break;
        case kSliderH: layOutSliderH(); break;
        case kKnob: layOutKnob(); break;
        case kSliderV:
        case kDrawbar: layOutSliderV(); break;
        case kDragField: layOutDragField(); break;
        default: break;
    }
}

void StSVirPRGCont::layOutValueBox(bool withArrow) {
    DrawBevel(ValueLabWidth, 18);
    pendingBevel_->arrow = withArrow;
    boxArrow_ = withArrow;
    const auto L = static_cast<double>(caption.size());
    CapLeft = truncInt(width - 5.5 * L) / 2;
}

void StSVirPRGCont::layOutLed() {
    SetMinMax(Min, Max);
    const auto L = static_cast<double>(caption.size());
    if (Align == 0) {
        KnLeft = truncInt((width + 19) / 2.0 - 9.5);
        KnTop = 15;
        CapLeft = truncInt((width + 19) / 2.0 - (truncInt(5.5 * L) / 2));
    } else if (Align == 1) {
        KnLeft = width - 19;
        KnTop = 4;
    }
}

// A small value box without bevel: black for a drag field; for a slider the shared value-box
// background picture.
void StSVirPRGCont::makeSmallValueBox(bool black) {
    if (HasBevel) {
        DrawBevel(ValueLabWidth, 14);
        return;
    }
    auto box = ControlPictures::makePicture(ValueLabWidth, 14);
    if (black) {
        box->fillRect(0, 0, ValueLabWidth, 14, 0x000000);
    } else if (BackValue == 0) {
        // The shared background of value labels: a 60 x 14 strip of the panel background picture.
        auto surface = ControlPictures::makePicture(60, 14);
        surface->drawNamed("Backgrd1", 0, 0);
        surface->drawNamed("Backgrd1", 40, 0);
        box->drawPicture(*surface, 0, 0);
    }
    setValueBox(std::move(box));
}

void StSVirPRGCont::layOutSliderH() {
    SetMinMax(Min, Max);
    makeSmallValueBox(false);
    KnLeft = width - SliderSize;
    if (Align == 0) KnTop = 13;
    if (Align == 1) KnTop = 0;
    CapLeft = KnLeft - ValueLabWidth - 4;
}

void StSVirPRGCont::layOutKnob() {
    SetMinMax(Min, Max);
    if (HasBevel) DrawBevel(ValueLabWidth, 14);
    KnLeft = (width - 50) / 2;
    CapLeft = (width - 5 * static_cast<int>(caption.size())) / 2;
}

void StSVirPRGCont::layOutSliderV() {
    KnTop = 14;
    SetMinMax(Min, Max);
    if (HasBevel) DrawBevel(ValueLabWidth, 14);
    KnLeft = (width - 19) / 2;
    CapLeft = (width - 5 * static_cast<int>(caption.size())) / 2;
}

void StSVirPRGCont::layOutDragField() {
    makeSmallValueBox(true);
    KnLeft = Align == 1 ? width - ValueLabWidth : 0;
    if (Align == 0) KnTop = 13;
    if (Align == 1) KnTop = 0;
    const auto L = static_cast<double>(caption.size());
    CapLeft = truncInt(width - 5.5 * L) / 2;
}
