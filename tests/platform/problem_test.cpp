// Outcome: success or a problem, shown once where the boundary asks for it.

#include "platform/dialogs/dialogs.h"
#include "platform/dialogs/problem.h"
#include "platform/notices/notices.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Checks how an Outcome reports itself and where its problem ends up, with a scripted dialog and
// recording notices standing in for the user. Both are locals installed through global setters, so
// a test takes them out again before they leave scope. show() sends a problem to the dialogs,
// notify() to the notices, and both answer whether the outcome was a success.
TEST(OutcomeTest, SuccessHasNoProblemAndShowsNothing) {
    ScriptedDialogs dialogs;
    RecordingNotices notices;
    setDialogs(&dialogs);
    setNotices(&notices);
    const Outcome done;
    EXPECT_TRUE(done.ok());
    EXPECT_TRUE(static_cast<bool>(done));
    EXPECT_EQ(done.text(), "");
    EXPECT_TRUE(show(done));
    EXPECT_TRUE(notify(done));
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(notices.log.notices().empty());
    setDialogs(nullptr);
    setNotices(nullptr);
}

TEST(OutcomeTest, AProblemIsShownOnceWhereTheBoundaryChooses) {
    ScriptedDialogs dialogs;
    RecordingNotices notices;
    setDialogs(&dialogs);
    setNotices(&notices);
    const Outcome failed = Outcome::failed("The file cannot be read.");
    EXPECT_FALSE(failed.ok());
    ASSERT_TRUE(failed.problem().has_value());
    EXPECT_EQ(failed.text(), "The file cannot be read.");

    EXPECT_FALSE(show(failed));
    EXPECT_EQ(dialogs.messages, (std::vector<std::string>{"The file cannot be read."}));
    EXPECT_TRUE(notices.log.notices().empty());

    // The dialog count stays at 1 from the show() above, so the problem went to the notices alone.
    EXPECT_FALSE(notify(Outcome(Problem{"Reply too short"})));
    EXPECT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(notices.log.countOf("Reply too short"), 1u);
    setDialogs(nullptr);
    setNotices(nullptr);
}

TEST(OutcomeTest, ProblemsOfSeveralStepsAreJoinedOnePerLine) {
    Outcome all;
    // Adding a success changes nothing, neither here nor between two problems, where it must not
    // leave an empty line.
    all += Outcome();
    EXPECT_TRUE(all.ok());
    all += Outcome::failed("Zone 1 is too short.");
    all += Outcome();
    all += Outcome::failed("Zone 2 is too short.");
    EXPECT_EQ(all.text(), "Zone 1 is too short.\nZone 2 is too short.");
}

}  // namespace
}  // namespace platform
