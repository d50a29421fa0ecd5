#pragma once
// The four rows a program can make program-wide (ASR 2, LFO 2, functions 2 and 4), shown on the
// layer page and on the organ-mode editor. With the program's Globals switch on, those rows show
// the program-common parameters and are labelled as global; with it off, the current layer's own.
//
// Each window listens for its rows for its whole life (shown or not); with none listening, the
// operation does nothing.

#include <array>
#include <cstdint>

#include "params/tables/value_tables/program/program_value_arrays.h"

namespace New_ProgramModule {

// The panels whose parameter lists switch between the two sets.
enum class GlobalRowsPanel { LRC_Fun, LRC_LFO2, LRC_ASRP };

inline constexpr std::uint32_t kGlobalRowColour = 0x0DB7CA;
inline constexpr std::uint32_t kLayerRowColour = 0xD4D4D4;

// Program-common numbers of the rows: function 2 (function, input a, input b), function 4, ASR 2,
// LFO 2.
inline constexpr std::array<int, 16> kCommonRows{67, 68, 69, 77, 78, 79, 61, 62, 63, 64, 65, 71, 72, 73, 74, 75};
// Per-layer numbers of the rows: ASR 2, LFO 2, then function 2 and function 4 (a, b, function).
inline constexpr std::array<int, 16> kLayerRows{91,  92,  93,  94,  95,  101, 102, 103,
                                                104, 105, 113, 117, 121, 115, 119, 123};
inline constexpr std::array<GlobalRowsPanel, 3> kGlobalRowsPanels{GlobalRowsPanel::LRC_Fun, GlobalRowsPanel::LRC_LFO2,
                                                                  GlobalRowsPanel::LRC_ASRP};
inline constexpr int kFunction2Label = 1;
inline constexpr int kFunction4Label = 3;

// GlobalsON of the program in edit on the current channel (false when that channel has none).
bool CurrentGlobalsON();

// Brings a window's rows into line with CurrentGlobalsON(), through the window's own controls:
//   SetAsr2AltCol(bool)       AltCol of EnvASR(1), the ASR 2 graph: its alternative colours
//   SetGLASRVisible(bool)     GLASR ("GLB:" in the place of the ASR 2 caption)
//   SetASRCap2Visible(bool)   ASRCap(2) ("ASR 2")
//   SetGLLFOVisible(bool)     GLLFO ("GLOBAL" in the LFO 2 panel)
//   InitializeC(panel) / InitializeL(panel)  a panel's list of parameter numbers switches to the
//                             program-common or the per-layer set (a window without that panel
//                             does nothing)
//   SetFunctionLabel(index, caption, colour)  caption and text colour (0xRRGGBB) of label ST(index)
//                             of the functions panel
//   Par_SetValueC(n) / Par_SetValueL(n)  draws the value of a program-common or layer parameter
//   PaintAsr2()               EnvASR(1).Paint_Me(true): rebuilds and redraws the ASR 2 graph
// Both windows load the set the switch selects into their panels before they draw every row's
// value from it: a panel that kept the other set would draw and hit-test rows the program does not
// use. The organ editor shows the function 2 row as well, so that it never keeps the values of the
// other set.
template <class Rows>
void ShowGlobalRows(Rows& rows) {
    const bool global = CurrentGlobalsON();
    FollowGlobals(global);  // another channel's program may have set the rows' controls last
    rows.SetAsr2AltCol(global);
    rows.SetGLASRVisible(global);
    rows.SetASRCap2Visible(!global);
    rows.SetGLLFOVisible(global);
    for (const GlobalRowsPanel panel : kGlobalRowsPanels) {
        if (global) {
            rows.InitializeC(panel);
        } else {
            rows.InitializeL(panel);
        }
    }
    const std::uint32_t colour = global ? kGlobalRowColour : kLayerRowColour;
    rows.SetFunctionLabel(kFunction2Label, global ? "GLB FUN 2" : "FUNCTION 2", colour);
    rows.SetFunctionLabel(kFunction4Label, global ? "GLB FUN 4" : "FUNCTION 4", colour);
    if (global) {
        for (const int n : kCommonRows) rows.Par_SetValueC(n);
    } else {
        for (const int n : kLayerRows) rows.Par_SetValueL(n);
    }
    rows.PaintAsr2();
}

// The layer page's rows are to follow GlobalsON of the program in edit on the current channel:
// announced as Subject::LayerPageGlobalRows; the layer page, shown or not, shows them
// (ShowGlobalRows).
void PRGGLB_SET_L();
// The same for the organ-mode editor (Subject::OrganEditorGlobalRows).
void PRGGLB_SET_K();

}  // namespace New_ProgramModule
