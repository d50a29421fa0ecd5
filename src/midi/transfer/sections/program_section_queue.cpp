/*
 * Turns each program section into a finished message and adds it to the caller's spool with its
 * caption and item type. The id given to the constructor fixes the target for the whole queue: it
 * decides the mode byte, the caption wording and which builder makes a zeroed block. Sections are
 * added in the order the methods are called, so the caller is responsible for that order, and for
 * checking id, channel and payloads beforehand.
 */
#include "midi/transfer/sections/program_section_queue.h"

#include <utility>

#include "codec/object_kinds.h"
#include "codec/sysex_frame.h"
#include "midi/protocol/requests/zeroed_sections.h"
#include "midi/transfer/objects/write_checks.h"
#include "midi/transfer/sections/section_spooling.h"
#include "midi/transfer/spool/send_spool.h"
#include "model/core/object_name_field.h"

namespace ProgramSectionQueue {

namespace {
const std::string kZeroedEditCaption = " *** ";

}  // namespace

// The spool is kept by reference and must outlive the queue; the name and the captions are moved
// into members, so temporaries may be passed.
Queue::Queue(SpoolClass& spool, int id, int channel, std::string name, TableCaption table)
    : spool_(spool), id_(id), channel_(channel), name_(std::move(name)), table_(std::move(table)) {}

platform::ByteBuffer Queue::frame(int section, int layer, const platform::ByteBuffer& payload, int op) const {
    return Model_Module::Dump_Print(id_, DumpFrame::kDomainProgram, SectionSpooling::ModeFor(id_, channel_), section,
                                    layer, payload, op);
}

std::string Queue::caption(const std::string& stored, const std::string& edit) const {
    return SectionSpooling::Caption(id_, stored, edit);
}

// A zeroed block has no caption of its own when it goes to a stored id.
std::string Queue::zeroedCaption() const { return id_ == SectionSpooling::kEditBuffer ? kZeroedEditCaption : ""; }

void Queue::Info(const platform::ByteBuffer& payload) {
    spool_.Add(frame(DumpFrame::kSegmentInfo, 0, payload, DumpFrame::kStatusStored), caption(" Info Page ", " Info Page "), kItemInfo);
}

void Queue::Table(const platform::ByteBuffer& payload) {
    spool_.Add(frame(DumpFrame::kSegmentTable, 0, payload, DumpFrame::kStatusStored), caption(table_.stored, table_.edit), kItemTable);
}

// The message carries the layer counted from 0, the caption counts from 1: layer 0 of "Piano" for
// stored id 12 reads "0012 Piano Layer 1", and "Piano Layer 1" for an edit buffer.
void Queue::Layer(int layer, const platform::ByteBuffer& payload) {
    const std::string what = name_ + " Layer " + std::to_string(layer + 1);
    spool_.Add(frame(DumpFrame::kSegmentLayer, layer, payload, DumpFrame::kStatusStored), caption(" " + what, what), kItemLayer);
}

void Queue::ZeroedLayer(int layer) {
    // An edit buffer is addressed by channel and the status is passed along; a stored block is
    // addressed by its id alone, as the channel plays no part there.
    const platform::ByteBuffer message = id_ == SectionSpooling::kEditBuffer
                                             ? Write_Module::Print_Edit_ZeroLayer(channel_, layer, DumpFrame::kStatusStored)
                                             : Write_Module::Print_ZeroLayer(id_, layer);
    spool_.Add(message, zeroedCaption(), kItemZeroed);
}

void Queue::Organ(const platform::ByteBuffer& payload) {
    spool_.Add(frame(DumpFrame::kSegmentOrgan, 0, payload, DumpFrame::kStatusStored), caption(std::string(" ") + " QH7 Seg", name_ + " QH7 Segment"),
               kItemOrgan);
}

void Queue::ZeroedOrgan() {
    const platform::ByteBuffer message = id_ == SectionSpooling::kEditBuffer
                                             ? Write_Module::Print_Edit_ZeroQH7(channel_, DumpFrame::kStatusStored)
                                             : Write_Module::Print_ZeroQH7(id_);
    spool_.Add(message, zeroedCaption(), kItemZeroed);
}

// Only the block put into the message gets the printable name; the caller's payload is const and
// the caption shows the name as it was given.
void Queue::Common(const platform::ByteBuffer& payload) {
    spool_.Add(frame(DumpFrame::kSegmentProgramCommon, 0, WriteChecks::WithSendableName(payload, ObjectKinds::kNameLength), DumpFrame::kStatusEdit),
               caption(" " + name_ + " Common ", "Common"), kItemCommon);
}

}  // namespace ProgramSectionQueue
