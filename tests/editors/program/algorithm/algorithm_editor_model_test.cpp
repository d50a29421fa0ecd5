// The algorithm editor's logic without a screen: the parameter change each edit sends (hand-worked
// bytes) and the request after it, the connection steps of a jump, the sliders' sources and the
// shown columns, the structure templates sent whole (and a missing one sending nothing), opening,
// activation and closing, the write dialog after an edit, and nothing sent off line.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "editing/core/instrument/instrument_sends.h"
#include "editing/core/state/edit_context.h"
#include "editing/program/commands/stored_object_commands.h"
#include "editors/program/algorithm/algorithm_editor_model.h"
#include "files/data_folder/algorithm_files.h"
#include "midi/ports/midi_send.h"
#include "model/core/change_hub.h"
#include "model/core/resource_texts.h"
#include "model/core/window_openers.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "platform/dialogs/dialogs.h"
#include "support/sent_midi.h"
#include "support/sent_nrpn.h"
#include "support/store_fixtures.h"

namespace algorithm_editor_model_test {
namespace {

using AlgorithmEditor::EditorModel;
using AlgorithmEditor::StageControls;
using AlgorithmEditor::StageControlsFor;
using test_support::SentNrpn;

// Channel and layer differ and neither is zero, so swapping them or leaving one at its default
// shows up in the expected bytes.
constexpr int kAlgChannel = 2;
constexpr int kAlgLayer = 1;

// Object 11 on channel 2, sub-object 1 (the layer); the value +1 is 8193 = 64/1, -1 is 8191 = 63/127.
SentNrpn algChange(int second, int third, int high, int low) {
    // A value travels as value + 8192 split into two 7-bit halves, so zero is 64/0. The second
    // number is 0 for settings of the whole algorithm, otherwise the stage or connection counted
    // from one.
    return {kAlgChannel, 11, kAlgLayer, 0, second, third, high, low};
}

// Stands in for the application's windows. Only the algorithm write dialog leaves a trace, one
// target for each request to open it; the other openers do nothing.
struct RecordingWrite : WindowOpeners {
    void WritePRG_ShowMe(int, int, const std::string&, int) override {}
    void WriteSTP_ShowMe(int, int, const std::string&, int) override {}
    void WriteAlg_ShowMe(int target) override { targets.push_back(target); }
    bool VinfoP_Open() const override { return false; }
    void VinfoP_Close() override {}
    void VinfoP_ShowMeObj(int) override {}
    void RenameProgramHere() override {}
    void RenameSetupHere() override {}
    void LAYR_RenameMe() override {}
    std::vector<int> targets;
};

// The algorithm being edited lives in the shared edit state, not in the editor model. The fixture
// therefore prepares the store, the edit programs and the current channel and layer before a test
// touches the model.
class AlgorithmEditorModelTest : public store_fixtures::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        // program() dereferences the edit program of the channel, so the programs must be made
        // before it is used.
        Program_Banks_Module::MakeEditPrograms();
        editState().CUR_CHANNEL = kAlgChannel;
        editState().CUR_LAYER = kAlgLayer;
        // Edits are sent only on line; the off-line test switches this back.
        MIDI_Module::Set_OnOffLine(true);
        changeHub().attach<WindowOpeners>(&write);
        model.DisplayAlg = [this] { ++redraws; };
    }
    void TearDown() override {
        // The hub was given the address of a member of this fixture, so it has to let go before
        // the fixture is destroyed. The order mirrors SetUp.
        changeHub().detach<WindowOpeners>(&write);
        StoreTest::TearDown();
    }
    // The SysEx messages (the requests, a whole algorithm) among those sent.
    int sysex() const {
        // A SysEx message is known by its first byte, 0xF0. Parameter changes do not start with it
        // and stay out of the count.
        int n = 0;
        for (const platform::ByteBuffer& m : sent.messages) n += !m.empty() && m.u8(0) == 0xF0 ? 1 : 0;
        return n;
    }
    // Returns a reference into the shared state, so a test can set the starting connections and
    // then see what the model wrote.
    Alg_Fun_Module::AlgControl& alg() { return editState().AlgCnt; }
    ZR5ProgClass& program() { return *editState().ZR5EDIT[kAlgChannel]; }

    test_support::SentMidi sent;
    RecordingWrite write;
    EditorModel model;
    int redraws = 0;
};

