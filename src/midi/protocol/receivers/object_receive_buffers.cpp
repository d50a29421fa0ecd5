// The routers of edit-buffer replies (program, setup, master): size check, the section's receiver,
// and the next request of a whole-program or whole-setup read.

#include "midi/protocol/receivers/object_receive_buffers.h"

#include "codec/object_kinds.h"
#include "midi/protocol/exchange/dump_requests.h"
#include "midi/protocol/exchange/receive_hooks.h"
#include "midi/protocol/receivers/fifo_receivers.h"
#include "model/core/packed_payload.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/setup/setup_in_edit.h"
#include "model/setup/setup_zone_layout.h"

using platform::ByteBuffer;
using namespace DumpFrame;
using namespace ObjectReceiveBuffers;
using namespace RequestTransaction;

namespace {

Header headerOf(int mode, int domain, int segment, int instance, int status) {
    Header header;
    header.domain = domain;
    header.mode = mode;
    header.segment = segment;
    header.instance = instance;
    header.status = status;
    return header;
}

bool bufferInRange(int value, int count) { return value >= 0 && value < count; }

// A zone record from the instrument has the length its own pads and key triggers give it; one that
// arrived shorter or longer is damaged.
platform::Outcome wholeZone(int zone, const ByteBuffer& section) {
    const ByteBuffer block = PackedPayload::unpack(section);
    const std::size_t expected = setup_zone_layout::recordLengthAt(block, 0);
    if (block.size() == expected) return {};
    const bool shorter = block.size() < expected;
    return platform::Outcome::failed("The data of setup " + editState().ZR5SET.ZoneName(zone) +
                                     (shorter ? " is too short (" : " is too long (") + std::to_string(block.size()) +
                                     " bytes, " + std::to_string(expected) + (shorter ? " needed" : " expected") +
                                     ") and was not taken.");
}

}  // namespace

bool FIFOReceivers::sizeIs(const ByteBuffer& message, std::size_t required, const Header& header) {
    if (message.size() == required) return true;
    SendAgain(0, header.domain, header.segment, header.instance, header.status, static_cast<int>(message.size()),
              static_cast<int>(required));
    return false;
}

// Tells once why a section was not taken: as the end of the transaction that waits for it, else as
// a problem of the reply.
void FIFOReceivers::sectionRefused(const Header& header, const platform::Outcome& refused) {
    if (refused.ok()) return;
    if (answersTransaction(header)) return FailTransaction(refused.text());
    ReportProblem(refused.text());
}

std::optional<int> FIFOReceivers::checkedCount(int count, int maximum, const std::string& what) {
    if (count >= 1 && count <= maximum) return count;
    FailTransaction(OutOfRangeText(what, count));
    return std::nullopt;
}

void FIFOReceivers::ReceiveBUFR_Program(const ByteBuffer& message, int mode, int domain, int segment, int instance,
                                        int status) {
    const Header header = headerOf(mode, domain, segment, instance, status);
    const int channel = mode;
    if (!bufferInRange(channel, ObjectKinds::kChannels)) return ReportProblem(OutOfRangeText("channel", channel));
    const ByteBuffer section = SectionText(message);
    platform::Outcome taken;
    switch (segment) {
    case kCommon:
        if (!sizeIs(message, kProgramCommonReply, header)) return;
        CheckSize = 0;
        taken = Receive_Edit_Prog_Comm(channel, section);
        break;
    case kLayer:
        if (!bufferInRange(instance, ObjectKinds::kLayers)) return ReportProblem(OutOfRangeText("layer", instance));
        if (!sizeIs(message, kProgramLayerReply, header)) return;
        CheckSize = 0;
        taken = Receive_Edit_Layer(channel, instance, section);
        break;
    case kOrgan:
        if (!sizeIs(message, kProgramOrganReply, header)) return;
        CheckSize = 0;
        taken = Receive_Edit_QH7(channel, section);
        break;
    case kLayerSummary: ReceiveHooks::replyReceivers().Receive_Edit_LayerSumary(channel, section); return;
    case kInfoPages:
        CheckSize = 0;
        taken = Receive_Edit_Prog_INFO(channel, section);
        break;
    case kParameterTable:
        CheckSize = 0;
        taken = Receive_Edit_Prog_VPT(channel, section);
        break;
    default: return;
    }
    if (segment == kCommon) {
        if (taken) programFollowUp(header, section);
        ReceiveHooks::receiveDisplay().Request_Mixer(channel + 1);
        sectionRefused(header, taken);
        return;
    }
    if (!taken) return sectionRefused(header, taken);
    programFollowUp(header, section);
}

void FIFOReceivers::programFollowUp(const Header& header, const platform::ByteBuffer& section) {
    const int channel = header.mode;
    auto& display = ReceiveHooks::receiveDisplay();
    switch (header.segment) {
    case kCommon:
        if (RecType == kWholeProgram && answersTransaction(header)) wholeProgramNext(header);
        if (display.InfoPagesOpen()) {
            display.InfoPagesTakeCommon(section);
            DumpReq_Module::ASK_PROGRAM_INFO(0, channel);
        }
        break;
    case kInfoPages: {
        // A whole-program read asks for the table itself next; the info pages need no second ask.
        const bool whole = RecType == kWholeProgram && answersTransaction(header);
        if (display.InfoPagesOpen()) {
            display.InfoPagesShowInfo(channel);
            if (!whole) DumpReq_Module::ASK_PROGRAM_VPT(0, channel);
        }
        if (whole) wholeProgramNext(header);
        break;
    }
    case kParameterTable:
        if (display.InfoPagesOpen()) display.InfoPagesShowVPT(channel);
        if (RecType == kWholeProgram && answersTransaction(header)) wholeProgramNext(header);
        break;
    case kLayer:
        if (RecType == kWholeProgram && answersTransaction(header)) wholeProgramNext(header);
        if (RecType == kProgramLayer && answersTransaction(header)) CloseMe();
        break;
    default: break;
    }
}

