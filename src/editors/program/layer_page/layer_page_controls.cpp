/*
 * Holds the layer page's layout as one compile-time table and gives the origin of each host that a
 * control can sit on. Rows carry window coordinates even for controls inside a panel, so a place
 * within the host is the row's left and top minus what hostPlace returns. Each host's own row
 * comes before the rows that name it, so making controls in table order has the host ready first;
 * keep that when inserting rows. Some panels start outside the window's area, with a negative left
 * or top, whether or not they are marked visible.
 */
#include "editors/program/layer_page/layer_page_controls.h"

namespace LayerPage {

namespace {

using K = ControlKind;
using H = Host;
using P = Panel;

// The grouped panels' captions come from the page; the others title themselves when they open.
constexpr std::array<ControlSpec, kControlCount> kControls{{
    {"LRC_BAR", -1, K::Panel, P::Bar, H::Window, 4, 6, 944, 103, "", "", true},
    {"ButCT", 0, K::GroupButton, P::Bar, H::Bar, 383, 83, 86, 18, "DSP Controls", "", true},
    {"ButL", 0, K::LayerButton, P::Bar, H::Bar, 25, 15, 54, 17, "File", "", true},
    {"ButL", 1, K::LayerButton, P::Bar, H::Bar, 79, 15, 54, 17, "Edit", "", true},
    {"ButL", 2, K::LayerButton, P::Bar, H::Bar, 133, 15, 54, 17, "MIDI", "", true},
    {"ButL", 3, K::LayerButton, P::Bar, H::Bar, 187, 15, 53, 17, "Write", "", true},
    {"ButCT", 1, K::GroupButton, P::Bar, H::Bar, 469, 83, 86, 18, "Functions", "", true},
    {"ButCT", 2, K::GroupButton, P::Bar, H::Bar, 641, 83, 86, 18, "Layer FX", "", true},
    {"ButCT", 4, K::GroupButton, P::Bar, H::Bar, 555, 83, 86, 18, "Envelope Ctl", "", true},
    {"KeyZone", -1, K::KeyZone, P::Bar, H::Bar, 261, 15, 602, 59, "", "", true},
    {"ButK", -1, K::LearnButton, P::Bar, H::KeyZone, 832, 20, 26, 13, "", "Set Zone using keyboard keys", true},
    {"ButCT", 5, K::GroupButton, P::Bar, H::Bar, 297, 83, 86, 18, "Layer", "", true},
    {"MuteL", -1, K::MuteLed, P::Bar, H::Bar, 28, 86, 14, 10, "", "Mute Layer", true},
    {"SoloL", -1, K::SoloLed, P::Bar, H::Bar, 51, 86, 14, 10, "", "Solo Layer", true},
    {"ButCT", 6, K::GroupButton, P::Bar, H::Bar, 727, 83, 86, 18, "LFO and ENV", "", true},
    {"SwLayer", -1, K::LayerSwitch, P::Bar, H::Bar, 79, 83, 106, 20, "", "", true},
    {"LCD", -1, K::NameDisplay, P::Bar, H::Bar, 25, 39, 214, 28, "", "", true},
    {"LRC_Key", -1, K::Panel, P::Key, H::Window, 4, 112, 356, 210, "", "", true},
    {"LRC_Out", -1, K::Panel, P::Out, H::Window, 4, 331, 470, 210, "OUTPUT", "", true},
    {"LRC_ALGP", -1, K::Panel, P::Alg, H::Window, 478, 331, 470, 149, "ALGORITHM", "", true},
    {"AlgC", -1, K::Diagram, P::Alg, H::AlgPanel, 493, 365, 440, 90, "", "", true},
    {"ButCT", 3, K::GroupButton, P::Alg, H::AlgPanel, 814, 342, 100, 17, "Edit Alg Wiring", "", true},
    {"LRC_ENV1P", -1, K::Panel, P::Env1, H::Window, 478, 484, 470, 210, "AMP ENVELOPE", "", true},
    {"EnvA", 0, K::AmpEnvelope, P::Env1, H::Env1Panel, 487, 571, 446, 100, "", "", true},
    {"EnvSlid", 0, K::TimeSlider, P::Env1, H::Env1Panel, 501, 674, 424, 10, "", "", true},
    {"EnvSlidV", 0, K::LevelSlider, P::Env1, H::Env1Panel, 934, 571, 10, 100, "", "", true},
    {"LRC_ASRP", -1, K::Panel, P::Asr, H::Window, 4, 545, 470, 149, "ASR", "", true},
    {"EnvASR", 0, K::AsrEnvelope, P::Asr, H::AsrPanel, 25, 623, 205, 48, "", "", true},
    {"EnvASR", 1, K::AsrEnvelope, P::Asr, H::AsrPanel, 247, 624, 205, 48, "", "", true},
    {"GLASR", -1, K::Caption, P::Asr, H::AsrPanel, 33, 600, 44, 15, "GLB:", "", false},
    {"ASRCap", 1, K::Caption, P::Asr, H::AsrPanel, 30, 575, 44, 15, "ASR 1", "", true},
    {"ASRCap", 2, K::Caption, P::Asr, H::AsrPanel, 30, 600, 44, 15, "ASR 2", "", true},
    {"LRC_ENV2P", -1, K::Panel, P::Env2, H::Window, 952, 270, 470, 210, "ENVELOPE 2", "", true},
    {"Env", 1, K::Envelope, P::Env2, H::Env2Panel, 961, 359, 446, 100, "", "", true},
    {"EnvSlid", 1, K::TimeSlider, P::Env2, H::Env2Panel, 975, 462, 424, 10, "", "", true},
    {"EnvSlidV", 1, K::LevelSlider, P::Env2, H::Env2Panel, 1408, 359, 9, 100, "", "", true},
    {"LRC_ENV3P", -1, K::Panel, P::Env3, H::Window, 952, 484, 470, 210, "ENVELOPE 3", "", true},
    {"Env", 2, K::Envelope, P::Env3, H::Env3Panel, 961, 571, 446, 100, "", "", true},
    {"EnvSlid", 2, K::TimeSlider, P::Env3, H::Env3Panel, 975, 674, 424, 10, "", "", true},
    {"EnvSlidV", 2, K::LevelSlider, P::Env3, H::Env3Panel, 1408, 571, 9, 100, "", "", true},
    {"LRC_LFO1", -1, K::Panel, P::Lfo1, H::Window, 952, 6, 470, 103, "LFO 1", "", true},
    {"LRC_LFO2", -1, K::Panel, P::Lfo2, H::Window, 952, 113, 470, 103, "LFO 2", "", true},
    {"GLLFO", -1, K::Caption, P::Lfo2, H::Lfo2Panel, 970, 151, 55, 15, "GLOBAL", "", false},
    {"LRC_Fun", -1, K::Panel, P::Fun, H::Window, 187, -249, 11, 210, "", "", false},
    {"LRC_MODALG", -1, K::Panel, P::ModAlg, H::Window, 112, -406, 9, 363, "", "", true},
    {"LRC_Com", -1, K::Panel, P::Com, H::Window, 364, 112, 584, 210, "", "", true},
    {"LRC_ECNT", -1, K::Panel, P::EnvControls, H::Window, 374, -253, 100, 210, "", "", true},
    {"LRC_FX", -1, K::Panel, P::Fx, H::Window, 247, -253, 100, 210, "", "", true},
    {"LRC_Level", -1, K::Panel, P::Level, H::Window, -66, 83, 44, 100, "", "", false},
}};

}  // namespace

// Hands out a reference to the constant table itself, which has static storage, so callers may
// keep the reference or pointers to its rows. The row count is fixed by kControlCount: too many
// rows fail to compile, while too few would leave trailing entries with null names and captions,
// so change both together.
const std::array<ControlSpec, kControlCount>& controlTable() { return kControls; }

// Repeats the left and top of each host's own row in the table instead of looking them up, so
// moving such a panel there needs the same change here, or its controls shift against it. For
// example, AlgC at 493, 365 on a panel at 478, 331 lies 15 across and 34 down inside it.
HostPlace hostPlace(Host host) {
    switch (host) {
        case Host::Bar: return {4, 6};
        case Host::AlgPanel: return {478, 331};
        case Host::Env1Panel: return {478, 484};
        case Host::AsrPanel: return {4, 545};
        case Host::Env2Panel: return {952, 270};
        case Host::Env3Panel: return {952, 484};
        case Host::Lfo2Panel: return {952, 113};
        // The key zone is itself hosted by the bar, yet its origin is given in window coordinates
        // like the others, not relative to the bar. ButK at 832, 20 therefore lies at 571, 5
        // within it, with no second subtraction for the bar.
        case Host::KeyZone: return {261, 15};
        // A zero origin leaves window coordinates unchanged for controls placed directly on the
        // window.
        case Host::Window: return {0, 0};
    }
    // Reached only by a value that is no Host enumerator. The switch has no default, so compilers
    // that check enum switches can warn when a new host lacks a case; without one it would be
    // treated as the window's origin.
    return {0, 0};
}

}  // namespace LayerPage
