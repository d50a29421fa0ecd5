#pragma once
// The page handlers of the layer domain (709): an edit, a mouse release or a menu request of a layer
// parameter control lands here. An edit goes through the layer dispatch's one edit path
// (Layer_Module::LAY_Parameter: checked, stored, announced and sent), and the one control is redrawn
// on the layer page or the organ-mode editor. The windows are reached through the views below, attached to the change
// hub while they are open; with none attached nothing is redrawn.

namespace New_ProgramModule {

// The layer page, as far as these handlers reach it.
class LayerParameterPage {
public:
    virtual ~LayerParameterPage() = default;
    virtual void Par_SetValueL(int parameter) = 0;  // redraws the control of a layer parameter
    // Envelope graphics: 0 the amplitude envelope, 1 and 2 envelopes 2 and 3. Moves a breakpoint
    // (point counted from 1) along the time or the level axis, then repaints the graphic.
    virtual void EnvSetValueX(int envelope, int point, int value) = 0;
    virtual void EnvSetValueY(int envelope, int point, int value) = 0;
    virtual void EnvPaint(int envelope) = 0;
};

// The organ-mode editor's layer controls.
class OrganLayerControls {
public:
    virtual ~OrganLayerControls() = default;
    virtual void Par_SetValueL(int parameter) = 0;
};

// The windows a layer parameter's menu request opens instead of a pop-up menu.
class LayerChoosers {
public:
    virtual ~LayerChoosers() = default;
    virtual void AlgBank_ShowMe(int layer) = 0;
    virtual void KeyMSel_ShowMe(int layer, int parameter, int keyMap, int x, int y) = 0;
};

inline constexpr int kAlgorithmId = 300;
inline constexpr int kAltInput = 301;
inline constexpr int kNoAltInput = 127;  // "NONE"

void LAYR_ValueChanged(int channel, int layer, int parameter, int value);
void LAYR_ValueChangedM(int channel, int layer, int block, int blockParameter, int value);
void LAYR_Par_MouseUp(int channel, int layer, int parameter, int value);
// A right-click on a layer control: nothing to do.
void LAYR_RightClick(int channel, int layer, int parameter);
void LAYR_ShowMenu(int channel, int layer, int parameter, int dx, int dy);
void LAYR_Update_STD(int channel, int layer, int parameter);
void LAYR_Update_QH7(int channel, int layer, int parameter);

// Attaches the handlers as the page of domain 709; Remove undoes it.
void InstallLayerValueHandlers();
void RemoveLayerValueHandlers();

}  // namespace New_ProgramModule
