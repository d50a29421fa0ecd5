// Parameter resolution: a parameter label is resolved against the heading of the parameter page
// that filled the parameter list. The heading picks the family and the label map; the map gives
// the number. Headings compare exactly; labels as the maps compare them.

#include "access/roz_parameter_resolution.h"

#include "access/labels/roz_master_labels.h"
#include "access/labels/roz_program_labels.h"
#include "access/labels/roz_setup_labels.h"
#include "access/labels/roz_text.h"
#include "access/labels/roz_zone_labels.h"
#include "access/labels/spoken_page_lookup.h"
#include "access/roz_class.h"
#include "model/objects/edit_state.h"

namespace {

namespace F = RozResolution;
namespace L = spoken_layer_pages;
namespace O = spoken_organ_pages;
namespace M = RozMasterLabels;
namespace P = RozProgramLabels;
namespace S = RozSetupLabels;
namespace Z = RozZoneLabels;

using Map = std::optional<int> (RozClass::*)(const std::string&) const;

// What a page heading stands for: the family its rows belong to and the method that turns a row
// label into a number. Map points to a const member function, so a lookup cannot change the engine
// through it.
struct Heading {
    std::string_view text;
    // Points to one of the constant family codes, so it can be handed out without copying.
    const char* family;
    // May be null; resolve then reports the family with no number.
    Map map;
};

// The family and label map of each master, setup, zone and program-common parameter page, by the
// page's heading as its rows' table holds it. The layer and organ-mode pages' headings are their
// pages' own (layer_page_rows.h, organ_page_rows.h).
constexpr Heading kHeadings[] = {
    {M::kMasterTableHeading, F::kMasterTable, &RozClass::CHG_MASTER_TAB},
    {M::kMidiReceiveHeading, F::kMasterMidi, &RozClass::CHG_MIDI_RECV},
    {M::kMidiTransmitHeading, F::kMasterMidi, &RozClass::CHG_MIDI_TRNT},
    {M::kEffectPages[0].heading, F::kMasterEffect, &RozClass::CHG_MST_EFFECT},
    {M::kEffectPages[1].heading, F::kMasterEffect, &RozClass::CHG_MST_EFFECT},
    {M::kEffectPages[2].heading, F::kMasterEffect, &RozClass::CHG_MST_EFFECT},
    {M::kEffectPages[3].heading, F::kMasterEffect, &RozClass::CHG_MST_EFFECT},
    {M::kEffectPages[4].heading, F::kMasterEffect, &RozClass::CHG_MST_EFFECT},
    {M::kEffectPages[5].heading, F::kMasterEffect, &RozClass::CHG_MST_EFFECT},
    {M::kEffectPages[6].heading, F::kMasterEffect, &RozClass::CHG_MST_EFFECT},
    {S::kEffectHeadings[0], F::kSetupEffect, &RozClass::CHG_STP_EFFECT},
    {S::kEffectHeadings[1], F::kSetupEffect, &RozClass::CHG_STP_EFFECT},
    {S::kEffectHeadings[2], F::kSetupEffect, &RozClass::CHG_STP_EFFECT},
    {S::kEffectHeadings[3], F::kSetupEffect, &RozClass::CHG_STP_EFFECT},
    {S::kEffectHeadings[4], F::kSetupEffect, &RozClass::CHG_STP_EFFECT},
    {S::kEffectHeadings[5], F::kSetupEffect, &RozClass::CHG_STP_EFFECT},
    {S::kEffectHeadings[6], F::kSetupEffect, &RozClass::CHG_STP_EFFECT},
    {M::kEqPages[0].heading, F::kMasterEq, &RozClass::CHG_EQ},
    {M::kEqPages[1].heading, F::kMasterEq, &RozClass::CHG_EQ},
    {M::kEqPages[2].heading, F::kMasterEq, &RozClass::CHG_EQ},
    {M::kEqPages[3].heading, F::kMasterEq, &RozClass::CHG_EQ},
    {M::kEqPages[4].heading, F::kMasterEq, &RozClass::CHG_EQ},
    {M::kEqPages[5].heading, F::kMasterEq, &RozClass::CHG_EQ},
    {M::kMasterCompressorPages[0].heading, F::kMasterCompressor, &RozClass::CHG_COMPRESS},
    {M::kMasterCompressorPages[1].heading, F::kMasterCompressor, &RozClass::CHG_COMPRESS},
    {M::kMasterCompressorPages[2].heading, F::kMasterCompressor, &RozClass::CHG_COMPRESS},
    {M::kMasterCompressorPages[3].heading, F::kMasterCompressor, &RozClass::CHG_COMPRESS},
    {P::kCommonHeadings[0], F::kProgramCommon, &RozClass::CHG_PROG_COMMON},
    {P::kCommonHeadings[1], F::kProgramCommon, &RozClass::CHG_PROG_COMMON},
    {P::kCommonHeadings[2], F::kProgramCommon, &RozClass::CHG_PROG_COMMON},
    {Z::kChannelProgramHeading, F::kZone, &RozClass::CHG_ZON_PRGCHN},
    {Z::kArpHeading, F::kZone, &RozClass::CHG_ZON_ARP},
    {Z::kBendHeading, F::kZone, &RozClass::CHG_ZON_CNTBEND},
    {Z::kPedalsPage.heading, F::kZone, &RozClass::CHG_ZON_CNTPEDALS},
    {Z::kPressurePage.heading, F::kZone, &RozClass::CHG_ZON_CNTPRESSURE},
    {Z::kRibbonPage.heading, F::kZone, &RozClass::CHG_ZON_CNTRIBBON},
    {Z::kWheelPage.heading, F::kZone, &RozClass::CHG_ZON_CNTWHEEL},
    {Z::kProgramSwitchPages[0].heading, F::kZone, &RozClass::CHG_ZON_PRSW1},
    {Z::kProgramSwitchPages[1].heading, F::kZone, &RozClass::CHG_ZON_PRSW2},
    {Z::kProgramSwitchPages[2].heading, F::kZone, &RozClass::CHG_ZON_PRSW3},
    {Z::kProgramSwitchPages[3].heading, F::kZone, &RozClass::CHG_ZON_PRSW4},
    {Z::kProgramSwitchPages[4].heading, F::kZone, &RozClass::CHG_ZON_PRSW5},
    {Z::kProgramSwitchPages[5].heading, F::kZone, &RozClass::CHG_ZON_PRSW6},
    {Z::kProgramSwitchPages[6].heading, F::kZone, &RozClass::CHG_ZON_PRSW7},
    {Z::kProgramSwitchPages[7].heading, F::kZone, &RozClass::CHG_ZON_PRSW8},
    {Z::kRiffHeading, F::kZone, &RozClass::CHG_ZON_RIFF},
    {Z::kSliderHeadings[0], F::kZone, &RozClass::CHG_ZON_SLIDERA},
    {Z::kSliderHeadings[1], F::kZone, &RozClass::CHG_ZON_SLIDERB},
    {Z::kSliderHeadings[2], F::kZone, &RozClass::CHG_ZON_SLIDERC},
    {Z::kSliderHeadings[3], F::kZone, &RozClass::CHG_ZON_SLIDERD},
    {Z::kSliderHeadings[4], F::kZone, &RozClass::CHG_ZON_SLIDERE},
    {Z::kSliderHeadings[5], F::kZone, &RozClass::CHG_ZON_SLIDERF},
    {Z::kSliderHeadings[6], F::kZone, &RozClass::CHG_ZON_SLIDERG},
    {Z::kSliderHeadings[7], F::kZone, &RozClass::CHG_ZON_SLIDERH},
    {Z::kSliderHeadings[8], F::kZone, &RozClass::CHG_ZON_SLIDERI},
    {Z::kSwitchPages[0].heading, F::kZone, &RozClass::CHG_ZON_SWARPSW},
    {Z::kSwitchPages[1].heading, F::kZone, &RozClass::CHG_ZON_SWSW},
    {Z::kSwitchPages[2].heading, F::kZone, &RozClass::CHG_ZON_SWFSW1},
    {Z::kSwitchPages[3].heading, F::kZone, &RozClass::CHG_ZON_SWFSW2},
    {Z::kSwitchPages[4].heading, F::kZone, &RozClass::CHG_ZON_SWFSW3},
    {S::kEqHeadings[0], F::kSetup, &RozClass::CHG_SETUP_EQ},
    {S::kEqHeadings[1], F::kSetup, &RozClass::CHG_SETUP_EQ},
    {S::kEqHeadings[2], F::kSetup, &RozClass::CHG_SETUP_EQ},
    {S::kEqHeadings[3], F::kSetup, &RozClass::CHG_SETUP_EQ},
    {S::kEqHeadings[4], F::kSetup, &RozClass::CHG_SETUP_EQ},
    {S::kEqHeadings[5], F::kSetup, &RozClass::CHG_SETUP_EQ},
    {M::kSetupCompressorPages[0].heading, F::kSetup, &RozClass::CHG_SETUP_COMPRESS},
    {M::kSetupCompressorPages[1].heading, F::kSetup, &RozClass::CHG_SETUP_COMPRESS},
    {M::kSetupCompressorPages[2].heading, F::kSetup, &RozClass::CHG_SETUP_COMPRESS},
    {M::kSetupCompressorPages[3].heading, F::kSetup, &RozClass::CHG_SETUP_COMPRESS},
    {S::kCommonSetHeading, F::kSetup, &RozClass::CHG_SETUP_COMMONSET},
    {S::kEqCompressorModeHeading, F::kSetup, &RozClass::CHG_SETUP_EQCMPMODE},
    {S::kRibbonHeading, F::kSetup, &RozClass::CHG_SETUP_RIBCONFIG},
    {S::kTempoHeading, F::kSetup, &RozClass::CHG_SETUP_TEMPO},
};

// Returns a pointer into the constant table, so it stays valid for the whole run. If two entries
// had the same heading, the earlier one would hide the later.
const Heading* listedHeading(std::string_view text) {
    for (const Heading& h : kHeadings) {
        // Compares the characters, not the addresses, so a heading copied into xCOMMAND still
        // matches. A difference in letter case or one extra blank makes it miss.
        if (text == h.text) return &h;
    }
    return nullptr;
}

// A yes or no is enough here, because the layer pages share one label lookup, CHG_LAYER, whichever
// of them is open.
bool isLayerHeading(std::string_view text) {
    for (const L::Page& page : L::kPages) {
        if (text == page.heading) return true;
    }
    return false;
}

// Gives the section itself and not just a yes, since an organ label is searched only among the
// rows of the section whose heading is open.
const O::Section* organSection(std::string_view text) {
    for (const O::Section& section : O::kSections) {
        if (text == section.heading) return &section;
    }
    return nullptr;
}

// Turns the numbering an organ-mode row is written in into the family code whose descriptor table
// PARAM_DISPLAY will use.
const char* familyOf(O::Numbering numbering) {
    switch (numbering) {
        case O::Numbering::Common: return F::kProgramCommon;
        case O::Numbering::Layer: return F::kLayer;
        case O::Numbering::Organ: break;
    }
    // Organ numbering leaves the switch and ends here, so the function returns a code on every
    // path.
    return F::kOrgan;
}

// The two parts are separate because a family can be known without a number: the heading was
// recognised but the label is not on that page.
struct Found {
    std::string family;
    std::optional<int> number;
};

// An organ-mode row is resolved in its own numbering: an organ row in the organ-mode table, a
// program-common or layer row in the program-common or layer table, where its descriptor is.
Found resolveOrganRow(const O::Section& section, const std::string& label) {
    for (const O::Row& row : section.rows) {
        // The family comes from the row, not from the heading. A row with Layer numbering gives
        // "LAY" and its layer number, although familyOfHeading answers "QH7" for the same page;
        // pairing that number with "QH7" would look it up in the wrong table.
        if (RozText::LabelEquals(row.label, label)) return {familyOf(row.numbering), row.number};
    }
    // An unknown label still reports the organ family, with no number.
    return {F::kOrgan, std::nullopt};
}

// There are two levels of failure. An empty result means the heading belongs to no parameter page;
// a result whose number is empty means the page is known but the label is not. The heading is
// tried as a listed page, then a layer page, then an organ section, and the first hit decides.
std::optional<Found> resolve(const RozClass& roz, const std::string& heading, const std::string& label) {
    if (const Heading* h = listedHeading(heading)) {
        // The map is a member pointer and has to be called on the engine object.
        return Found{h->family, h->map ? (roz.*(h->map))(label) : std::nullopt};
    }
    if (isLayerHeading(heading)) return Found{F::kLayer, roz.CHG_LAYER(label)};
    if (const O::Section* section = organSection(heading)) return resolveOrganRow(*section, label);
    return std::nullopt;
}

}  // namespace

