#pragma once
// The windows a command of the core opens or closes: the editor windows, the layer and program
// menus' windows, the dialogs and fields of the Edit commands, the loaders and rename fields of the
// bank menus, and the application itself when the instrument is refused. Each opener of the application implements the openings it makes and attaches itself
// for the run; the core calls every attached opener (openWindows), and one that does not make an
// opening ignores it. With none attached nothing opens.

#include <string>

#include "model/core/change_hub.h"
#include "model/core/each_view.h"
#include "platform/dialogs/problem.h"

// The editor windows a command shows when it is called to open one.
enum class EditorWindowKind {
    ProgramCommon,  // the program common page (PrgCOMM)
    OrganMode,      // the organ-mode editor (QH7Win)
    LayerPage,      // the layer page (LAYR)
    SetupEditor,    // the setup editor (SetupWin)
    // The organ-mode editor for a program whose common block has just been shown: it asks for
    // nothing when it next becomes active, since the rest of the program is already asked for.
    OrganModeShown,
};

class WindowOpeners {
public:
    virtual ~WindowOpeners() = default;

    // --- the editor windows ---
    // Shows the window; the window asks the instrument for its data when it becomes active.
    virtual void ShowEditor(EditorWindowKind /*window*/, int /*channel*/, int /*layer*/) {}
    // FXWin.ShowMe(layer): records the layer, arms the editor's request of its chain and shows the
    // effect chain editor modally; returns once it is closed.
    virtual void FXWin_ShowMe(int /*layer*/) {}
    // Makes the effect chain editor window, which then attaches itself (its single instance is
    // made on first use).
    virtual void MakeFXWin() {}

    // --- the layer and program menus ---
    // The window that pastes a layer of another program into `layer`.
    virtual void ShowPasteFrom(int /*channel*/, int /*layer*/) {}
    // The layer paste dialog in import mode: the user fills the layer just added from a layer of
    // another program.
    virtual void ShowImport(int /*channel*/, int /*layer*/) {}
    // The spoken interface's paste window (WinCopyROZ) in mode "P" (paste from) or "A" (import): on
    // `layer` of the channel's program in edit (ShowMeP), or on `zone` of the setup in edit (ShowMeS).
    virtual void WinCopyROZ_ShowMeP(const std::string& /*mode*/, int /*channel*/, int /*layer*/) {}
    virtual void WinCopyROZ_ShowMeS(const std::string& /*mode*/, int /*zone*/) {}
    // The wait window that reads the channel's program in edit from the instrument and then adds
    // it to the program library.
    virtual void AddToLibrary(int /*channel*/) {}

    // --- the Edit commands ---
    // The Write Program dialog (modal), proposing `id` as destination.
    virtual void WritePRG_ShowMe(int /*id*/, int /*target*/, const std::string& /*name*/, int /*category*/) {}
    // The Write Setup dialog, proposing `id` (the instrument target proposes the current setup).
    virtual void WriteSTP_ShowMe(int /*id*/, int /*target*/, const std::string& /*name*/, int /*x*/) {}
    // The write-algorithm dialog, proposing the row selected in the algorithm window's grid.
    virtual void WriteAlg_ShowMe(int /*target*/) {}
    // The info-page window: whether it is open, closing it, opening it for stored program `id`.
    virtual bool VinfoP_Open() const { return false; }
    virtual void VinfoP_Close() {}
    virtual void VinfoP_ShowMeObj(int /*id*/) {}
    // The rename fields over the current program and setup of the bank browsers, and over the
    // layer page's display.
    virtual void RenameProgramHere() {}
    virtual void RenameSetupHere() {}
    virtual void LAYR_RenameMe() {}

    // --- the bank menus ---
    // The program object loader on stored program `id` of `channel`; saving stored program `id`
    // with what it depends on as an arrangement file; loading one for `id`.
    virtual void ProgramLoader_ShowMeX(int /*channel*/, int /*id*/) {}
    virtual void ProgramLoader_SaveProgram(int /*id*/, int /*channel*/) {}
    virtual void ProgramLoader_LoadProgram(int /*id*/, int /*channel*/) {}
    // The same for setups.
    virtual void SetupLoader_ShowMeX(int /*id*/) {}
    virtual void SetupLoader_SaveSetup(int /*id*/) {}
    virtual void SetupLoader_LoadSetup(int /*id*/) {}
    // Reads stored program `id` from the instrument and adds a copy to the program library.
    virtual void AddToProgramLibrary(int /*id*/) {}
    // The rename field of the bank view, for stored program or setup `id`.
    virtual void RenameProgram(int /*id*/) {}
    virtual void RenameSetup(int /*id*/) {}

    // --- the application ---
    // Tells the user why the instrument is refused, once, and ends the application with exit
    // code 0.
    virtual void QuitApplication(const platform::Problem& /*refusal*/) {}
};

// Makes an opening: calls it on each attached opener, in attach order, with the arguments.
template <class... Params, class... Args>
void openWindows(void (WindowOpeners::*opening)(Params...), Args&&... args) {
    callEach(opening, args...);
}

// The info-page window for stored program `id`, closed first where it is open.
inline void reopenInfoPage(int id) {
    changeHub().forEach<WindowOpeners>([id](WindowOpeners& each) {
        if (each.VinfoP_Open()) each.VinfoP_Close();
        each.VinfoP_ShowMeObj(id);
    });
}
