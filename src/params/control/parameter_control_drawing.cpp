// Drawing of a parameter control into its own picture: the body by control type (LED, knob film
// strip, sliders, drawbar, picture-button faces), the bevelled value box, the caption and the drawbar
// shadow; and ImageX and ValueText, through which a host asks for the picture or the value text with
// the value read afresh.

#include "model/objects/edit_state.h"
#include "model/parameters/effect_parameter_description.h"
#include "model/parameters/layer_parameter_description.h"
#include "model/parameters/organ_parameter_description.h"
#include "model/parameters/program_common_description.h"
#include "params/control/control_arithmetic.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

#include "params/control/control_face_look.h"
#include "params/control/parameter_control.h"
#include "params/control/parameter_control_domain_row.h"
#include "params/control/parameter_domains.h"

using namespace ParameterDomains;
namespace CA = ControlArithmetic;

namespace {

using ControlFaceLook::kTickColor;
using ControlFaceLook::kCentreTickColor;
constexpr ControlPictures::Rgb kDrawbarBackground = 0x161616;
using ControlFaceLook::kCaptionFontSize;

const char* knobStrip(int knobType) {
    switch (knobType) {
        case 0: return "Knob_Velmarin_Filmstrip";
        case 1: return "Knob_V_film";
        case 2: return "Knob_V_Pan_film";
        default: return nullptr;
    }
}

// The picture of a drawbar by the look its organ parameter has; none for another number.
const char* drawbarPicture(int index) {
    const organ_parameters::OrganParameter* p = organ_parameters::find(index);
    if (p == nullptr) return nullptr;
    switch (p->look) {
        case organ_parameters::Look::BrownDrawbar: return "Drawbar_Brown";
        case organ_parameters::Look::WhiteDrawbar: return "Drawbar_White";
        case organ_parameters::Look::BlackDrawbar: return "Drawbar_Black";
        default: return nullptr;
    }
}

}  // namespace

// A value read anew and shown has been drawn whole: drawing it again would give the same pixels.
StSVirPRGCont::Picture* StSVirPRGCont::ImageX(int channel, int layer) {
    shownWhole_ = false;
    showStoredValue(channel, layer);
    if (!std::exchange(shownWhole_, false)) Repaint();
    return &image();
}

void StSVirPRGCont::TakeStoredValue(int channel, int layer) {
    followStoreRange(channel, layer);
    if (const auto v = storedValue(channel, layer)) mValue = *v;
}

std::string StSVirPRGCont::ValueText(int channel, int layer) {
    showStoredValue(channel, layer);
    return ValueLabel;
}

// The store's value of the control's key set with the store's range; the effect rack has no channel.
void StSVirPRGCont::showStoredValue(int channel, int layer) {
    followStoreRange(channel, layer);
    if (const auto v = storedValue(channel, layer)) {
        if (DomainType == kEffectRack) {
            SetValue(0, 0, *v);
        } else {
            SetValue(channel, layer, *v);
        }
    }
}

// The control's picture, made at the first drawing with what set-up drew into it: the background
// of InitBounds, then the captions. Drawing before InitBounds goes into a picture of the control's
// size.
StSVirPRGCont::Picture& StSVirPRGCont::image() {
    if (ImageQ) return *ImageQ;
    ImageQ = ControlPictures::makePicture(width, Height);
    slotV_.reset();  // drawn again at the new picture's scale
    if (std::exchange(backgroundDue_, false)) paintBackground();
    for (const CaptionDue& due : std::exchange(captionsDue_, {})) drawCaption(due);
    return *ImageQ;
}

void StSVirPRGCont::Repaint() {
    switch (CntType) {
        case kValueBox:
        case kDragField: ValueLab(ValueLabel); break;
        case kLed: PaintLed(); break;
        case kSliderH:
            PaintSlidH();
            ValueLab(ValueLabel);
            break;
        case kKnob:
            PaintKnob();
            ValueLab(ValueLabel);
            break;
        case kSliderV:
            PaintSlidV();
            ValueLab(ValueLabel);
            break;
        case kDrawbar:
            PaintDrawBar();
            ValueLab(ValueLabel);
            break;
        default: break;
    }
}

void StSVirPRGCont::PaintLed() {
    image().drawNamed(mValue == Min ? "iLedR_0" : "iLedR_1", KnLeft, KnTop);
}

void StSVirPRGCont::PaintKnob() {
    KnobIndex = CA::knobFrame(mValue, Min, Range);
    const char* strip = knobStrip(KnobType);
    if (!strip) return;
    image().drawNamedPart(strip, KnobIndex * CA::kKnobFramePitch, 0, CA::kKnobFrameSize, CA::kKnobFrameSize, KnLeft,
                          14);
}

void StSVirPRGCont::PaintSlidV() {
    if (SliderZone <= 0) return;  // a strip of no length has nothing to show
    auto strip = slotV().copy();
    strip->drawNamed("slidVPX", 1 + DownB, CA::thumbOffsetV(mValue, Min, Max, Range) + 1 + DownB);
    image().drawPicture(*strip, KnLeft, KnTop);

    const int y0 = KnTop + 23;
    const auto h = static_cast<float>((SliderZone - 40) / 16.0);
    const auto tick = [&](int j, int length) {
        const double y = y0 + j * static_cast<double>(h);
        return ControlPictures::Line{static_cast<double>(KnLeft + 19), y, static_cast<double>(KnLeft + 19 + length), y};
    };
    std::array<ControlPictures::Line, 19> ticks{};
    for (int j = 1; j <= 15; ++j) ticks[static_cast<std::size_t>(j - 1)] = tick(j, 3);
    std::size_t next = 15;
    for (const int j : {0, 4, 12, 16}) ticks[next++] = tick(j, 6);
    image().drawLines(ticks, kTickColor);
    const ControlPictures::Line centre = tick(8, 6);
    image().drawLine(centre.x1, centre.y1, centre.x2, centre.y2, kCentreTickColor);
}

