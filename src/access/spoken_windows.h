#pragma once
// The spoken interface's flag V_M (editState().V_M) follows its windows: it is set while the main
// window (VIMS) or the paste window (WinCopyROZ) is open. While it is set the layer and zone menus
// open the spoken paste window, and the layer summaries and zones that arrive go to it; the paste
// window keeps it set after the main window has closed, so that what it asked for still reaches it.
//
// The windows lie above this file: each tells it, when it is made, how to ask whether it is open.

namespace VIMS_Module {

enum class SpokenWindow { Main, Paste };

// The window's answer whether it is open now; a window never made is not open.
void AskSpokenWindowWith(SpokenWindow window, bool (*isOpen)());

// Sets V_M when either window is open now, else clears it. The main window calls it when it opens
// and when it closes, the paste window when it closes (it opens only while a flag is set).
void FollowSpokenWindows();

}  // namespace VIMS_Module
