// The layer maker's logic: every turn of the knob sends each layer of the current channel's
// program its snapshot level moved by the offset and held to the level's range, as parameter
// changes through the layer descriptor; a renewed snapshot goes on from what the layers hold; the
// layers turned are those of the program, at most 32; off line nothing is sent; the buttons reach
// the receive, the write and the layer table.

#include "editors/program/layer_mixer/layer_maker_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editing/layer/layer_value_handlers.h"
#include "model/core/change_hub.h"
#include "model/core/window_openers.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "params/parameter_state.h"
#include "params/tables/layer/layer_parameter_catalogue.h"
#include "params/tables/value_tables/program/layer_parameter_table.h"
#include "platform/events/timer.h"
#include "support/fakes/recording_command_windows.h"
#include "support/sent_midi.h"
#include "support/sent_nrpn.h"
#include "support/write_seam.h"

namespace layer_maker_model_test {
namespace {

constexpr int kMakerChannel = 3;
constexpr int kLevel = 76;

// The knob as the grouped control holds it: its value, the layer values and the snapshot; a group
// move goes back to the model as the control's GroupChanged does.
class FakeKnob : public LayerMaker::Knob {
public:
    int paramType() const override { return parameter; }
    void SetValue(int v) override { value = v; }
    GroupedLayerValues& layerValues() override { return values; }
    void SetGroups() override { values.SetGroups(value); }
    void GroupChange() override { model->ParLM_GroupChanged(values.GroupChange(value, -96, 24)); }

    int parameter = kLevel;
    int value = 0;
    GroupedLayerValues values;
    LayerMaker::Model* model = nullptr;
};

struct RecordingCommands : LayerMaker::Commands {
    void ReceiveProgram(int channel) override { calls.push_back("receive " + std::to_string(channel)); }
    void ShowLayerTable(int page, int last, int parameter) override {
        calls.push_back("table " + std::to_string(page) + " " + std::to_string(last) + " " +
                        std::to_string(parameter));
    }
    std::vector<std::string> calls;
};

// One parameter change as the instrument reads it: channel, layer, value.
struct Sent {
    int channel, layer, value;
    bool operator==(const Sent&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Sent& s) {
    return out << "ch " << s.channel << " layer " << s.layer << " = " << s.value;
}

class LayerMakerModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::setTimerFactory(&clock);
        editState().offline = true;  // on line
        editState().CUR_CHANNEL = kMakerChannel;
        editState().CUR_LAYER = 0;
        editState().QH7_MODE.fill(false);
        Program_Banks_Module::MakeEditPrograms();
        New_ProgramModule::Initialize_STSLAY();
        New_ProgramModule::InstallLayerValueHandlers();
        GEN_StrLayer_Module::LoadVLYRLabels();
        knob.model = &model;
        changeHub().attach<LayerMaker::Commands>(&commands);
    }
    void TearDown() override {
        changeHub().detach<LayerMaker::Commands>(&commands);
        New_ProgramModule::RemoveLayerValueHandlers();
        platform::setTimerFactory(nullptr);
    }
    static ZR5ProgClass& program() { return *editState().ZR5EDIT[kMakerChannel]; }
    static int& level(int layer) { return program().LAY_X[static_cast<std::size_t>(layer)]->DAT_L.write(test_seam::key)[kLevel]; }
    static void setLevels(const std::vector<int>& levels) {
        program().SetLayerCount(test_seam::key, static_cast<int>(levels.size()));
        for (std::size_t i = 0; i < levels.size(); ++i) level(static_cast<int>(i)) = levels[i];
    }
    // The knob turned to `to` as the window hands it on.
    std::vector<Sent> turn(int to) {
        model.ParLM_ValueChanged(to);
        return taken();
    }
    std::vector<Sent> taken() {
        std::vector<Sent> out;
        for (const test_support::SentNrpn& m : test_support::takeNrpn(sent.messages))
            out.push_back({m.channel, m.sub, m.value()});
        return out;
    }
    static std::vector<Sent> onLayers(const std::vector<int>& values) {
        std::vector<Sent> out;
        for (std::size_t i = 0; i < values.size(); ++i) out.push_back({kMakerChannel, static_cast<int>(i), values[i]});
        return out;
    }

