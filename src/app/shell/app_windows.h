#pragma once
// What the menu commands and the start-up ask of the program's windows and of the application
// around them: show a window, open the transfer dialogs, open the editors, switch the editor mode,
// hand an Edit command to the editor in focus, save all data, open a web page, quit.
//
// The Qt side implements it and attaches it to the change hub; windows that are not built yet are
// simply not answered, so with nothing attached every call does nothing. Tests attach a recording fake.

#include <string>

#include "platform/data/byte_buffer.h"

namespace app {

class AppWindows {
public:
    virtual ~AppWindows() = default;

    // Shows the single instance of the window of that name (VMAIN, PrefWin, AboutWin, MasterTab,
    // MIDI_IO, VPiano, TKit, VIMS, Debug ...), created on first use, through its ShowMe where it
    // has one.
    virtual void Show(const std::string& /*window*/) {}
    // The receive dialog for an object kind (modal), and the transmit dialog.
    virtual void M_REC_ShowMe(int /*kind*/, int /*bank*/, int /*spare*/) {}
    virtual void M_TRN_ShowMe(int /*kind*/, int /*spare*/) {}
    // The write-object dialog (modal) for a small object's bytes, its kind, id, target and name.
    virtual void WriteObj_ShowMe(int /*id*/, int /*kind*/, int /*target*/, const platform::ByteBuffer& /*data*/,
                                 const std::string& /*name*/) {}
    // The layer paste dialog: "P" pastes into, "A" imports into layer `layer` of the channel's program.
    virtual void WinCopyLayer_ShowMe(const std::string& /*mode*/, int /*channel*/, int /*layer*/) {}
    // The developer's parameter-test sliders in a mode.
    virtual void NRPNSliders_ShowMe(int /*mode*/) {}
    // The editors of the current channel's program, of one of its layers, and of the setup.
    virtual void Edit_Program(int /*channel*/, bool /*show*/) {}
    virtual void Edit_Layer(int /*channel*/, int /*layer*/, bool /*show*/) {}
    virtual void Edit_Setup(bool /*show*/) {}
    // The editor mode: 0 program, 1 setup, 2 song.
    virtual void Change_Mode(int /*mode*/) {}
    // An Edit command for the editor in focus: "c" copy, "p" paste, "w" write, "r" rename,
    // "u" undo, "d" redo.
    virtual void FRM_Function(const std::string& /*letter*/) {}
    // Saves all data into a file the user chooses (ask), proposing the name.
    virtual void Save_All_As(bool /*ask*/, const std::string& /*name*/) {}
    // Opens a web address in the platform's web browser.
    virtual void OpenURL(const std::string& /*url*/) {}
    // Asks the application to quit with an exit code; its close runs the editor's shut-down.
    virtual void Quit(int /*code*/) {}
};

// The windows attached to the change hub, else ones that do nothing.
AppWindows& windows();

}  // namespace app
