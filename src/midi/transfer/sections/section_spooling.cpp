/*
 * Decides where the messages of a whole object go. An edit-buffer send made off line fills a
 * private spool whose items are handed to the model; every other send fills the shared spool and
 * starts it.
 */
#include "midi/transfer/sections/section_spooling.h"

#include <algorithm>
#include <cstdint>

#include "codec/decimal_text.h"
#include "codec/sysex_frame.h"
#include "midi/ports/midi_send.h"
#include "midi/transfer/spool/send_spool.h"
#include "midi/transfer/spool/spool_model_update.h"

namespace SectionSpooling {

int ModeFor(int id, int editMode) { return id == kEditBuffer ? editMode : DumpFrame::kModeStored; }

std::string Caption(int id, const std::string& stored, const std::string& edit) {
    return id == kEditBuffer ? edit : DecimalText::padded(id, 4) + stored;
}

bool IsSection(const platform::ByteBuffer& payload) {
    // The size test also keeps size() - 1 from wrapping on an empty payload. F7 alone is refused,
    // 00 F7 passes and 80 F7 fails on its first byte.
    if (payload.size() < 2 || payload.u8(payload.size() - 1) != 0xF7) return false;
    return std::all_of(payload.begin(), payload.end() - 1, [](std::uint8_t byte) { return byte < 0x80; });
}

namespace {

// Off line: the model takes what would have gone to the edit buffer, in the order it was queued.
platform::Outcome takeLocally(const Queue& queue) {
    SpoolClass local;
    if (platform::Outcome queued = queue(local); !queued) return queued;
    for (int i = 0; i < local.Count(); ++i) SpoolModelUpdate::Update(local.Item(i));
    return {};
}

}  // namespace

platform::Outcome Send(int id, bool fresh, const Queue& queue) {
    // Only the edit buffer is handled locally; a send to a stored id goes on to the shared spool
    // even when off line.
    if (id == kEditBuffer && !MIDI_Module::OnLine()) return takeLocally(queue);
    if (fresh) {
        // A refused new spool returns before the queue function runs, so nothing is added to the
        // spool of the running transfer.
        if (platform::Outcome made = Write_Module::NewSpool(); !made) return made;
    }
    SpoolClass& spool = Write_Module::CurrentSpool();
    if (platform::Outcome queued = queue(spool); !queued) return queued;
    spool.Start(SpoolClass::kStartSmall);
    return {};
}

}  // namespace SectionSpooling
