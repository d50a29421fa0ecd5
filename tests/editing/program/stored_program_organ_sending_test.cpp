// An organ-mode edit of a stored program: kept in its bytes, sent coded on the current channel, and
// while off line kept without a send.

#include <gtest/gtest.h>

#include "editing/program/commands/stored_program_edit.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/stored_program.h"
#include "model/program_organ_fixture.h"

namespace {

using program_organ_fixture::ProgramOrganBlockTest;

ObjProgramClass organProgram() {
    ObjProgramClass program;
    program.CopyFrom(ObjProgramClass::MinimalProgram());
    return program;
}

TEST_F(ProgramOrganBlockTest, StoredProgramOrganEditIsKeptAndSentOnTheCurrentChannel) {
    editState().offline = true;  // on line
    editState().CUR_CHANNEL = 4;
    ObjProgramClass program = organProgram();
    ObjProgramEditing::PAR_SET_QH7(program, 24, -10, true);
    EXPECT_EQ(program.PAR_GET_QH7(24), 246);
    ASSERT_FALSE(sent.messages.empty());
    EXPECT_EQ(sent.messages.back().u8(0), 0xB4);
    EXPECT_EQ(lastSentValue(), -10);

    sent.messages.clear();
    ObjProgramEditing::PAR_SET_QH7(program, 9, 1, false);
    EXPECT_EQ(program.PAR_GET_QH7(9), 255);
    EXPECT_TRUE(sent.messages.empty());

    editState().offline = false;  // off line
    ObjProgramEditing::PAR_SET_QH7(program, 24, 3, true);
    EXPECT_EQ(program.PAR_GET_QH7(24), 3);
    EXPECT_TRUE(sent.messages.empty()) << "an edit off line sends nothing";
}

}  // namespace
