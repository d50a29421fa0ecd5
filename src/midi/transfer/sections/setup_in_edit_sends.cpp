/*
 * Sends the one setup in edit, read afresh from the shared edit state at each step, either whole
 * through the spool or as a single section at once. For a whole send, complete() decides first
 * whether the received blocks suffice for the target; then the zones, the effects and the base are
 * queued in that order. The two single-section functions go to the edit buffer only and finish by
 * refreshing the display.
 */
#include "midi/transfer/sections/setup_in_edit_sends.h"

#include <string>

#include "codec/object_kinds.h"
#include "codec/sysex_frame.h"
#include "midi/ports/midi_send.h"
#include "midi/protocol/requests/dump_send.h"
#include "midi/transfer/objects/write_checks.h"
#include "midi/transfer/sections/section_spooling.h"
#include "midi/transfer/spool/send_spool.h"
#include "model/objects/edit_state.h"
#include "model/setup/setup_in_edit.h"

namespace SetupInEditSends {

namespace {

using platform::ByteBuffer;

using ObjectKinds::kEditBuffer;

ZR5SetupClass& setup() { return editState().ZR5SET; }

// The base payload with its name bytes made printable.
ByteBuffer basePayload() { return WriteChecks::WithSendableName(setup().PackBase(), ObjectKinds::kNameLength); }

// A setup has no channel, so the edit buffer is named by mode 0; zone is 0 for the sections that
// are not zones.
ByteBuffer frame(int id, int section, int zone, const ByteBuffer& payload, int status) {
    return Model_Module::Dump_Print(id, DumpFrame::kDomainSetup, SectionSpooling::ModeFor(id, 0), section, zone, payload,
                                    status);
}

// For a setup named "Live", zone 0 to stored id 12 reads "0012 Live Zone 1", and "Live Zone 1" for
// the edit buffer.
std::string caption(int id, const std::string& what) {
    const std::string name = setup().SetupName() + what;
    return SectionSpooling::Caption(id, " " + name, name);
}

platform::Outcome incomplete(int id, const std::string& what) {
    return platform::Outcome::failed("Multi \"" + setup().SetupName() + "\" was not sent to ID# " + std::to_string(id) +
                                     ": its " + what + " has not been received.");
}

// The base is needed for either target. The edit buffer asks for nothing more, while a stored id
// also needs the effects and every zone below NoOfZones; the first block found missing is the one
// named in the problem.
platform::Outcome complete(int id) {
    ZR5SetupClass& s = setup();
    if (s.DAT_B.empty()) return incomplete(id, "base");
    if (id == kEditBuffer) return {};
    if (s.DAT_F.empty()) return incomplete(id, "effects data");
    for (int z = 0; z < s.NoOfZones; ++z) {
        if (s.DAT_Z[static_cast<std::size_t>(z)].empty()) return incomplete(id, s.ZoneName(z));
    }
    return {};
}

platform::Outcome spoolOn(SpoolClass& spool, int id) {
    if (id != kEditBuffer) {
        if (platform::Outcome accepted = WriteChecks::IdAccepted(id, ObjectKinds::row(ObjectKinds::Kind::Setup).storeLastId); !accepted) {
            return accepted;
        }
    }
    if (platform::Outcome whole = complete(id); !whole) return whole;
    ZR5SetupClass& s = setup();
    for (int z = 0; z < s.NoOfZones; ++z) {
        // Only a send to the edit buffer can meet an empty zone here, because complete() has
        // already refused a stored id with one.
        if (s.DAT_Z[static_cast<std::size_t>(z)].empty()) continue;
        spool.Add(frame(id, DumpFrame::kSegmentZone, z, s.PackZone(z), kStatusStored),
                  caption(id, " Zone " + std::to_string(z + 1)), DumpFrame::kSegmentZone);
    }
    if (id != kEditBuffer || !s.DAT_F.empty()) {
        // The effects are the one section whose status depends on the target; zones and base keep
        // theirs for both.
        const int status = id == kEditBuffer ? kStatusEdit : kStatusStored;
        spool.Add(frame(id, DumpFrame::kSegmentSetupEffects, 0, s.PackFX(), status), caption(id, " FX Data"), DumpFrame::kSegmentSetupEffects);
    }
    spool.Add(frame(id, DumpFrame::kSegmentSetupBase, 0, basePayload(), kStatusEdit), caption(id, " Base"), DumpFrame::kSegmentSetupBase);
    return {};
}

}  // namespace

platform::Outcome Spool(int id) { return spoolOn(Write_Module::CurrentSpool(), id); }

platform::Outcome Send(int id, bool fresh) {
    return SectionSpooling::Send(id, fresh, [id](SpoolClass& spool) { return spoolOn(spool, id); });
}

void Send_Edit_SetupBase() {
    const ByteBuffer payload = basePayload();
    // Without a base the function ends here, so the display is not refreshed either.
    if (payload.empty()) return;
    if (MIDI_Module::OnLine()) Model_Module::Dump_Send(kEditBuffer, DumpFrame::kDomainSetup, 0, DumpFrame::kSegmentSetupBase, 0, payload, kStatusEdit);
    setup().Display_Base();
}

void Send_Edit_SetupZone(int zone, int status) {
    // The limit is the fixed number of zone slots, not NoOfZones, so a zone above the current
    // count is still sent if it holds data. The test must precede the lookup, which uses the zone
    // as an index.
    if (zone < 0 || zone >= ObjectKinds::kZones) return;
    if (setup().DAT_Z[static_cast<std::size_t>(zone)].empty()) return;
    if (MIDI_Module::OnLine()) Model_Module::Dump_Send(kEditBuffer, DumpFrame::kDomainSetup, 0, DumpFrame::kSegmentZone, zone, setup().PackZone(zone), status);
    setup().Display_Zone(zone);
}

}  // namespace SetupInEditSends
