// The step pattern model's byte form both ways, and the single-step changes it shows through its
// view: loading a stored body (also a short or over-long one), rendering the whole stored form,
// the off steps, key entry and the velocity-pattern tool bar.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "editors/patterns/step_pattern_model.h"
#include "step_pattern_fake_view.h"

namespace {

using platform::ByteBuffer;
using step_pattern_test::FakeStepView;
using Bytes = std::vector<std::uint8_t>;

// A stored body: 0, 1, 1, 0, 0, the count byte, then the given step bytes as they are (no tail,
// which the model never reads).
ByteBuffer bodyOf(int count, const Bytes& steps) {
    Bytes bytes{0, 1, 1, 0, 0, static_cast<std::uint8_t>(count)};
    bytes.insert(bytes.end(), steps.begin(), steps.end());
    return ByteBuffer(bytes);
}

// The whole stored form: 20 name bytes, the body with its steps and the closing zeros.
Bytes storedForm(const std::string& name, const Bytes& steps) {
    Bytes bytes(name.begin(), name.end());
    bytes.resize(20, 0);
    bytes.insert(bytes.end(), {0, 1, 1, 0, 0, static_cast<std::uint8_t>(steps.size())});
    bytes.insert(bytes.end(), steps.begin(), steps.end());
    bytes.insert(bytes.end(), {0, 0, 0});
    return bytes;
}

Bytes plain(const ByteBuffer& buffer) { return Bytes(buffer.bytes().begin(), buffer.bytes().end()); }

// The body of a stored form: what the stored object hands the window, without the name.
ByteBuffer bodyOfStored(const ByteBuffer& stored) {
    const Bytes bytes = plain(stored);
    return ByteBuffer(Bytes(bytes.begin() + 20, bytes.end()));
}

class StepPatternBytesTest : public ::testing::Test {
protected:
    StepPatternBytesTest() { view.model = &model; }

    void setSteps(const std::vector<int>& values) {
        model.SetPatLen(static_cast<int>(values.size()));
        for (std::size_t i = 0; i < values.size(); ++i) model.SetValue(static_cast<int>(i), values[i]);
    }

