#pragma once
// The Edit menu's context: which editor is in front, as the Edit items' enabled state and the
// Edit commands read it. Contexts: 1 main window, 100 program common page, 101 layer page,
// 102 organ-mode editor, 103 algorithm windows, 200 setup editor, 300 effect-chain window.
//
// The application attaches its menu bar's side as this view kind; the core sets the context
// through it (nothing happens while none is attached, as in tests that do not look at menus).

#include "model/change_hub.h"

namespace Win_Manage_Module {

inline constexpr int kContextMainWindow = 1;
inline constexpr int kContextProgramPage = 100;
inline constexpr int kContextLayerPage = 101;
inline constexpr int kContextOrganEditor = 102;
inline constexpr int kContextAlgorithmWindows = 103;
inline constexpr int kContextSetupEditor = 200;
inline constexpr int kContextEffectChainWindow = 300;

class EditContextView {
public:
    virtual ~EditContextView() = default;
    // App.FRM_FunctionSet: records the context and sets the Edit items' enabled state for it.
    virtual void FRM_FunctionSet(int context) = 0;
    // A copy buffer changed: the Edit items of the context in force follow at once.
    virtual void CopyBuffersChanged() {}
};

// Sets the Edit context through the attached view, if any.
inline void setEditContext(int context) {
    if (EditContextView* view = changeHub().view<EditContextView>()) view->FRM_FunctionSet(context);
}

// Tells the attached view, if any, that a copy buffer changed.
inline void copyBuffersChanged() {
    if (EditContextView* view = changeHub().view<EditContextView>()) view->CopyBuffersChanged();
}

}  // namespace Win_Manage_Module
