/*
 * Turns calls from the editor into short SysEx commands or, for the algorithm functions, into
 * parameter changes sent by NRPN_Module. Command data stays in int until sendCommand or
 * sendBoxChange has checked it, and only then does buildCommand narrow it to bytes. Program and
 * setup changes write the selection in editState() after their range check and before sending. Box
 * insert and delete also leave a follow-up request in the protocol state, which has to be in place
 * before the message goes out.
 */
#include "midi/protocol/exchange/command_messages.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "codec/codec_state.h"
#include "codec/sysex_frame.h"
#include "midi/ports/midi_send.h"
#include "midi/protocol/exchange/acknowledge_continuation.h"
#include "midi/protocol/exchange/dump_requests.h"
#include "midi/protocol/exchange/nrpn_encoder.h"
#include "midi/protocol/exchange/protocol_state.h"
#include "midi/protocol/exchange/windows/transfer_windows.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"

namespace Master_Module {

namespace {

// Takes an int, so that values such as -1 or 128 are still recognisable; after a cast to a byte,
// 256 would look like 0.
bool isDataByte(int value) { return value >= 0 && value <= 127; }

// An empty list passes, which lets commands without data, such as the mode commands, go out.
bool allDataBytes(const std::vector<int>& data) {
    return std::all_of(data.begin(), data.end(), isDataByte);
}

// F0 07 model device command data... F7 (the data bytes must fit).
platform::ByteBuffer buildCommand(int command, const std::vector<int>& data) {
    // Model and device are masked to 7 bits because a set high bit inside a SysEx message would
    // read as a status byte.
    platform::ByteBuffer message = {0xF0, static_cast<std::uint8_t>(Model_Module::kMakerId),
                                    static_cast<std::uint8_t>(codecState().Model_ID & 0x7F),
                                    static_cast<std::uint8_t>(codecState().Device_ID & 0x7F),
                                    static_cast<std::uint8_t>(command)};
    // The cast does not check: 300 would go out as 44. Callers therefore run allDataBytes first.
    for (int value : data) message.append(static_cast<std::uint8_t>(value));
    message.append(0xF7);
    return message;
}

// Sends a command at once with the copy flag; nothing is sent when a data byte does not fit.
void sendCommand(int command, const std::vector<int>& data) {
    if (allDataBytes(data)) MIDI_Module::Send_sysex(true, buildCommand(command, data));
}

// The data of an effect-box command: the current channel, then the command's own data.
std::vector<int> boxData(std::initializer_list<int> afterChannel) {
    // The channel becomes the first data byte, so the caller's range check covers it too.
    std::vector<int> data = {editState().CUR_CHANNEL};
    data.insert(data.end(), afterChannel);
    return data;
}

constexpr int kAlgorithmObject = 11;

// One parameter change of the layer's algorithm: address (0 or block + 1, third part).
void algorithmChange(int channel, int layer, int second, int third, int value) {
    NRPN_Module::Send_NRPN_Any(channel, kAlgorithmObject, layer, 0, second, third, value);
}

// The step of a direction button: +1 up, -1 down, nothing for any other direction.
std::optional<int> stepOf(int direction) {
    // No value, rather than a step of 0, lets the callers leave the parameter change out
    // altogether.
    if (direction != 0 && direction != 1) return std::nullopt;
    return direction == 1 ? 1 : -1;
}

}  // namespace

void COM_Mode(int mode) {
    if (mode == 0) sendCommand(kCommandProgramMode, {});
    if (mode == 1) sendCommand(kCommandSetupMode, {});
}

// The id is split into two data bytes: 300 goes out as bank 2, number 44, and 16383 (127, 127) is
// the highest id that fits. The channel test is narrower than a data byte and also guards the
// index into CUR_Prg. Everything is checked before the selection is written, so a rejected call
// leaves the state untouched.
void COM_ChangeProgram(int channel, int id) {
    const int bank = DumpReq_Module::GET_BANK_N(id);
    const int number = DumpReq_Module::GET_PROG_N(id);
    if (channel < 0 || channel > 15 || !allDataBytes({bank, number})) return;
    editState().CUR_Prg[static_cast<std::size_t>(channel)] = id;
    sendCommand(kCommandChangeProgram, {channel, bank, number});
    if (channel == editState().CUR_CHANNEL) TransferWindows::view().Select_Prg_Program(channel, id);
}

// An empty outcome comes back both when the id does not fit and when the command went out with no
// stored setup to bring, so it does not tell the caller whether anything was sent.
platform::Outcome COM_ChangeSetup(int id) {
    const int bank = DumpReq_Module::GET_BANK_N(id);
    const int number = DumpReq_Module::GET_PROG_N(id);
    if (!allDataBytes({bank, number})) return {};
    editState().CUR_SetNo = id;
    sendCommand(kCommandChangeSetup, {bank, number});
    ZR5Class* store = editState().ZR5OBJ;
    // The null test has to come before the lookup, and contains() before the index, so that only a
    // setup really held in the store is brought.
    if (codecState().OFF_LINE && store != nullptr && store->Setup.contains(id)) {
        return store->Setup[id].Bring_Setup_Obj(id);
    }
    return {};
}

void COM_FXBOXenter(int selector) { sendCommand(kCommandBoxEnter, boxData({selector})); }

void COM_FXBOXleave(int selector) { sendCommand(kCommandBoxLeave, boxData({selector})); }

namespace {

// A box command after which the chain is asked for again, once the instrument has acknowledged it.
void sendBoxChange(int command, int selector, int position) {
    const std::vector<int> data = boxData({selector, position});
    // Position 16 is a valid data byte and needs its own test; a negative position is stopped by
    // allDataBytes.
    if (position > 15 || !allDataBytes(data)) return;
    const platform::ByteBuffer message = buildCommand(command, data);
    // The selector and the armed request are set before sending, so the acknowledgement finds both
    // however soon it comes. Arm gets the very bytes that are sent.
    protocolState().ACK_LayerPlus = selector;
    Opcode_Module::Arm(Opcode_Module::kRequestChain, message);
    MIDI_Module::Send_sysex(true, message);
}

}  // namespace

void COM_FXBOXInsert(int selector, int position) { sendBoxChange(kCommandBoxInsert, selector, position); }

void COM_FXBOXdelete(int selector, int box) { sendBoxChange(kCommandBoxDelete, selector, box); }

void COM_FXBOXbypass(int selector, int box) { sendCommand(kCommandBoxBypass, boxData({selector, box})); }

void COM_FXBOXunbypass(int selector, int box) { sendCommand(kCommandBoxUnbypass, boxData({selector, box})); }

// Preset 300 goes out as 2, 44 after the channel, selector and box. Unlike insert and delete, this
// arms no chain request.
void COM_FXBOXChange(int selector, int box, int presetId) {
    sendCommand(kCommandBoxChange,
                boxData({selector, box, DumpReq_Module::GET_BANK_N(presetId), DumpReq_Module::GET_PROG_N(presetId)}));
}

// The channel is held to 0..15 here, since 16..127 would pass sendCommand's data check.
void COM_ChangeChannel(int channel) {
    if (channel >= 0 && channel <= 15) sendCommand(kCommandChangeChannel, {channel});
}

void COM_GetChannel() { sendCommand(kCommandGetChannel, {}); }

// Second part 0 addresses the algorithm as a whole, and the third part picks the action: 6 enters,
// 8 leaves, 7 saves and 4 sets the output mode.
void COM_ALGEnter(int channel, int layer) { algorithmChange(channel, layer, 0, 6, 0); }

void COM_ALGLeave(int channel, int layer) { algorithmChange(channel, layer, 0, 8, 0); }

void COM_ALGSave(int channel, int layer, int algorithmId) { algorithmChange(channel, layer, 0, 7, algorithmId); }

void AL_Out_Mode(int channel, int layer, int mode) { algorithmChange(channel, layer, 0, 4, mode); }

// Blocks count from 0 but are addressed from 1, as 0 is the algorithm itself: block 2 goes to
// address 3. The value sent is a relative step, not the new input.
void AL_Input_no(int channel, int layer, int block, int direction) {
    if (const auto step = stepOf(direction)) algorithmChange(channel, layer, block + 1, 1, *step);
}

void AL_Output_no(int channel, int layer, int block, int direction) {
    if (const auto step = stepOf(direction)) algorithmChange(channel, layer, block + 1, 3, *step);
}

// The step is passed on as given, without the direction mapping used for inputs and outputs.
void AL_Connect_no(int channel, int layer, int block, int step) {
    algorithmChange(channel, layer, block + 1, 5, step);
}

}  // namespace Master_Module
