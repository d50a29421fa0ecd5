// The setup branch of the spoken interface: the setup edit page with its header, the setup-wide
// menu and parameter pages, the setup effect, EQ and compressor menus, the zone function and zone
// group pages, and the label maps of the setup-wide parameter pages.

#include <string>

#include "access/labels/roz_label_map.h"
#include "access/labels/roz_setup_labels.h"
#include "access/roz_class.h"
#include "model/core/shown_name.h"
#include "model/objects/edit_state.h"

namespace SL = RozSetupLabels;

namespace {

// The setup number padded with zeros to four digits (never cut), two blanks and the setup name as
// it shows.
std::string setupHeader(int setupNumber, const std::string& name) {
    std::string digits = std::to_string(setupNumber < 0 ? -setupNumber : setupNumber);
    if (digits.size() < SL::kHeaderDigits) digits.insert(0, SL::kHeaderDigits - digits.size(), '0');
    if (setupNumber < 0) digits.insert(0, 1, '-');
    return digits + std::string(SL::kHeaderGap) + ShownName::of(name);
}

}  // namespace

RozPage RozClass::STP_SETUP() {
    RozPage rows(SL::kSetupPageRows);
    const EditState& state = editState();
    rows[0] = setupHeader(state.CUR_SetNo, state.ZR5SET.SetupName());
    for (std::size_t i = 0; i < SL::kSetupFixedRows.size(); ++i) rows[i + 1] = SL::kSetupFixedRows[i];
    return rows;
}

RozPage RozClass::STP_COMMON() { return pageOf(SL::kCommonRows); }

RozPage RozClass::EDIT_SETUP_COMMONSET() {
    xCOMMAND = SL::kCommonSetHeading;
    return pageOf(SL::kCommonSetRows);
}

RozPage RozClass::EDIT_STP_TEMPO() {
    xCOMMAND = SL::kTempoHeading;
    return pageOf(SL::kTempoRows);
}

RozPage RozClass::EDIT_SETUP_RIBCONFIG() {
    xCOMMAND = SL::kRibbonHeading;
    return pageOf(SL::kRibbonRows);
}

RozPage RozClass::STP_SETUPEQCMP() { return pageOf(SL::kEqAndCompressorRows); }

RozPage RozClass::EDIT_SETUP_EQCMPMODE() {
    xCOMMAND = SL::kEqCompressorModeHeading;
    return pageOf(SL::kEqCompressorModeRows);
}

RozPage RozClass::STP_ZONEFUN() {
    RozPage rows{std::string(SL::kEditZone)};
    rows.emplace_back(SL::kEditProgram);
    return rows;
}

RozPage RozClass::STP_ZONEGROUP() { return pageOf(SL::kZoneGroupRows); }

RozPage RozClass::STP_EFFECT(const std::string& /*label*/) {
    RozPage rows = pageOf(SL::kEffectRows);
    Poke_SetupFX();
    return rows;
}

RozPage RozClass::STP_EQ(const std::string& /*label*/) { return pageOf(SL::kEqRows); }

RozPage RozClass::STP_COMPRESS(const std::string& /*label*/) { return pageOf(SL::kCompressorRows); }

std::optional<int> RozClass::CHG_SETUP_COMMONSET(const std::string& label) const {
    return RozLabelMap::numberOf(SL::kCommonSetMap, label);
}

std::optional<int> RozClass::CHG_SETUP_TEMPO(const std::string& label) const {
    return RozLabelMap::numberOf(SL::kTempoMap, label);
}

std::optional<int> RozClass::CHG_SETUP_RIBCONFIG(const std::string& label) const {
    return RozLabelMap::numberOf(SL::kRibbonMap, label);
}

std::optional<int> RozClass::CHG_SETUP_EQCMPMODE(const std::string& label) const {
    return RozLabelMap::numberOf(SL::kEqCompressorModeMap, label);
}
