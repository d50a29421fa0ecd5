#include "midi/transfer/spool/spool_model_update.h"

#include "codec/sysex_frame.h"
#include "midi/ports/midi_send.h"
#include "midi/protocol/exchange/protocol_state.h"
#include "midi/protocol/exchange/receive_dispatcher.h"
#include "midi/protocol/exchange/receive_hooks.h"
#include "midi/protocol/inbound/receive_declarations.h"

using platform::ByteBuffer;
using namespace DumpFrame;

namespace {

constexpr int kProgramCommon = 0;
constexpr int kProgramLayer = 1;
constexpr int kProgramOrgan = 2;
constexpr int kProgramInfo = 4;
constexpr int kProgramTable = 5;
constexpr int kSetupZone = 2;

// The box of an effect-chain segment, when the segment names one of a chain's 16 boxes.
bool boxOf(int segment, int& box) {
    box = segment - DumpFrame::kSegmentFirstBox;
    return box >= 0 && box < ObjectKinds::kEffectBoxes;
}

void storedChain(const Header& header, const platform::ByteBuffer& section) {
    auto& receivers = ReceiveHooks::replyReceivers();
    int box = 0;
    if (header.segment == DumpFrame::kSegmentChainBase) {
        receivers.Receive_ROM_FX_Chain(header.id, section, true);
    } else if (boxOf(header.segment, box)) {
        receivers.Receive_ROM_FX_ChainBox(header.id, box, section, true);
    }
}

// Off line no instrument holds the info pages and the parameter table for a later read: the program
// in edit takes them here, as the instrument's edit buffer takes them. On line the model keeps what
// it holds.
platform::Outcome takenOffLine(FIFOClass& fifo, const Header& header, const platform::ByteBuffer& section) {
    if (MIDI_Module::OnLine()) return {};
    if (header.segment == kProgramInfo) return fifo.Receive_Edit_Prog_INFO(header.mode, section);
    return fifo.Receive_Edit_Prog_VPT(header.mode, section);
}

// A section the edit buffer refuses is told as a problem of the reply, and the spool goes on with
// the next object either way.
void editProgram(FIFOClass& fifo, const Header& header, const platform::ByteBuffer& section) {
    platform::Outcome taken;
    switch (header.segment) {
        case kProgramCommon:
            taken = fifo.Receive_Edit_Prog_Comm(header.mode, section);
            break;
        case kProgramLayer:
            taken = fifo.Receive_Edit_Layer(header.mode, header.instance, section);
            break;
        case kProgramOrgan:
            taken = fifo.Receive_Edit_QH7(header.mode, section);
            break;
        case kProgramInfo:
        case kProgramTable:
            taken = takenOffLine(fifo, header, section);
            break;
        default:
            break;
    }
    if (!taken) fifo.ReportProblem(taken.text());
}

void editSetup(FIFOClass& fifo, const Header& header, const platform::ByteBuffer& section) {
    platform::Outcome taken;
    switch (header.segment) {
        case DumpFrame::kSegmentSetupBase:
            taken = fifo.Receive_Edit_Setup_Base(section);
            break;
        case DumpFrame::kSegmentSetupEffects:
            taken = fifo.Receive_Edit_Setup_FX(section);
            break;
        case kSetupZone:
            taken = fifo.Receive_Edit_Setup_Zone(header.instance, section);
            break;
        default:
            break;
    }
    if (!taken) fifo.ReportProblem(taken.text());
}

// The chain model takes the section even without a receive object; what it meets is told as a
// problem of the reply when there is one to tell it.
void editChain(FIFOClass* fifo, const Header& header, const platform::ByteBuffer& section) {
    auto& receivers = ReceiveHooks::replyReceivers();
    platform::Outcome taken;
    int box = 0;
    if (header.segment == DumpFrame::kSegmentChainBase) {
        taken = receivers.Receive_Edit_FX_Chain(section, header.instance);
    } else if (boxOf(header.segment, box)) {
        taken = receivers.Receive_Edit_FX_ChainBox(section, box);
    }
    if (!taken && fifo != nullptr) fifo->ReportProblem(taken.text());
}

}  // namespace

namespace SpoolModelUpdate {

void UpdateOBJ(const platform::ByteBuffer& /*message*/) {}

void Update(const platform::ByteBuffer& frame) {
    if (frame.size() > 4 && (frame.u8(4) == kObjectMessage || frame.u8(4) == kObjectMessageAlt))
        return UpdateOBJ(frame);
    const auto header = ReadHeader(frame);
    if (!header) return;
    const ByteBuffer section = SectionText(frame);
    if (header->mode == kModeStored) {
        if (header->domain == kDomainEffectChain) storedChain(*header, section);
        return;
    }
    FIFOClass* fifo = protocolState().FIFO.get();
    if (header->domain == kDomainEffectChain) return editChain(fifo, *header, section);
    if (fifo == nullptr) return;
    if (header->domain == kDomainProgram) editProgram(*fifo, *header, section);
    if (header->domain == kDomainSetup) editSetup(*fifo, *header, section);
}

}  // namespace SpoolModelUpdate
