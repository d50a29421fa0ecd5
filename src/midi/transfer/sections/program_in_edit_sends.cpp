/*
 * Queues a whole program in edit as a series of sections, bound either for a channel's edit buffer
 * or for a stored ID. The target and the program's completeness are checked before the queue is
 * built, so a refusal queues no section. Info and table come first, then layers and organ block,
 * and the common block last. Spool adds to the current spool, while Send hands the same routine to
 * the section spooler as a callback.
 */
#include "midi/transfer/sections/program_in_edit_sends.h"

#include <string>

#include "codec/object_kinds.h"
#include "midi/transfer/objects/write_checks.h"
#include "midi/transfer/sections/program_section_queue.h"
#include "midi/transfer/sections/section_spooling.h"
#include "midi/transfer/spool/send_spool.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/parameters/program_sections.h"

namespace ProgramInEditSends {

namespace {

using platform::ByteBuffer;
using ProgramSectionQueue::Queue;

using ObjectKinds::kEditBuffer;
using ObjectKinds::kLayers;
const ProgramSectionQueue::TableCaption kTableCaption{" Virrual Par Table ", " Virtual Parameter Table  "};

std::string target(int id, int channel) {
    return id == kEditBuffer ? "the edit buffer of channel " + std::to_string(channel + 1) : "ID# " + std::to_string(id);
}

platform::Outcome notSent(const ZR5ProgClass& program, int id, int channel, const std::string& why) {
    return platform::Outcome::failed("Program \"" + program.ProgramName() + "\" was not sent to " + target(id, channel) +
                                     ": " + why);
}

platform::Outcome targetAccepted(int id, int channel) {
    // The channel is checked only for the edit buffer; with a stored ID it passes through
    // unchecked here.
    if (id != kEditBuffer) return WriteChecks::IdAccepted(id, ObjectKinds::row(ObjectKinds::Kind::Program).storeLastId);
    if (channel < 0 || channel > 15) {
        return platform::Outcome::failed("There is no MIDI channel " + std::to_string(channel + 1) + ".");
    }
    return {};
}

// The layers whose sections travel: layer 0 alone in organ mode, else the layer count.
int layersSent(const ZR5ProgClass& program) { return program.QH7on ? 1 : program.ProgramLayerNo; }

// Why the program cannot travel whole, if it cannot.
platform::Outcome whole(ZR5ProgClass& program, int id, int channel) {
    if (program.DAT_C.size() < ProgramSections::kCommonBlockLength) {
        return notSent(program, id, channel, "its common block has not been received.");
    }
    // Must come before the loop, which would otherwise ask for layers past the last slot. It
    // applies in organ mode too, although only layer 0 travels then.
    if (program.ProgramLayerNo > kLayers) {
        return notSent(program, id, channel, "it counts " + std::to_string(program.ProgramLayerNo) + " layers (at most 32).");
    }
    for (int n = 0; n < layersSent(program); ++n) {
        if (!SectionSpooling::IsSection(program.PackLayer(n))) {
            return notSent(program, id, channel, "its layer " + std::to_string(n + 1) + " has not been received.");
        }
    }
    if (program.QH7on && !SectionSpooling::IsSection(program.PackQH7())) {
        return notSent(program, id, channel, "its organ-mode block has not been received.");
    }
    return {};
}

// The mode not in use is sent zeroed: an organ program zeroes layer 1 after its single layer, any
// other program zeroes the organ block first.
void queueLayers(ZR5ProgClass& program, Queue& queue) {
    if (program.QH7on) {
        queue.Layer(0, program.PackLayer(0));
        queue.ZeroedLayer(1);
        queue.Organ(program.PackQH7());
        return;
    }
    queue.ZeroedOrgan();
    for (int n = 0; n < program.ProgramLayerNo; ++n) queue.Layer(n, program.PackLayer(n));
    // With 3 layers, 0 to 2 are sent and layer 3 goes out zeroed; with all 32 in use there is no
    // slot left to zero.
    if (program.ProgramLayerNo < kLayers) queue.ZeroedLayer(program.ProgramLayerNo);
}

platform::Outcome spoolOn(SpoolClass& spool, ZR5ProgClass& program, int id, int channel) {
    if (platform::Outcome accepted = targetAccepted(id, channel); !accepted) return accepted;
    if (platform::Outcome complete = whole(program, id, channel); !complete) return complete;
    Queue queue(spool, id, channel, program.ProgramName(), kTableCaption);
    if (!program.DAT_I.empty()) queue.Info(program.Pack_Info());
    // The edit buffer gets a table section even when the program holds no table data; a stored ID
    // gets one only when there is some.
    if (id == kEditBuffer || !program.DAT_VPS.empty()) queue.Table(program.Pack_VPS());
    queueLayers(program, queue);
    queue.Common(program.PackCommon());
    return {};
}

}  // namespace

platform::Outcome Spool(ZR5ProgClass& program, int id, int channel) {
    return spoolOn(Write_Module::CurrentSpool(), program, id, channel);
}

platform::Outcome Send(ZR5ProgClass& program, int channel, int id, bool fresh) {
    // The program is captured by reference, so it must outlive every run of the callback; id and
    // channel are copied.
    return SectionSpooling::Send(id, fresh,
                                 [&program, id, channel](SpoolClass& spool) { return spoolOn(spool, program, id, channel); });
}

}  // namespace ProgramInEditSends
