#pragma once
// Short commands that drive the instrument's own state: program or setup mode, the program of a
// channel, the current setup, the current channel, effect-box editing, and the algorithm of the
// current layer.
//
// The SysEx commands are F0 07 model device command data... F7, each data byte the value itself.
// A command whose data would not fit a MIDI data byte (0..127) is not sent, and its local effects
// do not happen either: a masked or clamped byte would address another channel, object or box.
// Effect-box commands take the channel from editState().CUR_CHANNEL at the time of the call.
//
// The algorithm commands are parameter changes of object 11 (algorithm) with the layer as
// sub-object, sent on the given channel.

#include "platform/dialogs/problem.h"

namespace Master_Module {

// Command bytes.
constexpr int kCommandProgramMode = 0x30;
constexpr int kCommandSetupMode = 0x31;
constexpr int kCommandChangeProgram = 0x20;
constexpr int kCommandChangeSetup = 0x11;
constexpr int kCommandBoxEnter = 0x12;
constexpr int kCommandBoxLeave = 0x13;
constexpr int kCommandBoxInsert = 0x23;
constexpr int kCommandBoxDelete = 0x24;
constexpr int kCommandBoxBypass = 0x25;
constexpr int kCommandBoxUnbypass = 0x26;
constexpr int kCommandBoxChange = 0x48;
constexpr int kCommandChangeChannel = 0x40;
constexpr int kCommandGetChannel = 0x33;

// Mode 0 (program) or 1 (setup); any other mode sends nothing.
void COM_Mode(int mode);
// Selects program `id` on `channel`: the channel's selected program becomes id, the command is
// sent, and the main window shows the program when the channel is the current one.
void COM_ChangeProgram(int channel, int id);
// Selects setup `id`: the current setup becomes id, the command is sent, and while working off
// line the stored setup of that id is brought into the setup in edit (the answer is the problem
// when it could not be brought whole).
platform::Outcome COM_ChangeSetup(int id);

// Effect-box editing of chain `selector` (0..31 a layer's insert chain, 32 Aux 1, 33 Aux 2, 34 the
// program's insert chain).
void COM_FXBOXenter(int selector);
void COM_FXBOXleave(int selector);
// Inserts a box at position 0..15 and arms the chain request (Opcode_Module::kRequestChain, for
// `selector`) for the acknowledgement of this command; a position above 15 sends and arms nothing.
void COM_FXBOXInsert(int selector, int position);
// Removes box 0..15 and arms the same chain request, so the chain is read again only after the
// instrument has taken the removal; a box above 15 sends and arms nothing.
void COM_FXBOXdelete(int selector, int box);
void COM_FXBOXbypass(int selector, int box);
void COM_FXBOXunbypass(int selector, int box);
// Loads effect preset `presetId` into a box; the id goes high part first.
void COM_FXBOXChange(int selector, int box, int presetId);

void COM_ChangeChannel(int channel);
// Asks the instrument for its current channel; the answer is handled on receipt.
void COM_GetChannel();

// Algorithm editing of a layer (object 11): enter, leave, store under an id, output mode, and
// relative steps of a DSP block's (0..3) input, output and connection. Input and output steps
// take direction 1 (up) or 0 (down); any other direction sends nothing.
void COM_ALGEnter(int channel, int layer);
void COM_ALGLeave(int channel, int layer);
void COM_ALGSave(int channel, int layer, int algorithmId);
void AL_Out_Mode(int channel, int layer, int mode);
void AL_Input_no(int channel, int layer, int block, int direction);
void AL_Output_no(int channel, int layer, int block, int direction);
void AL_Connect_no(int channel, int layer, int block, int step);

}  // namespace Master_Module
