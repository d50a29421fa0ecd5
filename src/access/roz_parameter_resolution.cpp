// Parameter resolution: a parameter label is resolved against the heading of the parameter page
// that filled the parameter list. The heading picks the family and the label map; the map gives
// the number. Headings compare exactly; labels as the maps compare them.

#include "access/roz_parameter_resolution.h"

#include "access/roz_class.h"
#include "access/roz_text.h"
#include "access/spoken_page_lookup.h"
#include "model/edit_state.h"

namespace {

namespace F = RozResolution;
namespace L = spoken_layer_pages;
namespace O = spoken_organ_pages;

using Map = std::optional<int> (RozClass::*)(const std::string&) const;

struct Heading {
    const char* text;
    const char* family;
    Map map;
};

// The headings of the master, setup, zone and program-common parameter pages. The layer and
// organ-mode pages' headings are their pages' own (layer_page_rows.h, organ_page_rows.h).
constexpr Heading kHeadings[] = {
    {"Edit Master Table Parameter", F::kMasterTable, &RozClass::CHG_MASTER_TAB},
    {"Edit MIDI Receive Parameter", F::kMasterMidi, &RozClass::CHG_MIDI_RECV},
    {"Edit MIDI Transmit Parameter", F::kMasterMidi, &RozClass::CHG_MIDI_TRNT},
    {"Master Allocate FX Per Channel Parameter", F::kMasterEffect, &RozClass::CHG_MST_EFFECT},
    {"Master AUX 1 Override Parameter", F::kMasterEffect, &RozClass::CHG_MST_EFFECT},
    {"Master AUX 1 Send Level Parameter", F::kMasterEffect, &RozClass::CHG_MST_EFFECT},
    {"Master AUX 1 Send Output Parameter", F::kMasterEffect, &RozClass::CHG_MST_EFFECT},
    {"Master AUX 2 Override Parameter", F::kMasterEffect, &RozClass::CHG_MST_EFFECT},
    {"Master AUX 2 Send Level Parameter", F::kMasterEffect, &RozClass::CHG_MST_EFFECT},
    {"Master AUX 2 Send Output Parameter", F::kMasterEffect, &RozClass::CHG_MST_EFFECT},
    {"Setup Allocate FX Per Channel Parameter", F::kSetupEffect, &RozClass::CHG_STP_EFFECT},
    {"Setup AUX 1 Override Parameter", F::kSetupEffect, &RozClass::CHG_STP_EFFECT},
    {"Setup AUX 1 Send Level Parameter", F::kSetupEffect, &RozClass::CHG_STP_EFFECT},
    {"Setup AUX 1 Send Output Parameter", F::kSetupEffect, &RozClass::CHG_STP_EFFECT},
    {"Setup AUX 2 Override Parameter", F::kSetupEffect, &RozClass::CHG_STP_EFFECT},
    {"Setup AUX 2 Send Level Parameter", F::kSetupEffect, &RozClass::CHG_STP_EFFECT},
    {"Setup AUX 2 Send Output Parameter", F::kSetupEffect, &RozClass::CHG_STP_EFFECT},
    {"Master EQ Bass Parameter\r", F::kMasterEq, &RozClass::CHG_EQ},
    {"Master EQ Mid 1 Parameter\r", F::kMasterEq, &RozClass::CHG_EQ},
    {"Master EQ Mid 2 Parameter\r", F::kMasterEq, &RozClass::CHG_EQ},
    {"Master EQ Mid 3 Parameter\r", F::kMasterEq, &RozClass::CHG_EQ},
    {"Master EQ Output Parameter\r", F::kMasterEq, &RozClass::CHG_EQ},
    {"Master EQ Treble Parameter", F::kMasterEq, &RozClass::CHG_EQ},
    {"Master Compressor Output parameter", F::kMasterCompressor, &RozClass::CHG_COMPRESS},
    {"Master High Band parameter", F::kMasterCompressor, &RozClass::CHG_COMPRESS},
    {"Master Low Band parameter", F::kMasterCompressor, &RozClass::CHG_COMPRESS},
    {"Master Mid Band parameter", F::kMasterCompressor, &RozClass::CHG_COMPRESS},
    {"Program Common Parameter", F::kProgramCommon, &RozClass::CHG_PROG_COMMON},
    {"Program FX Parameter", F::kProgramCommon, &RozClass::CHG_PROG_COMMON},
    {"Program Controls Parameter", F::kProgramCommon, &RozClass::CHG_PROG_COMMON},
    {"Channel / Program parameter", F::kZone, &RozClass::CHG_ZON_PRGCHN},
    {"Arp Zone", F::kZone, &RozClass::CHG_ZON_ARP},
    {"Bend parameter", F::kZone, &RozClass::CHG_ZON_CNTBEND},
    {"Pedals parameter", F::kZone, &RozClass::CHG_ZON_CNTPEDALS},
    {"Pressure parameter", F::kZone, &RozClass::CHG_ZON_CNTPRESSURE},
    {"Ribbon parameter", F::kZone, &RozClass::CHG_ZON_CNTRIBBON},
    {"Wheel parameter", F::kZone, &RozClass::CHG_ZON_CNTWHEEL},
    {"Program Switch 1 parameter", F::kZone, &RozClass::CHG_ZON_PRSW1},
    {"Program Switch 2 parameter", F::kZone, &RozClass::CHG_ZON_PRSW2},
    {"Program Switch 3 parameter", F::kZone, &RozClass::CHG_ZON_PRSW3},
    {"Program Switch 4 parameter", F::kZone, &RozClass::CHG_ZON_PRSW4},
    {"Program Switch 5 parameter", F::kZone, &RozClass::CHG_ZON_PRSW5},
    {"Program Switch 6 parameter", F::kZone, &RozClass::CHG_ZON_PRSW6},
    {"Program Switch 7 parameter", F::kZone, &RozClass::CHG_ZON_PRSW7},
    {"Program Switch 8 parameter", F::kZone, &RozClass::CHG_ZON_PRSW8},
    {"Zone Riff Parameter", F::kZone, &RozClass::CHG_ZON_RIFF},
    {"Slider A parameter", F::kZone, &RozClass::CHG_ZON_SLIDERA},
    {"Slider B parameter\r", F::kZone, &RozClass::CHG_ZON_SLIDERB},
    {"Slider C parameter\r", F::kZone, &RozClass::CHG_ZON_SLIDERC},
    {"Slider D parameter\r", F::kZone, &RozClass::CHG_ZON_SLIDERD},
    {"Slider E parameter\r", F::kZone, &RozClass::CHG_ZON_SLIDERE},
    {"Slider F parameter\r", F::kZone, &RozClass::CHG_ZON_SLIDERF},
    {"Slider G parameter\r", F::kZone, &RozClass::CHG_ZON_SLIDERG},
    {"Slider H parameter\r", F::kZone, &RozClass::CHG_ZON_SLIDERH},
    {"Slider I parameter\r", F::kZone, &RozClass::CHG_ZON_SLIDERI},
    {"Arp Switch parameter", F::kZone, &RozClass::CHG_ZON_SWARPSW},
    {"Foot Switch 1 parameter", F::kZone, &RozClass::CHG_ZON_SWFSW1},
    {"Foot Switch 2 parameter", F::kZone, &RozClass::CHG_ZON_SWFSW2},
    {"Foot Switch 3 parameter", F::kZone, &RozClass::CHG_ZON_SWFSW3},
    {"Switch SW parameter", F::kZone, &RozClass::CHG_ZON_SWSW},
    {"Setup EQ Bass Parameter\r", F::kSetup, &RozClass::CHG_SETUP_EQ},
    {"Setup EQ Mid 1 Parameter\r", F::kSetup, &RozClass::CHG_SETUP_EQ},
    {"Setup EQ Mid 2 Parameter\r", F::kSetup, &RozClass::CHG_SETUP_EQ},
    {"Setup EQ Mid 3 Parameter\r", F::kSetup, &RozClass::CHG_SETUP_EQ},
    {"Setup EQ Output Parameter\r", F::kSetup, &RozClass::CHG_SETUP_EQ},
    {"Setup EQ Treble Parameter", F::kSetup, &RozClass::CHG_SETUP_EQ},
    {"Setup Compressor Output parameter", F::kSetup, &RozClass::CHG_SETUP_COMPRESS},
    {"Setup High Band parameter", F::kSetup, &RozClass::CHG_SETUP_COMPRESS},
    {"Setup Low Band parameter", F::kSetup, &RozClass::CHG_SETUP_COMPRESS},
    {"Setup Mid Band parameter", F::kSetup, &RozClass::CHG_SETUP_COMPRESS},
    {"Common Set Parameter", F::kSetup, &RozClass::CHG_SETUP_COMMONSET},
    {"EQ and Compressor Mode parameter", F::kSetup, &RozClass::CHG_SETUP_EQCMPMODE},
    {"Ribbon Configuration Parameter", F::kSetup, &RozClass::CHG_SETUP_RIBCONFIG},
    {"Setup Tempo Parameter", F::kSetup, &RozClass::CHG_SETUP_TEMPO},
};

const Heading* listedHeading(std::string_view text) {
    for (const Heading& h : kHeadings) {
        if (text == h.text) return &h;
    }
    return nullptr;
}

bool isLayerHeading(std::string_view text) {
    for (const L::Page& page : L::kPages) {
        if (text == page.heading) return true;
    }
    return false;
}

const O::Section* organSection(std::string_view text) {
    for (const O::Section& section : O::kSections) {
        if (text == section.heading) return &section;
    }
    return nullptr;
}

const char* familyOf(O::Numbering numbering) {
    switch (numbering) {
        case O::Numbering::Common: return F::kProgramCommon;
        case O::Numbering::Layer: return F::kLayer;
        case O::Numbering::Organ: break;
    }
    return F::kOrgan;
}

struct Found {
    std::string family;
    std::optional<int> number;
};

// An organ-mode row is resolved in its own numbering: an organ row in the organ-mode table, a
// program-common or layer row in the program-common or layer table, where its descriptor is.
Found resolveOrganRow(const O::Section& section, const std::string& label) {
    for (const O::Row& row : section.rows) {
        if (RozText::LabelEquals(row.label, label)) return {familyOf(row.numbering), row.number};
    }
    return {F::kOrgan, std::nullopt};
}

std::optional<Found> resolve(const RozClass& roz, const std::string& heading, const std::string& label) {
    if (const Heading* h = listedHeading(heading)) {
        return Found{h->family, h->map ? (roz.*(h->map))(label) : std::nullopt};
    }
    if (isLayerHeading(heading)) return Found{F::kLayer, roz.CHG_LAYER(label)};
    if (const O::Section* section = organSection(heading)) return resolveOrganRow(*section, label);
    return std::nullopt;
}

}  // namespace

