#pragma once
// The page handlers of the organ-mode domain (707) and the one edit path of an organ-mode parameter
// (ApplyOrganValue): an edit of an organ-mode control is checked, stored once in every store that
// holds it (StoreOrganValue), announced as a Subject::OrganParameter change (value = the stored
// value) and sent on the edited channel; then QH7L_Update follows it: the percussion window redraws
// a percussion parameter, the organ-mode editor every other one, and "Mode" and "Steps" ask for the
// organ section again. Eighteen organ parameters are played on the instrument through
// virtual-parameter slots: their edit also sets the slot value as the value of the slot's entry
// (the store's set of parameter_keys::entryKey(channel, 200 + slot)), which keeps it in the
// channel's table and sends it.


#include "model/parameters/organ_parameter_description.h"
#include "model/parameters/parameter_facts.h"
#include "model/parameters/parameter_store.h"
#include "params/tables/value_tables/program/program_common_table.h"
#include "platform/dialogs/problem.h"

namespace New_ProgramModule {

inline constexpr int kOrganModeSwitch = organ_parameters::kMode;
inline constexpr int kPercussionGroup = organ_parameters::code(organ_parameters::Panel::Percussion);
inline constexpr int kSlotControls = kFirstEntryElement;  // common control 200 + slot

// The values an edit of an organ parameter of `channel` may take: the range of its description row,
// the range its control shows (the drawbars up to the top "Steps" gives them, PRG_QH7_MAX_8). A
// number whose row has no range takes what a byte of the organ section holds
// (organ_parameters::kSectionByteValues).
parameter_facts::Range OrganEditRange(int channel, int parameter);

// Whether an edit of a drawbar can reach the instrument: on line a drawbar is played through its
// slot's table entry alone, so an edit is refused, with a text naming the drawbar and the reason,
// while Steps gives it no slot value or the channel's virtual parameter table has no entry for its
// slot (HasEntry). Success for every other parameter, and off line, where the program in edit keeps
// the edit.
platform::Outcome DrawbarPlayable(int channel, int parameter);

// The one edit path of organ parameter `parameter` of the program in edit on `channel` (0..15),
// through the parameter store (OrganKey, below): a value outside OrganEditRange is refused
// (false, nothing changes), and so is a drawbar edit that DrawbarPlayable refuses (false; the
// open organ-mode editor draws the drawbar again where it was); else it is stored
// (StoreOrganValue), announced as a Subject::OrganParameter change, sent (the slot value as the
// store's set of its entry, when the entry's range and the channel's table take it; every parameter
// but a drawbar through its own address on the program's edit channel, ZR5ProgEditing::SendQH7),
// and followed by QH7L_Update. False, with nothing changed, for
// a channel or parameter outside the arrays.
bool ApplyOrganValue(int channel, int parameter, int value);

// A user's edit: ApplyOrganValue; the refusal of a drawbar that cannot be played is told on the
// notice channel, which shows the many edits of one drag as one text.
bool ApplyOrganEdit(int channel, int parameter, int value);

// An edit of an organ control: ApplyOrganEdit.
void QH7L_ValueChanged(int channel, int parameter, int value);
// An edit of an organ parameter that a virtual-parameter slot plays: ApplyOrganEdit. False, with
// nothing changed, for a parameter that no slot plays (or an edit the path refused).
bool QH7L_ValueChanged_VPT(int channel, int parameter, int value);
void QH7L_ShowMenu(int channel, int parameter, int dx, int dy);
// A release and a right-click on an organ control: nothing to do.
void QH7L_Par_MouseUp(int channel, int parameter, int value);
void QH7L_RightClick(int channel, int parameter);
// Whether an organ parameter belongs to the percussion window (its control's group is
// kPercussionGroup) rather than to the organ-mode editor.
bool IsPercussionParameter(int parameter);

// The windows that redraw the control of one organ parameter from the values of the channel they
// show (the current one), each attached to the change hub while it is open.
class OrganModeControls {  // the organ-mode editor (QH7Win): the panel of the parameter's group
public:
    virtual ~OrganModeControls() = default;
    virtual void Par_SetValueK(int parameter) = 0;
};
class PercussionControls {  // the percussion window (PercWin)
public:
    virtual ~PercussionControls() = default;
    virtual void Par_SetValueK(int parameter) = 0;
};

// What follows the edit of organ parameter `parameter` of `channel`, once it is stored and sent. A
// percussion parameter is redrawn on the percussion window while it is open, and nothing more: the
// organ-mode editor does not show it. "Mode" asks for the channel's organ section again; so does
// "Steps", whose drawbar range (OrganEditRange: 0..127 for Steps 0, 0..8 for Steps 1) the drawbars'
// controls take from the store at their next showing or edit. The section is asked for on line only. Then the
// organ-mode editor, while it is open, redraws the parameter. The channel is not compared with the
// current channel: the windows draw the values of the channel they show.
void QH7L_Update(int channel, int parameter);

// The organ-mode values of the programs in edit are bound to the parameter store under
// ParameterDomains::kOrganMode: a key is (domain, channel 0..15, layer 0, organ parameter 0..1000).
// The range is OrganEditRange, checked once by the store. A value taken goes once into every store
// of the channel that holds it (StoreOrganValue), and the hub announces it as a
// Subject::OrganParameter change. A drawbar the instrument cannot play (DrawbarPlayable) has no
// place for the value: nothing is written or announced. The store's one listener of the domain
// sends the edit, then runs QH7L_Update.
parameter_store::Key OrganKey(int channel, int parameter);
// Binds the organ-mode values to the run's store with the domain's one listener (the sender, then
// QH7L_Update); the composition root binds them once, at the run's start.
void BindOrganValues();

// Attaches the handlers as the page of domain 707; Remove detaches the page.
void InstallOrganValueHandlers();
void RemoveOrganValueHandlers();

}  // namespace New_ProgramModule