// Stage switches send a relative +1 or -1, while the output mode, reached through index 4, sends
// its value itself as 1 or 0. Connections number the first inputs 0 to 4 and the second inputs 5
// to 9. The edited column is false for output counts and second sources, which do not count
// towards the write dialog.
TEST_F(AlgorithmEditorModelTest, EachEditSendsItsOneChangeThenAsksForTheAlgorithm) {
    struct Case {
        const char* name;
        std::function<void(EditorModel&, Alg_Fun_Module::AlgControl&)> edit;
        std::vector<SentNrpn> changes;
        bool edited;
    } const cases[] = {
        {"second input of stage 0 on", [](EditorModel& m, auto&) { m.INNO_ChangeValue(0, 1); },
         {algChange(1, 1, 64, 1)}, true},
        {"second input of stage 2 off", [](EditorModel& m, auto&) { m.INNO_ChangeValue(2, 0); },
         {algChange(3, 1, 63, 127)}, true},
        {"output mode S", [](EditorModel& m, auto&) { m.INNO_ChangeValue(4, 1); }, {algChange(0, 4, 64, 1)}, true},
        {"output mode N", [](EditorModel& m, auto&) { m.INNO_ChangeValue(4, 0); }, {algChange(0, 4, 64, 0)}, true},
        {"two outputs of stage 3", [](EditorModel& m, auto&) { m.OUTNO_ChangeValue(3, 1); },
         {algChange(4, 3, 64, 1)}, false},
        {"one output of stage 1", [](EditorModel& m, auto&) { m.OUTNO_ChangeValue(1, 0); },
         {algChange(2, 3, 63, 127)}, false},
        {"first input of stage 2 from 1 to 3: two steps up",
         [](EditorModel& m, auto& a) {
             // The instrument is told in single steps, so going from 1 to 3 takes two changes of
             // +1. Connection 2 goes out as 3.
             a.ConnectIN[2][0] = 1;
             m.CSS_ValueChanged(2, false, 3);
         },
         {algChange(3, 5, 64, 1), algChange(3, 5, 64, 1)}, true},
        {"second source of the output from 2 to 0: connection 9, two steps down",
         [](EditorModel& m, auto& a) {
             // Second inputs follow the five first ones: 4 + 5 = 9, sent as 10. From 2 down to 0
             // takes two changes of -1.
             a.ConnectIN[4][1] = 2;
             m.CSS_ValueChanged(4, true, 0);
         },
         {algChange(10, 5, 63, 127), algChange(10, 5, 63, 127)}, false},
        {"second input of stage 0 from 0 to 1: connection 5",
         [](EditorModel& m, auto&) { m.CSS_ValueChanged(0, true, 1); }, {algChange(6, 5, 64, 1)}, false},
        {"a slider left on the model's source: no step",
         [](EditorModel& m, auto& a) {
             // The difference is zero, so no change goes out, yet the request, the redraw and the
             // edited mark still follow.
             a.ConnectIN[1][0] = 2;
             m.CSS_ValueChanged(1, false, 2);
         },
         {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh model clears the edited mark and loses its redraw callback, which is why that is
        // set again. The shared algorithm is reset separately, or a source left by the previous
        // case would alter the number of steps.
        model = EditorModel{};
        model.DisplayAlg = [this] { ++redraws; };
        alg() = Alg_Fun_Module::AlgControl{};
        redraws = 0;
        sent.messages.clear();
        InstrumentSends::SendFullAddressNext();  // so that each case's message carries its whole address
        c.edit(model, alg());
        EXPECT_EQ(test_support::readNrpn(sent.messages), c.changes);
        EXPECT_EQ(sysex(), 1) << "the layer's algorithm is asked for again";
        EXPECT_EQ(redraws, 1);
        EXPECT_EQ(model.Edited, c.edited);
    }
}

TEST_F(AlgorithmEditorModelTest, EditsChangeTheSharedModelAndOffLineSendNothing) {
    // Off line the edits must still reach the shared model, and opening, activating, requesting
    // and closing must stay silent too.
    MIDI_Module::Set_OnOffLine(false);
    model.INNO_ChangeValue(1, 1);
    model.OUTNO_ChangeValue(0, 1);
    model.INNO_ChangeValue(4, 1);
    model.CSS_ValueChanged(3, false, 2);
    model.CSS_ValueChanged(4, true, 3);
    model.Event_Open();
    model.Event_Activate();
    model.GETdump();
    model.Event_Close();
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(alg().NoIns[1], 1);
    EXPECT_EQ(alg().NoOuts[0], 1);
    EXPECT_EQ(alg().NoIns[4], 1);
    EXPECT_EQ(alg().ConnectIN[3][0], 2);
    EXPECT_EQ(alg().ConnectIN[4][1], 3);
}

TEST_F(AlgorithmEditorModelTest, WhileTheControlsReconfigureASliderMoveUpdatesTheModelAndSendsNothing) {
    alg().ConnectIN[2][0] = 3;
    (void)model.BeginSetEvent(true, true, true);
    // While GON is set, slider signals are taken as a result of the reconfiguration and not as the
    // user's edits. The model follows them so that it matches the screen, but the instrument hears
    // nothing.
    EXPECT_TRUE(model.GON);
    model.CSS_ValueChanged(2, false, 2);  // a lower maximum pulled the slider down
    EXPECT_EQ(alg().ConnectIN[2][0], 2);
    EXPECT_TRUE(sent.messages.empty());
    model.EndSetEvent();
    // One step up proves that the source stored during the reconfiguration was 2. Had it still
    // been 3, no change would have been sent.
    model.CSS_ValueChanged(2, false, 3);
    EXPECT_EQ(test_support::readNrpn(sent.messages), std::vector<SentNrpn>{algChange(3, 5, 64, 1)});
}

TEST_F(AlgorithmEditorModelTest, ValuesOutsideTheirRangesSendNothing) {
    // Inputs accept 0 to 4, where 4 is the output mode, outputs only stages 0 to 3, and both
    // switches only 0 or 1. The check looks at parameter changes alone, not at requests.
    model.INNO_ChangeValue(5, 1);
    model.OUTNO_ChangeValue(4, 1);
    model.INNO_ChangeValue(1, 2);
    model.CSS_ValueChanged(5, false, 1);
    model.CSS_ValueChanged(1, false, 12);
    EXPECT_TRUE(test_support::readNrpn(sent.messages).empty());
}

TEST(AlgorithmStageControls, SlidersOfferOneSourcePerEarlierOutputAndColumnsFollowTheStructure) {
    struct Case {
        const char* name;
        std::array<int, 4> outs;
        std::array<int, 5> ins;
        // These say whether stages 1, 2 and 3 are present in the structure; stage 0 is present in
        // all cases.
        bool a, b, c;
        // A maximum is 1 plus the outputs of the present stages before it, where 0 in outs means
        // one output and 1 means two. With outs 1, 0, 1, 0 this runs 1, 1 + 2 = 3, 3 + 1 = 4, 4 +
        // 2 = 6, 6 + 1 = 7. An absent stage adds nothing, so the maximum stays level across it.
        std::array<int, 5> max;
        // A second slider needs both a present stage and two inputs. The last entry belongs to the
        // output and follows the output mode alone.
        std::array<bool, 5> second;
    } const cases[] = {
        {"four single-output stages", {0, 0, 0, 0}, {0, 0, 0, 0, 0}, true, true, true, {1, 2, 3, 4, 5},
         {false, false, false, false, false}},
        {"stages 0 and 2 give two outputs", {1, 0, 1, 0}, {1, 1, 1, 1, 1}, true, true, true, {1, 3, 4, 6, 7},
         {true, true, true, true, true}},
        {"no fourth stage: the output counts stages 0 to 2", {0, 1, 0, 1}, {0, 0, 0, 1, 0}, true, true, false,
         {1, 2, 4, 5, 5}, {false, false, false, false, false}},
        {"one box over all four blocks", {1, 1, 1, 1}, {1, 1, 1, 1, 0}, false, false, false, {1, 3, 3, 3, 3},
         {true, false, false, false, false}},
        {"second sliders only where a present stage takes two inputs", {0, 0, 0, 0}, {0, 1, 0, 1, 1}, true, false,
         true, {1, 2, 3, 3, 4}, {false, true, false, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Alg_Fun_Module::AlgControl m;
        m.NoOuts = c.outs;
        m.NoIns = c.ins;
        const StageControls shown = StageControlsFor(m, c.a, c.b, c.c);
        EXPECT_EQ(shown.sliderMax, c.max);
        EXPECT_EQ(shown.secondShown, c.second);
        EXPECT_EQ(shown.stageShown, (std::array<bool, 4>{true, c.a, c.b, c.c}));
    }
}

TEST_F(AlgorithmEditorModelTest, AStructureButtonSendsTheTemplateOfTheOutputModeWhole) {
    for (const bool sSet : {false, true}) {
        SCOPED_TRACE(sSet ? "S" : "N");
        sent.messages.clear();
        // The output mode picks between the S and the N template of the same button.
        alg().NoIns[4] = sSet ? 1 : 0;
        model.AlgB_MouseDown();
        EXPECT_TRUE(model.bDown);
        // The release is at (50, 16) on a button 50 wide and 16 high, the last point that still
        // counts.
        EXPECT_TRUE(model.AlgB_MouseUp(5, 50, 16, 50, 16).ok()) << "the edges count as inside";
        EXPECT_FALSE(model.bDown);
        platform::ByteBuffer expected;
        ZR5_File_Module::U_Format_ZR5_Alg(Resource_Texts::AlgTemplate(sSet, 5), expected);
        // An empty record here would let the comparison below pass with nothing loaded.
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(program().Alg_Data[kAlgLayer], expected) << "taken as if received";
        EXPECT_EQ(sysex(), 1) << "the whole algorithm and no request";
        EXPECT_TRUE(test_support::readNrpn(sent.messages).empty());
    }
    // If the two templates were equal, the loop could not tell whether the output mode was
    // respected.
    EXPECT_NE(Resource_Texts::AlgTemplate(false, 5), Resource_Texts::AlgTemplate(true, 5));
}

TEST_F(AlgorithmEditorModelTest, AReleaseOutsideSendsNothingButTheWindowStillCountsAsEdited) {
    // Each point is one pixel past one edge: left, right, top, then bottom. Such a release is a
    // cancelled click and not a failure, so the outcome is still ok.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{-1, 5}, {51, 5}, {10, -1}, {10, 17}}) {
        model.AlgB_MouseDown();
        EXPECT_TRUE(model.AlgB_MouseUp(3, x, y, 50, 16).ok());
    }
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_TRUE(model.Edited);
    model.Event_CancelClose();
    // Four cancelled clicks lead to a single write dialog, opened by the close and not by the
    // clicks.
    EXPECT_EQ(write.targets, std::vector<int>{Win_Manage_Module::kWriteAlgToInstrument});
}

TEST_F(AlgorithmEditorModelTest, AMissingOrEmptyTemplateSaysSoAndSendsNothing) {
    store_fixtures::ResourceFolder resources;
    resources.write("algtempN2.5ag", "no algorithm record here");
    const std::string unpacked = "Alg**Data>" + std::string(24, 'x') + "<Alg**Data";  // 24 bytes, no section
    resources.write("algtempN4.5ag", unpacked);
    platform::ByteBuffer record;
    ZR5_File_Module::U_Format_ZR5_Alg(unpacked, record);
    // Makes sure the second file does unpack to a record, so that its refusal comes from the
    // content and not from the unpacking.
    ASSERT_EQ(record.size(), 24U);
    const platform::ByteBuffer before = program().Alg_Data[kAlgLayer];
    // The output mode is N here, so the buttons look for the N files. All three failures must
    // leave the layer's stored algorithm as it was.
    for (int button : {2, 4, 6}) {  // N2 holds no record, N4 one that is no section, N6 is missing
        SCOPED_TRACE(button);
        const platform::Outcome sentTemplate = model.AlgB_MouseUp(button, 1, 1, 50, 16);
        EXPECT_FALSE(sentTemplate.ok());
        EXPECT_NE(sentTemplate.text().find("nothing was sent"), std::string::npos);
    }
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(program().Alg_Data[kAlgLayer], before);
}

TEST_F(AlgorithmEditorModelTest, OpeningActivatingAndClosingTellTheInstrument) {
    std::vector<int> contexts;
    Subscription listening =
        changeHub().subscribe({Subject::EditContext}, [&contexts](const Change& c) { contexts.push_back(c.value); });
    model.Event_Open();
    EXPECT_EQ(test_support::takeNrpn(sent.messages), std::vector<SentNrpn>{algChange(0, 6, 64, 0)});
    model.Event_Activate();
    EXPECT_EQ(sysex(), 1);
    EXPECT_EQ(contexts, std::vector<int>{Win_Manage_Module::kContextAlgorithmWindows});
    // Emptied between the steps, so that each count covers one call only.
    sent.messages.clear();
    model.GETdump();
    EXPECT_EQ(sysex(), 2) << "the layer, then its algorithm";
    sent.messages.clear();
    model.Event_CancelClose();
    EXPECT_TRUE(write.targets.empty()) << "no edit, no write dialog";
    model.Event_Close();
    // The list holds the closing change alone, so asking to close sent no parameter change of its
    // own.
    EXPECT_EQ(test_support::readNrpn(sent.messages), std::vector<SentNrpn>{algChange(0, 8, 64, 0)});
}

TEST_F(AlgorithmEditorModelTest, OnlyInputOutputModeFirstSliderAndStructureEditsAskToWrite) {
    // An output count and a second source are changed first, and closing must not ask to write.
    // The same model then gets a first-slider edit, and the next close asks once.
    model.OUTNO_ChangeValue(0, 1);
    model.CSS_ValueChanged(0, true, 1);
    model.Event_CancelClose();
    EXPECT_TRUE(write.targets.empty());
    model.CSS_ValueChanged(0, false, 1);
    model.Event_CancelClose();
    EXPECT_EQ(write.targets.size(), 1U);
}

}  // namespace
}  // namespace algorithm_editor_model_test