namespace RozResolution {

const char* familyOfHeading(std::string_view heading) {
    if (const Heading* h = listedHeading(heading)) return h->family;
    if (isLayerHeading(heading)) return kLayer;
    if (organSection(heading)) return kOrgan;
    return nullptr;
}

std::optional<Target> Resolve(RozClass& roz, const std::string& label) {
    const std::optional<int> number = roz.Z_PAR(label);
    if (!number) return std::nullopt;
    Target target{roz.EditType, *number, std::nullopt, std::nullopt, std::nullopt};
    const EditState& state = editState();
    if (target.family == kProgramCommon || target.family == kLayer || target.family == kOrgan) {
        target.channel = state.CUR_CHANNEL;
        target.layer = state.CUR_LAYER;
    } else if (target.family == kZone || target.family == kSetup) {
        target.channel = 0;
        target.zone = state.CUR_Zone;
    }
    return target;
}

}  // namespace RozResolution

// An empty label resolves to nothing and leaves the status line; every other label writes the
// label and its number (-1 for none) into it.
std::optional<int> RozClass::Z_PAR(const std::string& label) {
    EditType.clear();
    if (label.empty()) return std::nullopt;
    std::optional<int> number;
    if (const std::optional<Found> found = resolve(*this, xCOMMAND, label)) {
        EditType = found->family;
        number = found->number;
    }
    StatL = "Parameter: " + editState().NL + label + "  " + std::to_string(number.value_or(-1));
    return number;
}
