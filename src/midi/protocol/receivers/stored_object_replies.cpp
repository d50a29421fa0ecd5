// Replies that carry a section of a stored object (mode 32). While a transaction runs they go to
// its handlers; otherwise they serve the requests windows send on their own, and where sections
// belong together each reply asks for the next: a program's common block, its info pages, its
// parameter table; an effect chain's base, then its boxes one by one. A stored program's layer and
// a stored setup's zone go to the open paste window, which takes the one it asked for.

#include "codec/object_kinds.h"
#include "codec/sysex_frame.h"
#include "midi/protocol/exchange/dump_requests.h"
#include "midi/protocol/exchange/receive_hooks.h"
#include "midi/protocol/receivers/fifo_receivers.h"
#include "midi/protocol/receivers/object_receive_buffers.h"
#include "model/core/change_hub.h"
#include "model/core/packed_payload.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "model/objects/store/stored_effect_chain.h"
#include "model/parameters/program_sections.h"
#include "model/views/paste_source_view.h"

using platform::ByteBuffer;
using namespace DumpFrame;
using namespace ObjectReceiveBuffers;
using RequestTransaction::OutOfRangeText;

namespace {

bool isBoxSegment(int segment) { return segment >= DumpFrame::kSegmentFirstBox && segment <= (DumpFrame::kSegmentFirstBox + ObjectKinds::kEffectBoxes); }

// The number of boxes of the stored chain `id` in the store, 0 when the store has no such chain.
int storedChainBoxCount(int id) {
    ZR5Class* store = editState().ZR5OBJ;
    if (store == nullptr || !store->FXXChain.contains(id)) return 0;
    return store->FXXChain(id).FUN_Box_Count();
}

// A layer section unpacks to the layer block and the packing's spare bits; a shorter block is left
// for the paste to refuse.
platform::Outcome storedLayer(int id, int layer, const ByteBuffer& section) {
    auto* paste = changeHub().view<PasteSource::View>();
    if (paste == nullptr) return {};
    const ByteBuffer block = ProgramSections::UnpackPayload(section);
    constexpr std::size_t kLength = ProgramSections::kLayerBlockLength;
    return paste->StoredLayer(id, layer, block.size() > kLength ? block.mid(0, kLength) : block);
}

platform::Outcome storedZone(int id, int zone, const ByteBuffer& section) {
    auto* paste = changeHub().view<PasteSource::View>();
    return paste != nullptr ? paste->StoredZone(id, zone, PackedPayload::unpack(section)) : platform::Outcome();
}

}  // namespace

void FIFOReceivers::ReceiveROM(const ByteBuffer& text, int id, int domain, int segment, int instance, int status) {
    auto& receivers = ReceiveHooks::replyReceivers();
    // Ids past the scan's marks are handed on unmarked: no scan reaches them.
    auto mark = [this, id] {
        if (id >= 0 && static_cast<std::size_t>(id) < Data_ON.size()) Data_ON[static_cast<std::size_t>(id)] = true;
    };
    switch (domain) {
    case kDomainAlgorithm:
        receivers.ReceiveROM_Alg(text, id, domain, segment, instance, status);
        mark();
        break;
    case kDomainEffectPreset: receivers.ReceiveROM_FXBox(text, id, domain, segment, instance, status); break;
    case kDomainEffectChain:
        if (segment == DumpFrame::kSegmentChainBase) {
            receivers.ReceiveROM_FXChain(text, id, domain, segment, instance, status);
            mark();
        } else if (isBoxSegment(segment)) {
            if (segment - DumpFrame::kSegmentFirstBox >= ObjectKinds::kEffectBoxes) return ReportProblem(OutOfRangeText("effect box", segment - DumpFrame::kSegmentFirstBox));
            receivers.ReceiveROM_FXChainBox(text, id, domain, segment, instance, status);
        }
        break;
    default: break;  // stored programs and setups are not taken while a transaction runs
    }
}

void FIFOReceivers::ReceiveROMCur(const ByteBuffer& text, int id, int domain, int segment, int instance,
                                  int /*status*/) {
    const ByteBuffer section = SectionText(text);
    auto& display = ReceiveHooks::receiveDisplay();
    platform::Outcome taken;
    if (domain == kDomainProgram) {
        switch (segment) {
        case kCommon:
            display.Receive_ROM_Prog_Comm_Cur(id, section);
            if (display.InfoPagesOpen()) {
                display.InfoPagesTakeCommon(section);
                (void)DumpReq_Module::ASK_PROGRAM_INFO(id, 0);  // sent at once; the frame is not kept
            }
            break;
        case kLayer: taken = storedLayer(id, instance, section); break;
        case kLayerSummary: taken = Receive_Rom_LayerSumary(id, section); break;
        case kInfoPages:
            if (display.InfoPagesOpen()) {
                display.InfoPagesTakeInfo(section);
                (void)DumpReq_Module::ASK_PROGRAM_VPT(id, 0);  // sent at once; the frame is not kept
            }
            break;
        case kParameterTable:
            if (display.InfoPagesOpen()) display.InfoPagesTakeVPT(section);
            break;
        default: break;
        }
    } else if (domain == kDomainSetup) {
        if (segment == kZone) taken = storedZone(id, instance, section);
        if (segment == kZoneSummary) taken = Receive_ROM_SetupSumary(id, section);
    } else if (domain == kDomainEffectChain) {
        receiveStoredChain(section, id, segment);
    }
    if (!taken) ReportProblem(taken.text());
}

void FIFOReceivers::ReceiveROM_ProgInfo(const ByteBuffer& /*text*/, int id, int /*domain*/, int /*segment*/,
                                        int /*instance*/, int /*status*/) {
    constexpr int kProgramInfoTypes[] = {3, 5};
    CheckSize = 0;
    if (RecType != kProgramInfoTypes[0] && RecType != kProgramInfoTypes[1]) return;
    LrNo = 0;
    Ask(DumpReq_Module::ASK_PROGRAM_QH7(id, 0));
}

void FIFOReceivers::Receive_ROM_FX_Chain_Cur(int id, const ByteBuffer& data) {
    ReceiveHooks::replyReceivers().Receive_ROM_FX_Chain(id, data, false);
}

void FIFOReceivers::Receive_ROM_FX_ChainBox_Cur(int id, int box, const ByteBuffer& data) {
    ReceiveHooks::replyReceivers().Receive_ROM_FX_ChainBox(id, box, data, false);
}

// A stored chain's base asks for box 0; each box asks for the next until the store's box count.
void FIFOReceivers::receiveStoredChain(const ByteBuffer& section, int id, int segment) {
    if (segment == DumpFrame::kSegmentChainBase) {
        Receive_ROM_FX_Chain_Cur(id, section);
        (void)DumpReq_Module::ASK_FX_CHAINBOX(id, 0, 0, 0);  // sent at once; the frame is not kept
        return;
    }
    if (!isBoxSegment(segment)) return;
    const int box = segment - DumpFrame::kSegmentFirstBox;
    if (box >= ObjectKinds::kEffectBoxes) return ReportProblem(OutOfRangeText("effect box", box));
    ZoneNo = box;
    Receive_ROM_FX_ChainBox_Cur(id, box, section);
    if (box < storedChainBoxCount(id) - 1) (void)DumpReq_Module::ASK_FX_CHAINBOX(id, 0, box + 1, 0);
}
