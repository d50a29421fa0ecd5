#pragma once
// The Edit menu's context: which editor is in front, as the Edit items' enabled state and the
// Edit commands read it. Contexts: 1 main window, 100 program common page, 101 layer page,
// 102 organ-mode editor, 103 algorithm windows, 200 setup editor, 300 effect-chain window.
//
// The core announces the context; the application's menu bar listens for the whole run, records it
// (App.FRM_FunctionSet) and sets its Edit items' enabled state (nothing happens while none listens,
// as in tests that do not look at menus).

#include "model/core/change_hub.h"

namespace Win_Manage_Module {

inline constexpr int kContextMainWindow = 1;
inline constexpr int kContextProgramPage = 100;
inline constexpr int kContextLayerPage = 101;
inline constexpr int kContextOrganEditor = 102;
inline constexpr int kContextAlgorithmWindows = 103;
inline constexpr int kContextSetupEditor = 200;
inline constexpr int kContextEffectChainWindow = 300;

// Sets the Edit context: announced as Subject::EditContext (value = the context).
inline void setEditContext(int context) { changeHub().notify({Subject::EditContext, kAny, kAny, kAny, context}); }

// A copy buffer changed: announced as Subject::CopyBuffers.
inline void copyBuffersChanged() { changeHub().notify({Subject::CopyBuffers}); }

}  // namespace Win_Manage_Module
