// The mixer's commands over the program-common edit path: strip edits, records built from the
// programs in edit and applied, Init, the copy buffers and the menus.

#include "editors/mixer/mixer_commands_model.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "editors/mixer/mixer_channel_model.h"
#include "midi/protocol/exchange/command_messages.h"
#include "mixer_commands_fixture.h"
#include "support/scripted_menus.h"

namespace {

using Triple = std::array<int, 3>;

// Adds to the shared fixture what these tests compare with: messages as plain ints, the exact
// bytes of a program change, and a channel filled with known strip values.
class MixerCommands : public mixer_commands_fixture::MixerCommandsTest {
protected:
    static std::vector<int> bytesOf(const platform::ByteBuffer& m) {
        std::vector<int> out;
        for (std::size_t i = 0; i < m.size(); ++i) out.push_back(m.u8(i));
        return out;
    }
    // The bytes of a program change of `id` on `channel`, as the instrument gets it.
    std::vector<int> programChange(int channel, int id) {
        // The expected bytes come from running the real command and taking the last message sent,
        // so this works only on line. The channel's program is put back and forget() clears
        // messages and changes alike, so call it before the action under test, never between that
        // action and its checks.
        const int before = editState().CUR_Prg[static_cast<std::size_t>(channel)];
        Master_Module::COM_ChangeProgram(channel, id);
        std::vector<int> out = bytesOf(sent.messages.back());
        editState().CUR_Prg[static_cast<std::size_t>(channel)] = before;
        forget();
        return out;
    }
    // Channel c holds program id, the send types and the 13 strip values.
    void hold(int channel, int id, const std::array<int, 13>& values) {
        editState().CUR_Prg[static_cast<std::size_t>(channel)] = id;
        // The array is indexed by control place, not by parameter number: place 4 is parameter 86,
        // place 11 is 58 and place 12 is 55. Places left out of a shorter list are set to 0.
        for (int k = 0; k < 13; ++k) setHeld(channel, *MixerChannels::parameterOf(k), values[static_cast<std::size_t>(k)]);
    }
};

TEST_F(MixerCommands, AStripEditIsStoredAndSentOnceAndAnEditOutOfRangeIsDropped) {
    MixerChannels::applyAction(3, MixerChannels::actionOf({4, 2, 1, 0}), nullptr);
    EXPECT_EQ(held(3, 83), 1);
    EXPECT_EQ(takeChanges(), (std::vector<Triple>{{3, 83, 1}}));
    EXPECT_EQ(nrpnCount(), 1u);

    forget();
    // A refused value returns false and leaves no trace: neither a change is announced nor an NRPN
    // sent.
    EXPECT_FALSE(MixerChannels::applyValue(0, 55, 30));  // gain above 24
    EXPECT_FALSE(MixerChannels::applyValue(0, 86, 121));
    EXPECT_TRUE(takeChanges().empty());
    EXPECT_EQ(nrpnCount(), 0u);
}

TEST_F(MixerCommands, OffLineAnEditChangesTheLocalCopyAndSendsNothing) {
    editState().offline = false;
    // The result tells whether the value was accepted, not whether it was sent, so it is true off
    // line as well.
    EXPECT_TRUE(MixerChannels::applyValue(2, 58, -20));
    EXPECT_EQ(held(2, 58), -20);
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(MixerCommands, ACopiedChannelCarriesTheProgramsValuesExactly) {
    // A send of 110 and a chain 2700 lie past what a strip can show: the record keeps them.
    hold(2, 1100, {1, 300, 1, 2700, 110, 0, 1, 5, 120, 1, 0, -10, -96});
    // Wide values take two bytes, high byte first: 1100 = 4 * 256 + 76 and 2700 = 10 * 256 + 140.
    // Negative ones are stored in one byte as 256 plus the value, so -10 becomes 246 and -96
    // becomes 160.
    const MixerRecords::Bytes r = Mix_Module::ChannelGet(2);
    EXPECT_EQ(r[6], 4);
    EXPECT_EQ(r[7], 76);
    EXPECT_EQ(r[15], 10);
    EXPECT_EQ(r[16], 140);
    EXPECT_EQ(r[17], 110);
    EXPECT_EQ(r[25], 246);
    EXPECT_EQ(r[26], 160);
}

TEST_F(MixerCommands, ARecordAppliedChangesTheProgramFirstThenEachValueInOrder) {
    hold(9, 1100, {1, 300, 1, 20, 90, 0, 1, 5, 40, 1, 0, -10, -6});
    // The send type is not one of the 13 strip values, so hold() does not set it.
    setHeld(9, 176, 1);
    const MixerRecords::Bytes r = Mix_Module::ChannelGet(9);
    // Its forget() also drops whatever the setup above recorded, so the first message seen later
    // is the first one ChannelSet sends.
    const std::vector<int> change = programChange(3, 1100);

    ASSERT_TRUE(Mix_Module::ChannelSet(3, MixerRecords::asText(r)));
    EXPECT_EQ(editState().CUR_Prg[3], 1100);
    ASSERT_FALSE(sent.messages.empty());
    EXPECT_EQ(bytesOf(sent.messages.front()), change);  // the program change goes out first
    // A new send type also sends its send level reset to 0 (the program-common handler); the
    // record's level follows in its place.
    const std::vector<int> order = {176, 86, 177, 87, 100, 84, 83, 96, 86, 95, 186, 108, 87, 107, 187, 58, 55};
    std::vector<int> parameters;
    for (const Triple& c : takeChanges()) {
        EXPECT_EQ(c[0], 3);  // to the channel it was given, not the one it came from
        // Repeats in a row count once, since only the order matters here. A parameter that returns
        // later is listed again, as 86 is: once for the reset after 176 and once for the record's
        // own level.
        if (parameters.empty() || parameters.back() != c[1]) parameters.push_back(c[1]);
    }
    EXPECT_EQ(parameters, order);
    // Equal values at the end show that the levels were written after the resets: with the send
    // types last, 86 would end at 0 instead of 90.
    for (int k = 0; k < 13; ++k) EXPECT_EQ(held(3, *MixerChannels::parameterOf(k)), held(9, *MixerChannels::parameterOf(k))) << k;
}

TEST_F(MixerCommands, InSetupModeARecordAssignsItsProgramToTheZoneNotAProgramChange) {
    // Taken before the mode is set to 1, so that these are the bytes of an ordinary program
    // change.
    const std::vector<int> change = programChange(4, 200);
    editState().ZR5_Mode = 1;
    hold(4, 200, {});
    const MixerRecords::Bytes r = Mix_Module::ChannelGet(4);
    // Differs from the record's 200, so a program change on the channel would show here.
    editState().CUR_Prg[4] = 7;
    forget();
    ASSERT_TRUE(Mix_Module::ChannelSet(4, MixerRecords::asText(r)));
    EXPECT_EQ(editState().CUR_Prg[4], 7);  // no program change on the channel
    for (const auto& m : sent.messages) EXPECT_NE(bytesOf(m), change);
}

TEST_F(MixerCommands, AnEmptyOrDamagedRecordChangesNothing) {
    setHeld(5, 55, -7);
    editState().QH7_MODE[5] = true;
    // Three ways to be unusable: all zero bytes, an encoded record whose values were never filled
    // in, and a record cut from 100 bytes to 60. The -7 and the organ flag set above would be lost
    // if any of them were applied.
    const std::string zeros(100, '\0');
    MixerRecords::Bytes zeroId = MixerRecords::encodeChannel(5, MixerRecords::ChannelValues{});
    MixerRecords::Bytes cut = Mix_Module::ChannelGet(5);
    cut.resize(60);
    for (std::string_view r : {std::string_view(zeros), MixerRecords::asText(zeroId), MixerRecords::asText(cut)}) {
        EXPECT_FALSE(Mix_Module::ChannelSet(5, r));
    }
    EXPECT_EQ(held(5, 55), -7);
    EXPECT_TRUE(editState().QH7_MODE[5]);
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(MixerCommands, AWholeMixerLoadsAllChannelsAndADamagedOneNone) {
    // Each channel gets values of its own, c and -c, so a record loaded into the wrong channel
    // would be noticed.
    for (int c = 0; c < 16; ++c) hold(c, 10 + c, {0, 0, 0, 0, c, 0, 0, 0, 0, 0, 0, 0, -c});
    const MixerRecords::Bytes m = Mix_Module::PackMixer(0);
    for (int c = 0; c < 16; ++c) hold(c, 10 + c, {});
    std::string damaged(MixerRecords::asText(m));
    // The channel records start at byte 15 and take 100 bytes each, so this is byte 94 of channel
    // 15's record, 1609 in all. Damage in the last record alone makes the whole load fail; had
    // that record been applied, channel 15 would hold 15 in parameter 86.
    damaged[15 + 100 * 15 + 94] = 'X';  // the last channel's trailer
    EXPECT_FALSE(Mix_Module::LoadMix(damaged, 0));
    EXPECT_EQ(held(0, 55), 0);
    EXPECT_EQ(held(15, 86), 0);

    ASSERT_TRUE(Mix_Module::LoadMix(MixerRecords::asText(m), 0));
    for (int c = 0; c < 16; ++c) {
        EXPECT_EQ(held(c, 86), c);
        EXPECT_EQ(held(c, 55), -c);
    }
}

TEST_F(MixerCommands, InitSetsTheSendsGainAndPanOfItsChannelsToZero) {
    hold(15, 1, {1, 0, 0, 0, 50, 0, 0, 0, 60, 0, 0, 20, -30});
    // A neighbour with the same values, to show that Init of one channel leaves the others alone.
    hold(14, 1, {1, 0, 0, 0, 50, 0, 0, 0, 60, 0, 0, 20, -30});
    forget();
    // Menu ids are an action's base plus the channel counted from 0, so this is the last channel.
    Mix_Module::runMenuItem(static_cast<int>(Mix_Module::MenuAction::InitChannel) + 15, {});
    EXPECT_EQ(takeChanges(), (std::vector<Triple>{{15, 86, 0}, {15, 87, 0}, {15, 55, 0}, {15, 58, 0}}));
    EXPECT_EQ(held(15, 100), 1);
    EXPECT_EQ(held(14, 86), 50);

    Mix_Module::runMenuItem(static_cast<int>(Mix_Module::MenuAction::InitAll), {});
    const auto all = takeChanges();
    // Four values on each of 16 channels. Channel 15 was set to zero just before and still reports
    // its four, so writing an equal value counts as a change.
    ASSERT_EQ(all.size(), 64u);
    EXPECT_EQ(all.front(), (Triple{0, 86, 0}));
    EXPECT_EQ(all.back(), (Triple{15, 58, 0}));
}

TEST_F(MixerCommands, PastingNeedsACopyAndGivesTheValuesOfTheMomentOfCopying) {
    // Base plus 6 is channel index 6, which the menu calls channel 7.
    const int pasteTo7 = static_cast<int>(Mix_Module::MenuAction::PasteChannel) + 6;
    Mix_Module::runMenuItem(pasteTo7, {});
    Mix_Module::runMenuItem(static_cast<int>(Mix_Module::MenuAction::PasteAll), {});
    EXPECT_TRUE(sent.messages.empty());

    hold(1, 33, {0, 0, 0, 0, 40, 0, 0, 0, 0, 0, 0, 0, -3});
    // Copying all fills only the whole-mixer buffer; pasting to one channel reads the other, so
    // the two copies never stand in for each other.
    Mix_Module::runMenuItem(static_cast<int>(Mix_Module::MenuAction::CopyAll), {});
    Mix_Module::runMenuItem(pasteTo7, {});  // the one-channel buffer is still empty
    EXPECT_TRUE(sent.messages.empty());

    Mix_Module::runMenuItem(static_cast<int>(Mix_Module::MenuAction::CopyChannel) + 1, {});
    EXPECT_EQ(Mix_Module::copyBuffers().COPY_MIXER_CH.size(), 100u);
    EXPECT_EQ(Mix_Module::copyBuffers().COPY_MIXER.size(), 1630u);
    // Changed after the copy: the paste must still give 40, because the buffer holds the record
    // and not a reference to the channel.
    setHeld(1, 86, 99);
    Mix_Module::runMenuItem(pasteTo7, {});
    EXPECT_EQ(editState().CUR_Prg[6], 33);
    EXPECT_EQ(held(6, 86), 40);
    EXPECT_EQ(held(6, 55), -3);
    EXPECT_EQ(Mix_Module::copyBuffers().COPY_MIXER_CH.size(), 100u);  // kept for another paste
}

TEST_F(MixerCommands, TheMenusHoldTheirItemsInOrder) {
    std::array<std::string, 16> names{};
    names[0] = "Grand";
    const auto copy = Mix_Module::copyMenu(names);
    // 16 channels, a separator and the entry for all. The texts count from 1 while the indexes
    // count from 0, and a channel without a name keeps the two spaces before it.
    ASSERT_EQ(copy.size(), 18u);
    EXPECT_EQ(copy[0].text, "Copy Channel 1  Grand");
    EXPECT_EQ(copy[3].text, "Copy Channel 4  ");
    EXPECT_EQ(copy[16].text, "-");
    EXPECT_EQ(copy[17].text, "Copy All Channels ");

    const auto paste = Mix_Module::pasteMenu();
    EXPECT_EQ(paste[15].text, "Paste to Channel 16");
    EXPECT_EQ(paste[17].text, "Paste to All Channels ");

    const auto midi = Mix_Module::midiMenu();
    // Here the channels start at index 2, after the receive entry, so channel c is at c + 2 and
    // the entry for all comes last, at 19.
    ASSERT_EQ(midi.size(), 20u);
    EXPECT_EQ(midi[0].text, "Receive All Channels");
    EXPECT_EQ(midi[2].text, "Send Channel 1");
    EXPECT_FALSE(midi[2].enabled);  // nothing defined to send: shown, not offered
    EXPECT_EQ(midi[19].text, "Send All Channels ");
    EXPECT_FALSE(midi[19].enabled);

    const auto init = Mix_Module::initMenu();
    EXPECT_EQ(init[0].text, "Initialize Channel 1");
    EXPECT_EQ(init[17].text, "Initialize All Channels ");

    const auto channels = Mix_Module::channelMenu();
    ASSERT_EQ(channels.size(), 16u);
    EXPECT_EQ(channels[15].text, "Channel 16");
}

// At namespace scope so that the lambdas below can write them without a capture. They outlive a
// test, which therefore sets them first; -1 stands for no channel, as 0 is a real one.
int receivedAll = 0;
int sliderChannel = -1;

TEST_F(MixerCommands, AChosenItemRunsItsActionAndADismissedMenuNothing) {
    receivedAll = 0;
    sliderChannel = -1;
    const Mix_Module::MenuServices services{[] { ++receivedAll; }, [](int c) { sliderChannel = c; }};
    test_support::ScriptedMenus menus;
    // One answer is used up by each chooseAndRun below, in this order; nullopt is a menu closed
    // without a choice.
    menus.dialogs.menuAnswers = {std::nullopt, static_cast<int>(Mix_Module::MenuAction::ReceiveAll),
                                 static_cast<int>(Mix_Module::MenuAction::SelectChannel) + 4};
    Mix_Module::chooseAndRun(Mix_Module::midiMenu(), services);
    EXPECT_EQ(receivedAll, 0);
    Mix_Module::chooseAndRun(Mix_Module::midiMenu(), services);
    EXPECT_EQ(receivedAll, 1);
    Mix_Module::chooseAndRun(Mix_Module::channelMenu(), services);
    EXPECT_EQ(sliderChannel, 4);
    // The dismissed menu counts too: it was shown, though nothing ran.
    ASSERT_EQ(menus.dialogs.menus.size(), 3u);
    EXPECT_EQ(test_support::entriesOf(menus.dialogs.menus[2])[0], (std::pair<std::string, int>{"Channel 1", 600}));
}

}  // namespace
