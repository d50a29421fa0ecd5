// A folder's part of a run state made above it: the maker runs on the first ask and its hand-over
// is what every later ask finds; without a maker the part is made alone, and a hand-over after
// that is refused rather than leave two parts.

#include "platform/held_part.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

struct Part {
    int value = 0;
};

platform::HeldPart<Part> slot("The test part");
Part whole;
int makes = 0;

void make() {
    ++makes;
    slot.hold(whole);
}

TEST(HeldPart, TheFirstAskRunsTheMakerOnceAndFindsWhatItHandedOver) {
    slot.makeWith(&make);
    slot.get().value = 7;
    EXPECT_EQ(&slot.get(), &whole);
    EXPECT_EQ(whole.value, 7);
    EXPECT_EQ(makes, 1);
}

TEST(HeldPart, WithoutAMakerThePartIsMadeAloneAndALateHandOverIsRefused) {
    platform::HeldPart<Part> alone("The lone part");
    Part& made = alone.get();
    made.value = 3;
    EXPECT_EQ(&alone.get(), &made);
    Part other;
    EXPECT_THROW(alone.hold(other), std::logic_error);
    EXPECT_EQ(&alone.get(), &made);
}

}  // namespace