const StSVirPRGCont::Picture& StSVirPRGCont::slotV() {
    if (slotV_ && slotZone_ == SliderZone && slotHeight_ == Height) return *slotV_;
    image();  // a picture made now resets the strip
    slotV_ = ControlPictures::makePicture(19, SliderZone);
    slotZone_ = SliderZone;
    slotHeight_ = Height;
    slotV_->drawNamedRepeated("MVPanelM", 0, 0, 0, 50, Height >= 0 ? Height / 50 + 1 : 0);  // y = 0, 50, .. Height
    slotV_->drawNamedRepeated("slidVP_C", 7, 20, 0, 1, SliderZone - 39);  // rows 20 .. SliderZone - 20
    slotV_->drawNamed("slidVP_T", 7, 15);
    slotV_->drawNamed("slidVP_B", 7, SliderZone - 20);
    return *slotV_;
}

void StSVirPRGCont::PaintSlidH() {
    if (SliderZone <= 0) return;  // a strip of no length has nothing to show
    auto strip = ControlPictures::makePicture(SliderZone, 19);
    for (int x = 0; x <= width; x += 50) strip->drawNamed("MVPanelM", x, 0);
    strip->drawNamedRepeated("slidHP_C", 20, 7, 1, 0, SliderZone - 39);  // columns 20 .. SliderZone - 20
    strip->drawNamed("slidHP_L", 15, 7);
    strip->drawNamed("slidHP_R", SliderZone - 20, 7);
    strip->drawNamed("slidHPX", CA::thumbOffsetH(mValue, Min, Max, Range) + 1 + DownB, 1 + DownB);
    image().drawPicture(*strip, KnLeft, KnTop);
}

void StSVirPRGCont::PaintDrawBar() {
    image().fillRect(0, 0, width, Height, kDrawbarBackground);
    if (const char* bar = drawbarPicture(xIndex)) image().drawNamed(bar, 6, CA::drawbarOffset(mValue, Max));
    const auto shadow = AddShadow(width, 18, 150, 10, 18);
    image().drawPicture(*shadow, 0, 0);
}

std::unique_ptr<StSVirPRGCont::Picture> StSVirPRGCont::AddShadow(int w, int h, int level, int steps, int step) const {
    auto shadow = ControlPictures::makePicture(w, h);
    shadow->fillRect(0, 0, w, h, 0x000000);
    const std::vector<int> rows = CA::shadowRowLevels(h, level, steps, step);
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        shadow->setTransparency(0, row, w, 1, rows[static_cast<std::size_t>(row)]);
    }
    return shadow;
}

// The value box's bevelled frame, drawn when first wanted (the picture maker draws each size once
// and shares it).
void StSVirPRGCont::DrawBevel(int w, int h) {
    LabP.reset();
    pendingBevel_ = PendingBevel{w, h, false};
    boxArrow_ = false;
}

StSVirPRGCont::Picture* StSVirPRGCont::valueBox() {
    if (pendingBevel_) {
        LabP = ControlPictures::makeBevel(pendingBevel_->w, pendingBevel_->h);
        if (pendingBevel_->arrow) LabP->drawNamed("SmallArr", LabP->width() - 14, 5);
        pendingBevel_.reset();
    }
    return LabP.get();
}

void StSVirPRGCont::setValueBox(std::unique_ptr<Picture> picture) {
    pendingBevel_.reset();
    boxArrow_ = false;
    LabP = std::move(picture);
}

void StSVirPRGCont::SetCaption(const std::string& text) {
    caption = text;
    if (!HasCaption) return;
    std::optional<std::pair<int, int>> at;
    const auto byAlign = [&](int alignedLeft) {
        if (Align == 0) at = std::pair{alignedLeft, 8};
        if (Align == 1) at = std::pair{0, 13};
    };
    switch (CntType) {
        case kValueBox:
        case kLed:
        case kDragField:
        case kModulation: byAlign(CapLeft); break;
        case kSliderH: byAlign(CapLeft + 5); break;
        case kKnob:
        case kSliderV:
        case kDrawbar: at = std::pair{CapLeft, 8}; break;
        default: break;
    }
    if (!at) return;
    const CaptionDue due{caption, at->first, at->second, LayParCaptionColor};
    if (!ImageQ) {
        captionsDue_.push_back(due);
        return;
    }
    drawCaption(due);
}

void StSVirPRGCont::drawCaption(const CaptionDue& due) {
    const BoxText fit = captionText(due.text, due.x, kCaptionFontSize);
    image().drawText(due.text, fit.left, due.y, {fit.size, false, due.color});
}

StSVirPRGCont::BoxText StSVirPRGCont::captionText(const std::string& text, double left, int size) {
    BoxText fit = fittedText(text, width, size, false);
    if (fit.size == size) fit.left = std::clamp(left, 0.0, std::max(0.0, width - fit.width));
    return fit;
}

void StSVirPRGCont::PicUp() {
    if (const auto face = CA::pictureButtonFace(DomainType, xIndex, mValue)) {
        image().drawNamed("Com" + *face + "up", 0, 0);
        ValueLabel = *face;
    }
}

void StSVirPRGCont::PicDn() {
    if (const auto face = CA::pictureButtonFace(DomainType, xIndex, mValue)) {
        image().drawNamed("Com" + *face + "dn", 0, 0);
    }
}
