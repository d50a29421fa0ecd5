// The master branch of the spoken interface: the MIDI, master table, master effect, master EQ and
// compressor pages, the setup compressor pages, and the label maps of the master effect, EQ and
// compressor pages; the master table, MIDI and setup effect and EQ maps beside them.

#include <string>

#include "access/labels/roz_label_map.h"
#include "access/labels/roz_master_labels.h"
#include "access/labels/roz_text.h"
#include "access/roz_class.h"
#include "codec/object_kinds.h"

namespace L = RozMasterLabels;

namespace {

RozPage pageOf(L::Rows rows) { return RozPage(rows.begin(), rows.end()); }

// Rows stem + 1 to stem + 16.
RozPage channelRows(std::string_view stem) {
    RozPage rows;
    for (int n = 1; n <= ObjectKinds::kChannels; ++n) rows.push_back(std::string(stem) + std::to_string(n));
    return rows;
}

// The compressor page chosen by `choice` among `pages`, its heading stored; six empty rows and the
// heading kept for a choice that is none of them.
RozPage compressorPage(std::span<const L::ChosenPage> pages, const std::string& choice, std::string& heading) {
    for (const L::ChosenPage& page : pages) {
        if (!RozText::LabelEquals(choice, page.choice)) continue;
        heading = page.heading;
        return pageOf(page.rows);
    }
    return RozPage(L::kUnknownCompressorPageRows);
}

// The effect parameter of a master or setup effect page row; `prefix` names the page's owner.
std::optional<int> effectNumber(std::string_view prefix, std::string_view label) {
    const std::string p(prefix);
    for (const RozLabelMap::Entry& key : L::kOverrideKeys) {
        if (RozText::LabelEquals(label, p + std::string(key.label))) return key.number;
    }
    for (const L::ChannelFamily& family : L::kChannelFamilies) {
        for (int n = 1; n <= ObjectKinds::kChannels; ++n) {
            if (RozText::LabelEquals(label, p + std::string(family.stem) + std::to_string(n))) return family.base + n - 1;
        }
    }
    return std::nullopt;
}

}  // namespace

RozPage RozClass::MST_MIDI() {
    RozPage rows = pageOf(L::kMidiRows);
    Poke_MasterMID();
    return rows;
}

RozPage RozClass::EDIT_MASTER_TAB() {
    xCOMMAND = L::kMasterTableHeading;
    Poke_MasterTAB();
    return pageOf(L::kMasterTableRows);
}

RozPage RozClass::EDIT_MIDI_RECV() {
    xCOMMAND = L::kMidiReceiveHeading;
    return pageOf(L::kMidiReceiveRows);
}

RozPage RozClass::EDIT_MIDI_TRNT() {
    xCOMMAND = L::kMidiTransmitHeading;
    return pageOf(L::kMidiTransmitRows);
}

RozPage RozClass::MST_EFFECT(const std::string& /*label*/) {
    RozPage rows = pageOf(L::kEffectRows);
    Poke_MasterFX();
    return rows;
}

std::optional<RozPage> RozClass::EDIT_MST_EFFECT(const std::string& choice) {
    for (std::size_t i = 0; i < L::kEffectRows.size(); ++i) {
        if (!RozText::LabelEquals(choice, L::kEffectRows[i])) continue;
        const L::EffectPage& page = L::kEffectPages[i];
        xCOMMAND = page.heading;
        return page.channelStem.empty() ? pageOf(page.overrideRows) : channelRows(page.channelStem);
    }
    return std::nullopt;
}

RozPage RozClass::MST_EQnCOMP() {
    RozPage rows = pageOf(L::kEqAndCompressorRows);
    Poke_MasterEQ();
    return rows;
}

RozPage RozClass::MST_EQ(const std::string& /*label*/) { return pageOf(L::kEqRows); }

std::optional<RozPage> RozClass::EDIT_MASTER_EQ(const std::string& choice) {
    for (std::size_t i = 0; i < L::kEqRows.size(); ++i) {
        if (!RozText::LabelEquals(choice, L::kEqRows[i])) continue;
        xCOMMAND = L::kEqPages[i].heading;
        return pageOf(L::kEqPages[i].rows);
    }
    return std::nullopt;
}

RozPage RozClass::MST_COMPRESS(const std::string& /*label*/) { return pageOf(L::kCompressorRows); }

RozPage RozClass::EDIT_MASTER_COMPRESS(const std::string& choice) {
    return compressorPage(L::kMasterCompressorPages, choice, xCOMMAND);
}

RozPage RozClass::EDIT_SETUP_COMPRESS(const std::string& choice) {
    return compressorPage(L::kSetupCompressorPages, choice, xCOMMAND);
}

std::optional<int> RozClass::CHG_MST_EFFECT(const std::string& label) const {
    return effectNumber(L::kMasterPrefix, label);
}

std::optional<int> RozClass::CHG_STP_EFFECT(const std::string& label) const {
    return effectNumber(L::kSetupPrefix, label);
}

std::optional<int> RozClass::CHG_MASTER_TAB(const std::string& label) const {
    return RozLabelMap::numberOf(L::kMasterTableMap, label);
}

std::optional<int> RozClass::CHG_MIDI_RECV(const std::string& label) const {
    return RozLabelMap::numberOf(L::kMidiReceiveMap, label);
}

std::optional<int> RozClass::CHG_MIDI_TRNT(const std::string& label) const {
    return RozLabelMap::numberOf(L::kMidiTransmitMap, label);
}

std::optional<int> RozClass::CHG_EQ(const std::string& label) const {
    return RozLabelMap::numberOf(L::kEqMap, label);
}

std::optional<int> RozClass::CHG_COMPRESS(const std::string& label) const {
    return RozLabelMap::numberOf(L::kCompressorMap, label);
}

std::optional<int> RozClass::CHG_SETUP_EQ(const std::string& label) const {
    const std::optional<int> master = CHG_EQ(label);
    if (!master) return std::nullopt;
    return *master + setup_effects::kEqCells;
}

std::optional<int> RozClass::CHG_SETUP_COMPRESS(const std::string& label) const {
    const std::optional<int> master = CHG_COMPRESS(label);
    if (!master) return std::nullopt;
    return *master + setup_effects::kEqCells;
}
