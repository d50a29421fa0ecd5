#pragma once
// Fixture of the effect editing tests: the effect controls built as at start-up, the effect
// dispatch installed, an effect chain in edit made from a base block, fake definition records,
// the effect value changes the open windows hear and the MIDI the program sends.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "codec/midi_codec.h"
#include "editing/core/state/editing_state.h"
#include "editing/effects/effect_modulation_editing.h"
#include "editing/effects/effect_value_dispatch.h"
#include "midi/protocol/exchange/nrpn_encoder.h"
#include "midi/protocol/inbound/receive_declarations.h"
#include "midi/transport.h"
#include "model/core/change_hub.h"
#include "model/objects/chains_in_edit/effect_chain_slots.h"
#include "model/objects/edit_state.h"
#include "model/views/transfer_window_views.h"
#include "params/control/parameter_control.h"
#include "params/effects/effect_base_application.h"
#include "params/effects/effect_model_tables.h"
#include "params/effects/effect_value_menus.h"
#include "params/effects/fx_definitions.h"
#include "params/parameter_state.h"
#include "platform/data/byte_buffer.h"
#include "platform/events/timer.h"
#include "support/byte_literals.h"
#include "support/parameter_control_globals.h"
#include "support/sent_midi.h"
#include "support/sent_nrpn.h"
#include "support/write_seam.h"

namespace effect_editing_test {

using platform::ByteBuffer;
using test_support::SentNrpn;

constexpr int kChannel = 4;
constexpr int kLayer = 6;
constexpr int kAux2 = 33;  // chain code of the program's Aux 2 chain: object 7, sub-object 1

// A modulation row as the base block holds it; box -1 is an empty row.
struct Row {
    int box = -1;
    int parameter = -1;
    int adjust = 0;
    int source = 0;
    int depth = 0;
};

inline void setSigned(ByteBuffer& block, std::size_t at, int value) {
    block.setU8(at, static_cast<std::uint8_t>(value < 0 ? 255 : 0));
    block.setU8(at + 1, static_cast<std::uint8_t>(value < 0 ? value + 256 : value));
}

inline void setRow(ByteBuffer& block, int row, const Row& r) {
    const std::size_t p = 50 + 10 * static_cast<std::size_t>(row);
    if (r.box < 0) {
        for (std::size_t i = 0; i < 4; ++i) block.setU8(p + i, 255);
    } else {
        block.setU8(p, 0);
        block.setU8(p + 1, static_cast<std::uint8_t>(r.box));
        block.setU16(p + 2, static_cast<std::uint16_t>(r.parameter));
    }
    setSigned(block, p + 4, r.adjust);
    setSigned(block, p + 6, r.source);
    setSigned(block, p + 8, r.depth);
}

// A 234-byte base block with `boxes` boxes (preset ids 100, 101, ...) and every row empty.
inline ByteBuffer baseBlock(int boxes) {
    ByteBuffer block(234);
    for (int row = 0; row < 15; ++row) setRow(block, row, Row{});
    block.setU8(201, static_cast<std::uint8_t>(boxes));
    for (int i = 0; i < boxes; ++i) block.setU16(202 + 2 * static_cast<std::size_t>(i), static_cast<std::uint16_t>(100 + i));
    return block;
}

inline ByteBuffer baseSegment(const ByteBuffer& block) {
    ByteBuffer segment = ByteBuffer::fromString("Test Chain");
    segment.resize(20);
    segment.append(MIDI_codec_Module::Data_Pack(block));
    return segment;
}

// A 45-byte definition record: name at bytes 3-22, the adjust set at 23-30, the depth set at 33-40.
inline std::string definition(const std::string& name, std::vector<int> adjust, std::vector<int> depth) {
    std::string record(45, '\0');
    std::string field = name;
    field.resize(20, ' ');
    record.replace(2, 20, field);
    auto put = [&record](std::size_t from1, int value) {
        const int word = value & 0xFFFF;
        record[from1 - 1] = static_cast<char>(word >> 8);
        record[from1] = static_cast<char>(word & 0xFF);
    };
    for (std::size_t i = 0; i < 4; ++i) put(23 + 2 * i, adjust[i]);
    for (std::size_t i = 0; i < 4; ++i) put(33 + 2 * i, depth[i]);
    return record;
}

// The parameter table text of the effect definitions holding `records`, by (algorithm, parameter);
// the gaps before a record are records without a name or range.
inline std::string parameterTable(const std::map<std::pair<int, int>, std::string>& records) {
    std::map<int, std::vector<std::string>> blocks;
    for (const auto& [key, record] : records) {
        auto& block = blocks[key.first];
        if (block.size() <= static_cast<std::size_t>(key.second)) {
            block.resize(static_cast<std::size_t>(key.second) + 1, std::string(45, '\0'));
        }
        block[static_cast<std::size_t>(key.second)] = record;
    }
    std::string text;
    for (const auto& [fxid, block] : blocks) {
        std::string id = std::to_string(fxid);
        id.insert(0, 3 - std::min<std::size_t>(3, id.size()), '0');
        text += "<FXP" + id;
        for (const std::string& record : block) text += record;
        text += ">FXP" + id;
    }
    return text;
}

// Every transfer request, and while the effect windows are open the store's change of each effect
// value they show, as text: a rack value ("rack box index"), a function or LFO/ASR value ("panel
// index") and a modulation field ("mod cell"). The windows redraw on these changes; what the real
// windows draw is counted on them (tests/editors/effects).
struct EffectWindows : TransferWindowViews {
    bool RecFX_ShowMe(int mode, int a, int b) override {
        calls.push_back("ReceiveFX " + std::to_string(mode) + " " + std::to_string(a) + " " + std::to_string(b));
        return true;
    }

