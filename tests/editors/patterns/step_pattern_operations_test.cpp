// The step pattern panel's tool bar: the chord presets and step functions over the slider group's
// range (each computed from the values the range started with), its menus as data and as chosen,
// and Write, which hands the rendered pattern to the write-object dialog.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "editing/core/views/object_write_dialog.h"
#include "editors/patterns/step_pattern_model.h"
#include "editors/patterns/step_pattern_operations.h"
#include "model/core/change_hub.h"
#include "model/views/transfer_window_views.h"
#include "platform/dialogs/dialogs.h"
#include "step_pattern_fake_view.h"

namespace {

using step_pattern_test::FakeStepView;
using Values = std::vector<int>;

// Draws the values of its list in turn and records the bounds it was asked for.
struct ListedRandom {
    // A test lists exactly as many values as it expects to be drawn; one draw too many makes at()
    // throw instead of passing unnoticed.
    std::vector<int> draws;
    std::vector<std::pair<int, int>> bounds;
    std::size_t next = 0;
    int operator()(int low, int high) {
        bounds.emplace_back(low, high);
        return draws.at(next++);
    }
};

class StepPatternOperationsTest : public ::testing::Test {
protected:
    // The fake view needs the model to hand back a slider change; without this link
    // IncrementSlider would move the slider and leave the step as it was.
    StepPatternOperationsTest() {
        view.model = &model;
        platform::setDialogs(&dialogs);
    }
    // The dialogs object is a member, so the global pointer to it is cleared before it is
    // destroyed.
    ~StepPatternOperationsTest() override { platform::setDialogs(nullptr); }

    // A pattern of these values; the range is every step until the test sets another.
    void load(const Values& values) {
        // Setting the length also resets the view's range to the whole pattern, so a test must
        // call range() after load(), not before. Cells beyond the new length are not touched here.
        model.SetPatLen(static_cast<int>(values.size()));
        for (std::size_t i = 0; i < values.size(); ++i) model.SetValue(static_cast<int>(i), values[i]);
    }
    // The range, counted from 1 as the From and To sliders show it.
    void range(int fromStep, int toStep) {
        // The view counts from 0: range(5, 8) gives 4 to 7.
        view.from = fromStep - 1;
        view.to = toStep - 1;
    }
    // Reads the cells themselves, whatever the range is, so steps outside the range can be checked
    // for staying unchanged.
    Values steps(int count) const { return Values(model.StepVal().begin(), model.StepVal().begin() + count); }