    platform::ManualClock clock;
    test_support::SentMidi sent;
    FakeKnob knob;
    LayerMaker::Model model{knob};
    RecordingCommands commands;
};

TEST_F(LayerMakerModelTest, EachTurnSendsEveryLayerItsSnapshotLevelMovedByTheOffsetAndHeldToTheRange) {
    struct Step {
        int knob;
        std::vector<int> sent;
    };
    struct Case {
        const char* what;
        std::vector<int> levels;
        int count;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"+6 holds the third at 24, back to 0 gives every snapshot level again",
         {-10, 0, 20}, 2, {{6, {-4, 6, 24}}, {0, {-10, 0, 20}}}},
        {"-96 holds every layer at 0 or below at -96", {-10, 0, 20}, 2, {{-96, {-96, -96, -76}}}},
        {"+8 after +6 still counts from the snapshot", {-10, 0, 20}, 2, {{6, {-4, 6, 24}}, {8, {-2, 8, 24}}}},
        {"a layer at its limit stays there", {24, -96}, 1, {{1, {24, -95}}, {-1, {23, -96}}}},
        {"one layer: only layer 0", {-10}, 0, {{5, {-5}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setLevels(c.levels);
        model.ShowSelf(c.count);
        for (const Step& s : c.steps) {
            EXPECT_EQ(turn(s.knob), onLayers(s.sent)) << "knob at " << s.knob;
            EXPECT_EQ(knob.value, s.knob);
            for (std::size_t i = 0; i < s.sent.size(); ++i) EXPECT_EQ(level(static_cast<int>(i)), s.sent[i]);
        }
    }
}

TEST_F(LayerMakerModelTest, ASnapshotRenewedWhileTheKnobStandsAtAnOffsetKeepsWhatTheFirstTurnSent) {
    setLevels({-10, 0, 20});
    model.ShowSelf(2);
    ASSERT_EQ(turn(6), onLayers({-4, 6, 24}));
    level(1) = -3;  // layer 1 shown again with a level edited elsewhere
    model.UpdateControls(1);
    EXPECT_EQ(knob.values.HSMemX(), 6);
    // Every layer goes on from what it holds: the +6 already sent is not undone.
    EXPECT_EQ(turn(8), onLayers({-2, -1, 24}));
    EXPECT_EQ(turn(6), onLayers({-4, -3, 24}));
}

TEST_F(LayerMakerModelTest, TheLayersTurnedAreThoseOfTheProgramAndAtMost32) {
    struct Case {
        int layers, count, last;
    };
    for (const Case c : {Case{3, 5, 2}, Case{3, 1, 1}, Case{40, 40, 31}, Case{32, 31, 31}, Case{0, 4, -1},
                         Case{3, -1, -1}, Case{3, -7, -1}}) {
        program().SetLayerCount(test_seam::key, c.layers);
        model.ShowSelf(c.count);
        EXPECT_EQ(model.CCount, c.last) << c.layers << " layers, count " << c.count;
    }
    program().SetLayerCount(test_seam::key, 0);
    EXPECT_TRUE(turn(3).empty()) << "a program without layers";

    setLevels({-10, 0, 20});
    model.ShowSelf(40);  // more than the program has
    EXPECT_EQ(model.CCount, 2);
    EXPECT_EQ(turn(1), onLayers({-9, 1, 21}));

    program().SetLayerCount(test_seam::key, 2);  // a layer removed since the window opened is not sent to
    EXPECT_EQ(turn(2), onLayers({-8, 2}));
}

TEST_F(LayerMakerModelTest, OffLineATurnChangesTheLocalLevelsAndSendsNothing) {
    setLevels({-10, 0, 20});
    model.ShowSelf(2);
    editState().offline = false;
    EXPECT_TRUE(turn(-4).empty());
    EXPECT_EQ(level(0), -14);
    EXPECT_EQ(level(1), -4);
    EXPECT_EQ(level(2), 16);
    EXPECT_EQ(parameterState().PRG_LAY[kMakerChannel][2][kLevel], 16);
}

TEST_F(LayerMakerModelTest, OnlyValuesInsideTheRangeAndParametersEditedPerLayerReachTheInstrument) {
    setLevels({-10, 0, 20});
    model.ShowSelf(2);
    GroupedLayerValues::Group group{};
    group[0] = 25;
    group[1] = -97;
    group[2] = 5;
    model.ParLM_GroupChanged(group);
    EXPECT_EQ(taken(), (std::vector<Sent>{{kMakerChannel, 2, 5}}));
    EXPECT_EQ(level(0), -10);
    EXPECT_EQ(level(1), 0);

    group[0] = 1;
    group[1] = 2;
    knob.parameter = 301;  // "Alg Alt Input" is never edited per layer
    model.ParLM_GroupChanged(group);
    knob.parameter = 101;  // LFO 2 belongs to the program while its globals are on
    program().GlobalsON.write(test_seam::key) = true;
    model.ParLM_GroupChanged(group);
    EXPECT_TRUE(taken().empty());
    program().GlobalsON.write(test_seam::key) = false;
    model.ParLM_GroupChanged(group);
    EXPECT_EQ(taken().size(), 3U);
}

TEST_F(LayerMakerModelTest, TheButtonsReceiveWriteAndOpenTheLayerTableOnEitherPage) {
    test_support::RecordingCommandWindows dialogs;
    ScopedView<WindowOpeners> shown(&dialogs);
    setLevels({-10, 0, 20});
    model.ShowSelf(2);
    model.ButC_Click(LayerMaker::kButReceive);
    model.ButC_Click(LayerMaker::kButKeymaps);
    model.ButC_Click(LayerMaker::kButControl);
    EXPECT_EQ(commands.calls,
              (std::vector<std::string>{"receive 3", "receive 3", "table 0 2 76", "table 1 2 76"}));
    model.ButC_Click(LayerMaker::kButWrite);
    ASSERT_EQ(dialogs.calls.size(), 1U);
    EXPECT_EQ(dialogs.calls[0].rfind("WritePRG ", 0), 0U) << dialogs.calls[0];
    EXPECT_TRUE(taken().empty()) << "no button sends a level";
}

}  // namespace
}  // namespace layer_maker_model_test