// The whole-program read of channel ChanX: common, info pages, the virtual parameter table (so that
// a program sent back whole carries its own table, not an older one), then layers 0 to count - 1; the
// requests go to the channel the read was started for, whatever channel is current meanwhile.
void FIFOReceivers::wholeProgramNext(const Header& header) {
    const ZR5ProgClass* program = editState().ZR5EDIT[static_cast<std::size_t>(ChanX)].get();
    const auto count = checkedCount(program ? program->ProgramLayerNo : 0, ObjectKinds::kLayers, "layer count");
    if (!count) return;
    switch (header.segment) {
    case kCommon:
        if (PBAR) PBAR->SetMaximum(*count);
        Ask(DumpReq_Module::ASK_PROGRAM_INFO(0, ChanX));
        break;
    case kInfoPages:
        Ask(DumpReq_Module::ASK_PROGRAM_VPT(0, ChanX));
        break;
    case kParameterTable:
        if (PBAR) PBAR->SetMaximum(*count);
        Ask(DumpReq_Module::ASK_PROGRAM_LAYER(0, ChanX, 0));
        break;
    case kLayer:
        if (header.instance < *count - 1) {
            if (PBAR) PBAR->SetValue(header.instance);
            Ask(DumpReq_Module::ASK_PROGRAM_LAYER(0, ChanX, header.instance + 1));
        } else {
            CompleteTransaction();
        }
        break;
    default: break;
    }
}

void FIFOReceivers::ReceiveBUFR_Setup(const ByteBuffer& message, int mode, int domain, int segment, int instance,
                                      int status) {
    const Header header = headerOf(mode, domain, segment, instance, status);
    // The one setup in edit travels with mode 0; a section with another mode is none of it.
    if (mode != 0) return ReportProblem(RequestTransaction::OutOfRangeText("setup mode", mode));
    const ByteBuffer section = SectionText(message);
    platform::Outcome taken;
    switch (segment) {
    case kSetupBase:
        if (!sizeIs(message, kSetupBaseReply, header)) return;
        CheckSize = 0;
        taken = Receive_Edit_Setup_Base(section);
        break;
    case kSetupEffects:
        if (!sizeIs(message, kSetupEffectsReply, header)) return;
        CheckSize = 0;
        taken = Receive_Edit_Setup_FX(section);
        break;
    case kZone:
        if (!bufferInRange(instance, ObjectKinds::kZones)) return ReportProblem(OutOfRangeText("zone", instance));
        CheckSize = 0;
        taken = wholeZone(instance, section);
        if (taken) taken = Receive_Edit_Setup_Zone(instance, section);
        break;
    case kZoneSummary: ReceiveHooks::replyReceivers().Receive_Edit_SetupSumary(section); return;
    default: return;
    }
    if (!taken) return sectionRefused(header, taken);
    setupFollowUp(header);
}

// The whole-setup read: base, effects, then zones 0 to count - 1; the progress bar runs from 1 to
// count + 1.
void FIFOReceivers::setupFollowUp(const Header& header) {
    if (RecType == kSetupZone && header.segment == kZone && answersTransaction(header)) return CloseMe();
    if (RecType != kWholeSetup || !answersTransaction(header)) return;
    const auto count = checkedCount(editState().ZR5SET.NoOfZones, ObjectKinds::kZones, "zone count");
    if (!count) return;
    switch (header.segment) {
    case kSetupBase:
        if (PBAR) {
            PBAR->SetMaximum(*count + 1);
            PBAR->SetValue(1);
        }
        Ask(DumpReq_Module::ASK_SETUP_FX(0));
        break;
    case kSetupEffects:
        if (PBAR) PBAR->SetValue(2);
        Ask(DumpReq_Module::ASK_SETUP_ZONE(0, 0));
        break;
    case kZone:
        if (PBAR) PBAR->SetValue(header.instance + 2);
        if (header.instance < *count - 1) {
            Ask(DumpReq_Module::ASK_SETUP_ZONE(0, header.instance + 1));
        } else {
            CompleteTransaction();
        }
        break;
    default: break;
    }
}

void FIFOReceivers::ReceiveBUFR_Master(const ByteBuffer& message, int segment) {
    Bouncer = message;
    const ByteBuffer section = SectionText(message);
    // No transaction waits for a master section: a refusal is told as a problem of the reply.
    platform::Outcome taken;
    switch (segment) {
    case kMasterMidi: taken = Receive_Edit_Master_MIDI(section); break;
    case kMasterEffects: taken = Receive_Edit_Master_FX(section); break;
    case kMasterEdit: taken = Receive_Edit_Master_EDIT(section); break;
    case kMasterVolumePan: taken = Receive_Edit_Master_VOLP(section); break;
    default: break;
    }
    if (!taken) ReportProblem(taken.text());
}
