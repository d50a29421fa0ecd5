#pragma once
// What the two programs of the JACK zone learn and rename test share: the editor's client name,
// the setup in edit and the stored setup the simulated instrument holds, the keys its keyboard
// plays, and the name typed into the rename popup.
//
// The editor program starts the real application (main window offscreen) on the instrument's
// ports, switches to setup mode and opens the setup editor, which asks for the setup's first zone.
// The zone page's key-range learn button opens the learn dialog; the editor then cues the
// instrument's keyboard, which plays the high key and then the low one (each struck and let go),
// and the dialog's OK sends the zone's Key Zone Low and then its Key Zone High as parameter
// changes. A click on the setup browser's name display opens the rename popup over it; a name with
// characters outside printable ASCII and longer than the field is typed and confirmed with Return:
// the stored setup's base section goes out with the name as the instrument stores it. The editor
// ends the instrument with MIDI Stop; the instrument program checks the controller bytes and the
// name bytes that came, and that its setups hold them.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "jack_instrument_program.h"
#include "setup_jack_zone.h"
#include "support/instrument_objects.h"
#include "support/simulated_instrument.h"

namespace setup_zones_jack {

inline constexpr const char* kEditorClient = "zr5-setup-zones";

inline constexpr int kZone = 0;
inline constexpr int kZones = 2;
inline constexpr int kOldLow = 0;
inline constexpr int kOldHigh = 59;

// The keys played: the high one first.
inline constexpr int kHighKey = 72;
inline constexpr int kLowKey = 48;
inline const std::vector<int> kPlayedKeys = {kHighKey, kLowKey};

// What the zone changes carry: object 5, the zone as sub-object, Key Zone Low at (0, 0, 15) and
// Key Zone High at (0, 0, 16), on MIDI channel 1. The first carries its whole address; the second
// repeats only the third part, then the value + 8192 in two 7-bit halves.
inline std::vector<sim::Bytes> zoneChangeControllers() {
    const auto cc = [](int controller, int value) {
        return sim::Bytes{0xB0, static_cast<std::uint8_t>(controller), static_cast<std::uint8_t>(value)};
    };
    const int low = kLowKey + 8192;
    const int high = kHighKey + 8192;
    return {cc(110, 5), cc(111, kZone), cc(112, 0),         cc(113, 0),          cc(114, 15),
            cc(118, low / 128), cc(119, low % 128), cc(114, 16), cc(118, high / 128), cc(119, high % 128)};
}

// The stored setup the browser shows and renames, and the name typed: the characters that are not
// printable ASCII are not taken and typing stops at 16 characters.
inline constexpr int kStoredSetup = 1;
inline const std::string kStoredName = "Stage Multi";
inline const std::string kTypedName = "Gr\u00f6\u00dfe Halle Nord West";
inline const std::string kNewName = "Gre Halle Nord W";

// The 20 bytes the name travels in: its bytes, then NUL.
inline std::string nameField(const std::string& name) {
    std::string field = name;
    field.resize(20, '\0');
    return field;
}

// A zone on MIDI channel `channel` over keys low..high.
inline sim::Bytes zone(int channel, int low, int high) { return setup_jack::keyZone(channel, low, high); }

inline sim::SetupMemory setup(const std::string& name) {
    sim::SetupParts parts;
    parts.name = name;
    parts.zones = {zone(1, kOldLow, kOldHigh), zone(2, 60, 127)};
    return sim::SetupMemory(parts);
}

inline const std::string kEditName = "Learn Multi";

// F0 07 model device 0B id-high id-low mode segment instance function: a frame of setup `id` (mode
// 32: stored; id 0 and mode 0: the setup in edit), section `segment`, with that function (0 a
// request, 1 data sent to it).
inline bool isSetupFrame(const sim::Bytes& m, int id, int mode, int segment, int function) {
    return m.size() >= 12 && m.u8(0) == 0xF0 && m.u8(1) == sim::kMaker && m.u8(2) == sim::kFrameModel &&
           m.u8(4) == 11 && m.u8(5) == id / 128 && m.u8(6) == id % 128 && m.u8(7) == mode && m.u8(8) == segment &&
           m.u8(9) == 0 && m.u8(10) == function;
}

inline constexpr int kStoredMode = 32;
inline constexpr int kBaseSegment = 0, kZoneSegment = 2;
inline constexpr std::size_t kNameAt = 11;  // the name field's first byte in a base section frame

}  // namespace setup_zones_jack
