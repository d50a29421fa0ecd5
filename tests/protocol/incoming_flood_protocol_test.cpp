// A flood of bad messages from the instrument, through the real input path (loopback port, the Qt
// event loop, the inbound router, the receive object) and the real Qt dialogs: no box is opened
// per message, one notice window shows the text with its count, and what it keeps stays bounded.

#include <QApplication>
#include <QTreeWidget>

#include "midi/transport.h"
#include "platform/notices/notices.h"
#include "platform/qt_wait.h"
#include "protocol_fixture.h"
#include "support/modal_watch.h"

namespace protocol_test {
namespace {

class IncomingFloodTest : public ProtocolTest {
protected:
    void SetUp() override {
        ProtocolTest::SetUp();
        platform::setDialogs(nullptr);    // the Qt dialogs, offscreen
        platform::setNotices(nullptr);    // the Qt notice window
        platform::setEventLoop(nullptr);  // the Qt event loop, as in the program
    }

    void TearDown() override {
        platform::setEventLoop(&loop);
        platform::setNotices(&notices);
        platform::setDialogs(&dialogs);
        ProtocolTest::TearDown();
    }
};

QTreeWidget* noticeList() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == "noticeWindow" && widget->isVisible()) return widget->findChild<QTreeWidget*>();
    }
    return nullptr;
}

// The count the notice window shows for text; "" when it shows none.
QString shownCount(const QString& text) {
    QTreeWidget* list = noticeList();
    if (!list) return {};
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        if (list->topLevelItem(i)->text(1) == text) return list->topLevelItem(i)->text(0);
    }
    return {};
}

TEST_F(IncomingFloodTest, TenThousandShortRepliesOpenNoBoxAndShowOneNoticeWithTheirCount) {
    test_support::ModalWatch watch;
    // Two replies in turn: a message that arrives again right after itself is a copy of it, taken
    // once (a doubled route), and a flood of one message would be told as one.
    const sim::Bytes shortReplies[] = {{0xF0, 0x07, 0x18, 0x00, 0x33, 0xF7}, {0xF0, 0x07, 0x18, 0x00, 0x34, 0xF7}};
    constexpr int kCopies = 10000;
    for (int i = 0; i < kCopies; ++i) instrument().sendUnasked(shortReplies[i % 2]);

    const QString text = "Reply of the instrument too short: 6 bytes";
    EXPECT_TRUE(platform_test::runEventsUntil([&] { return shownCount(text) == QString::number(kCopies); }, 60000))
        << "shown count: " << shownCount(text).toStdString();
    EXPECT_EQ(watch.opened, 0);
    ASSERT_NE(noticeList(), nullptr);
    EXPECT_EQ(noticeList()->topLevelItemCount(), 1);
    EXPECT_TRUE(transport().MIDImex.empty());  // the input is ready for the next message
}

}  // namespace
}  // namespace protocol_test
