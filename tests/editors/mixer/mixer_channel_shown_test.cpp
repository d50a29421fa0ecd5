// What the mixer panel shows of a channel, without Qt: where a program-common value lands on a
// strip, the progress marker's step after a channel, the refresh of a channel from its program in
// edit, and the program a channel's button shows from the id on the channel.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "editors/mixer/mixer_channel_model.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/objects/store/object_store.h"
#include "support/store_fixtures.h"
#include "support/write_seam.h"

namespace {

using MixerChannels::ChannelShown;
using MixerChannels::ShownValue;
using MixerChannels::StripPlace;
using Where = MixerChannels::StripPlace::Where;

class MixerChannelShown : public store_fixtures::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        Program_Banks_Module::MakeEditPrograms();
    }
    static ZR5ProgClass& inEdit(int channel) { return *editState().ZR5EDIT[static_cast<std::size_t>(channel)]; }
    void storeProgram(int id, const char* name, int category) {
        ObjProgramClass& program = store->Program.write(test_seam::key, id);
        program.DATA = platform::ByteBuffer(ObjProgramClass::OF_Layer(4));
        program.ReName(platform::ByteBuffer::fromString(name));
        program.ReCatM(category);
    }
};

TEST(MixerStripPlace, AValueLandsOnItsControlOrItsSendTypesCellOrNowhere) {
    const std::vector<std::pair<int, StripPlace>> cases = {
        {100, {Where::Control, 0}},  {84, {Where::Control, 1}},  {86, {Where::Control, 4}},
        {187, {Where::Control, 10}}, {58, {Where::Control, 11}}, {55, {Where::Control, 12}},
        {176, {Where::Cell, 4}},     {177, {Where::Cell, 8}},    {57, {}},
        {0, {}},                     {-1, {}},                   {300, {}},
    };
    for (const auto& [parameter, place] : cases) EXPECT_EQ(MixerChannels::placeOf(parameter), place) << parameter;
}

TEST(MixerProgressMarker, ChannelsBelow15MoveItOnAndChannel15OnlyRepaintsIt) {
    const std::vector<std::pair<int, std::optional<int>>> cases = {
        {0, 1}, {3, 4}, {14, 15}, {15, std::nullopt}, {16, std::nullopt}, {-1, std::nullopt},
    };
    for (const auto& [channel, step] : cases) EXPECT_EQ(MixerChannels::markerAfter(channel), step) << channel;
}

TEST_F(MixerChannelShown, ARefreshShowsTheProgramInEditAndTakesItsOrganFlag) {
    ZR5ProgClass& program = inEdit(3);
    program.Rename(test_seam::key, "Warm Pad");
    program.SetCategory(test_seam::key, 6);  // Pads
    program.QH7on.write(test_seam::key) = true;
    // parameter -> value held by the program
    const std::vector<std::pair<int, int>> held = {
        {100, 1},    {55, -12},  {58, -30}, {86, 110}, {87, 5},  {84, 2700}, {96, 1500},
        {108, 0},    {83, 1},    {95, 0},   {107, 1},  {186, 1}, {187, 0},   {176, 1},
        {177, 0},
    };
    for (const auto& [p, v] : held) ProgramInEditWrites::putCommonElement(test_seam::key, program, p, v);
    editState().CUR_Prg[3] = 1100;

    const std::optional<ChannelShown> shown = MixerChannels::refreshChannel(3);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->programId, 1100);
    EXPECT_EQ(shown->caption, (MixerChannels::ProgramCaption{"Warm Pad", "Pads"}));
    EXPECT_EQ(shown->aux1SendType, 1);
    EXPECT_EQ(shown->aux2SendType, 0);
    EXPECT_TRUE(shown->organ);
    EXPECT_TRUE(editState().QH7_MODE[3]) << "the channel's organ flag follows its program in edit";
    // In the refresh order: parameter, control, value.
    const std::array<ShownValue, 13> values = {{
        {100, 0, 1},   {55, 12, -12}, {58, 11, -30}, {86, 4, 110}, {87, 8, 5},   {84, 1, 2700}, {96, 3, 1500},
        {108, 7, 0},   {83, 2, 1},    {95, 5, 0},    {107, 9, 1},  {186, 6, 1},  {187, 10, 0},
    }};
    EXPECT_EQ(shown->values, values);

    program.QH7on.write(test_seam::key) = false;
    ASSERT_TRUE(MixerChannels::refreshChannel(3));
    EXPECT_FALSE(editState().QH7_MODE[3]);
}

TEST_F(MixerChannelShown, NoRefreshForAChannelOutsideTheMixerOrWithoutAProgramInEdit) {
    EXPECT_FALSE(MixerChannels::refreshChannel(16));
    EXPECT_FALSE(MixerChannels::refreshChannel(-1));
    editState().ZR5EDIT[5].reset();
    EXPECT_FALSE(MixerChannels::refreshChannel(5));
}

// The id on a channel comes from the instrument (the master volume block): one the store has no
// program for shows "?" and no category instead of reading past the store.
TEST_F(MixerChannelShown, TheProgramOnAChannelIsTheStoredProgramOfItsIdOrAQuestionMark) {
    storeProgram(1025, "Jazz Organ", 4);
    const std::vector<std::pair<int, MixerChannels::ProgramCaption>> cases = {
        {1025, {"Jazz Organ", "Organ"}},
        {65535, {"?", ""}},
        {0, {"?", ""}},
        {1026, {"?", ""}},  // inside the store's ids, but no program made there
    };
    for (const auto& [id, caption] : cases) {
        editState().CUR_Prg[7] = id;
        const MixerChannels::ChannelProgram on = MixerChannels::programOnChannel(7);
        EXPECT_EQ(on.id, id);
        EXPECT_EQ(on.caption, caption) << id;
    }
}

}  // namespace
