// An effect value edited from its control (a rack value, a function or LFO/ASR value, a modulation
// field) is range-checked once (by the parameter store), written once, announced once (the change
// the open windows redraw on) and sent once, by the domain's sender. The real windows' one redraw of
// it is counted with the windows (tests/editors/effects).
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/parameters/effect_parameter_description.h"
#include "model/parameters/parameter_store.h"
#include "params/control/parameter_control.h"
#include "params/effects/effect_domain_values.h"
#include "params/effects/effect_model_tables.h"
#include "params/effects/fx_definitions.h"
#include "params/parameter_state.h"
#include "support/effect_editing_fixture.h"
#include "support/write_seam.h"

namespace effect_editing_test {
namespace {

namespace ep = effect_parameters;
using parameter_store::Key;
using parameter_store::parameterStore;

class EffectValueOnce : public EffectEditingTest {
protected:
    EffectValueOnce() {
        editState().offline = true;  // on line: edits are sent
        loadChain(baseBlock(4), {3, 4, 12, 6});
        for (Subject s : {Subject::EffectRack, Subject::EffectPanel, Subject::EffectModulation}) {
            announced.push_back(changeHub().subscribe({s}, [this](const Change& c) {
                heard.push_back(std::to_string(c.layer) + " " + std::to_string(c.parameter) + " = " +
                                std::to_string(c.value));
            }));
        }
    }

    static parameter_store::ParameterStore::Counts counts() { return parameterStore().counts(); }
    void forget() {
        forgetRecorded();
        heard.clear();
    }

