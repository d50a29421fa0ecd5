#pragma once
// The program write, program info and stored-object commands that many windows share: open the
// Write Program dialog for the current channel's program in edit, open the info pages of the
// current program, and copy, paste or write a stored program or setup.
//
// The dialogs and windows they open are reached through the window openers
// (model/core/window_openers.h); with none attached nothing opens. The progress window that reads a
// stored object afresh before it is copied is a transfer window (model/views/transfer_window_views.h);
// without it, or off line, the copy is taken from the editor's own objects at once.

#include <string>

#include "platform/dialogs/problem.h"

namespace Win_Manage_Module {

// Object-message kind codes of the stored-object command.
inline constexpr int kKindProgram = 138;
inline constexpr int kKindSetup = 155;

// Its operations.
inline constexpr int kOpCopy = 1;
inline constexpr int kOpPaste = 2;
inline constexpr int kOpWrite = 3;

// Function codes of the progress window that reads an object before it goes into a copy buffer:
// the program in edit of a channel, a stored program, a stored setup, a zone of the setup in edit.
inline constexpr int kCopyProgramInEdit = 1201;
inline constexpr int kCopyProgramInEditKind = 205;
inline constexpr int kCopyStoredProgram = 2008;
inline constexpr int kCopyStoredSetup = 2009;
inline constexpr int kCopyZone = 1012;
inline constexpr int kCopyZoneKind = 2006;
inline constexpr int kCopyLayer = 1011;  // a layer of the program in edit, for the layer copy

// Targets of the write dialogs: the instrument.
inline constexpr int kWriteProgramToInstrument = 2;
inline constexpr int kWriteSetupToInstrument = 11;
inline constexpr int kWriteAlgToInstrument = 0;

// The Write Program dialog for the current channel's program in edit, proposing its current
// program id (0 becomes 1). Nothing in song mode.
void Write_Program();

// The info pages of the current channel's program: the first call after start selects program 1
// on the current channel first (answers that selection's problem). Nothing while the channel's
// program id is 0; an open info-page window is closed and opened again.
[[nodiscard]] platform::Outcome Program_Info();

// The stored-object command for programs (138) and setups (155); ids below 1 and other kinds do
// nothing.
//   op 1: the stored object goes into entry 0 of its copy buffer (read afresh through the progress
//         window when on line and the window is there);
//   op 2: entry 0 of the copy buffer goes over the stored object, once the user agrees: off line
//         the store takes it at once and nothing is sent; on line it is sent as a store to the id,
//         and the store takes it when the instrument has acknowledged it, so a failed transfer
//         leaves the store as it was. An empty buffer does nothing; an unreadable one, an id the
//         store cannot hold and a busy spool are answered as problems;
//   op 3: the write dialog of the kind: Write Program for 138, Write Setup for 155.
[[nodiscard]] platform::Outcome Editor_ROM_Functions(int kind, int op, int id);

}  // namespace Win_Manage_Module
