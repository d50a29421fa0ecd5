// The notice channel: repeated texts counted, a bounded list, the standard-error form, and the Qt
// dialogs sending incoming-data problems there instead of stacking boxes (driven offscreen).

#include "platform/dialogs/dialogs.h"
#include "platform/midi/incoming_data_scope.h"
#include "platform/notices/notices.h"
#include "support/modal_watch.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QTimer>
#include <QTreeWidget>

#include <iostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace platform {
namespace {

using Rows = std::vector<std::pair<std::string, std::uint64_t>>;

Rows rowsOf(const NoticeLog& log) {
    Rows rows;
    for (const Notice& notice : log.notices()) rows.emplace_back(notice.text, notice.count);
    return rows;
}

TEST(NoticeLogTest, CountsRepeatsAndKeepsTheLatestLast) {
    NoticeLog log;
    EXPECT_FALSE(log.add("A").movedFrom);
    log.add("B");
    const NoticeLog::Change again = log.add("A");
    EXPECT_EQ(again.movedFrom, 0u);
    EXPECT_FALSE(again.droppedOldest);
    log.add("A");
    EXPECT_EQ(rowsOf(log), (Rows{{"B", 1}, {"A", 3}}));
    EXPECT_EQ(log.countOf("A"), 3u);
    EXPECT_EQ(log.countOf("C"), std::nullopt);
}

TEST(NoticeLogTest, KeepsABoundedNumberOfTextsDroppingTheLeastRecent) {
    NoticeLog log;
    int dropped = 0;
    for (int i = 0; i < 10000; ++i) {
        if (log.add("text " + std::to_string(i)).droppedOldest) ++dropped;
        if (i % 10 == 0) log.add("flood");  // seen often: it never becomes the oldest
    }
    ASSERT_EQ(log.notices().size(), NoticeLog::kMaxTexts);
    EXPECT_EQ(dropped, static_cast<int>(10001 - NoticeLog::kMaxTexts));
    EXPECT_EQ(log.countOf("flood"), 1000u);
    EXPECT_EQ(log.countOf("text 9999"), 1u);
    EXPECT_EQ(log.countOf("text 0"), std::nullopt);
    EXPECT_EQ(log.notices().back().text, "text 9999");
}

TEST(StderrNoticesTest, PrintsATextOnceAndItsRepeatsWithTheirCountAtTheEnd) {
    std::ostringstream printed;
    std::streambuf* const saved = std::cerr.rdbuf(printed.rdbuf());
    {
        StderrNotices notices;
        for (int i = 0; i < 500; ++i) notices.add("Reply too short");
        notices.add("Once");
        EXPECT_EQ(printed.str(), "Reply too short\nOnce\n");
    }
    std::cerr.rdbuf(saved);
    EXPECT_EQ(printed.str(), "Reply too short\nOnce\nReply too short (500 times)\n");
}

// The real Qt dialogs, with notices recorded.
class QtDialogsNoticeTest : public ::testing::Test {
protected:
    QtDialogsNoticeTest() { setNotices(&recorded); }
    ~QtDialogsNoticeTest() override { setNotices(nullptr); }

    RecordingNotices recorded;
    test_support::ModalWatch watch;
};

TEST_F(QtDialogsNoticeTest, ProblemsWhileIncomingDataIsHandledGoToTheNoticesWithoutABox) {
    {
        const IncomingDataScope incoming;
        for (int i = 0; i < 10000; ++i) dialogs().message("Reply of the instrument too short: 6 bytes");
        EXPECT_EQ(dialogs().popupMenu({{"One", 1}}), std::nullopt);  // no user chose anything
    }
    EXPECT_EQ(watch.opened, 0);
    EXPECT_EQ(rowsOf(recorded.log), (Rows{{"Reply of the instrument too short: 6 bytes", 10000}}));

    dialogs().message("Saved.");  // outside the scope: a box, as before
    EXPECT_EQ(watch.opened, 1);
    EXPECT_EQ(recorded.log.notices().size(), 1u);
}

TEST_F(QtDialogsNoticeTest, AMessageWhileABoxIsOpenGoesToTheNoticesInsteadOfANestedBox) {
    QTimer::singleShot(0, [] {
        dialogs().message("Second");  // runs inside the first box's loop
        dialogs().message("Second");
    });
    dialogs().message("First");
    EXPECT_EQ(watch.opened, 1);
    EXPECT_EQ(rowsOf(recorded.log), (Rows{{"Second", 2}}));

    dialogs().message("Third");  // the first box is closed again
    EXPECT_EQ(watch.opened, 2);
}

QWidget* noticeWindow() {
    QWidget* found = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() != "noticeWindow") continue;
        EXPECT_EQ(found, nullptr) << "more than one notice window";
        found = widget;
    }
    return found;
}

// Each row as (text, count shown), from the top.
std::vector<std::pair<QString, QString>> shownRows(QWidget& window) {
    std::vector<std::pair<QString, QString>> rows;
    auto* list = window.findChild<QTreeWidget*>();
    if (!list) return rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        rows.emplace_back(list->topLevelItem(i)->text(1), list->topLevelItem(i)->text(0));
    }
    return rows;
}

