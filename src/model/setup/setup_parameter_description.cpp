// Checks of the setup parameter rows when the program is compiled: every table built from them can
// rely on what is asserted here.

#include "model/setup/setup_parameter_description.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "model/setup/setup_in_edit.h"

namespace setup_parameters {

namespace {

constexpr int kFirstArpeggiatorRow = 1032;

constexpr bool numbersAscend() {
    for (std::size_t i = 1; i < kSetupParameters.size(); ++i) {
        if (kSetupParameters[i - 1].number >= kSetupParameters[i].number) return false;
    }
    return true;
}

// Every row has a group; the base rows are the rows from 1000 up to the arpeggiator's, and a row
// without a caption is a base row.
constexpr bool groupsAreGiven() {
    for (const SetupParameter& p : kSetupParameters) {
        if (p.group == SetupGroup::kNone) return false;
        if (p.isBase() != (p.number >= kFirstBaseNumber && p.number < kFirstArpeggiatorRow)) return false;
        if (!p.shown() && !p.isBase()) return false;
    }
    return true;
}

// Base bytes lie in the base block, never on the category or the zone count; zone bytes in the
// zone's fixed layout, those behind the pads in the groups behind them and the others before the
// pads; no two parameters share a byte of one block.
constexpr bool eachByteHasOneParameter() {
    namespace layout = setup_zone_layout;
    std::array<bool, ZR5SetupClass::kBaseLength> base{};
    std::array<bool, layout::kFixedLength> zone{};
    int programIds = 0;
    for (const SetupParameter& p : kSetupParameters) {
        if (!p.block.exists() || p.block.derived()) continue;  // a part of a position claims no byte
        if (p.block.encoding == Encoding::ProgramId) {
            ++programIds;
            continue;
        }
        const int first = p.block.byte;
        const int last = first + p.block.width() - 1;
        if (p.isBase()) {
            if (last >= ZR5SetupClass::kBaseLength || first == ZR5SetupClass::kCategoryByte ||
                first == ZR5SetupClass::kZoneCountByte || p.block.encoding == Encoding::SignedWord) {
                return false;
            }
            if (base[static_cast<std::size_t>(first)]) return false;
            base[static_cast<std::size_t>(first)] = true;
            continue;
        }
        if (last >= layout::kFixedLength || p.block.encoding == Encoding::WriteOnly) return false;
        if (p.block.afterPads ? first < layout::kArpeggiatorAt : last >= layout::kPadsAt) return false;
        for (int b = first; b <= last; ++b) {
            if (zone[static_cast<std::size_t>(b)]) return false;
            zone[static_cast<std::size_t>(b)] = true;
        }
    }
    return programIds == 1;
}

// Ranges run upwards; only the base bytes without a control have none.
constexpr bool rangesAreWellFormed() {
    for (const SetupParameter& p : kSetupParameters) {
        if (p.hasRange() != p.shown()) return false;
        if (p.hasRange() && p.range.min > p.range.max) return false;
    }
    return true;
}

// A row's place among the rows sent with a parameter-change message: its message kind (zone or base),
// its address and, for rows that share both, its number.
struct AddressKey {
    bool base;
    int s;
    int i;
    int p;
    int number;
    constexpr bool operator<(const AddressKey& o) const {
        if (base != o.base) return base < o.base;
        if (s != o.s) return s < o.s;
        if (i != o.i) return i < o.i;
        if (p != o.p) return p < o.p;
        return number < o.number;
    }
    constexpr bool sameAddress(const AddressKey& o) const {
        return base == o.base && s == o.s && i == o.i && p == o.p;
    }
};

// A shell sort of the first n keys: std::sort is constexpr only in newer standard libraries (the
// older libc++ of macOS lacks it), and this stays well inside a compiler's constexpr step limit.
template <std::size_t N>
constexpr void sortKeys(std::array<AddressKey, N>& keys, std::size_t n) {
    for (std::size_t gap = n / 2; gap > 0; gap /= 2) {
        for (std::size_t k = gap; k < n; ++k) {
            const AddressKey key = keys[k];
            std::size_t j = k;
            for (; j >= gap && key < keys[j - gap]; j -= gap) keys[j] = keys[j - gap];
            keys[j] = key;
        }
    }
}

// No two parameters of one message kind share an address, but the riff's two tempo rows; the rows
// without an address are the riff's start and stop rows (their controls carry the zone's Status
// address, 0, 0, 0) and the tempo rows of the base. The rows are sorted by address, so that rows
// sharing one lie side by side: comparing every pair is more than a compiler evaluates at compile time.
constexpr bool eachAddressHasOneParameter() {
    std::array<AddressKey, kSetupParameters.size()> keys{};
    std::size_t n = 0;
    for (const SetupParameter& p : kSetupParameters) {
        if (!p.address.exists() && p.number != kStatus) {
            const bool riffStartStop = p.group == SetupGroup::kRiff && p.number <= kRiffStopFraction;
            if (!riffStartStop && p.group != SetupGroup::kTempoClock) return false;
            continue;
        }
        keys[n++] = {p.isBase(), p.address.s, p.address.i, p.address.p, p.number};
    }
    sortKeys(keys, n);
    for (std::size_t k = 1; k < n; ++k) {
        const AddressKey& a = keys[k - 1];
        const AddressKey& b = keys[k];
        if (a.sameAddress(b) && !(a.number == kRiffTempo && b.number == kRiffTempoBpm)) return false;
    }
    return true;
}

constexpr bool named(int number, std::string_view name) { return isParameter(number) && at(number).name == name; }
static_assert(named(kChannel, "Channel") && named(kKeyZoneLow, "Key Zone Low") && named(kKeyZoneHigh, "Key Zone High"));
static_assert(named(kInputChannel, "Input Channel.") && named(kProgramAssign, "Program Assign"));
static_assert(named(kRiffTempo, "Tempo") && named(kRiffTempoBpm, "Tempo BPM"));
static_assert(named(kRiffStopFraction, "Riff Stop Fraction"));
static_assert(named(kRiffSong, "Song") && named(kRiffSyncZone, "Sync Zone"));
static_assert(named(kRibbonSectionCount, "Number of sections:") && named(kArpSync, "Arp Sync"));
static_assert(named(kArpPlayOrder, "Play Order") && named(kArpVelocityPattern, "Velocity Pattern"));
static_assert(named(kArpVelocity, "Velocity") && named(kArpFixedVelocity, "Fixed Velocity"));
static_assert(named(kArpShiftAmount, "Shift Amount") && named(kArpShiftPattern, "Shift Pattern"));
static_assert(at(kArpVelocity).group == SetupGroup::kArpeggiator && at(kRiffTempo).group == SetupGroup::kRiff);
static_assert(named(controllerControl(kControllers - 1, kControllerRows - 1), "Curve"));
static_assert(named(switchControl(kSwitches - 1, kSwitchRows - 1), "Dest. Type"));

// The tempo edits are no base parameters of their own, their controls are the tempo rows, and their
// zone addresses are no zone row's.
constexpr bool tempoEditsStandApart() {
    for (const TempoEdit& t : kTempoEdits) {
        if (isParameter(kFirstBaseNumber + t.baseNumber) || at(t.control).group != SetupGroup::kTempoClock) return false;
        for (const SetupParameter& p : kSetupParameters) {
            if (!p.isBase() && p.address == t.zoneAddress) return false;
        }
    }
    return true;
}
static_assert(tempoEditsStandApart());
static_assert(named(kTempo, "Tempo") && named(kClockSource, "Clock source") && named(kTempoFraction, ": "));

static_assert(numbersAscend(), "setup parameter rows must be in ascending number order, one per number");
static_assert(groupsAreGiven());
static_assert(eachByteHasOneParameter());
static_assert(rangesAreWellFormed());
static_assert(eachAddressHasOneParameter());

}  // namespace

}  // namespace setup_parameters
