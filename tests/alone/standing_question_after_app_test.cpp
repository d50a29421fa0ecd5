// A standing question whose handle outlives the application object, as one that static state holds
// does when the program ends: dropping the handle then must not touch the box, whose window Qt has
// torn down. A program of its own, since the test ends the one application object of its process.

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include <memory>

#include "platform/dialogs/dialogs.h"

namespace {

TEST(StandingQuestionAfterTheApplication, DroppedOnceTheApplicationObjectIsGoneItEndsNothingBadly) {
    int argc = 1;
    char name[] = "standing_question_after_app";
    char* argv[] = {name, nullptr};
    auto application = std::make_unique<QApplication>(argc, argv);
    bool answered = false;
    std::unique_ptr<platform::StandingQuestion> question =
        platform::dialogs().ask("Request object ID# 12 again?", {"Yes", "No"}, [&](int) { answered = true; });
    QCoreApplication::processEvents();
    bool shown = false;
    for (const QWidget* window : QApplication::topLevelWidgets()) shown = shown || window->isVisible();
    ASSERT_TRUE(shown) << "the question's box did not show";

    application.reset();
    question.reset();
    EXPECT_FALSE(answered);
}

}  // namespace
