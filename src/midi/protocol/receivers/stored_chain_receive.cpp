// Stored effect chains and effect presets received while a transaction runs: a bank scan of all
// chains, the fetch of one chain, and a scan of presets. Each reply asks for the next section.

#include <string>

#include "codec/object_kinds.h"
#include "codec/sysex_frame.h"
#include "midi/protocol/exchange/dump_requests.h"
#include "midi/protocol/exchange/receive_hooks.h"
#include "midi/protocol/receivers/fifo_receivers.h"
#include "model/core/name_fields.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "model/objects/store/stored_effect_chain.h"

using platform::ByteBuffer;
using namespace RequestTransaction;

namespace {
constexpr int kPresetSegment = 2;

bool storedChainId(int id) {
    return editState().ZR5OBJ != nullptr && id >= 1 && id <= ZR5Class::lastIdOf(ObjectKinds::Kind::FXChain);
}

// The name a chain base reply carries: its first 20 section bytes without their NUL pad.
std::string receivedName(const ByteBuffer& data) {
    if (data.size() <= ObjectKinds::kNameLength) return {};
    const std::string field = data.str(0, ObjectKinds::kNameLength);
    return MacModule::WithoutPad(field);
}

std::string storedName(int id) { return editState().ZR5OBJ->FXXChain(id).Name(); }

int storedBoxCount(int id) { return editState().ZR5OBJ->FXXChain(id).FUN_Box_Count(); }

}  // namespace

void FIFOReceivers::ReceiveROM_FXChain(const ByteBuffer& message, int id, int domain, int segment, int instance,
                                       int status) {
    if (message.size() != kChainBaseReplyLength) {
        SendAgain(id, domain, segment, instance, status, static_cast<int>(message.size()),
                  static_cast<int>(kChainBaseReplyLength));
        return;
    }
    CheckSize = 0;
    if (!storedChainId(id)) return FailTransaction(OutOfRangeText("effect chain id", id));
    if (PBAR) PBAR->SetValue(id);
    const ByteBuffer data = DumpFrame::SectionText(message);
    if (RecType == kChainScan) {
        const std::string line = "Received: " + Receive_ROM_FX_Chain(id, data, false);
        if (STAT) STAT->SetText(line);
    } else if (RecType == kStoredChainBase) {
        (void)Receive_ROM_FX_Chain(id, data, true);  // the fetch shows only the box lines
    } else {
        return;
    }
    Ask(DumpReq_Module::ASK_FX_CHAINBOX(id, 0, 0, 0));
}

void FIFOReceivers::ReceiveROM_FXChainBox(const ByteBuffer& message, int id, int /*domain*/, int segment,
                                          int /*instance*/, int /*status*/) {
    const int box = segment - DumpFrame::kSegmentFirstBox;
    if (box < 0 || box >= ObjectKinds::kEffectBoxes) return ReportProblem(OutOfRangeText("effect box", box));
    if (!storedChainId(id)) return FailTransaction(OutOfRangeText("effect chain id", id));
    if (PBAR) PBAR->SetValue(id);
    ZoneNo = box;
    const std::string line = "Received: " + Receive_ROM_FX_ChainBox(id, box, DumpFrame::SectionText(message), false);
    if (STAT) STAT->SetText(line);
    // The count is the store's: the box replies themselves are not kept.
    const int count = storedBoxCount(id);
    if (RecType == kChainScan) {
        if (ZoneNo < count - 1) return Ask(DumpReq_Module::ASK_FX_CHAINBOX(id, 0, ZoneNo + 1, 0));
        if (id >= Obj_End) return CompleteTransaction();  // the scan has reached its last id
        Ask(DumpReq_Module::ASK_FX_CHAIN(id + 1, 0, 0));
    } else if (RecType == kStoredChainBase) {
        if (ZoneNo < count - 1) return Ask(DumpReq_Module::ASK_FX_CHAINBOX(id, 0, ZoneNo + 1, 0));
        CompleteTransaction();
    }
}

void FIFOReceivers::ReceiveROM_FXBox(const ByteBuffer& message, int id, int domain, int segment, int instance,
                                     int status) {
    if (message.size() != kPresetReplyLength) {
        SendAgain(id, domain, segment, instance, status, static_cast<int>(message.size()),
                  static_cast<int>(kPresetReplyLength));
        return;
    }
    CheckSize = 0;
    if (PBAR) PBAR->SetValue(id);
    if (segment != kPresetSegment) return FailTransaction(OutOfRangeText("effect preset segment", segment));
    const std::string line = "Received: " + Receive_ROM_FX_Box(id, DumpFrame::SectionText(message), false);
    if (STAT) STAT->SetText(line);
    if (id >= ZR5Class::lastIdOf(ObjectKinds::Kind::FXPreset)) return CompleteTransaction();
    Ask(DumpReq_Module::ASK_FX_PRESET(id + 1, 0, 0));
}

// The lines show the name the instrument sent with the chain's base, which may be newer than the
// store's; the store's name stands in when the base carried none.
std::string FIFOReceivers::Receive_ROM_FX_Chain(int id, const ByteBuffer& data, bool notify) {
    if (notify) ReceiveHooks::receiveDisplay().RepaintChainSelector();
    receivedChain_ = {id, receivedName(data)};
    if (receivedChain_.second.empty()) receivedChain_.second = storedName(id);
    return "No.  " + std::to_string(id) + "   " + receivedChain_.second;
}

std::string FIFOReceivers::Receive_ROM_FX_ChainBox(int id, int box, const ByteBuffer& /*data*/, bool /*notify*/) {
    const std::string name = receivedChain_.first == id ? receivedChain_.second : storedName(id);
    return "No.  " + std::to_string(id) + "   " + name + " Box " + std::to_string(box + 1);
}

std::string FIFOReceivers::Receive_ROM_FX_Box(int /*id*/, const ByteBuffer& /*data*/, bool /*notify*/) { return ""; }
