#pragma once
// What a chosen parameter row of the spoken interface stands for: the parameter family whose
// descriptor table holds it, its number there, and the channel, layer or zone it applies to. The
// engine's Z_PAR finds the family and the number through the heading of the parameter page that
// filled the list; the context comes from the current channel, layer and zone.

#include <optional>
#include <string>
#include <string_view>

class RozClass;

namespace RozResolution {

// The family codes.
inline constexpr const char* kMasterTable = "MT";
inline constexpr const char* kMasterMidi = "MM";
inline constexpr const char* kMasterEffect = "MX";
inline constexpr const char* kSetupEffect = "SX";
inline constexpr const char* kMasterEq = "MEQ";
inline constexpr const char* kMasterCompressor = "MCP";
inline constexpr const char* kProgramCommon = "PRG";
inline constexpr const char* kLayer = "LAY";
inline constexpr const char* kZone = "ZON";
inline constexpr const char* kSetup = "STP";
inline constexpr const char* kOrgan = "QH7";

// The family a page heading selects, compared exactly (letter case, blanks and a trailing carriage
// return count); nullptr for a heading that is not a parameter page's. The organ-mode headings
// give "QH7", though each of their rows resolves in the numbering it is written in.
const char* familyOfHeading(std::string_view heading);

struct Target {
    std::string family;
    int number = 0;
    // Program-common, layer and organ-mode parameters apply to a channel's program and its layer;
    // zone and setup parameters to a zone of the setup in edit (channel 0); the master families and
    // the setup effects to neither, so the context shown last stays.
    std::optional<int> channel;
    std::optional<int> layer;
    std::optional<int> zone;
};

// Resolves a parameter label as Z_PAR does (and with its side effects on the engine), then adds the
// context; std::nullopt when Z_PAR finds no parameter.
std::optional<Target> Resolve(RozClass& roz, const std::string& label);

}  // namespace RozResolution
