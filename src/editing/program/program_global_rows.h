#pragma once
// The four rows a program can make program-wide (ASR 2, LFO 2, functions 2 and 4), shown on the
// layer page and on the organ-mode editor. With the program's Globals switch on, those rows show
// the program-common parameters and are labelled as global; with it off, the current layer's own.
//
// Each window attaches its rows view to the change hub for its whole life (shown or not); with none
// attached, the operation does nothing.

#include <cstdint>
#include <string>

namespace New_ProgramModule {

// The panels whose parameter lists switch between the two sets.
enum class GlobalRowsPanel { LRC_Fun, LRC_LFO2, LRC_ASRP };

// The controls of one window that the rows switch touches.
class GlobalRowsView {
public:
    virtual ~GlobalRowsView() = default;
    // AltCol of EnvASR(1), the ASR 2 graph: its alternative colours.
    virtual void SetAsr2AltCol(bool alt) = 0;
    // Shows or hides GLASR ("GLB:" in the place of the ASR 2 caption), ASRCap(2) ("ASR 2") and
    // GLLFO ("GLOBAL" in the LFO 2 panel).
    virtual void SetGLASRVisible(bool visible) = 0;
    virtual void SetASRCap2Visible(bool visible) = 0;
    virtual void SetGLLFOVisible(bool visible) = 0;
    // Switches a panel's list of parameter numbers to the program-common (InitializeC) or the
    // per-layer set (InitializeL).
    virtual void InitializeC(GlobalRowsPanel panel) = 0;
    virtual void InitializeL(GlobalRowsPanel panel) = 0;
    // Caption and text colour (0xRRGGBB) of label ST(index) of the functions panel.
    virtual void SetFunctionLabel(int index, const std::string& caption, std::uint32_t colour) = 0;
    // Draws the current value of a program-common or layer parameter into the panel that shows it.
    virtual void Par_SetValueC(int n) = 0;
    virtual void Par_SetValueL(int n) = 0;
    // EnvASR(1).Paint_Me(true): rebuilds and redraws the ASR 2 graph.
    virtual void PaintAsr2() = 0;
};

// The layer page's rows (LAYR).
class LayerPageRows : public GlobalRowsView {};
// The organ-mode editor's rows (QH7Win).
class OrganEditorRows : public GlobalRowsView {};

inline constexpr std::uint32_t kGlobalRowColour = 0x0DB7CA;
inline constexpr std::uint32_t kLayerRowColour = 0xD4D4D4;

// GlobalsON of the program in edit on the current channel (false when that channel has none).
bool CurrentGlobalsON();

// Brings the rows of the layer page into line with GlobalsON of the program in edit on the current
// channel (false when that channel has no program in edit).
void PRGGLB_SET_L();
// The same for the organ-mode editor; its panels keep their lists (it initialises none).
void PRGGLB_SET_K();

}  // namespace New_ProgramModule
