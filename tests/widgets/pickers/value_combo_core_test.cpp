#include <gtest/gtest.h>

#include "model/objects/edit_state.h"
#include "params/control/parameter_control.h"
#include "params/control/parameter_domains.h"
#include "widgets/pickers/picker_fakes.h"
#include "widgets/pickers/value_combo_core.h"

namespace {

using picker_fakes::ListStub;
using picker_fakes::RecordingTarget;

TargetRef refTo(PickerTarget& target) {
    return [&target] { return &target; };
}

// A control that can be closed: its reference answers nullptr from then on.
struct Closable {
    RecordingTarget target;
    bool open = true;
    TargetRef ref() {
        return [this]() -> PickerTarget* { return open ? &target : nullptr; };
    }
};

class CntComboCoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        stub.rows = picker_fakes::numbered(12);
        PickerLists::setKindBuilder("LMX", stub.builder());
        PickerLists::setKindBuilder("FXC", stub.builder());
        PickerLists::setKindBuilder("STP", stub.builder());
    }
    void TearDown() override { PickerLists::reset(); }

    ListStub stub;
    CntComboCore combo;
};

TEST_F(CntComboCoreTest, OpeningHandsTheTargetToTheBuilderAndReturnAppliesTheFirstMatch) {
    RecordingTarget control;
    control.value = 5;
    control.min = 2;
    control.max = 11;
    control.text = "five";
    control.details.domain = 5;
    control.details.mixP = 3;
    control.details.layer = 7;
    editState().CUR_CHANNEL = 4;
    editState().CUR_LAYER = 1;
    combo.setLayerControl(refTo(control), false);

    ASSERT_TRUE(combo.open("lmx", 218));
    ASSERT_EQ(stub.openings.size(), 1U);
    const LayerPickerOpening& seen = stub.openings[0];
    EXPECT_EQ(seen.kind, "LMX");
    EXPECT_EQ(seen.index, 218);
    EXPECT_EQ(seen.channel, 4);  // the current channel
    EXPECT_EQ(seen.layer, 7);    // the control's own layer
    EXPECT_EQ(std::tie(seen.min, seen.max, seen.value, seen.valueText, seen.domain, seen.mixP),
              std::make_tuple(2, 11, 5, std::string("five"), 5, 3));
    EXPECT_EQ(std::tie(combo.OldValue, combo.Caption, combo.MinX, combo.MaxX, combo.NewValue),
              std::make_tuple(5, std::string("five"), 2, 11, ValueComboCore::kNothingChosen));
    EXPECT_EQ(combo.Count(), 11);

    EXPECT_EQ(combo.ChangeValue(" 1 "), 1);  // "1" comes before "10"
    EXPECT_EQ(combo.ChangeValue("x"), std::nullopt);
    EXPECT_EQ(combo.ChangeValue(""), std::nullopt);
    EXPECT_EQ(control.puts, (std::vector<std::int64_t>{1}));  // the target checks its own range
}

TEST_F(CntComboCoreTest, RefusesAnOpeningWithoutALiveTargetAndSkipsATargetThatHasGone) {
    EXPECT_FALSE(combo.open("LMX", 3));  // no layer control stored
    EXPECT_FALSE(combo.open("STP", 3));  // no setup control stored

    Closable control;
    combo.PSTP = control.ref();
    ASSERT_TRUE(combo.open("STP", 3));
    control.open = false;
    EXPECT_EQ(combo.ChangeValue("4"), std::nullopt);
    EXPECT_FALSE(combo.open("STP", 3));
    EXPECT_TRUE(control.target.puts.empty());
}

TEST_F(CntComboCoreTest, KindsWithoutABuilderOpenNothingAndLeaveTheListEmpty) {
    RecordingTarget control;
    combo.setLayerControl(refTo(control), false);
    ASSERT_TRUE(combo.open("LMX", 1));
    for (const char* kind : {"VSTP", "PRG", "QH7", "PCM", "MIX", "MID", "FX", "FXM", ""}) {
        EXPECT_FALSE(combo.open(kind, 1)) << kind;
        EXPECT_EQ(combo.Count(), -1) << kind;
    }
    stub.answer = false;
    EXPECT_FALSE(combo.open("LMX", 1));
}

TEST_F(CntComboCoreTest, AKindWithoutATargetListsButAppliesNothing) {
    combo.MinX = 3;
    combo.MaxX = 9;
    ASSERT_TRUE(combo.open("FXC", 0));
    EXPECT_EQ(std::tie(stub.openings[0].min, stub.openings[0].max), std::make_tuple(3, 9));
    EXPECT_EQ(combo.ChangeValue("4"), std::nullopt);
}

