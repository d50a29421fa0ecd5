// The stored form of the Multi in edit: a stored setup brought into edit and converted back gives
// its own bytes, the edits of the setup in edit are in the stored form, and a setup in edit that
// lacks a block it needs is refused with the stored bytes left as they were.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codec/codec_state.h"
#include "model/objects/edit_state.h"
#include "model/setup/setup_in_edit.h"
#include "model/setup/stored_setup.h"
#include "model/stored_setup_fixture.h"
#include "support/write_seam.h"

namespace stored_setup_convert_test {
namespace {

using platform::ByteBuffer;
using stored_setup_fixture::makeSetup;
using stored_setup_fixture::makeZone;

// Each test works on the one setup in edit that editState() holds, so a test must bring its own
// setup in before it looks at anything.
class SetupConvert : public ::testing::Test {
protected:
    // The framework builds a new fixture for each test, so the flag is set before any setup is
    // brought into edit.
    SetupConvert() { codecState().OFF_LINE = true; }

    // The stored setup brought into the setup in edit.
    static ZR5SetupClass& inEdit(const ByteBuffer& stored) {
        // This is EXPECT and not ASSERT because a fatal assertion can only be used in a function
        // that returns void. The reference returned is to the shared setup, so the next call
        // changes what an earlier reference shows.
        EXPECT_TRUE(stored_setup_fixture::setupOf(stored).Bring_Setup_Obj(1030).ok());
        return editState().ZR5SET;
    }
    // Bytes a converted setup held before, which a refusal keeps.
    ObjSetupClass earlier = stored_setup_fixture::setupOf(ByteBuffer::fromString("earlier"));
};

TEST_F(SetupConvert, ASetupBroughtIntoEditConvertsBackToItsOwnBytes) {
    struct Case {
        std::string name;
        ByteBuffer stored;
    };
    // Each zone gets its own program, 1024 to 1039, and its own seed, so zones that were swapped
    // or repeated would not compare equal.
    std::vector<ByteBuffer> sixteen;
    for (int zone = 0; zone < 16; ++zone) sixteen.push_back(makeZone({.program = 1024 + zone, .seed = zone}));
    const std::vector<Case> cases{
        {"no zones", makeSetup("Empty", {})},
        {"one zone", makeSetup("Split", {makeZone({.program = 1100, .channel = 2, .seed = 1})})},
        {"pads and key triggers",
         makeSetup("Drums", {makeZone({.pads = {1, 2, 3, 4, 0, 9, 2, 1}, .triggers = 3, .program = 2047, .seed = 2}),
                             makeZone({.triggers = 1, .program = 1024, .seed = 3})})},
        {"a name of twenty bytes", makeSetup("Twenty characters ok", {makeZone({.seed = 4})})},
        {"sixteen zones", makeSetup("Full", sixteen)},
    };
    // Bringing in and converting must be exact inverses. The cases vary what could shift bytes:
    // the number of zones from 0 to 16, pads and triggers in a zone, and a name that fills its 20
    // bytes.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ObjSetupClass converted;
        EXPECT_TRUE(converted.Convert(inEdit(c.stored)).ok());
        EXPECT_EQ(converted.DATA, c.stored);
    }
}

TEST_F(SetupConvert, TheEditsOfTheSetupInEditAreInItsStoredForm) {
    // The edits go to the setup in edit, not to the stored bytes, so whatever is read from the
    // converted setup below must have come through Convert.
    ZR5SetupClass& edit = inEdit(makeSetup("Split", {makeZone({.program = 1100, .seed = 1})}));
    const ByteBuffer added = makeZone({.pads = {2}, .triggers = 2, .program = 1200, .seed = 5});
    ASSERT_TRUE(edit.AppendZone(test_seam::key, added, 7).ok());
    edit.SetCategory(test_seam::key, 9);
    edit.Rename(test_seam::key, "A new name longer than twenty");
    ObjSetupClass converted;
    ASSERT_TRUE(converted.Convert(edit).ok());
    // The stored name field holds 20 bytes, so the longer name is cut there.
    EXPECT_EQ(converted.Name(), "A new name longer th");
    EXPECT_EQ(converted.CatM(), 9);
    EXPECT_EQ(converted.FUN_Zone_Count(), 2);
    EXPECT_EQ(converted.FUN_Zone_Program(1), 1200);
    // The 7 handed over with the new zone is read back as its channel.
    EXPECT_EQ(converted.FUN_Zone_Channel(1), 7);
    EXPECT_EQ(converted.Len_Zone(1), added.size());
    // A stored setup is 369 bytes plus its zones one after another, so the size shows that the
    // appended zone went in whole and nothing else was added.
    EXPECT_EQ(converted.DATA.size(), 369 + converted.Len_Zone(0) + added.size());
}

TEST_F(SetupConvert, ASetupInEditWithoutABlockItNeedsIsRefused) {
    struct Case {
        std::string name;
        // A plain function pointer is enough, since the lambdas capture nothing and get the setup
        // to damage as their argument.
        void (*damage)(ZR5SetupClass&);
        std::string problem;
    };
    // Convert names the block that is missing. An emptied setup lacks them all and is reported for
    // its base, and zones are counted from 1 in the text, so index 1 is Zone 2. A block that is
    // present but too short counts as missing, even a zone that lacks only its last byte.
    const std::vector<Case> cases{
        {"nothing arrived", [](ZR5SetupClass& edit) { edit.Constructor(test_seam::key); },
         "The Multi in edit holds no base data: it was not taken."},
        {"no effects", [](ZR5SetupClass& edit) { edit.DAT_F.write(test_seam::key) = ByteBuffer(318); },
         "The Multi in edit holds no effects data: it was not taken."},
        {"a short base", [](ZR5SetupClass& edit) { edit.DAT_B.write(test_seam::key) = ByteBuffer(26); },
         "The Multi in edit holds no base data: it was not taken."},
        {"a counted zone missing", [](ZR5SetupClass& edit) { edit.DAT_Z.write(test_seam::key)[1] = ByteBuffer(); },
         "The Multi in edit holds no whole Zone 2: it was not taken."},
        {"a counted zone cut short",
         [](ZR5SetupClass& edit) { edit.DAT_Z.write(test_seam::key)[0] = edit.DAT_Z[0].mid(0, edit.DAT_Z[0].size() - 1); },
         "The Multi in edit holds no whole Zone 1: it was not taken."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The setup is brought in anew for each case, so the damage of one case does not reach the
        // next.
        ZR5SetupClass& edit = inEdit(makeSetup("Split", {makeZone({.triggers = 2, .seed = 1}), makeZone({.seed = 2})}));
        c.damage(edit);
        // The target starts with bytes of its own; an empty one could not show whether a refused
        // conversion had cleared it.
        ObjSetupClass converted = earlier;
        EXPECT_EQ(converted.Convert(edit).text(), c.problem);
        EXPECT_EQ(converted.DATA, earlier.DATA);
    }
}

}  // namespace
}  // namespace stored_setup_convert_test
