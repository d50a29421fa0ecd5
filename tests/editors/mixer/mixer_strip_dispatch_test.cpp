// What a strip action asks for: an edit of its control's program-common parameter, or the chain
// chooser of its chain field.

#include "editors/mixer/mixer_channel_model.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using MixerChannels::StripAction;
using Kind = MixerChannels::StripAction::Kind;

// The index in the list is the control number, and controlOf must undo parameterOf for each of the
// 13. Control numbers just outside 0 to 12, and parameters that no strip control shows, give an
// empty result instead of a default.
TEST(MixerStripDispatch, EachControlShowsItsParameter) {
    const std::vector<int> parameters = {100, 84, 83, 96, 86, 95, 186, 108, 87, 107, 187, 58, 55};
    for (int k = 0; k < 13; ++k) {
        EXPECT_EQ(MixerChannels::parameterOf(k), parameters[static_cast<std::size_t>(k)]);
        EXPECT_EQ(MixerChannels::controlOf(parameters[static_cast<std::size_t>(k)]), k);
    }
    EXPECT_FALSE(MixerChannels::parameterOf(13));
    EXPECT_FALSE(MixerChannels::parameterOf(-1));
    EXPECT_FALSE(MixerChannels::controlOf(57));
    EXPECT_FALSE(MixerChannels::controlOf(176));
}

TEST(MixerStripDispatch, AReportAsksForItsAction) {
    struct Case {
        int callType, control, toggled, dragged;
        Kind kind;
        int parameter, value, chooser;
    };
    // A report carries both a toggled and a dragged value, and the call type decides which one
    // counts: 4 takes the toggled one, 1 the dragged one. The two differ in the edit rows, so
    // taking the wrong one fails; the first row must give 1 and not 77.
    const std::vector<Case> cases = {
        {4, 2, 1, 77, Kind::Edit, 83, 1, 0},      // Insert output toggled: the toggled value
        {4, 0, 0, 9, Kind::Edit, 100, 0, 0},
        {1, 12, 5, -12, Kind::Edit, 55, -12, 0},  // gain dragged: the dragged value
        {1, 11, 0, 64, Kind::Edit, 58, 64, 0},
        {3, 1, 0, 0, Kind::OpenChainChooser, 0, 0, 503},
        {3, 3, 0, 0, Kind::OpenChainChooser, 0, 0, 501},
        {3, 7, 0, 0, Kind::OpenChainChooser, 0, 0, 502},
        {3, 4, 0, 0, Kind::Nothing, 0, 0, 0},     // a click on no chain field
        {2, 4, 1, 1, Kind::Nothing, 0, 0, 0},     // another CallType
        {4, 13, 1, 1, Kind::Nothing, 0, 0, 0},    // no such control
    };
    for (const Case& c : cases) {
        const StripAction a = MixerChannels::actionOf({c.callType, c.control, c.toggled, c.dragged});
        EXPECT_EQ(a.kind, c.kind) << c.callType << "/" << c.control;
        EXPECT_EQ(a.parameter, c.parameter) << c.callType << "/" << c.control;
        EXPECT_EQ(a.value, c.value) << c.callType << "/" << c.control;
        EXPECT_EQ(a.chooserKind, c.chooser) << c.callType << "/" << c.control;
    }
}

// applyAction gets the address of a plain function, which cannot capture a test's locals, so the
// calls are collected at namespace scope. A test has to clear the list before it uses it.
std::vector<std::pair<int, int>> openedChoosers;
void recordChooser(int kind, int channel) { openedChoosers.emplace_back(kind, channel); }

TEST(MixerStripDispatch, AChainFieldOpensTheChooserOfItsChainForTheStripsChannel) {
    openedChoosers.clear();
    MixerChannels::applyAction(5, MixerChannels::actionOf({3, 7, 0, 0}), &recordChooser);
    // Channels run from 0 to 15, so 16 must open nothing, although its action is a valid chooser
    // request. The list then holds the call for channel 5 alone.
    MixerChannels::applyAction(16, MixerChannels::actionOf({3, 1, 0, 0}), &recordChooser);
    EXPECT_EQ(openedChoosers, (std::vector<std::pair<int, int>>{{502, 5}}));
}

}  // namespace