TEST(QtNoticeWindowTest, ListsEachTextOnceWithItsCountAndIsRaisedNotReopened) {
    test_support::ModalWatch watch;
    const IncomingDataScope incoming;
    for (int i = 0; i < 3; ++i) dialogs().message("Alpha\rflood");
    dialogs().message("Beta");

    QWidget* window = noticeWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());
    using Shown = std::vector<std::pair<QString, QString>>;
    EXPECT_EQ(shownRows(*window), (Shown{{"Beta", "1"}, {"Alpha flood", "3"}}));

    window->hide();  // the user closed it: the next notice shows the same window again
    dialogs().message("Alpha\rflood");
    EXPECT_EQ(noticeWindow(), window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(shownRows(*window), (Shown{{"Alpha flood", "4"}, {"Beta", "1"}}));

    window->setWindowState(window->windowState() | Qt::WindowMinimized);  // minimized: still "visible"
    dialogs().message("Beta");
    EXPECT_FALSE(window->isMinimized()) << "a new notice left the window minimized";
    EXPECT_TRUE(window->isVisible());

    for (int i = 0; i < 10000; ++i) dialogs().message("Distinct " + std::to_string(i));
    EXPECT_EQ(noticeWindow(), window);
    const auto rows = shownRows(*window);
    ASSERT_EQ(rows.size(), NoticeLog::kMaxTexts);
    EXPECT_EQ(rows.front(), (std::pair<QString, QString>{"Distinct 9999", "1"}));
    EXPECT_EQ(rows.back(), (std::pair<QString, QString>{"Distinct 9900", "1"}));
    EXPECT_EQ(watch.opened, 0);
    window->hide();
}

// A notice that comes while a modal window is up shows once that window has gone, above the others:
// shown meanwhile, the window system would keep it under the modal window's group.
TEST(QtNoticeWindowTest, ANoticeWhileAModalWindowIsUpShowsWhenThatWindowGoes) {
    const IncomingDataScope incoming;
    QDialog modal;
    modal.setModal(true);
    modal.show();
    dialogs().message("Came while the window was up");
    QWidget* window = noticeWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->isVisible()) << "shown under the modal window";
    modal.hide();
    QApplication::processEvents();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(shownRows(*window).front().first, "Came while the window was up");
    window->hide();
}

// A notice longer than the window is wide wraps within its row, which is as tall as its lines: it is
// never cut with "…" nor runs out of sight to the right.
TEST(QtNoticeWindowTest, ALongNoticeIsShownWholeInItsRow) {
    const IncomingDataScope incoming;
    const std::string text = "The transfer to the instrument stopped: Refused by the instrument: Nack_object_being_edited"
                             " (Object ID# 1024 was not read: Nack_no_mem_to_process, and more words after that)";
    dialogs().message(text);
    QWidget* window = noticeWindow();
    ASSERT_NE(window, nullptr);
    QApplication::processEvents();
    auto* list = window->findChild<QTreeWidget*>();
    ASSERT_NE(list, nullptr);
    QTreeWidgetItem* row = list->topLevelItem(0);
    ASSERT_EQ(row->text(1).toStdString(), text);
    const QRect cell = list->visualItemRect(row).intersected(QRect(list->header()->sectionPosition(1), 0,
                                                                   list->header()->sectionSize(1), 100000));
    EXPECT_LE(list->header()->sectionPosition(1) + list->header()->sectionSize(1), list->viewport()->width())
        << "the message column runs out of sight";
    const QRect needed = list->fontMetrics().boundingRect(QRect(0, 0, cell.width() - 8, 100000), Qt::TextWordWrap,
                                                          row->text(1));
    EXPECT_GE(cell.height(), needed.height()) << "the row is too low for the text's lines";
    EXPECT_GT(needed.height(), list->fontMetrics().height()) << "the text takes more than one line here";
    EXPECT_TRUE(list->wordWrap());
    EXPECT_EQ(list->textElideMode(), Qt::ElideNone);
    window->hide();
}

// A word wider than the message column (a file name) breaks within the word: its row is as tall as
// the lines it then takes, and nothing of it runs past the column's right edge.
TEST(QtNoticeWindowTest, AWordWiderThanTheColumnBreaksWithinItsRow) {
    const IncomingDataScope incoming;
    const QString name = "ZR5N_Editor_Factory_Programs_Bank_Seven_Backup_Copy_Made_Before_The_Update.zr5p";
    dialogs().message(name.toStdString());
    QWidget* window = noticeWindow();
    ASSERT_NE(window, nullptr);
    window->resize(260, 240);
    QApplication::processEvents();
    auto* list = window->findChild<QTreeWidget*>();
    ASSERT_NE(list, nullptr);
    const int column = list->header()->sectionSize(1);
    const int lines = list->fontMetrics().horizontalAdvance(name) / column + 1;
    ASSERT_GE(lines, 2) << "the name is wider than the column";
    EXPECT_GE(list->visualItemRect(list->topLevelItem(0)).height(), lines * list->fontMetrics().lineSpacing());
    window->hide();
}

}  // namespace
}  // namespace platform
