/*
 * Lays out and paints the equaliser panel's skin. EqSkinTexts and EqSkinLines compute captions and
 * separators from the gain knobs' descriptors, and Punch draws them over the background. Both are
 * computed anew on each Punch, so a knob that has moved takes its caption and separator along at
 * the next one.
 */
#include "editors/program/organ/eq_panel.h"

#include "model/core/global_state.h"
#include "params/control/parameter_control.h"
#include "params/tables/value_tables/program/organ_mode_table.h"
#include "widgets/panels/panel_skin.h"

namespace OrganPanels {

namespace {

// The caption base line: above the first band's gain knob; nothing without its descriptor.
const StSVirPRGCont* firstGain() { return New_ProgramModule::organControl(kEqBands.front().gain); }

}  // namespace

std::vector<SkinText> EqSkinTexts() {
    std::vector<SkinText> texts;
    const StSVirPRGCont* first = firstGain();
    // The first band gives the base line for all, so without its descriptor no band gets a
    // caption.
    if (!first) return texts;
    for (const EqBand& band : kEqBands) {
        if (const StSVirPRGCont* gain = New_ProgramModule::organControl(band.gain))
            texts.push_back({band.caption, gain->Left + kEqCaptionRight, first->Top - kEqCaptionAbove, kEqCaptionSize,
                             false, Global_Module::GetGrpCaptionColor()});
    }
    return texts;
}

std::vector<SkinLine> EqSkinLines() {
    std::vector<SkinLine> lines;
    const StSVirPRGCont* first = firstGain();
    if (!first) return lines;
    const int top = first->Top - kEqCaptionAbove;
    // Starts at 1 because a separator stands between two bands: four bands give at most three
    // lines.
    for (std::size_t i = 1; i < kEqBands.size(); ++i) {
        if (const StSVirPRGCont* gain = New_ProgramModule::organControl(kEqBands[i].gain)) {
            const int x = gain->Left - kEqSeparatorLeft;
            lines.push_back({x, top, x, kEqSeparatorBottom, kEqSeparatorColour});
        }
    }
    return lines;
}

QHC_EQCon::QHC_EQCon(QWidget* parent) : OrganPanelCanvas(OrganPanel::Eq, kEqWidth, kEqHeight, kEqList, parent) {}

// The background must come first, since the texts and lines are drawn on top of it.
void QHC_EQCon::Punch() {
    Graphics_Module::PunchSkinPBR(Pic);
    drawSkinTexts(Pic, EqSkinTexts());
    drawSkinLines(Pic, EqSkinLines());
}

}  // namespace OrganPanels
