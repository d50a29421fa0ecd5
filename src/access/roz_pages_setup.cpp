// The setup branch of the spoken interface: the setup edit page with its header, the setup-wide
// menu and parameter pages, the setup effect, EQ and compressor menus, the zone function and zone
// group pages, and the label maps of the setup-wide parameter pages.

#include <string>

#include "access/labels/roz_label_map.h"
#include "access/labels/roz_setup_labels.h"
#include "access/roz_class.h"
#include "model/objects/edit_state.h"

namespace L = RozSetupLabels;

namespace {

template <std::size_t N>
RozPage pageOf(const std::array<std::string_view, N>& rows) {
    return RozPage(rows.begin(), rows.end());
}

// The setup number padded with zeros to four digits (never cut), two blanks and the setup name.
std::string setupHeader(int setupNumber, const std::string& name) {
    std::string digits = std::to_string(setupNumber < 0 ? -setupNumber : setupNumber);
    if (digits.size() < L::kHeaderDigits) digits.insert(0, L::kHeaderDigits - digits.size(), '0');
    if (setupNumber < 0) digits.insert(0, 1, '-');
    return digits + std::string(L::kHeaderGap) + name;
}

}  // namespace

RozPage RozClass::STP_SETUP() {
    RozPage rows(L::kSetupPageRows);
    const EditState& state = editState();
    rows[0] = setupHeader(state.CUR_SetNo, state.ZR5SET.SetupName());
    for (std::size_t i = 0; i < L::kSetupFixedRows.size(); ++i) rows[i + 1] = L::kSetupFixedRows[i];
    return rows;
}

RozPage RozClass::STP_COMMON() { return pageOf(L::kCommonRows); }

RozPage RozClass::EDIT_SETUP_COMMONSET() {
    xCOMMAND = L::kCommonSetHeading;
    return pageOf(L::kCommonSetRows);
}

RozPage RozClass::EDIT_STP_TEMPO() {
    xCOMMAND = L::kTempoHeading;
    return pageOf(L::kTempoRows);
}

RozPage RozClass::EDIT_SETUP_RIBCONFIG() {
    xCOMMAND = L::kRibbonHeading;
    return pageOf(L::kRibbonRows);
}

RozPage RozClass::STP_SETUPEQCMP() { return pageOf(L::kEqAndCompressorRows); }

RozPage RozClass::EDIT_SETUP_EQCMPMODE() {
    xCOMMAND = L::kEqCompressorModeHeading;
    return pageOf(L::kEqCompressorModeRows);
}

RozPage RozClass::STP_ZONEFUN() {
    RozPage rows{std::string(L::kEditZone)};
    rows.emplace_back(L::kEditProgram);
    return rows;
}

RozPage RozClass::STP_ZONEGROUP() { return pageOf(L::kZoneGroupRows); }

RozPage RozClass::STP_EFFECT(const std::string& /*label*/) {
    RozPage rows = pageOf(L::kEffectRows);
    Poke_SetupFX();
    return rows;
}

RozPage RozClass::STP_EQ(const std::string& /*label*/) { return pageOf(L::kEqRows); }

RozPage RozClass::STP_COMPRESS(const std::string& /*label*/) { return pageOf(L::kCompressorRows); }

std::optional<int> RozClass::CHG_SETUP_COMMONSET(const std::string& label) const {
    return RozLabelMap::numberOf(L::kCommonSetMap, label);
}

std::optional<int> RozClass::CHG_SETUP_TEMPO(const std::string& label) const {
    return RozLabelMap::numberOf(L::kTempoMap, label);
}

std::optional<int> RozClass::CHG_SETUP_RIBCONFIG(const std::string& label) const {
    return RozLabelMap::numberOf(L::kRibbonMap, label);
}

std::optional<int> RozClass::CHG_SETUP_EQCMPMODE(const std::string& label) const {
    return RozLabelMap::numberOf(L::kEqCompressorModeMap, label);
}