    void openAll() {
        open.clear();
        hear(Subject::EffectRack, [this](const Change& c) {
            log("rack " + std::to_string(c.layer) + " " + std::to_string(c.parameter));
        });
        hear(Subject::EffectPanel, [this](const Change& c) { log("panel " + std::to_string(c.parameter)); });
        hear(Subject::EffectModulation, [this](const Change& c) { log("mod " + std::to_string(c.parameter)); });
    }
    void closeAll() {
        open.clear();
        changeHub().detach<TransferWindowViews>(this);
    }
    // The modulation window alone closes.
    void closeModulation() { open.pop_back(); }

    std::vector<std::string> calls;

private:
    void hear(Subject subject, std::function<void(const Change&)> heard) {
        open.push_back(changeHub().subscribe({subject}, std::move(heard)));
    }
    void log(std::string call) { calls.push_back(std::move(call)); }

    std::vector<Subscription> open;  // the modulation window's comes last
};

class EffectEditingTest : public test_support::ParameterControlGlobals {
protected:
    EffectEditingTest() {
        platform::setTimerFactory(&clock);
        New_FXModule::Initialize_STSFX();
        New_FXModule::InstallEffectDispatch();
        editState().CUR_CHANNEL = kChannel;
        editState().CUR_LAYER = kLayer;
    }
    ~EffectEditingTest() override {
        ZR5_MIDI_Declarations_Module::Reset_FIFO();
        platform::setTimerFactory(nullptr);
        New_FXModule::RemoveEffectDispatch();
    }

    // Algorithm fxid's parameter `parameter` has this definition record from now on.
    void define(int fxid, int parameter, std::string record) {
        records[{fxid, parameter}] = std::move(record);
        FX_Module::installDefinitions("", parameterTable(records));
    }

    FXChainClass& chain() { return editState().ZR5Chain.write(test_seam::key, kAux2); }
    platform::Outcome loadProblems;  // what the last loadChain answered besides taking the chain

    // Makes the chain in edit from `block`, its boxes running algorithms 10 + box with the given
    // parameter counts and named "Name<box>". What the chain model answers besides is kept in
    // loadProblems.
    void loadChain(const ByteBuffer& block, const std::vector<int>& parameterCounts) {
        for (std::size_t b = 0; b < parameterCounts.size(); ++b) {
            chain().FXAlg.write(test_seam::key)[b] = 10 + static_cast<int>(b);
            chain().NoOfBoxParam.write(test_seam::key)[b] = parameterCounts[b];
        }
        Taken taken = chain().SetChain(test_seam::key, baseSegment(block), kAux2);
        loadProblems = taken.problems;
        ASSERT_TRUE(taken);
        for (std::size_t b = 0; b < parameterCounts.size(); ++b) chain().FXBOXNAME.write(test_seam::key)[b] = "Name" + std::to_string(b);
    }

    static StSVirPRGCont& cell(int index) { return *New_FXModule::modulationControl(index); }
    static StSVirPRGCont& panel(int index) { return *New_FXModule::panelControl(index); }

    // Forgets what was sent and repainted so far; the next message carries its whole address.
    void forgetRecorded() {
        sent.messages.clear();
        resetTransport();
        windows.calls.clear();
    }

    std::vector<SentNrpn> sentNrpn() const { return test_support::readNrpn(sent.messages); }
    static SentNrpn aux2(int a1, int a2, int a3, int value) {
        const auto parts = NRPN_Module::SplitValue(value);
        return {kChannel, 7, 1, a1, a2, a3, parts.high, parts.low};
    }

    std::vector<int> rowBytes(int row) const {
        std::vector<int> bytes;
        for (std::size_t i = 0; i < 10; ++i) bytes.push_back(chain().DAT_C.u8(50 + 10 * static_cast<std::size_t>(row) + i));
        return bytes;
    }
    const FXChainClass& chain() const { return editState().ZR5Chain(kAux2); }

    std::map<std::pair<int, int>, std::string> records;
    platform::ManualClock clock;
    test_support::SentMidi sent;
    EffectWindows windows;
};

}  // namespace effect_editing_test
