// What a channel's program button and category caption show for a program id that is not the
// channel's own (a Multi zone's): the stored program's name and main category, and "?" for an id
// the store has no program for.

#include <gtest/gtest.h>

#include "editors/mixer/mixer_channel_model.h"
#include "model/objects/store/object_store.h"
#include "model/program/program_categories.h"
#include "support/store_fixtures.h"
#include "support/write_seam.h"

namespace {

constexpr int kChannel = 5;  // its own program stays id 1

class MixerProgramCaption : public store_fixtures::StoreTest {};

TEST_F(MixerProgramCaption, AStoredProgramShowsItsNameAndMainCategory) {
    ObjProgramClass& program = store->Program.write(test_seam::key, 1100);
    program.DATA = platform::ByteBuffer(ObjProgramClass::OF_Layer(4));
    program.ReName(platform::ByteBuffer::fromString("Warm Pad"));
    program.ReCatM(3);
    const MixerChannels::ProgramCaption caption = MixerChannels::programCaption(kChannel, 1100);
    EXPECT_EQ(caption.name, program.Name());
    EXPECT_EQ(caption.category, Program_Banks_Module::CategoryPrg_M(3));
    EXPECT_NE(caption.category, "");
}

TEST_F(MixerProgramCaption, AnIdWithoutAStoredProgramShowsAQuestionMark) {
    const MixerChannels::ProgramCaption none{"?", ""};
    for (int id : {0, -1, 65535, store->Program.lastId() + 1, 200}) {
        EXPECT_EQ(MixerChannels::programCaption(kChannel, id), none) << id;
    }
}

}  // namespace
