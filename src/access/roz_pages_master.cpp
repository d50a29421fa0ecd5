// The master branch of the spoken interface: the MIDI, master table, master effect, master EQ and
// compressor pages, the setup compressor pages, and the label maps of the master effect, EQ and
// compressor pages; the master table, MIDI and setup effect and EQ maps beside them.

#include <string>

#include "access/labels/roz_label_map.h"
#include "access/labels/roz_master_labels.h"
#include "access/labels/roz_text.h"
#include "access/roz_class.h"
#include "codec/object_kinds.h"

namespace ML = RozMasterLabels;

namespace {

// Rows stem + 1 to stem + 16.
RozPage channelRows(std::string_view stem) {
    RozPage rows;
    for (int n = 1; n <= ObjectKinds::kChannels; ++n) rows.push_back(std::string(stem) + std::to_string(n));
    return rows;
}

// The compressor page chosen by `choice` among `pages`, its heading stored; six empty rows and the
// heading kept for a choice that is none of them.
RozPage compressorPage(std::span<const ML::ChosenPage> pages, const std::string& choice, std::string& heading) {
    for (const ML::ChosenPage& page : pages) {
        if (!RozText::LabelEquals(choice, page.choice)) continue;
        heading = page.heading;
        return pageOf(page.rows);
    }
    return RozPage(ML::kUnknownCompressorPageRows);
}

// The effect parameter of a master or setup effect page row; `prefix` names the page's owner.
std::optional<int> effectNumber(std::string_view prefix, std::string_view label) {
    const std::string p(prefix);
    for (const RozLabelMap::Entry& key : ML::kOverrideKeys) {
        if (RozText::LabelEquals(label, p + std::string(key.label))) return key.number;
    }
    for (const ML::ChannelFamily& family : ML::kChannelFamilies) {
        for (int n = 1; n <= ObjectKinds::kChannels; ++n) {
            if (RozText::LabelEquals(label, p + std::string(family.stem) + std::to_string(n))) return family.base + n - 1;
        }
    }
    return std::nullopt;
}

}  // namespace

RozPage RozClass::MST_MIDI() {
    RozPage rows = pageOf(ML::kMidiRows);
    Poke_MasterMID();
    return rows;
}

RozPage RozClass::EDIT_MASTER_TAB() {
    xCOMMAND = ML::kMasterTableHeading;
    Poke_MasterTAB();
    return pageOf(ML::kMasterTableRows);
}

RozPage RozClass::EDIT_MIDI_RECV() {
    xCOMMAND = ML::kMidiReceiveHeading;
    return pageOf(ML::kMidiReceiveRows);
}

RozPage RozClass::EDIT_MIDI_TRNT() {
    xCOMMAND = ML::kMidiTransmitHeading;
    return pageOf(ML::kMidiTransmitRows);
}

RozPage RozClass::MST_EFFECT(const std::string& /*label*/) {
    RozPage rows = pageOf(ML::kEffectRows);
    Poke_MasterFX();
    return rows;
}

std::optional<RozPage> RozClass::EDIT_MST_EFFECT(const std::string& choice) {
    for (std::size_t i = 0; i < ML::kEffectRows.size(); ++i) {
        if (!RozText::LabelEquals(choice, ML::kEffectRows[i])) continue;
        const ML::EffectPage& page = ML::kEffectPages[i];
        xCOMMAND = page.heading;
        return page.channelStem.empty() ? pageOf(page.overrideRows) : channelRows(page.channelStem);
    }
    return std::nullopt;
}

RozPage RozClass::MST_EQnCOMP() {
    RozPage rows = pageOf(ML::kEqAndCompressorRows);
    Poke_MasterEQ();
    return rows;
}

RozPage RozClass::MST_EQ(const std::string& /*label*/) { return pageOf(ML::kEqRows); }

std::optional<RozPage> RozClass::EDIT_MASTER_EQ(const std::string& choice) {
    for (std::size_t i = 0; i < ML::kEqRows.size(); ++i) {
        if (!RozText::LabelEquals(choice, ML::kEqRows[i])) continue;
        xCOMMAND = ML::kEqPages[i].heading;
        return pageOf(ML::kEqPages[i].rows);
    }
    return std::nullopt;
}

RozPage RozClass::MST_COMPRESS(const std::string& /*label*/) { return pageOf(ML::kCompressorRows); }

RozPage RozClass::EDIT_MASTER_COMPRESS(const std::string& choice) {
    return compressorPage(ML::kMasterCompressorPages, choice, xCOMMAND);
}

RozPage RozClass::EDIT_SETUP_COMPRESS(const std::string& choice) {
    return compressorPage(ML::kSetupCompressorPages, choice, xCOMMAND);
}

std::optional<int> RozClass::CHG_MST_EFFECT(const std::string& label) const {
    return effectNumber(ML::kMasterPrefix, label);
}

std::optional<int> RozClass::CHG_STP_EFFECT(const std::string& label) const {
    return effectNumber(ML::kSetupPrefix, label);
}

std::optional<int> RozClass::CHG_MASTER_TAB(const std::string& label) const {
    return RozLabelMap::numberOf(ML::kMasterTableMap, label);
}

std::optional<int> RozClass::CHG_MIDI_RECV(const std::string& label) const {
    return RozLabelMap::numberOf(ML::kMidiReceiveMap, label);
}

std::optional<int> RozClass::CHG_MIDI_TRNT(const std::string& label) const {
    return RozLabelMap::numberOf(ML::kMidiTransmitMap, label);
}

std::optional<int> RozClass::CHG_EQ(const std::string& label) const {
    return RozLabelMap::numberOf(ML::kEqMap, label);
}

std::optional<int> RozClass::CHG_COMPRESS(const std::string& label) const {
    return RozLabelMap::numberOf(ML::kCompressorMap, label);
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
