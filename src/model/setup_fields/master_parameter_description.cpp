// Checks of the master parameter rows when the program is compiled: every table built from them can
// rely on what is asserted here.

#include "model/setup_fields/master_parameter_description.h"

#include <string_view>

#include "model/setup_fields/master_object.h"

namespace master_parameters {

namespace {

constexpr bool numbersAscend() {
    for (std::size_t i = 1; i < kMasterParameters.size(); ++i) {
        if (kMasterParameters[i - 1].number >= kMasterParameters[i].number) return false;
    }
    return true;
}

// Ranges run upwards and every caption is written.
constexpr bool rowsAreWellFormed() {
    for (const MasterParameter& p : kMasterParameters) {
        if (p.range.min > p.range.max || p.name[0] == '\0') return false;
    }
    return true;
}

// Every address is in the common or the MIDI table, with sub-object part 0, and no two parameters
// share one.
constexpr bool addressesAreOwnedOnce() {
    for (const MasterParameter& p : kMasterParameters) {
        if (p.address.s != kCommonSection && p.address.s != kMidiSection) return false;
        if (p.address.i != 0 || p.address.p < 0) return false;
        for (const MasterParameter& q : kMasterParameters) {
            if (&q != &p && q.address == p.address) return false;
        }
    }
    return true;
}

// The MIDI page's parameters are the MIDI table's; the master table page's are the common table's.
constexpr bool pagesMatchTheirSections() {
    for (const MasterParameter& p : kMasterParameters) {
        if ((p.page == Page::Table) != (p.address.s == kCommonSection)) return false;
    }
    return true;
}

// Every value lies in the part of the MIDI-mode block a received section must hold, and no two
// values share a byte but the tempo's whole beats and hundredths, which share their word.
constexpr bool placesAreOwnedOnce() {
    for (const MasterParameter& p : kMasterParameters) {
        const int end = p.place.byte + widthOf(p.place.encoding);
        if (p.place.byte < 0 || end > static_cast<int>(MasterClass::kMidiBlockNeeded)) return false;
        for (const MasterParameter& q : kMasterParameters) {
            if (&q == &p) continue;
            const bool tempo = p.place.encoding == Encoding::TempoWhole || p.place.encoding == Encoding::TempoCents;
            const bool sameWord = tempo && q.place.byte == p.place.byte && q.place.encoding != p.place.encoding;
            const bool overlaps = q.place.byte < end && p.place.byte < q.place.byte + widthOf(q.place.encoding);
            if (overlaps && !sameWord) return false;
        }
    }
    return true;
}

constexpr bool named(int number, std::string_view name) { return isParameter(number) && at(number).name == name; }

static_assert(numbersAscend(), "master parameter rows must be in ascending number order, one per number");
static_assert(rowsAreWellFormed());
static_assert(addressesAreOwnedOnce());
static_assert(pagesMatchTheirSections());
static_assert(placesAreOwnedOnce(), "master values must lie once in the received MIDI-mode block");
static_assert(named(kGeneralMidi, "General MIDI"));

}  // namespace

}  // namespace master_parameters
