#include "editing/program/pages/algorithm_edit_sends.h"

#include <cstdlib>

#include "files/data_folder/algorithm_files.h"
#include "midi/ports/midi_send.h"
#include "midi/protocol/exchange/command_messages.h"
#include "midi/protocol/exchange/dump_requests.h"
#include "midi/transfer/spool/edit_buffer_sends.h"
#include "model/objects/programs_in_edit/program_in_edit.h"

namespace AlgorithmEditSends {

namespace {

constexpr int kWholeSection = 1;  // the send's operation: the section replaces the layer's algorithm
constexpr int kHighestSource = 9;  // one more than the most sources four two-output stages offer

bool addressed(int channel, int layer) {
    return channel >= 0 && channel <= 15 && layer >= 0 && layer < ZR5ProgClass::kLayerSlots;
}

bool stageOk(int stage) { return stage >= 0 && stage < kStages; }
bool flagOk(int value) { return value == 0 || value == 1; }
bool sourceOk(int source) { return source >= 0 && source <= kHighestSource; }

// A section the instrument takes: 7-bit data bytes ended by F7.
bool isSection(const platform::ByteBuffer& data) {
    if (data.size() < 2 || data.u8(data.size() - 1) != 0xF7) return false;
    for (std::size_t i = 0; i + 1 < data.size(); ++i) {
        if (data.u8(i) >= 0x80) return false;
    }
    return true;
}

}  // namespace

void Enter(int channel, int layer) {
    if (addressed(channel, layer)) Master_Module::COM_ALGEnter(channel, layer);
}

void Leave(int channel, int layer) {
    if (addressed(channel, layer)) Master_Module::COM_ALGLeave(channel, layer);
}

void InputCount(int channel, int layer, int stage, int value) {
    if (addressed(channel, layer) && stageOk(stage) && flagOk(value))
        Master_Module::AL_Input_no(channel, layer, stage, value);
}

void OutputCount(int channel, int layer, int stage, int value) {
    if (addressed(channel, layer) && stageOk(stage) && flagOk(value))
        Master_Module::AL_Output_no(channel, layer, stage, value);
}

void OutputMode(int channel, int layer, int mode) {
    if (addressed(channel, layer) && flagOk(mode)) Master_Module::AL_Out_Mode(channel, layer, mode);
}

void ConnectionSteps(int channel, int layer, int n, int from, int to) {
    if (!addressed(channel, layer) || n < 0 || n >= kConnections || !sourceOk(from) || !sourceOk(to)) return;
    const int step = to > from ? 1 : -1;
    for (int i = 0; i < std::abs(to - from); ++i) Master_Module::AL_Connect_no(channel, layer, n, step);
}

platform::Outcome SendTemplate(int channel, int layer, const std::string& text) {
    if (!addressed(channel, layer)) return {};
    platform::ByteBuffer data;
    ZR5_File_Module::U_Format_ZR5_Alg(text, data);
    // An empty section would make the send repeat the layer's own algorithm as if it were the
    // template, and one that is no section would be dropped without a word.
    if (!isSection(data)) {
        return platform::Outcome::failed("The structure template could not be read: nothing was sent.");
    }
    Sent_Module::Send_Edit_Alg(channel, layer, data, kWholeSection, true);
    return {};
}

void RequestAlgorithm(int channel, int layer) {
    if (addressed(channel, layer) && MIDI_Module::OnLine()) (void)DumpReq_Module::ASK_ALG(0, channel, layer);
}

void RequestLayerAndAlgorithm(int channel, int layer) {
    if (!addressed(channel, layer) || !MIDI_Module::OnLine()) return;
    (void)DumpReq_Module::ASK_PROGRAM_LAYER(0, channel, layer);
    (void)DumpReq_Module::ASK_ALG(0, channel, layer);
}

}  // namespace AlgorithmEditSends