    FakeStepView view;
    ListedRandom random;
    // The model takes the view by reference, so view is declared before it. The lambda sends its
    // draws to the list above, which makes Randomize predictable.
    StepPattern::Model model{view, [this](int low, int high) { return random(low, high); }};
    platform::ScriptedDialogs dialogs;
};

TEST_F(StepPatternOperationsTest, EachChordRepeatsItsIntervalsFromTheRangesFirstValue) {
    struct Case {
        int preset;
        Values expected;  // steps 1 to 8 of a pattern of zeros
    };
    // Step i, counted from 0, takes interval i modulo the number of intervals. Preset 3 has the
    // five intervals 0, 7, 12, 16 and 19, so step 6 starts again at 0. Preset 9 gives the first
    // value to all steps and has no entry in the chords menu.
    const std::vector<Case> cases{
        {0, {0, 4, 0, 4, 0, 4, 0, 4}},       {1, {0, 4, 7, 0, 4, 7, 0, 4}},
        {2, {0, 3, 7, 0, 3, 7, 0, 3}},       {3, {0, 7, 12, 16, 19, 0, 7, 12}},
        {4, {0, 7, 12, 15, 19, 0, 7, 12}},   {5, {0, 4, 7, 10, 0, 4, 7, 10}},
        {6, {0, 3, 7, 10, 0, 3, 7, 10}},     {7, {0, 7, 10, 12, 16, 19, 0, 7}},
        {8, {0, 7, 10, 12, 15, 19, 0, 7}},   {9, {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preset);
        // The nines show that a step's own old value plays no part: only the leading 0 is carried
        // into the result.
        load(Values{0, 9, 9, 9, 9, 9, 9, 9});
        model.ApplyChord(c.preset);
        EXPECT_EQ(steps(8), c.expected);
    }
    EXPECT_EQ(StepPattern::Chords()[7].name, std::string("Major 7 (2)"));
}

TEST_F(StepPatternOperationsTest, AChordStepAboveMaxTakesTheFirstValue) {
    load(Values{110, 0, 0, 0, 0, 0, 0});
    range(1, 6);
    model.ApplyChord(3);  // Major(2)
    // From 110 the intervals give 110, 117, 122, 126 and 129. As 129 is above 127, step 5 falls
    // back to 110; step 6 starts the chord again at 110, and step 7 lies outside the range.
    EXPECT_EQ(steps(7), (Values{110, 117, 122, 126, 110, 110, 0}));

    // With the maximum at 24 all sums from 110 are too high, so the six steps take 110, which is
    // itself not held to the bounds.
    view.max = 24;
    view.min = -24;
    load(Values{110, 0, 0, 0, 0, 0});
    model.ApplyChord(3);
    EXPECT_EQ(steps(6), Values(6, 110));
}

TEST_F(StepPatternOperationsTest, AChordOverAnOffFirstStepKeepsItsUnisonStepsOff) {
    load(Values{-128, 0, 0, 0, 0});
    model.ApplyChord(0);  // Basic
    // The off value is added to like a number: -128 + 0 stays off, while -128 + 4 = -124 is a step
    // that sounds and is lit.
    EXPECT_EQ(steps(5), (Values{-128, -124, -128, -124, -128}));
    EXPECT_FALSE(view.lights[2]);
    EXPECT_TRUE(view.lights[1]);
}

TEST_F(StepPatternOperationsTest, EachFunctionOverARange) {
    struct Case {
        const char* what;
        int function;
        Values start;
        int fromStep, toStep;
        Values expected;
    };
    // Reverse turns 3, 4, 5, 6 into 6, 5, 4, 3; reading cells already overwritten would give 6, 5,
    // 5, 6. Invert makes 128 out of the off value -128. An octave that would pass a bound leaves
    // the step alone: 120 + 12 = 132 is refused, 115 + 12 = 127 is accepted. Octave Up turns the
    // off step into -116, while Octave Down leaves it off. Paste without a copy writes zeros.
    const std::vector<Case> cases{
        {"Reset", StepPattern::kReset, {5, 6, 7, 8}, 2, 3, {5, 0, 0, 8}},
        {"Reverse of a range reads the old values", StepPattern::kReverse, {1, 2, 3, 4, 5, 6, 7}, 3, 6, {1, 2, 6, 5, 4, 3, 7}},
        {"Reverse of one step", StepPattern::kReverse, {1, 2, 3}, 2, 2, {1, 2, 3}},
        {"Invert", StepPattern::kInvert, {-127, 5, -128, 9}, 1, 3, {127, -5, 128, 9}},
        {"Octave Up", StepPattern::kOctaveUp, {0, 120, -128, 115}, 1, 4, {12, 120, -116, 127}},
        {"Octave Down", StepPattern::kOctaveDown, {0, -120, -128, -115}, 1, 4, {-12, -120, -128, -127}},
        {"Paste before any copy", StepPattern::kPasteSteps, {3, 3, 3}, 1, 2, {0, 0, 3}},
        {"an empty range", StepPattern::kInvert, {1, 2, 3}, 3, 2, {1, 2, 3}},
        {"an unused code", 5, {1, 2, 3}, 1, 3, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        load(c.start);
        // Set after load(), which would otherwise widen the range to the whole pattern again.
        range(c.fromStep, c.toStep);
        model.ApplyFunction(c.function);
        EXPECT_EQ(steps(static_cast<int>(c.start.size())), c.expected);
        EXPECT_EQ(view.slider[0], c.expected[0]) << "the sliders follow";
    }
}

TEST_F(StepPatternOperationsTest, TheOctaveFunctionsFollowTheZoomedBounds) {
    view.min = -12;
    view.max = 12;
    // Up by 12: -13 becomes -1 and 0 becomes 12. The step at 5 would reach 17 and is left alone.
    // -30 + 12 = -18 is under the maximum, so the move is made, and the slider then holds it at
    // -12.
    load(Values{-13, -30, 0, 5});
    model.ApplyFunction(StepPattern::kOctaveUp);
    // The slider group holds a moved step within its bounds.
    EXPECT_EQ(steps(4), (Values{-1, -12, 12, 5}));
    // Step 4 was not moved, so the readout still shows step 3, the last one that was.
    EXPECT_EQ(view.stepNumber, "3") << "each moved step is shown in the readouts";
    // This starts from the results above: -1 and -12 would fall below -12 and stay, 12 becomes 0
    // and 5 becomes -7.
    model.ApplyFunction(StepPattern::kOctaveDown);
    EXPECT_EQ(steps(4), (Values{-1, -12, 0, -7}));
}

TEST_F(StepPatternOperationsTest, CopyTakesEveryCellAndPasteEachStepAtItsOwnPlace) {
    Values sixteen;
    // Each value equals its step number, so a step pasted in the wrong place would show.
    for (int i = 1; i <= 16; ++i) sixteen.push_back(i);
    load(sixteen);
    range(5, 8);
    model.ApplyFunction(StepPattern::kCopySteps);
    EXPECT_EQ(steps(16), sixteen) << "copying changes no step";
    // Loading zeros clears the steps but not the copy, and sets the range back to all 16 steps for
    // the paste that follows.
    load(Values(16, 0));
    model.ApplyFunction(StepPattern::kPasteSteps);
    EXPECT_EQ(steps(16), sixteen);
    load(Values(16, 0));
    range(2, 3);
    model.ApplyFunction(StepPattern::kPasteSteps);
    EXPECT_EQ(steps(4), (Values{0, 2, 3, 0}));
}

TEST_F(StepPatternOperationsTest, RandomizeDrawsEachStepWithinTheBounds) {
    view.min = -24;
    view.max = 24;
    // -25 is below the zoomed minimum, so the steps start unlit and the light checked below must
    // come from the draw. Step 1 is outside the range and keeps its -25.
    load(Values{-25, -25, -25, -25});
    range(2, 4);
    random.draws = {-24, 24, 3};
    model.ApplyFunction(StepPattern::kRandomize);
    EXPECT_EQ(steps(4), (Values{-25, -24, 24, 3}));
    // One draw for each of the three steps, with both bounds passed as they are; the listed draws
    // include -24 and 24 themselves.
    EXPECT_EQ(random.bounds, (std::vector<std::pair<int, int>>(3, {-24, 24})));
    EXPECT_TRUE(view.lights[1]) << "a drawn step is never off";

    FakeStepView systemView;
    // Built without a random function, the model uses its own source. Its values cannot be
    // foretold, so only the bounds are checked, and they leave out the off value -128.
    StepPattern::Model system(systemView);
    system.SetPatLen(48);
    system.ApplyFunction(StepPattern::kRandomize);
    for (int i = 0; i < 48; ++i) {
        EXPECT_GE(system.StepVal()[static_cast<std::size_t>(i)], -127);
        EXPECT_LE(system.StepVal()[static_cast<std::size_t>(i)], 127);
    }
}

TEST_F(StepPatternOperationsTest, TheMenusHoldTheirEntriesTaggedWithTheirCodes) {
    auto texts = [](int button) {
        std::vector<std::pair<std::string, int>> entries;
        for (const platform::MenuItem& item : StepPattern::MenuOf(button)) entries.emplace_back(item.text, item.tag);
        return entries;
    };
    using Entries = std::vector<std::pair<std::string, int>>;
    EXPECT_EQ(texts(StepPattern::kModeButton), (Entries{{"Silder", 0}, {"Free Hand", 1}}));
    // The tags are the codes ApplyFunction takes, not positions in the menu: Reset comes first
    // with 11, and no entry carries 5.
    EXPECT_EQ(texts(StepPattern::kFunctionsButton),
              (Entries{{"Reset", 11}, {"Copy steps", 0}, {"Paste steps", 1}, {"Reverse", 2}, {"Invert", 3},
                       {"Randomize", 4}, {"Octave Up", 6}, {"Octave Down", 7}}));
    // Here the tag is the index of the chord preset, so a chosen entry can go to ApplyChord as it
    // is.
    EXPECT_EQ(texts(StepPattern::kChordsButton),
              (Entries{{"Basic", 0}, {"Major", 1}, {"Minor", 2}, {"Major(2)", 3}, {"Minor(2)", 4}, {"Major 7", 5},
                       {"Minor 7", 6}, {"Major 7 (2)", 7}, {"Minor 7 (2)", 8}}));
    for (int button : {StepPattern::kFileButton, StepPattern::kWriteButton, StepPattern::kKeysButton})
        EXPECT_TRUE(StepPattern::MenuOf(button).empty()) << button;
}

TEST_F(StepPatternOperationsTest, AChosenEntryIsCarriedOutAndADismissedMenuChangesNothing) {
    load(Values{0, 9, 9, 9});
    // The answers are used up in the order the menus open, one for each menu; nullopt stands for a
    // menu closed without a choice.
    dialogs.menuAnswers = {StepPattern::kFreeHandMode, 1, std::nullopt, StepPattern::kInvert};
    model.BarAction(StepPattern::kModeButton);
    EXPECT_EQ(view.drawMode, StepPattern::kFreeHandMode);
    model.BarAction(StepPattern::kChordsButton);  // Major
    EXPECT_EQ(steps(4), (Values{0, 4, 7, 0}));
    model.BarAction(StepPattern::kFunctionsButton);  // dismissed
    EXPECT_EQ(steps(4), (Values{0, 4, 7, 0}));
    model.BarAction(StepPattern::kFunctionsButton);  // Invert
    EXPECT_EQ(steps(4), (Values{0, -4, -7, 0}));
    model.BarAction(StepPattern::kKeysButton);
    model.BarAction(StepPattern::kFileButton);
    // Four menus for six presses: the keys and file buttons opened none, so they used no answer.
    EXPECT_EQ(dialogs.menus.size(), 4u) << "buttons without a menu show none";
    EXPECT_EQ(dialogs.menus[1].size(), 9u);
}

// Records what the write-object dialog was handed.
struct RecordingWriteDialog : TransferWindowViews {
    void WriteObj_ShowMe(int id, int kind, int target, const platform::ByteBuffer& data,
                         const std::string& name) override {
        // The bytes are copied out, since the buffer is only passed by reference and the checks
        // run after the call has returned.
        calls.push_back({id, kind, target, {data.bytes().begin(), data.bytes().end()}, name});
    }
    struct Call {
        int id, kind, target;
        std::vector<std::uint8_t> data;
        std::string name;
    };
    std::vector<Call> calls;
};

TEST_F(StepPatternOperationsTest, WriteHandsTheRenderedPatternToTheWriteDialog) {
    RecordingWriteDialog dialog;
    // Declared after the dialog it points to, so it is destroyed first.
    const ScopedView<TransferWindowViews> attached(&dialog);
    model.SetPatType(StepPattern::kVelocityKind);
    model.BarAction(StepPattern::kWriteButton);  // before any pattern was picked
    model.SetPattern(300, platform::ByteBuffer{0, 1, 1, 0, 0, 2, 0x05, 0xF4, 0, 0, 0}, "Arp Up");
    model.BarAction(StepPattern::kWriteButton);
    ASSERT_EQ(dialog.calls.size(), 2u);
    EXPECT_TRUE(dialogs.menus.empty()) << "Write opens no menu";

    const auto& none = dialog.calls[0];
    EXPECT_EQ((Values{none.id, none.kind, none.target}), (Values{0, 164, 0}));
    // A model that has had no pattern set renders all 48 steps: 20 name bytes, 6 bytes up to the
    // count, 48 steps and 3 closing zeros, 77 in all.
    EXPECT_EQ(none.data.size(), 29u + 48u);
    EXPECT_EQ(none.name, "");
    EXPECT_EQ(std::vector<std::uint8_t>(none.data.begin(), none.data.begin() + 20), std::vector<std::uint8_t>(20, 0));

    const auto& written = dialog.calls[1];
    EXPECT_EQ((Values{written.id, written.kind, written.target}), (Values{300, 164, 0}));
    std::vector<std::uint8_t> expected{'A', 'r', 'p', ' ', 'U', 'p'};
    expected.resize(20, 0);
    // With the name's 20 bytes this makes 31: the body comes back from the model just as it was
    // loaded.
    expected.insert(expected.end(), {0, 1, 1, 0, 0, 2, 0x05, 0xF4, 0, 0, 0});
    EXPECT_EQ(written.data, expected);
    // The name field gets the name's text: its NUL padding would be written as "?" characters.
    EXPECT_EQ(written.name, "Arp Up");
    // Rendering has padded the model's own name to 20 bytes, while the dialog was given only its
    // six characters.
    EXPECT_EQ(model.NameX().size(), 20u);
}

}  // namespace
