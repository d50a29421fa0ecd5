#pragma once
// The design of the layer page: its sixteen panels and its controls, in the order the window makes
// them (later ones lie above earlier ones), each with its host, its place in window coordinates,
// its caption or tooltip and whether it shows at first.

#include <array>

#include "editors/program/layer_page/layer_page_routing.h"

namespace LayerPage {

enum class ControlKind {
    Panel,         // a drawn group panel or container (LayerPanels)
    GroupButton,   // ButCT
    LayerButton,   // ButL
    NameDisplay,   // LCD
    KeyZone,       // KeyZone
    LearnButton,   // ButK, on the key-zone control
    MuteLed,       // MuteL
    SoloLed,       // SoloL
    LayerSwitch,   // SwLayer
    Diagram,       // AlgC
    AmpEnvelope,   // EnvA
    Envelope,      // Env
    AsrEnvelope,   // EnvASR
    TimeSlider,    // EnvSlid
    LevelSlider,   // EnvSlidV
    Caption,       // GLASR, ASRCap, GLLFO
};

// Where a control lives: on the window, on a panel, or on the key-zone control.
enum class Host { Window, Bar, AlgPanel, Env1Panel, AsrPanel, Env2Panel, Env3Panel, Lfo2Panel, KeyZone };

struct ControlSpec {
    const char* name;
    int index;  // member of a control array; -1 for a single control
    ControlKind kind;
    Panel panel;  // for ControlKind::Panel
    Host host;
    int left, top, width, height;
    const char* caption;
    const char* tooltip;
    bool visible;
};

inline constexpr int kControlCount = 49;
const std::array<ControlSpec, kControlCount>& controlTable();

// The place of a host in window coordinates, at creation.
struct HostPlace {
    int left, top;
};
HostPlace hostPlace(Host host);

}  // namespace LayerPage