    FakeStepView view;
    StepPattern::Model model{view};
};

TEST_F(StepPatternBytesTest, LoadedStepsShowTheirValuesAndAnOffStepShowsNone) {
    model.SetPattern(310, bodyOf(3, {0x05, 0xF4, 0x80}), "Up");
    EXPECT_EQ(model.PNX(), 310);
    EXPECT_EQ(model.NameX(), "Up");
    EXPECT_EQ(model.PatLen(), 3);
    EXPECT_EQ(view.columns, 3);
    EXPECT_EQ(view.length, "3");
    EXPECT_EQ((std::vector<int>{view.rangeMaximum, view.sliderFrom, view.sliderTo}), (std::vector<int>{3, 1, 3}));
    EXPECT_EQ((std::vector<int>(model.StepVal().begin(), model.StepVal().begin() + 3)), (std::vector<int>{5, -12, -128}));
    EXPECT_EQ((std::vector<bool>{view.lights[0], view.lights[1], view.lights[2]}), (std::vector<bool>{true, true, false}));
    EXPECT_EQ((std::vector<std::string>{view.labels[0], view.labels[1], view.labels[2]}),
              (std::vector<std::string>{"5", "-12", ""}));
    EXPECT_EQ(view.slider[2], -128);
    model.CapStep(2);
    EXPECT_EQ(view.stepNumber, "3");
    EXPECT_EQ(view.stepValue, "NONE");
    model.CapStep(1);
    EXPECT_EQ(view.stepValue, "-12");
}

// The count a body announces is held to 48 and to the step bytes the body holds; a body that ends
// before its count leaves the pattern in edit as it was.
TEST_F(StepPatternBytesTest, TheStepCountIsHeldToWhatTheBodyHolds) {
    struct Case {
        const char* what;
        ByteBuffer body;
        int length;  // -1: the pattern in edit stays as it was
    };
    const std::vector<Case> cases{
        {"no steps", bodyOf(0, {}), 0},
        {"more than 48", bodyOf(60, Bytes(60, 7)), 48},
        {"fewer step bytes than the count", bodyOf(10, {1, 2, 3, 4}), 4},
        {"only the count", bodyOf(5, {}), 0},
        {"no count", ByteBuffer{0, 1, 1, 0, 0}, -1},
        {"shorter still", ByteBuffer{0, 1, 1}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeStepView fresh;
        StepPattern::Model loaded(fresh);
        loaded.SetPattern(7, bodyOf(2, {9, 9}), "Old");
        loaded.SetPattern(12, c.body, "New");
        if (c.length < 0) {
            EXPECT_EQ(loaded.PNX(), 7);
            EXPECT_EQ(loaded.NameX(), "Old");
            EXPECT_EQ(loaded.PatLen(), 2);
            continue;
        }
        EXPECT_EQ(loaded.PNX(), 12);
        EXPECT_EQ(loaded.PatLen(), c.length);
        EXPECT_EQ(fresh.columns, c.length);
        EXPECT_EQ(static_cast<int>(loaded.RenderPattern().size()), 29 + c.length);
    }
    // The steps the shorter body holds are loaded; the rest of the announced count is not read.
    model.SetPattern(1, bodyOf(10, {1, 0xFE, 3, 4}), "");
    EXPECT_EQ((std::vector<int>(model.StepVal().begin(), model.StepVal().begin() + 5)), (std::vector<int>{1, -2, 3, 4, 0}));
}

TEST_F(StepPatternBytesTest, RenderingGivesTheWholeStoredForm) {
    model.SetPattern(0, bodyOf(0, {}), "Up");
    setSteps({5, -12, -128});
    EXPECT_EQ(plain(model.RenderPattern()), storedForm("Up", {0x05, 0xF4, 0x80}));
    EXPECT_EQ(model.NameX(), std::string("Up") + std::string(18, '\0'));

    setSteps({});
    EXPECT_EQ(plain(model.RenderPattern()), storedForm("Up", {}));
}

TEST_F(StepPatternBytesTest, ALongNameIsCutToTwentyBytesAndStaysCut) {
    model.SetPattern(4, bodyOf(1, {0}), "A name of twenty-five b");
    EXPECT_EQ(plain(model.RenderPattern()), storedForm("A name of twenty-fiv", {0}));
    EXPECT_EQ(model.NameX(), "A name of twenty-fiv");
}

TEST_F(StepPatternBytesTest, RenderedPatternsLoadBackTheSame) {
    setSteps({0, 1, -1, 127, -127, -128, 64, -64});
    const ByteBuffer stored = model.RenderPattern();
    FakeStepView otherView;
    StepPattern::Model other(otherView);
    other.SetPattern(9, bodyOfStored(stored), "x");
    EXPECT_EQ(other.StepVal(), model.StepVal());
    EXPECT_EQ(other.PatLen(), 8);
}

TEST_F(StepPatternBytesTest, AShorterPatternKeepsTheCellsBeyondItsLength) {
    Bytes sixteen;
    for (int i = 1; i <= 16; ++i) sixteen.push_back(static_cast<std::uint8_t>(i));
    model.SetPattern(1, bodyOf(16, sixteen), "Long");
    model.SetPattern(2, bodyOf(8, Bytes(8, 0xF0)), "Short");
    EXPECT_EQ(model.StepVal()[8], 9);
    EXPECT_EQ(model.StepVal()[15], 16);
    EXPECT_EQ(plain(model.RenderPattern()), storedForm("Short", Bytes(8, 0xF0)));
    model.SetPatLen(16);
    EXPECT_EQ(view.columns, 16);
    EXPECT_EQ(plain(model.RenderPattern())[26 + 15], 16);
}

TEST_F(StepPatternBytesTest, AValueOf128IsRenderedAsAnOffStep) {
    setSteps({128});
    const ByteBuffer stored = model.RenderPattern();
    EXPECT_EQ(stored.u8(26), 0x80);
    model.SetPattern(1, bodyOfStored(stored), "");
    EXPECT_EQ(model.StepVal()[0], -128);
}

TEST_F(StepPatternBytesTest, AStepBelowTheZoomedRangeShowsNoneButKeepsItsValue) {
    view.min = -12;
    view.max = 12;
    setSteps({-20});
    EXPECT_FALSE(view.lights[0]);
    model.CapStep(0);
    EXPECT_EQ(view.stepValue, "NONE");
    EXPECT_EQ(model.RenderPattern().u8(26), 0xEC);
    view.min = -127;
    view.max = 127;
    model.CapStep(0);
    EXPECT_EQ(view.stepValue, "-20");
}

TEST_F(StepPatternBytesTest, KeyEntrySetsTheStepLastUnderTheMouse) {
    model.SetByKey(76);  // before the mouse passed over a step: step 1
    EXPECT_EQ(model.StepVal()[0], 12);
    EXPECT_EQ(view.stepValue, "12");
    model.SetCurrentStep(5);
    for (const auto& [note, value] : std::vector<std::pair<int, int>>{{64, 0}, {52, -12}, {40, -24}}) {
        model.SetByKey(note);
        EXPECT_EQ(model.StepVal()[5], value);
        EXPECT_EQ(view.labels[5], std::to_string(value));
    }
    model.SetByKey(200);
    EXPECT_EQ(model.StepVal()[5], -24);
}

TEST_F(StepPatternBytesTest, OnlyTheVelocityPatternKindChangesTheToolBar) {
    model.SetPatType(StepPattern::kShiftKind);
    EXPECT_FALSE(view.velocityToolBar);
    model.SetPatType(StepPattern::kVelocityKind);
    EXPECT_TRUE(view.velocityToolBar);
    EXPECT_EQ(model.PatType(), 164);
}

TEST_F(StepPatternBytesTest, StepsOutsideThePatternAreIgnored) {
    model.SetValue(-1, 5);
    model.SetValue(48, 5);
    model.SetCurrentStep(60);
    model.SetByKey(70);
    EXPECT_EQ(model.StepVal(), StepPattern::Steps{});
}

}  // namespace
