// The section receivers: each puts one received section into the editor's mirror of the
// instrument's edit buffers (the program in edit of a channel, the setup in edit, the master
// settings) and then has the windows show it. A section the mirror refuses (too short for its
// block) leaves the mirror unchanged and is not shown.

#include "codec/midi_codec.h"
#include "midi/protocol/receive_dispatcher.h"
#include "midi/protocol/receive_hooks.h"
#include "model/master_object.h"
#include "model/program_banks.h"
#include "model/program_in_edit.h"
#include "model/setup_in_edit.h"
#include "model/edit_state.h"

using platform::ByteBuffer;

namespace {

// The info-page and parameter-table sections start with 4 bytes the program does not keep.
constexpr std::size_t kSkippedLeadBytes = 4;

// The lead is cut after unpacking, so the 4 counts decoded bytes: a block of 10 gives 6, and one
// of 4 or fewer gives an empty buffer.
ByteBuffer unpackedAfterLead(const ByteBuffer& text) {
    const ByteBuffer block = MIDI_codec_Module::Data_Unpack(text);
    if (block.size() <= kSkippedLeadBytes) return {};
    return block.mid(kSkippedLeadBytes, block.size() - kSkippedLeadBytes);
}

// Finds the program in edit that a section goes to. A null answer has already been reported
// through fifo, so callers just return false and add no message of their own.
ZR5ProgClass* editProgram(FIFOClass& fifo, int channel) {
    if (channel < 0 || channel >= FIFOClass::kChannels) {
        fifo.ReportProblem(RequestTransaction::OutOfRangeText("channel", channel));
        return nullptr;
    }
    // The range check above must come first: the cast would turn a channel of -1 into a huge
    // index.
    ZR5ProgClass* program = editState().ZR5EDIT[static_cast<std::size_t>(channel)].get();
    // Channels count from 0 in the code and from 1 in this text, so index 0 reads "channel 1".
    if (!program) fifo.ReportProblem("No program in edit on channel " + std::to_string(channel + 1));
    return program;
}

// Like editProgram, reports a missing object itself and then answers null. The pointer is borrowed
// from the edit state; callers must not delete it.
MasterClass* master(FIFOClass& fifo) {
    if (!editState().ZR5MASTER) fifo.ReportProblem("No master settings to receive into");
    return editState().ZR5MASTER;
}

}  // namespace

// The short-circuit matters: Unpack_Common runs only on a program that exists, and the display is
// called only once the section has been taken, so it finds the new values in place.
bool FIFOClass::Receive_Edit_Prog_Comm(int channel, const ByteBuffer& text) {
    ZR5ProgClass* program = editProgram(*this, channel);
    if (!program || !program->Unpack_Common(text)) return false;
    ReceiveHooks::receiveDisplay().Display_Common(channel);
    return true;
}

// The channel is checked before the layer, so when both are out of range only the channel is
// reported.
bool FIFOClass::Receive_Edit_Layer(int channel, int layer, const ByteBuffer& text) {
    ZR5ProgClass* program = editProgram(*this, channel);
    if (!program) return false;
    if (layer < 0 || layer >= kLayers) {
        ReportProblem(RequestTransaction::OutOfRangeText("layer", layer));
        return false;
    }
    // The layer is known to be in range from here on, for the mirror as well as for the display.
    if (!program->Unpack_Layer(layer, text)) return false;
    ReceiveHooks::receiveDisplay().Display_Layer(channel, layer);
    return true;
}

bool FIFOClass::Receive_Edit_QH7(int channel, const ByteBuffer& text) {
    ZR5ProgClass* program = editProgram(*this, channel);
    if (!program || !program->Unpack_QH7(text)) return false;
    ReceiveHooks::receiveDisplay().Display_QH7(channel);
    return true;
}

// CopyFrom_Info gives no result that is tested here, so true means that a program was found and
// the copy was made.
bool FIFOClass::Receive_Edit_Prog_INFO(int channel, const ByteBuffer& text) {
    ZR5ProgClass* program = editProgram(*this, channel);
    if (!program) return false;
    program->CopyFrom_Info(unpackedAfterLead(text));
    // The display is given the program's own DAT_I, not the received text, so the copy has to come
    // first.
    ReceiveHooks::receiveDisplay().Decode_IP(channel, program->DAT_I);
    return true;
}

// Works like the info section, but with two display steps: the values are decoded from DAT_VPS,
// then the display is told to show them for the channel.
bool FIFOClass::Receive_Edit_Prog_VPT(int channel, const ByteBuffer& text) {
    ZR5ProgClass* program = editProgram(*this, channel);
    if (!program) return false;
    program->CopyFrom_VPS(unpackedAfterLead(text));
    auto& display = ReceiveHooks::receiveDisplay();
    display.Decode_VP(channel, program->DAT_VPS);
    display.Display_VPT(channel);
    return true;
}

// There is one setup in edit, held by the edit state itself, so no channel is needed and no null
// check is made. The setup shows itself through its own Display methods instead of going through
// receiveDisplay().
bool FIFOClass::Receive_Edit_Setup_Base(const ByteBuffer& text) {
    if (!editState().ZR5SET.Unpack_Base(text)) return false;
    editState().ZR5SET.Display_Base();
    return true;
}

// An out-of-range zone is reported here; a section that Unpack_Zone refuses only answers false.
bool FIFOClass::Receive_Edit_Setup_Zone(int zone, const ByteBuffer& text) {
    if (zone < 0 || zone >= kZones) {
        ReportProblem(RequestTransaction::OutOfRangeText("zone", zone));
        return false;
    }
    if (!editState().ZR5SET.Unpack_Zone(zone, text)) return false;
    editState().ZR5SET.Display_Zone(zone);
    return true;
}

bool FIFOClass::Receive_Edit_Setup_FX(const ByteBuffer& text) {
    if (!editState().ZR5SET.Unpack_FX(text)) return false;
    editState().ZR5SET.Display_FX();
    return true;
}

// SetMM is reached only when master() found the settings, and the display is told only after SetMM
// has accepted the section.
bool FIFOClass::Receive_Edit_Master_MIDI(const ByteBuffer& text) {
    MasterClass* settings = master(*this);
    if (!settings || !settings->SetMM(text)) return false;
    ReceiveHooks::receiveDisplay().Master_MIDI_Taken();
    return true;
}

bool FIFOClass::Receive_Edit_Master_FX(const ByteBuffer& text) {
    MasterClass* settings = master(*this);
    if (!settings || !settings->SetFX(text)) return false;
    ReceiveHooks::receiveDisplay().Master_FX_Taken();
    return true;
}

bool FIFOClass::Receive_Edit_Master_EDIT(const ByteBuffer& text) {
    MasterClass* settings = master(*this);
    if (!settings) return false;
    // setEDIT has no result tested here, so once the settings exist the section counts as taken.
    settings->setEDIT(text);
    ReceiveHooks::receiveDisplay().Master_EDIT_Taken();
    return true;
}

bool FIFOClass::Receive_Edit_Master_VOLP(const ByteBuffer& text) {
    MasterClass* settings = master(*this);
    if (!settings) return false;
    // UnpackVolp takes no argument: the section reaches it through VolpData, which must therefore
    // be set before the call.
    settings->VolpData = text;
    if (!settings->UnpackVolp()) return false;
    ReceiveHooks::receiveDisplay().Master_VOLP_Taken();
    return true;
}
