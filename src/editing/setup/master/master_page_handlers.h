#pragma once
// The page handler of the master domain (711): what an edit of a master control (MSTPAR(n)) does,
// and which open master window redraws it, by the control's Group.
//
// A number with no control, a group that nothing shows (the unshown aux rows, groups 9 and 15) and a
// value outside the range are refused: nothing is stored, sent or redrawn, so every window keeps
// showing what the instrument has. The master page (31) and the MIDI page (30) edit master common
// or MIDI parameters through the master edit path (master_dispatch.h: their row's range checked
// once by the parameter store, then sent by UpdMM; "Destination" and "Sysex ID" too, once their
// warning was shown), redrawn by the change they announce. An effects edit goes through the master
// effects edit path the same way (its row's range checked once by the store, kept in the master's
// effects block or in its cell until the block comes): the EQ (3), compressor (1) and bar (5) at
// their own position, and the Master FX rows at their effects block positions (allocation 7 at
// 2 + c, aux 1 and 2 sends 11 and 19 at 34 + 2c and 66 + 2c, send points 13 and 21 at 98 + 2c and
// 130 + 2c, the aux chain settings 23..29 at n - 3000). Off line the edit is stored and nothing is
// sent. An allocation edit is redrawn before it is sent, then asks the instrument for the master
// effects section
// again. A taken "General MIDI" (18) runs GM_Change once it is stored, before it is sent.

#include <optional>

#include "editing/setup/master/master_views.h"
#include "model/parameters/parameter_store.h"

class StSVirPRGCont;

namespace New_MasterModule {

// The editors that General MIDI closes, in the order it closes them.
enum class GeneralMidiClosed { SetupWin, WinCopyZone, PrgCOMM, QH7Win, LAYR, LayMix };

// What switching General MIDI does beyond the master: the editor mode, the editors it closes and
// the program bank browser's organisation. Installed by the app at start-up; with none installed
// GM_Change does nothing beyond the master.
class GeneralMidiSteps {
public:
    virtual ~GeneralMidiSteps() = default;
    virtual void Change_Mode(int mode) = 0;
    virtual bool IsOpen(GeneralMidiClosed window) const = 0;
    virtual void Close(GeneralMidiClosed window) = 0;
    virtual void BOrgClick(int organisation) = 0;  // of the main window's program bank browser
};
// The steps from now on (nullptr: none), and the ones installed.
void installGeneralMidiSteps(GeneralMidiSteps* steps);
GeneralMidiSteps* installedGeneralMidiSteps();

// Whether the edit was taken.
bool MST_ValueChanged(int parameter, int value);
// Redraws the parameter in the open window that shows it (master_views.h); an aux override (3167,
// 3169) also shows its chain field (3162, 3164) only while it is above 0. Nothing when the window
// is closed. The open windows run it on the store's change of the values they show.
void MST_Update(int parameter);
// The window that shows a master parameter, by its control's group; nothing for a number no master
// window shows.
std::optional<MasterWindow> WindowOf(int parameter);
// General MIDI (MST_PAR(18)) switched: off, the program bank browser's organisation 0; on, program
// mode instead of setup mode, the six editors it does not apply to closed, organisation 32.
void GM_Change();

// The effects block position an effect edit of the parameter writes; -1 for a group with none.
int EffectPosition(int group, int parameter);

// The store's key of a master parameter, which its control edits and reads its value and range by
// (the master page's keyOf): the control's key (ParameterDomains::masterValueKey) for a number a
// master window edits, a control of a group the windows route; nothing for any other number (none
// for the unshown aux blocks, whose controls show their cells' values but edit nothing).
std::optional<parameter_store::Key> MasterKeyOf(int parameter);

// Attaches the handler to the change hub as the master domain's page, and runs GM_Change once an
// edit of "General MIDI" is stored and announced (Subject::MasterValue), before it is sent.
void InstallMasterPageHandlers();
void RemoveMasterPageHandlers();

}  // namespace New_MasterModule
