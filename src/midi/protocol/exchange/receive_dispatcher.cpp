/*
 * Sorts incoming SysEx messages by their header and hands the content to the receiver for it.
 * Receive splits off identity replies and object messages; receiveFrame takes the rest, drops late
 * answers, then separates channel reports, error statuses, stored objects and edit buffers. The
 * same path drives a waiting request: a frame starts its answer time, and the read of the chain in
 * edit asks for its next box while the previous section is being handled.
 */
#include "midi/protocol/exchange/receive_dispatcher.h"

#include <algorithm>

#include "codec/object_kinds.h"
#include "codec/sysex_frame.h"
#include "midi/protocol/exchange/acknowledge_continuation.h"
#include "midi/protocol/exchange/dump_requests.h"
#include "midi/protocol/exchange/protocol_state.h"
#include "midi/protocol/exchange/receive_hooks.h"
#include "model/objects/chains_in_edit/effect_chain_model.h"
#include "model/objects/edit_state.h"
#include "platform/notices/notices.h"

using platform::ByteBuffer;
using namespace DumpFrame;
using RequestTransaction::OutOfRangeText;

namespace {

// Byte 4 tells the message family, so a message of four bytes or fewer is ruled out before it is
// read.
bool isObjectMessage(const ByteBuffer& message) {
    return message.size() > 4 && (message.u8(4) == kObjectMessage || message.u8(4) == kObjectMessageAlt);
}

bool inRange(int value, int count) { return value >= 0 && value < count; }

}  // namespace

FIFOClass::FIFOClass() = default;
FIFOClass::~FIFOClass() = default;

void FIFOClass::Receive(const ByteBuffer& message) {
    if (IsIdentityReply(message)) {
        // Another maker's device answering the identity request is none of the editor's business.
        if (IdentityReplyMaker(message) == Model_Module::kMakerId) ReceiveHooks::replyReceivers().DeviceInq(message);
        return;
    }
    if (!IsInstrumentMessage(message)) return;
    if (isObjectMessage(message)) {
        ReceiveHooks::replyReceivers().ObjectMessage(message);
        return;
    }
    receiveFrame(message);
}

void FIFOClass::receiveFrame(const ByteBuffer& message) {
    const auto header = ReadHeader(message);
    if (!header || message.u8(message.size() - 1) != 0xF7) {
        ReportProblem("Reply of the instrument too short: " + std::to_string(message.size()) + " bytes");
        return;
    }
    // Stands before the timer start below, so that a late answer does not give the request waiting
    // now more time. An acknowledge is not tested for lateness.
    if (header->status != kStatusAcknowledge && lateAnswer(*header)) return;
    noteAnotherObject(*header);
    if (AwaitingReply()) startAnswerTimer();  // the instrument is answering
    // Has to come before the status tests: in this domain the status byte is a channel number, and
    // channel 3, say, would be handled there as a status.
    if (header->domain == kDomainChannelQuery) {
        receiveChannelReport(*header);
        return;
    }
    if (header->status != kStatusData) {
        ZR5ERRORMESS(message);
        return;
    }
    if (message.size() == kRequestLength) return;  // a data reply without a section
    // A data reply disarms a continuation whose code is below kSurvivesDataReplies; codes from
    // that value up stay armed.
    if (protocolState().ACK_OPCODE < Opcode_Module::kSurvivesDataReplies) protocolState().ACK_OPCODE = 0;
    if (header->mode == kModeStored) {
        const ByteBuffer& text = message;
        auto& receivers = ReceiveHooks::replyReceivers();
        if (FON) {
            receivers.ReceiveROM(text, header->id, header->domain, header->segment, header->instance, header->status);
        } else {
            receivers.ReceiveROMCur(text, header->id, header->domain, header->segment, header->instance,
                                    header->status);
        }
        return;
    }
    routeEditBuffer(message, *header);
}

// Remembers that stored data of the requested domain came under another id: with 130 asked and 131
// received, otherAnswered_ becomes 131. The frame is still passed on as usual afterwards.
void FIFOClass::noteAnotherObject(const Header& header) {
    if (!AwaitingReply() || header.status != kStatusData || header.mode != kModeStored) return;
    const auto asked = ReadHeader(lastRequest_);
    if (asked && asked->mode == kModeStored && asked->domain == header.domain && asked->id != header.id) {
        otherAnswered_ = header.id;
    }
}

