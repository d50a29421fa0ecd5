/*
 * Holds the fixed tables for the panels' size, title, frame form and starting list, with the
 * lookups that LayerPanel uses to set itself up and build its picture. usesGroupSkin decides the
 * frame, and givesGlass builds on it, so a change to the first also changes which panels get
 * glass.
 */
#include "editors/program/layer_page/layer_panel_looks.h"

#include <algorithm>

namespace LayerPanels {

namespace {

using LayerPage::Panel;

// The ModAlg width of 9 holds only until the panel is first shown, when ModAlgCon widens it to
// kDspPanelWidth.
constexpr std::array<PanelLook, 16> kLooks{{
    {Panel::Bar, 944, 103, "", 10, 20},
    {Panel::Key, 356, 210, "KEYMAP", 26, 21},
    {Panel::Com, 584, 210, "LAYER", 26, 21},
    {Panel::EnvControls, 620, 210, "ENVELOPE CONTROLS", 26, 21},
    {Panel::Fx, 618, 210, "LAYER FX", 48, 21},
    {Panel::Fun, 11, 210, "FUNCTIONS", 20, 22},
    {Panel::ModAlg, 9, 363, "DSP Control and Mod", 26, 22},
    {Panel::Level, 110, 210, "", 26, 21},
    {Panel::Out, 470, 210, "OUTPUT", 26, 21},
    {Panel::Alg, 470, 149, "ALGORITHM", 26, 21},
    {Panel::Env1, 470, 210, "AMP ENVELOPE", 26, 21},
    {Panel::Asr, 470, 149, "ASR", 26, 21},
    {Panel::Lfo1, 470, 103, "LFO 1", 26, 21},
    {Panel::Lfo2, 470, 103, "LFO 2", 26, 21},
    {Panel::Env2, 470, 210, "ENVELOPE 2", 26, 21},
    {Panel::Env3, 470, 210, "ENVELOPE 3", 26, 21},
}};

struct FormRow {
    Panel panel;
    PanelForm form;
};

// The panels whose form is given here; the others have the default form.
constexpr std::array<FormRow, 15> kForms{{
    {Panel::Bar, {0, 0, PunchForm::WithoutCaption, false}},
    {Panel::Key, {0, 0, PunchForm::Full, true}},
    {Panel::Com, {0, 0, PunchForm::Full, true}},
    {Panel::Out, {0, 0, PunchForm::Full, false}},
    {Panel::Level, {0, 0, PunchForm::GroupSkinOnly, true}},
    {Panel::Env1, {0, 0, PunchForm::Full, false}},
    {Panel::Env2, {0, 0, PunchForm::Full, false}},
    {Panel::Env3, {0, 0, PunchForm::Full, false}},
    {Panel::EnvControls, {0, 0, PunchForm::WithoutGlass, false}},
    {Panel::Lfo1, {0, 0, PunchForm::Full, false}},
    {Panel::Lfo2, {0, 0, PunchForm::GlassAfterCaption, false}},
    {Panel::Asr, {0, 0, PunchForm::WithoutGlass, false}},
    {Panel::Fx, {0, 0, PunchForm::Full, false}},
    {Panel::Alg, {0, 0, PunchForm::WithoutGlass, false}},
    // The functions panel is framed with the button skin; its cells keep their own background.
    {Panel::Fun, {0, 1, PunchForm::Full, true}},
}};

}  // namespace

const PanelLook& lookOf(LayerPage::Panel panel) {
    // The result is dereferenced without a test against the end, so each panel passed here needs a
    // row in kLooks.
    return *std::find_if(kLooks.begin(), kLooks.end(), [panel](const PanelLook& l) { return l.panel == panel; });
}

PanelForm formOf(LayerPage::Panel panel) {
    const auto row = std::find_if(kForms.begin(), kForms.end(), [panel](const FormRow& r) { return r.panel == panel; });
    return row == kForms.end() ? PanelForm{} : row->form;
}

bool usesGroupSkin(const PanelForm& form) {
    // GroupSkinOnly wins over style and kolor. Otherwise both must be 0, so the functions panel
    // with {0, 1} does not count.
    return form.punch == PunchForm::GroupSkinOnly || (form.style == 0 && form.kolor == 0);
}

bool givesGlass(const PanelForm& form) {
    // For example Env1 (Full, 0, 0) gives glass, while Asr (WithoutGlass) and Fun (kolor 1) do
    // not.
    return usesGroupSkin(form) && form.punch != PunchForm::WithoutGlass && form.punch != PunchForm::GlassAfterCaption;
}

std::span<const PanelEntry> DefaultSet(LayerPage::Panel panel) {
    // The spans point at constants that live as long as the program. An empty one makes the
    // LayerPanel constructor install the routing as the list source.
    switch (panel) {
        case Panel::Key: return kKeyMapSet;
        case Panel::Out: return kOutputSet;
        case Panel::Env1: return kAmpEnvelopeSet;
        case Panel::Fx: return kLayerFxSet;
        case Panel::Asr: return kAsrLayerSet;
        case Panel::Lfo1: return kLfo1Set;
        case Panel::Lfo2: return kLfo2LayerSet;
        case Panel::Fun: return kFunLayerSet;
        default: return {};
    }
}

}  // namespace LayerPanels
