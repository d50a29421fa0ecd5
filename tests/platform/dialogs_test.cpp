// Dialogs: the scripted stand-in of tests, menus built from data, the Qt boxes driven offscreen.

#include "platform/dialogs/dialogs.h"
#include "platform/dialogs/qt_menu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

namespace platform {
namespace {

TEST(ScriptedDialogsTest, RecordsWhatWasShownAndAnswersFromTheScript) {
    ScriptedDialogs scripted;
    setDialogs(&scripted);
    // The answer is the index of a button, so 2 means "Cancel". The script holds one question
    // answer and two menu answers, and the extra call of either kind shows what happens once it is
    // used up.
    scripted.questionAnswers = {2};
    scripted.menuAnswers = {7, std::nullopt};

    dialogs().message("Saved.");
    EXPECT_EQ(dialogs().question("Replace?", {"Replace", "Keep", "Cancel"}), 2);
    EXPECT_EQ(dialogs().question("Again?", {"Yes", "No"}), 0);  // script used up: default button
    EXPECT_EQ(dialogs().popupMenu({{"A", 7}}), 7);
    EXPECT_EQ(dialogs().popupMenu({{"B", 8}}), std::nullopt);
    EXPECT_EQ(dialogs().popupMenu({{"C", 9}}), std::nullopt);  // script used up: dismissed

    EXPECT_EQ(scripted.messages, (std::vector<std::string>{"Saved."}));
    EXPECT_EQ(scripted.questions, (std::vector<std::string>{"Replace?", "Again?"}));
    // The third menu was recorded although no answer was left for it.
    ASSERT_EQ(scripted.menus.size(), 3u);
    EXPECT_EQ(scripted.menus[2].front().text, "C");

    setDialogs(nullptr);
    EXPECT_NE(&dialogs(), &scripted);
}

std::vector<MenuItem> sampleMenu() {
    // The values after the text are the tag, enabled, checked and the submenu; a text of "-" makes
    // a separator. "Mode" and "Locked" carry tag 0, which must not be answered because they open
    // submenus.
    return {
        {"Copy", 1},
        {"-"},
        {"Paste", 2, false},
        {"Mode", 0, true, false, {{"Poly", 10, true, true}, {"Mono", 11}}},
        {"Load & Save", 3},
        {"Locked", 0, false, false, {{"Inside", 12}}},
    };
}

TEST(QtMenuTest, BuildsActionsSeparatorsAndSubmenusFromData) {
    QMenu menu;
    fillMenu(menu, sampleMenu());
    const QList<QAction*> actions = menu.actions();
    // The separator counts as an action too, so positions match those in sampleMenu.
    ASSERT_EQ(actions.size(), 6);

    EXPECT_EQ(actions[0]->text(), "Copy");
    EXPECT_EQ(menuTag(actions[0]), 1);
    EXPECT_TRUE(actions[0]->isEnabled());
    EXPECT_FALSE(actions[0]->isChecked());

    EXPECT_TRUE(actions[1]->isSeparator());
    EXPECT_EQ(menuTag(actions[1]), std::nullopt);

    // A disabled item keeps its tag; being greyed out is a separate state.
    EXPECT_EQ(menuTag(actions[2]), 2);
    EXPECT_FALSE(actions[2]->isEnabled());

    QMenu* mode = actions[3]->menu();
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(actions[3]->text(), "Mode");
    EXPECT_EQ(menuTag(actions[3]), std::nullopt);  // opening a submenu is no choice
    ASSERT_EQ(mode->actions().size(), 2);
    EXPECT_EQ(menuTag(mode->actions()[0]), 10);
    EXPECT_TRUE(mode->actions()[0]->isChecked());
    EXPECT_EQ(menuTag(mode->actions()[1]), 11);
    EXPECT_FALSE(mode->actions()[1]->isChecked());

    EXPECT_EQ(actions[4]->text(), "Load && Save");  // shown with its "&", not as a shortcut
    EXPECT_EQ(menuTag(actions[4]), 3);

    ASSERT_NE(actions[5]->menu(), nullptr);
    EXPECT_FALSE(actions[5]->menu()->isEnabled());

    EXPECT_EQ(menuTag(nullptr), std::nullopt);
}

// 256 entries are taller than the 1000-pixel screen: one column that fits the screen, where the
// style alone lays the same menu out in several columns.
TEST(QtMenuTest, AMenuTallerThanTheScreenScrollsInOneColumn) {
    std::vector<MenuItem> values;
    for (int v = -128; v <= 127; ++v) values.push_back({std::to_string(v), v});
    QMenu columns;
    fillMenu(columns, values);
    QMenu scrolling;
    fillMenu(scrolling, values);
    scrollWhenTall(scrolling);
    // One of the two entries is "-128", among the widest texts of the long menu, so this menu
    // measures the width of a single column. Twice that width separates one column from several.
    QMenu few;
    fillMenu(few, {{"-128", 1}, {"127", 2}});
    EXPECT_GT(columns.sizeHint().width(), 2 * few.sizeHint().width()) << "the style alone makes columns";
    // The menu itself is passed along because the hint is asked for this widget, which
    // scrollWhenTall has treated, and not for the style in general.
    EXPECT_NE(scrolling.style()->styleHint(QStyle::SH_Menu_Scrollable, nullptr, &scrolling), 0);
    EXPECT_LT(scrolling.sizeHint().width(), 2 * few.sizeHint().width());
    // Opening at y = 300 leaves about 700 pixels below, so the menu has to be moved or cut to end
    // within the screen.
    scrolling.popup(QPoint(400, 300));
    EXPECT_LE(scrolling.geometry().bottom(), 1000);
    EXPECT_LT(scrolling.width(), 2 * few.sizeHint().width());
    scrolling.close();
    EXPECT_EQ(scrolling.actions().size(), 256);
}

// Runs act on the modal box or pop-up menu once the dialog under test has opened it.
template <typename Widget, typename Act>
void whenShown(Act act) {
    // A zero timer fires when an event loop next runs, which is the loop the dialog starts while
    // it waits. whenShown must therefore be called before the dialog is opened, since that call
    // does not return until the box or menu closes. The act is copied into the timer's function
    // because whenShown has returned by then.
    QTimer::singleShot(0, [act] {
        Widget* widget = qobject_cast<Widget*>(QApplication::activeModalWidget());
        if (!widget) widget = qobject_cast<Widget*>(QApplication::activePopupWidget());
        ASSERT_NE(widget, nullptr);
        act(*widget);
    });
}

TEST(QtDialogsTest, QuestionShowsTheButtonsAndAnswersTheOnePressed) {
    QString shownText;
    QStringList shownButtons;
    QString defaultButton;
    Qt::TextFormat format = Qt::RichText;
    Qt::TextInteractionFlags interaction;
    // Capturing locals by reference works because question() blocks until the box is closed. The
    // box's properties are copied out before a button is clicked, as the click ends the question.
    whenShown<QMessageBox>([&](QMessageBox& box) {
        shownText = box.text();
        format = box.textFormat();
        interaction = box.textInteractionFlags();
        for (QAbstractButton* button : box.buttons()) shownButtons << button->text();
        if (box.defaultButton()) defaultButton = box.defaultButton()->text();
        for (QAbstractButton* button : box.buttons()) {
            if (button->text() == "Keep") button->click();
        }
    });
    const int answer =
        dialogs().question("Replace <b>A</b>?\rIt changed.", {"Replace", "Keep", "Cancel"});
    EXPECT_EQ(answer, 1);
    // The carriage return becomes a line feed, and the tags stay visible as typed because the
    // format is plain text.
    EXPECT_EQ(shownText, "Replace <b>A</b>?\nIt changed.");
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_TRUE(interaction.testFlag(Qt::TextSelectableByMouse)) << "a text to copy, an address or a path";
    EXPECT_EQ(defaultButton, "Replace");
    // The order in which a message box lists its buttons depends on the platform's style, so both
    // sides are compared sorted.
    shownButtons.sort();
    EXPECT_EQ(shownButtons, (QStringList{"Cancel", "Keep", "Replace"}));
}

// Escape answers the box's way back: its "Cancel", else its "No", else its only button; a box with
// no such choice stays open.
TEST(QtDialogsTest, EscapeAnswersTheQuestionsCancelChoice) {
    // The answer is the index in the caller's list, wherever the way back stands: "Cancel" gives 0
    // in {"Cancel", "Write"} and 2 in {"Replace", "Keep", "Cancel"}.
    const struct {
        std::vector<std::string> buttons;
        int answer;
    } cases[] = {
        {{"Quit", "Cancel"}, 1},
        {{"Cancel", "Write"}, 0},
        {{"Yes", "No"}, 1},
        {{"Replace", "Keep", "Cancel"}, 2},
        {{"OK"}, 0},
    };
    for (const auto& c : cases) {
        bool closedByEscape = false;
        whenShown<QMessageBox>([&](QMessageBox& box) {
            // Escape goes to a focused button, as it would with a real keyboard, and must still
            // reach the box.
            box.buttons().front()->setFocus();
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(box.buttons().front(), &escape);
            closedByEscape = !box.isVisible();
            // Closes a box that ignored the key, so a failure is reported by the checks below
            // instead of leaving question() waiting.
            if (!closedByEscape) box.reject();
        });
        EXPECT_EQ(dialogs().question("Go on?", c.buttons), c.answer) << c.buttons.front();
        EXPECT_TRUE(closedByEscape) << c.buttons.front();
    }

    bool openAfterEscape = false;
    whenShown<QMessageBox>([&](QMessageBox& box) {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&box, &escape);
        openAfterEscape = box.isVisible();
        // Neither button is a way back, so the box is still open and needs a click to let
        // question() return.
        box.buttons().back()->click();
    });
    dialogs().question("Which one?", {"Left", "Right"});
    EXPECT_TRUE(openAfterEscape);
}

TEST(QtDialogsTest, PopupMenuAnswersTheChosenTagOrNothing) {
    whenShown<QMenu>([](QMenu& menu) {
        // The separator takes index 1, so index 2 is "Two". Return then triggers the active
        // action, and its tag 2 is the answer.
        menu.setActiveAction(menu.actions()[2]);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(&menu, &enter);
    });
    EXPECT_EQ(dialogs().popupMenu({{"One", 1}, {"-"}, {"Two", 2}}), 2);

    whenShown<QMenu>([](QMenu& menu) {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&menu, &escape);
    });
    EXPECT_EQ(dialogs().popupMenu({{"One", 1}}), std::nullopt);
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// The Qt message boxes on screen.
std::vector<QMessageBox*> boxesShown() {
    std::vector<QMessageBox*> shown;
    // The application's top-level widgets include hidden ones, so a closed box that has not been
    // deleted yet must be filtered out by its visibility.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible()) shown.push_back(box);
    return shown;
}

// A standing question shows its box without a loop of its own: the caller goes on at once. Pressed,
// it answers the button; withdrawn, its box goes and no answer comes.
TEST(QtDialogsTest, AStandingQuestionAnswersWhenPressedAndGoesWhenWithdrawn) {
    std::vector<int> answers;
    // The returned object stands for the question: resetting it withdraws the question, so it has
    // to be kept while an answer is wanted.
    std::unique_ptr<StandingQuestion> asked = dialogs().ask("Again?", {"Yes", "No"}, [&](int b) { answers.push_back(b); });
    ASSERT_EQ(boxesShown().size(), 1u);
    EXPECT_EQ(boxesShown().front()->windowModality(), Qt::ApplicationModal);
    for (QAbstractButton* button : boxesShown().front()->buttons())
        if (button->text() == "No") button->click();
    // The answer arrives during the click, before any event loop runs, and is the index of "No".
    EXPECT_EQ(answers, std::vector<int>{1});
    asked.reset();
    // No event loop runs here, so deletions posted with deleteLater would stay pending. Sending
    // them now keeps an old box out of the next count.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    asked = dialogs().ask("Again?", {"Yes", "No"}, [&](int b) { answers.push_back(b); });
    ASSERT_EQ(boxesShown().size(), 1u);
    asked.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(boxesShown().empty()) << "a withdrawn question left its box";
    // Still the single answer from the first question: the withdrawn one added nothing.
    EXPECT_EQ(answers, std::vector<int>{1});
}

// Scripted, a standing question stays until the test answers it or its asker withdraws it.
TEST(ScriptedDialogsTest, AStandingQuestionStaysUntilAnsweredOrWithdrawn) {
    ScriptedDialogs scripted;
    int answered = -1;
    auto first = scripted.ask("One?", {"Yes", "No"}, [&](int b) { answered = b; });
    auto second = scripted.ask("Two?", {"Yes", "No"}, [&](int) {});
    EXPECT_EQ(scripted.standing(), (std::vector<std::string>{"One?", "Two?"}));
    second.reset();
    EXPECT_EQ(scripted.standing(), std::vector<std::string>{"One?"});
    // The argument is the button's index, not the question's: "One?" is the one left standing and
    // receives 1, its "No".
    EXPECT_TRUE(scripted.answerStanding(1));
    EXPECT_EQ(answered, 1);
    // An answered question no longer stands, even though its asker still holds the object, so
    // there is nothing to answer.
    EXPECT_FALSE(scripted.answerStanding(0));
    // The record of what was asked keeps both texts, unlike standing(), which drops answered and
    // withdrawn ones.
    EXPECT_EQ(scripted.questions, (std::vector<std::string>{"One?", "Two?"}));
}

}  // namespace
}  // namespace platform