    std::vector<std::string> heard;  // "layer parameter = value" of each value change announced
    std::vector<Subscription> announced;
};

TEST_F(EffectValueOnce, AnEditFromTheControlIsCheckedStoredAnnouncedAndSentOnce) {
    cell(2).PutValue(0, 0, 1);  // row 2 targets box 1: its Source takes a value
    StSVirPRGCont& rack = *New_FXModule::rackControl(3, 12);
    rack.SetMinMax(-100, 100);
    const struct {
        const char* what;
        StSVirPRGCont* control;
        int value;
        Key key;
        std::function<int()> held;  // what the chain model holds for it
        std::string announced;
        SentNrpn sent;
    } kCases[] = {
        {"rack", &rack, 50, New_FXModule::RackKey(kAux2, 3, 12), [] { return editState().STS_FXR[3][12]; },
         "3 12 = 50", aux2(4, 3, 12, 50)},
        {"function", &panel(122), 2, New_FXModule::PanelKey(kAux2, 122), [this] { return int(chain().DAT_C.u8(43)); },
         "-1 122 = 2", aux2(2, 2, 0, 2)},
        {"LFO", &panel(15), 3, New_FXModule::PanelKey(kAux2, 15), [this] { return int(chain().DAT_C.u8(15)); },
         "-1 15 = 3", aux2(0, 1, 4, 3)},
        {"modulation source", &cell(62), 17, New_FXModule::ModulationKey(kAux2, 2, ep::kSourceColumn),
         [this] { return rowBytes(2)[7]; }, "2 62 = 17", aux2(3, 2, 3, 17)},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        forget();
        const parameter_store::ParameterStore::Counts before = counts();

        c.control->PutValue(0, 0, c.value);

        EXPECT_EQ(counts().checked - before.checked, 1U) << "range-checked once";
        EXPECT_EQ(counts().written - before.written, 1U) << "written once";
        EXPECT_EQ(parameterStore().value(c.key), c.value);
        EXPECT_EQ(c.held(), c.value);
        EXPECT_EQ(heard, std::vector<std::string>{c.announced}) << "announced once";
        EXPECT_EQ(sentNrpn(), std::vector<SentNrpn>{c.sent}) << "sent once";
    }
}

// A Box edit brings the row into line: the box, then the parameter, Adjust and Depth the row takes,
// each a field of its own that goes the store once and is announced and sent once.
TEST_F(EffectValueOnce, ABoxEditAndTheFieldsItResetEachGoTheStoreOnce) {
    define(11, 0, definition("Mix", {-10, 10, 0, 0}, {-30, 30, 0, 0}));
    forget();
    const parameter_store::ParameterStore::Counts before = counts();

    cell(4).PutValue(0, 0, 1);

    EXPECT_EQ(counts().checked - before.checked, 4U);
    EXPECT_EQ(counts().written - before.written, 4U);
    EXPECT_EQ(heard, (std::vector<std::string>{"4 4 = 1", "4 24 = 0", "4 44 = -10", "4 84 = -30"}));
    EXPECT_EQ(sentNrpn(), (std::vector<SentNrpn>{aux2(3, 4, 0, 2), aux2(3, 4, 1, 0), aux2(3, 4, 2, -10),
                                                 aux2(3, 4, 4, -30)}));
}

// The Adjust a row takes from its new parameter is held to what the field's two bytes carry, so the
// editor's value, the chain's bytes and what is sent agree.
TEST_F(EffectValueOnce, AnAmountResetPastTheFieldIsHeldToIt) {
    define(11, 0, definition("Wide", {-1000, 1000, 0, 0}, {-30, 30, 0, 0}));
    forget();

    cell(4).PutValue(0, 0, 1);

    EXPECT_EQ(parameterState().STS_FXM[44], -256);
    EXPECT_EQ(rowBytes(4)[4], 255);
    EXPECT_EQ(rowBytes(4)[5], 0);
    EXPECT_EQ(sentNrpn().at(2), aux2(3, 4, 2, -256));
}

// A value outside its domain's range is checked once and written nowhere.
TEST_F(EffectValueOnce, AValueOutsideIsCheckedOnceAndNotWritten) {
    const ep::Range function = ep::range(*ep::findByCell(122));
    const std::vector<std::pair<const char*, std::function<bool()>>> kCases{
        {"rack", [] { return New_FXModule::ApplyRackValue(kAux2, 0, 0, ep::kBoxParameterRange.max + 1); }},
        {"function", [&] { return New_FXModule::ApplyPanelValue(122, function.max + 1); }},
        {"modulation box", [] { return New_FXModule::ApplyModulationValue(4, ep::kBoxColumn, 16); }},
    };
    for (const auto& [what, apply] : kCases) {
        SCOPED_TRACE(what);
        forget();
        const parameter_store::ParameterStore::Counts before = counts();
        EXPECT_FALSE(apply());
        EXPECT_EQ(counts().checked - before.checked, 1U);
        EXPECT_EQ(counts().written, before.written);
        EXPECT_TRUE(heard.empty());
        EXPECT_TRUE(sent.messages.empty());
    }
}

// A rack value is checked in the store against the range its box's algorithm gives the parameter
// (the range its control shows); an algorithm without records keeps the word's range.
TEST_F(EffectValueOnce, ARackValueIsCheckedAgainstTheRangeOfItsBoxsAlgorithm) {
    define(13, 12, definition("Width", {-100, 100, 0, 0}, {-30, 30, 0, 0}));
    const struct {
        const char* what;
        int index, value;
        bool taken;
    } kCases[] = {
        {"the algorithm's top", 12, 100, true},      {"past its top", 12, 101, false},
        {"the algorithm's bottom", 12, -100, true},  {"past its bottom", 12, -101, false},
        {"an empty record: 0 alone", 11, 1, false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        const int before = editState().STS_FXR[3][static_cast<std::size_t>(c.index)];
        EXPECT_EQ(New_FXModule::ApplyRackValue(kAux2, 3, c.index, c.value), c.taken);
        EXPECT_EQ(editState().STS_FXR[3][static_cast<std::size_t>(c.index)], c.taken ? c.value : before);
    }
    // Box 2's algorithm has no records at all: its values keep the range of the word.
    EXPECT_TRUE(New_FXModule::ApplyRackValue(kAux2, 2, 5, 1000));
    EXPECT_EQ(editState().STS_FXR[2][5], 1000);
}

// A value the chain in edit holds lives there once: what is written through the editor's values
// (STS_FXR, STS_FXF, STS_FXM) is in the chain's bytes, and what the bytes take the editor's values read.
TEST_F(EffectValueOnce, AValueTheChainHoldsIsHeldInItsBytesOnly) {
    FX_Module::installDefinitions("", "");
    ByteBuffer box(6 + 2 * 20 + 1);
    box.setU16(2, 9999);
    ASSERT_TRUE(chain().SetChainBox(test_seam::key, MIDI_codec_Module::Data_Pack(box), 3));
    const auto rackWord = [this] { return int(std::int16_t(chain().DAT_X[3].u16(6 + 2 * 12))); };
    const struct {
        const char* what;
        std::function<void(int)> write;  // through the editor's values
        std::function<int()> read;
        std::function<void(int)> writeBytes;  // straight into the chain's bytes
        std::function<int()> readBytes;
        int first, second;
    } kCases[] = {
        {"rack", [](int v) { editState().STS_FXR.write(test_seam::key)[3][12] = v; }, [] { return int(editState().STS_FXR[3][12]); },
         [this](int v) { chain().DAT_X.write(test_seam::key)[3].setU16(6 + 2 * 12, static_cast<std::uint16_t>(v & 0xFFFF)); }, rackWord,
         -50, ep::kBoxParameterRange.min},
        {"function", [](int v) { parameterState().STS_FXF.write(test_seam::key)[122] = v; }, [] { return int(parameterState().STS_FXF[122]); },
         [this](int v) { chain().DAT_C.write(test_seam::key).setU8(43, static_cast<std::uint8_t>(v)); }, [this] { return int(chain().DAT_C.u8(43)); },
         2, 1},
        {"LFO", [](int v) { parameterState().STS_FXF.write(test_seam::key)[15] = v; }, [] { return int(parameterState().STS_FXF[15]); },
         [this](int v) { chain().DAT_C.write(test_seam::key).setU8(15, static_cast<std::uint8_t>(v)); }, [this] { return int(chain().DAT_C.u8(15)); },
         3, 200},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        c.write(c.first);
        EXPECT_EQ(c.readBytes(), c.first) << "written through the editor's values, held in the bytes";
        c.writeBytes(c.second);
        EXPECT_EQ(c.read(), c.second) << "taken by the bytes, read through the editor's values";
    }
}

// Where the chain in edit holds nothing, the editor's values keep the value themselves: a box the
// chain has not received, and the panels while no chain is in edit, which show the chain's bytes
// again once it is.
TEST_F(EffectValueOnce, AValueTheChainDoesNotHoldIsKeptByTheEditorsValues) {
    ASSERT_TRUE(chain().ChainBox[5].empty());
    const ByteBuffer boxBytes = chain().DAT_X[5];
    editState().STS_FXR.write(test_seam::key)[5][2] = 77;
    EXPECT_EQ(editState().STS_FXR[5][2], 77);
    EXPECT_EQ(chain().DAT_X[5], boxBytes) << "a box not received takes nothing";

    parameterState().STS_FXF.write(test_seam::key)[122] = 1;
    const int inEdit = editState().Cur_Chain;
    editState().Cur_Chain = -1;
    parameterState().STS_FXF.write(test_seam::key)[122] = 2;
    EXPECT_EQ(parameterState().STS_FXF[122], 2);
    EXPECT_EQ(chain().DAT_C.u8(43), 1) << "the chain not in edit keeps its byte";
    editState().Cur_Chain = inEdit;
    EXPECT_EQ(parameterState().STS_FXF[122], 1);
}

}  // namespace
}  // namespace effect_editing_test