void FIFOClass::routeEditBuffer(const ByteBuffer& message, const Header& header) {
    switch (header.domain) {
    case kDomainProgram:
        ReceiveBUFR_Program(message, header.mode, header.domain, header.segment, header.instance, header.status);
        break;
    case kDomainMaster: ReceiveBUFR_Master(message, header.segment); break;
    case kDomainAlgorithm: receiveAlgorithm(message, header); break;
    case kDomainSetup:
        ReceiveBUFR_Setup(message, header.mode, header.domain, header.segment, header.instance, header.status);
        break;
    case kDomainEffectChain: receiveEffectChain(message, header); break;
    default: break;  // no edit buffer of this domain is received
    }
}

void FIFOClass::receiveAlgorithm(const ByteBuffer& message, const Header& header) {
    // This section has one fixed length. Any other length is handed to SendAgain with the received
    // and expected sizes, and nothing is stored.
    if (message.size() != kAlgorithmReplyLength) {
        SendAgain(header.id, header.domain, header.segment, header.instance, header.status,
                  static_cast<int>(message.size()), static_cast<int>(kAlgorithmReplyLength));
        return;
    }
    // Stored frames were routed elsewhere, so the mode byte here is the channel and the instance
    // the layer. Both are checked before the receiver gets them.
    if (!inRange(header.mode, ObjectKinds::kChannels)) return ReportProblem(OutOfRangeText("channel", header.mode));
    if (!inRange(header.instance, ObjectKinds::kLayers)) return ReportProblem(OutOfRangeText("layer", header.instance));
    CheckSize = 0;
    ReceiveHooks::replyReceivers().Receive_Edit_Alg(header.mode, header.instance, SectionText(message));
}

void FIFOClass::receiveEffectChain(const ByteBuffer& message, const Header& header) {
    auto& receivers = ReceiveHooks::replyReceivers();
    platform::Outcome taken;
    int box = -1;  // the base
    if (header.segment == 0) {
        // A base from the instrument is at least as long as a stored chain's; a shorter one is
        // damaged, though its block may hold all that the model reads.
        taken = message.size() >= kChainBaseReplyLength
                    ? receivers.Receive_Edit_FX_Chain(SectionText(message), header.instance)
                    : platform::Outcome::failed(kDamagedChainText);
    } else if (header.segment >= DumpFrame::kSegmentFirstBox && header.segment <= (DumpFrame::kSegmentFirstBox + ObjectKinds::kEffectBoxes)) {
        // The first box segment gives box 0, the one after it box 1.
        box = header.segment - DumpFrame::kSegmentFirstBox;
        if (!inRange(box, ObjectKinds::kEffectBoxes)) return ReportProblem(OutOfRangeText("effect box", box));
        taken = receivers.Receive_Edit_FX_ChainBox(SectionText(message), box);
    } else {
        return;
    }
    // Only a frame that answers the running chain read may fail it or move it on. Any other is
    // still given to the model, but its failure is merely reported and no further box is asked
    // for.
    if (RecType == RequestTransaction::kEditChainBase && answersTransaction(header)) {
        if (!taken) return FailTransaction(taken.text());
        return editChainNext(box);
    }
    if (!taken) ReportProblem(taken.text());
}

// The read of the chain in edit: its base, then its boxes 0 to count - 1 one by one; it is complete
// with the last box (or with the base of a chain without boxes).
void FIFOClass::editChainNext(int box) {
    EditState& state = editState();
    // The count is read from the model at each step, so the base must have been taken before the
    // first box is asked for. A chain the model does not hold counts as 0 boxes and completes the
    // read at once.
    const int count = state.ZR5Chain.contains(state.Cur_Chain) ? state.ZR5Chain(state.Cur_Chain).NoOfBoxes() : 0;
    // The base passes -1, which makes box 0 the next. With 3 boxes the calls with -1, 0 and 1 ask
    // for boxes 0, 1 and 2, and the call with 2 completes the read.
    const int next = box + 1;
    if (next >= std::min(count, ObjectKinds::kEffectBoxes)) return CompleteTransaction();
    Ask(DumpReq_Module::ASK_FX_CHAINBOX(0, state.CUR_CHANNEL, next, state.Cur_Chain));
}

void FIFOClass::receiveChannelReport(const Header& header) {
    // The reply to the channel query carries the instrument's current channel in the status byte.
    const int channel = header.status;
    if (!inRange(channel, ObjectKinds::kChannels)) return ReportProblem(OutOfRangeText("channel", channel));
    // A report of the channel already selected changes nothing; only a different one runs the
    // selection.
    if (channel != editState().CUR_CHANNEL) {
        ReceiveHooks::acknowledgementHandlers().Select_ProgramChannel(channel);
    }
}

void FIFOClass::ReportProblem(const std::string& text) {
    // The status text is used only while a reply is awaited and STAT is set; otherwise the problem
    // goes to the notice channel.
    if (AwaitingReply() && STAT) {
        STAT->SetText(text);
    } else {
        platform::notices().add(text);
    }
}
