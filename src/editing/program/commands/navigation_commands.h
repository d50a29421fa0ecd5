#pragma once
// The navigation commands: how every part of the interface moves the editor's focus. Each keeps
// the current channel, layer, zone and effect chain (editState()), tells the instrument what
// changed, copies a stored program into a channel's program in edit, shows or updates the editor
// concerned (navigation_views.h), sets the Edit menu's context and asks the instrument for the data
// the editors show. No command waits for an answer.
//
// Channels are 0..15, layers 0..31, zones 0..15, ids those of the object store; a command given a
// number outside these does nothing (an id below 1 names no object: a click on an empty grid row).
// Requests and commands go out on line and off line alike; an edit (the zone Status rule of
// Edit_Zone) changes the local copy and sends nothing while off line.

#include "model/setup_fields/master_parameter_description.h"
#include "platform/dialogs/problem.h"

namespace CommandModule {

// Kinds of effect chain the effect chain selector edits (Edit_FXChain), and their chain numbers.
inline constexpr int kKindAux1 = 501;         // chain 32
inline constexpr int kKindAux2 = 502;         // chain 33
inline constexpr int kKindInsert = 503;       // chain 34
inline constexpr int kKindLayerInsert = 504;  // the chain numbered by the layer given
inline constexpr const char* kGeneralMidiRefusal = "Editing of programs General MIDI mode is not supported.";

// The channel becomes current (ZR5_Program_Setup_Module::Select_Prg_Channel) and its program
// common is asked for.
void Select_ProgramChannel(int channel);
// Asks for the common block and the layer summary of the current channel's program in edit; the
// argument is not used.
void Request_PRG_COM(int channel);
// Selects stored program `id` on the channel: the program change, then the stored program copied
// into the current channel's program in edit, then the request of the stored program's layer
// summary (organ: the organ-mode block of the current channel's edit buffer). The answer is the
// problem of a copy the program in edit could not take whole, for the caller to show.
[[nodiscard]] platform::Outcome Select_Program(int channel, int id, bool organ);
// Brings the channel's program into the program editor: open shows the common page (the organ-mode
// editor for an organ program); otherwise the open editors are updated in place and asked for.
// With General MIDI on it changes the channel, then refuses: the answer is kGeneralMidiRefusal,
// for the caller to show in a message box.
[[nodiscard]] platform::Outcome Edit_Program(int channel, bool open);
// Moves the editor to a layer of the channel's program; open shows the layer page.
void Edit_Layer(int channel, int layer, bool open);
// Makes a zone of the setup in edit current. Leaving a zone whose Status is "Muted" sets the new
// zone's Status to "Solo + Muted", leaving one that is "Solo" sets it to "Solo": the solo follows
// the selection. The zone's request is coalesced (ClockWin::ZoneSelected).
void Edit_Zone(int zone);
// Edit_Zone without the zone's request, for a caller that then opens the setup editor, which asks
// for the setup's base and its current zone as it becomes active: the zone is asked for once.
void Make_Zone_Current(int zone);
// open: shows the setup editor; otherwise asks for the setup in edit's base and current zone.
void Edit_Setup(bool open);
// Selects stored setup `id` on the instrument and asks for its base and zone summary. The answer is
// the problem of an off-line copy into the setup in edit that could not be taken whole.
[[nodiscard]] platform::Outcome Select_Setup(int id);
// Enters an effect chain of the current channel's program: kind 501..503 the program's chains
// 32..34, 504 the insert chain of `layer`; any other kind keeps the chain in edit. open shows the
// effect chain editor modally (hiding an open chain selector meanwhile).
void Edit_FXChain(int kind, int layer, bool open);

}  // namespace CommandModule