namespace RozResolution {

// Tries the headings in the same order as resolve, so the two agree on which kind of page a
// heading is. They can differ in family only for organ sections, where resolve goes by the row.
const char* familyOfHeading(std::string_view heading) {
    if (const Heading* h = listedHeading(heading)) return h->family;
    if (isLayerHeading(heading)) return kLayer;
    if (organSection(heading)) return kOrgan;
    return nullptr;
}

// Adds the editing context to what Z_PAR finds. PARAM_DISPLAY uses the result to choose the table,
// the value to read and the channel and layer or zone to show.
std::optional<Target> Resolve(RozClass& roz, const std::string& label) {
    // Has to run before EditType is read below, because Z_PAR is what sets it for this label.
    const std::optional<int> number = roz.Z_PAR(label);
    if (!number) return std::nullopt;
    // The three context fields start empty, and an empty field tells PARAM_DISPLAY to keep what it
    // showed last. The master families and the setup effects match neither branch and leave them
    // so.
    Target target{roz.EditType, *number, std::nullopt, std::nullopt, std::nullopt};
    const EditState& state = editState();
    // The left side is a std::string, so these comparisons are by text, not by pointer.
    if (target.family == kProgramCommon || target.family == kLayer || target.family == kOrgan) {
        target.channel = state.CUR_CHANNEL;
        target.layer = state.CUR_LAYER;
    } else if (target.family == kZone || target.family == kSetup) {
        // The layer is left empty on purpose of order: PARAM_DISPLAY prefers a layer over a zone
        // when it fills VLR, so a layer set here would hide the zone. With zone 3 current, channel
        // is 0 and VLR becomes 3.
        target.channel = 0;
        target.zone = state.CUR_Zone;
    }
    return target;
}

}  // namespace RozResolution

// An empty label resolves to nothing and leaves the status line; every other label writes the
// label and its number (-1 for none) into it.
std::optional<int> RozClass::Z_PAR(const std::string& label) {
    // Cleared before anything can fail, so an empty label or an unknown heading does not leave the
    // family of the previous parameter behind.
    EditType.clear();
    if (label.empty()) return std::nullopt;
    std::optional<int> number;
    // xCOMMAND holds the heading stored by the page opened last, so the same label can give
    // different parameters depending on that page.
    if (const std::optional<Found> found = resolve(*this, xCOMMAND, label)) {
        EditType = found->family;
        // Can still be empty here; EditType then names the family although no number is returned.
        number = found->number;
    }
    // The -1 appears only in the status text; the caller receives an empty optional. A label found
    // as number 12 ends the line with two blanks and "12".
    StatL = "Parameter: " + editState().NL + label + "  " + std::to_string(number.value_or(-1));
    return number;
}