TEST_F(CntComboCoreTest, AGroupedControlOpeningAfterASingleOneGetsTheValue) {
    RecordingTarget single;
    RecordingTarget grouped;
    combo.setLayerControl(refTo(single), false);
    ASSERT_TRUE(combo.open("LMX", 1));
    combo.setLayerControl(refTo(grouped), true);
    EXPECT_FALSE(combo.PLMP);
    ASSERT_TRUE(combo.open("LMX", 1));
    EXPECT_EQ(combo.ChangeValue("7"), 7);
    EXPECT_TRUE(single.puts.empty());
    EXPECT_EQ(grouped.puts, (std::vector<std::int64_t>{7}));
}

// Escape applies nothing and sends nothing: a value taken before it (a picked row, or Return in an
// earlier opening) stays, and the value at opening is not put back.
TEST_F(CntComboCoreTest, EscapeAppliesNothingAndTakesNothingBack) {
    RecordingTarget control;
    control.value = 5;
    combo.setLayerControl(refTo(control), false);
    ASSERT_TRUE(combo.open("LMX", 1));
    combo.escape();
    EXPECT_TRUE(control.puts.empty());
    EXPECT_EQ(combo.NewValue, 5);

    ASSERT_TRUE(combo.open("LMX", 1));
    EXPECT_EQ(combo.pickRow(9), 9);
    EXPECT_EQ(combo.pickRow(12), std::nullopt);  // beyond the last row
    combo.escape();
    EXPECT_EQ(control.puts, (std::vector<std::int64_t>{9}));
    EXPECT_EQ(control.value, 9);
}

class Cnt_ComboCoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        descriptor.DomainType = ParameterDomains::kOrganMode;
        descriptor.Min = 0;
        descriptor.Max = 11;
        descriptor.xIndex = 47;
        descriptor.ValueLabel = "3";
        PickerLists::setDomainBuilder(ParameterDomains::kOrganMode,
                                      [this](const StSVirPRGCont& d, int channel, int layer, PickerValueList& list) {
                                          seen.push_back({d.xIndex, channel, layer});
                                          // Text changes while the list is built apply nothing.
                                          EXPECT_EQ(combo.ChangeValue("2"), std::nullopt);
                                          list = picker_fakes::numbered(12);
                                          return true;
                                      });
    }
    void TearDown() override { PickerLists::reset(); }

    DescriptorRef ref() {
        return [this]() -> StSVirPRGCont* { return present ? &descriptor : nullptr; };
    }

    StSVirPRGCont descriptor;
    bool present = true;
    Cnt_ComboCore combo;
    std::vector<std::array<int, 3>> seen;
};

TEST_F(Cnt_ComboCoreTest, BuildsTheDomainListAndPutsTheValueIntoTheDescriptor) {
    descriptor.mValue = 3;
    ASSERT_TRUE(combo.open(ref(), 6, 2, 3));
    EXPECT_EQ(seen, (std::vector<std::array<int, 3>>{{47, 6, 2}}));
    EXPECT_EQ(std::tie(combo.MinX, combo.MaxX, combo.xIndex, combo.OldValue, combo.Caption, combo.BlockMe),
              std::make_tuple(0, 11, 47, 3, std::string("3"), false));
    EXPECT_EQ(descriptor.mValue, 3);
    EXPECT_EQ(combo.ChangeValue("10"), 10);
    EXPECT_EQ(descriptor.mValue, 10);
    combo.escape();
    EXPECT_EQ(descriptor.mValue, 10) << "Escape puts nothing back";
}

TEST_F(Cnt_ComboCoreTest, RefusesAMissingDescriptorOrDomainAndSkipsADescriptorThatHasGone) {
    EXPECT_FALSE(combo.open(nullptr, 0, 0, 0));
    descriptor.DomainType = ParameterDomains::kMaster;  // no builder installed here
    EXPECT_FALSE(combo.open(ref(), 0, 0, 0));
    descriptor.DomainType = ParameterDomains::kOrganMode;
    ASSERT_TRUE(combo.open(ref(), 0, 0, 3));
    present = false;
    EXPECT_EQ(combo.ChangeValue("4"), std::nullopt);
    EXPECT_FALSE(combo.open(ref(), 0, 0, 3));
}

// The program's own lists are installed for every kind and domain that has one.
TEST(ProgramPickerLists, EachKindAndDomainWithAListHasItsBuilder) {
    PickerLists::reset();
    for (const char* kind : {"LMX", "STP", "FXC", "MAFX"}) EXPECT_TRUE(PickerLists::builderForKind(kind)) << kind;
    EXPECT_FALSE(PickerLists::builderForKind("FXMST"));
    for (int domain : {701, 703, 705, 707, 709, 711, 713}) EXPECT_TRUE(PickerLists::builderForDomain(domain)) << domain;

    // A number list walks the combo's own bounds.
    CntComboCore combo;
    combo.MinX = 3;
    combo.MaxX = 6;
    ASSERT_TRUE(combo.open("FXC", 0));
    EXPECT_EQ(combo.rows.Capt, (std::vector<std::string>{"3", "4", "5", "6"}));
}

}  // namespace
