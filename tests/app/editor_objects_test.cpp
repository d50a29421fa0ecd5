// The run's objects made at start-up: a second start-up (a restart) replaces every one of them, so
// nothing edited before it survives, and the per-channel selections go back to their start.

#include "app/main_window/composition_root.h"

#include <gtest/gtest.h>

#include <set>

#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "model/setup_fields/master_object.h"
#include "support/write_seam.h"

namespace {

// Runs the initialisation twice over the same state with edits in between. Each edited value
// differs from the one expected after the second run, so anything carried over shows as a
// mismatch. The end of the test checks that the channels do not share a program and that the entry
// after the last channel stays empty.
TEST(EditorObjects, ARestartReplacesEveryObjectAndSelection) {
    using ZR5_Program_Setup_Module::InitializeZR5Class;
    InitializeZR5Class();
    // This reference stays good across the second initialisation; the objects reached through it
    // are replaced, so they are looked up again each time.
    EditState& state = editState();

    // Edits everywhere the restart must undo.
    state.ZR5OBJ->Program.write(test_seam::key, 5).DATA = platform::ByteBuffer(300);
    state.ZR5MASTER->MasterVolume[3] = 99;
    state.ZR5EDIT[2]->SetLayerCount(test_seam::key, 4);
    state.ZR5EDIT[2]->Notes.write(test_seam::key) = "edited";
    state.ZR5SET.Rename(test_seam::key, "Old Setup");
    state.ZR5SET.SetZoneCount(test_seam::key, 6);
    state.ZR5Chain.write(test_seam::key, 500).FXID.write(test_seam::key)[0] = 12;
    state.CUR_Prg[7] = 900;
    state.CUR_SetNo = 44;

    InitializeZR5Class();

    EXPECT_FALSE(state.ZR5OBJ->Program[5].OK());
    EXPECT_EQ(state.ZR5MASTER->MasterVolume[3], 0);
    EXPECT_EQ(state.ZR5EDIT[2]->ProgramLayerNo, 0);
    EXPECT_EQ(state.ZR5EDIT[2]->Notes.get(), "");
    EXPECT_EQ(state.ZR5SET.SetupName(), "");
    EXPECT_EQ(state.ZR5SET.NoOfZones, 0);
    EXPECT_EQ(state.ZR5Chain[500].FXID[0], 0);
    // The edit above went to the highest id, so the upper end of the store is covered as well.
    EXPECT_EQ(state.ZR5Chain.lastId(), 500);
    EXPECT_EQ(state.CUR_SetNo, 1);

    // A set drops repeated pointers, so two channels sharing one program would leave fewer than 16
    // entries.
    std::set<const ZR5ProgClass*> programs;
    for (int channel = 0; channel < 16; ++channel) {
        const auto c = static_cast<std::size_t>(channel);
        EXPECT_EQ(state.CUR_Prg[c], 1) << channel;
        ASSERT_NE(state.ZR5EDIT[c], nullptr) << channel;
        programs.insert(state.ZR5EDIT[c].get());
    }
    EXPECT_EQ(programs.size(), 16u) << "each channel has its own program in edit";
    // The arrays have an entry beyond the sixteen channels. It gets no program and its selection
    // is 0, not 1, so loops over channels must end at 15.
    EXPECT_EQ(state.ZR5EDIT[16], nullptr);
    EXPECT_EQ(state.CUR_Prg[16], 0);
    ZR5_Program_Setup_Module::resetEditorObjects();
}

}  // namespace
