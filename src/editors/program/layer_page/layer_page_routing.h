#pragma once
// Where the layer page shows each parameter. Whoever changes a layer or program-common value calls
// SetValueL / SetVisibleL / SetValueC with the parameter's index; the routing looks up the group code
// of the index's descriptor and redraws the panel, envelope graphic or key-zone row that shows it,
// then applies the visibility that depends on the value (stereo, amplitude envelope mode, layer
// effects mode). It keeps no state and reads the values through LayerPageTargets at each call.

#include <array>
#include <optional>
#include <span>

namespace LayerPage {

// The drawn group panels and the two containers of the layer page.
enum class Panel { Key, Bar, Com, Env1, Env2, Env3, EnvControls, Asr, Lfo1, Lfo2, Out, Level, Fx, Alg, Fun, ModAlg };

// The envelope graphics: amplitude envelope, envelopes 2 and 3, the two ASRs.
enum class Graphic { AmpEnv, Env2, Env3, Asr1, Asr2 };

// What the layer page window offers the routing; the window implements it.
class LayerPageTargets {
public:
    virtual ~LayerPageTargets() = default;
    // Group code of the layer descriptor at index id, and of the program-common descriptor at id
    // (0 where the index has no definition).
    virtual int LayerGroup(int id) const = 0;
    virtual int CommonGroup(int id) const = 0;
    // The value of layer index id of the current channel's current layer, and of common index id of
    // the current channel's program.
    virtual int LayerValue(int id) const = 0;
    virtual int CommonValue(int id) const = 0;
    // A panel's Par_SetValueL / Par_SetVisibleL (the effects panel's Par_SetVisibleLFX) / Par_SetValueC.
    virtual void PanelSetValueL(Panel panel, int id) = 0;
    virtual void PanelSetVisibleL(Panel panel, int id, bool visible) = 0;
    virtual void PanelSetValueC(Panel panel, int id) = 0;
    // A graphic's SetValueX (time of the segment ending at point) / SetValueY (level of point), and
    // Paint_Me(True). Points count from 1.
    virtual void GraphicSetX(Graphic graphic, int point, int value) = 0;
    virtual void GraphicSetY(Graphic graphic, int point, int value) = 0;
    virtual void GraphicPaint(Graphic graphic) = 0;
    // Shows or hides the amplitude envelope graphic.
    virtual void SetAmpGraphicVisible(bool visible) = 0;
    // KeyZone.SetValueLR(row, right, left).
    virtual void KeyZoneSetLR(int row, int right, int left) = 0;
};

// How a layer group's value moves a graphic: point = id - pointBase, drawn value = v + offset.
struct GraphicMove {
    Graphic graphic;
    bool level;  // SetValueY when true, SetValueX when false
    int pointBase;
    int offset;
};

struct LayerRoute {
    int group;
    Panel panel;
    std::optional<GraphicMove> move;
};

// Layer groups drawn by one panel, with the graphic they move. Groups 365 (output level and the
// modulation rows), 369 (stereo), 333 (amplitude envelope mode), 353 (effects mode) and 375 (key
// range) have their own rules in SetValueL, which also draws again the parameters whose bounds
// follow a routed one (layer_parameters::boundFollowers).
inline constexpr std::array<LayerRoute, 27> kLayerRoutes{{
    {355, Panel::Key, {}},
    {369, Panel::Key, {}},
    {377, Panel::Bar, {}},
    {323, Panel::Com, {}},
    {327, Panel::Env1, GraphicMove{Graphic::AmpEnv, false, 27, 0}},
    {329, Panel::Env1, GraphicMove{Graphic::AmpEnv, true, 34, 0}},
    {331, Panel::Env1, GraphicMove{Graphic::AmpEnv, true, 137, 0}},  // index 144 is point 7
    {333, Panel::Env1, {}},
    {325, Panel::Env1, {}},
    {337, Panel::Env2, GraphicMove{Graphic::Env2, false, 43, 0}},
    {339, Panel::Env2, GraphicMove{Graphic::Env2, true, 50, 100}},
    {335, Panel::Env2, {}},
    {343, Panel::Env3, GraphicMove{Graphic::Env3, false, 59, 0}},
    {345, Panel::Env3, GraphicMove{Graphic::Env3, true, 66, 100}},
    {341, Panel::Env3, {}},
    {367, Panel::Out, {}},
    {317, Panel::Asr, {}},
    {319, Panel::Asr, GraphicMove{Graphic::Asr1, false, 87, 0}},
    {321, Panel::Asr, GraphicMove{Graphic::Asr2, false, 92, 0}},
    {359, Panel::Lfo1, {}},
    {362, Panel::Lfo2, {}},
    {351, Panel::Fun, {}},
    {347, Panel::EnvControls, {}},
    {353, Panel::Fx, {}},
    {363, Panel::Fx, {}},
    {379, Panel::ModAlg, {}},
    {301, Panel::Alg, {}},
}};

// Program-common groups of the rows a program may hold globally (ASR 2, LFO 2, functions 2 and 4).
inline constexpr std::array<LayerRoute, 4> kCommonRoutes{{
    {117, Panel::Asr, {}},
    {118, Panel::Asr, GraphicMove{Graphic::Asr2, false, 62, 0}},
    {124, Panel::Lfo2, {}},
    {120, Panel::Fun, {}},
}};

// Layer groups whose controls SetVisibleL reaches (363 through the effects panel's own operation;
// 301 is redrawn instead, the flag ignored).
inline constexpr std::array<LayerRoute, 7> kVisibleRoutes{{
    {367, Panel::Out, {}},
    {325, Panel::Env1, {}},
    {327, Panel::Env1, {}},
    {329, Panel::Env1, {}},
    {379, Panel::ModAlg, {}},
    {355, Panel::Key, {}},
    {363, Panel::Fx, {}},
}};

std::optional<LayerRoute> FindRoute(std::span<const LayerRoute> routes, int group);

void SetValueL(LayerPageTargets& page, int id);
void SetVisibleL(LayerPageTargets& page, int id, bool visible);
void SetValueC(LayerPageTargets& page, int id);

}  // namespace LayerPage
