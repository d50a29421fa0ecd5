// The question the mode switch asks when it leaves a changed Multi for program mode.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/shell/mode_change.h"
#include "app_fixture.h"
#include "support/sent_midi.h"

namespace {

using app_test::AppTest;

// Runs five switches through Change_Mode and compares the question, the windows opened, the change
// mark and the MIDI sent. Only a set mark together with mode 0 brings the question. Answer 0 opens
// the dialog and leaves the mark set; answer 1 clears it.
TEST_F(AppTest, ProgramModeAfterSetupEditsOffersToWriteTheMulti) {
    const struct {
        const char* what;
        int mark, mode, answer;
        bool asked;
        std::vector<std::string> calls;
        int markAfter;
    } cases[] = {
        {"Yes opens the Write Multi dialog", 1, 0, 0, true, {"Show WriteSTP"}, 1},
        {"No lets the edits go", 1, 0, 1, true, {}, 0},
        {"nothing changed", 0, 0, 0, false, {}, 0},
        {"setup mode", 1, 1, 0, false, {}, 1},
        {"song mode", 1, 2, 0, false, {}, 1},
    };
    for (const auto& c : cases) {
        // A new recorder for each case, so the message count starts at zero.
        test_support::SentMidi sent;
        editState().SetupHasChanged = c.mark;
        dialogs.questions.clear();
        // Queued for every case, even where no question may come.
        dialogs.questionAnswers = {c.answer};
        windows.calls.clear();
        Win_Manage_Module::Change_Mode(c.mode);
        EXPECT_EQ(dialogs.questions,
                  c.asked ? std::vector<std::string>{Win_Manage_Module::kSaveSetupQuestion} : std::vector<std::string>{})
            << c.what;
        EXPECT_EQ(windows.calls, c.calls) << c.what;
        EXPECT_EQ(editState().SetupHasChanged, c.markAfter) << c.what;
        EXPECT_EQ(editState().ZR5_Mode, c.mode) << c.what;
        EXPECT_EQ(sent.messages.size(), c.mode == 0 ? 3u : c.mode == 1 ? 2u : 1u) << c.what << ": the switch goes on";
    }
}

}  // namespace
