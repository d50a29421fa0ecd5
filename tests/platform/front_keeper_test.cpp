// Bringing a window to the front above the windows that open with it (driven offscreen, where a
// raise stacks nothing: the order of the raises and the other window's showing is what is seen).

#include "platform/notices/front_keeper.h"

#include "qt_wait.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace platform {
namespace {

// Records each raise of the kept window, with whether the other window was on the screen then.
class Raises final : public QObject {
public:
    Raises(QWidget& kept, QWidget& other) : kept_(kept), other_(other) { kept.installEventFilter(this); }

    std::vector<bool> otherShown;  // one entry per raise

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &kept_ && event->type() == QEvent::ZOrderChange) {
            const QWindow* handle = other_.windowHandle();
            otherShown.push_back(other_.isVisible() && handle != nullptr && handle->isExposed());
        }
        return false;
    }

private:
    QWidget& kept_;
    QWidget& other_;
};

// The kept window rises after a window that opens while it shows news: one the same action shows
// before or after, one the next action shows soon after (the second click of a double click), and
// one the user opens seconds later. Once the user has turned to the kept window, a window that opens
// is the user's next window and stays in front; so do a frameless picker and a modal window, which
// the user types into or must answer. A call brings it to the front once, however often it comes
// within a turn.
TEST(FrontKeeperTest, TheWindowRisesAfterTheWindowsThatOpenWhileItShowsNews) {
    enum class Opens { BeforeInTheSameAction, AfterInTheSameAction, InTheNextAction, Later, AfterItWasSeen };
    enum class Kind { Window, Picker, Modal };
    const struct {
        const char* what;
        Opens opens;
        Kind kind;
        bool raisedAfter;
    } cases[] = {
        {"shown before it in the same action", Opens::BeforeInTheSameAction, Kind::Window, true},
        {"shown after it in the same action", Opens::AfterInTheSameAction, Kind::Window, true},
        {"shown by the next action", Opens::InTheNextAction, Kind::Window, true},
        {"shown more than a second later", Opens::Later, Kind::Window, true},
        {"shown after the user turned to it", Opens::AfterItWasSeen, Kind::Window, false},
        {"a frameless picker", Opens::InTheNextAction, Kind::Picker, false},
        {"a modal window", Opens::InTheNextAction, Kind::Modal, false},
    };
    for (const auto& c : cases) {
        QWidget kept;
        kept.setAttribute(Qt::WA_ShowWithoutActivating);
        kept.show();
        QWidget inUse;  // the window the user works in, which has the keyboard
        inUse.show();
        inUse.activateWindow();
        platform_test::runEventsFor(10);
        FrontKeeper keeper(kept);
        QWidget other;
        other.resize(200, 100);
        if (c.kind == Kind::Picker) other.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
        if (c.kind == Kind::Modal) other.setWindowModality(Qt::ApplicationModal);
        Raises raises(kept, other);

        if (c.opens == Opens::BeforeInTheSameAction) other.show();
        for (int i = 0; i < 3; ++i) keeper.bringToFront();
        if (c.opens == Opens::AfterInTheSameAction) other.show();
        platform_test::runEventsFor(20);
        if (c.opens == Opens::InTheNextAction) other.show();
        if (c.opens == Opens::Later) {
            platform_test::runEventsFor(1200);
            other.show();
        }
        if (c.opens == Opens::AfterItWasSeen) {
            kept.activateWindow();
            platform_test::runEventsFor(20);
            ASSERT_TRUE(kept.isActiveWindow()) << c.what;
            other.show();
        }
        platform_test::runEventsFor(50);
        const auto& shown = raises.otherShown;
        EXPECT_EQ(std::find(shown.begin(), shown.end(), true) != shown.end(), c.raisedAfter) << c.what;
        EXPECT_GE(shown.size(), 1u) << c.what;
        EXPECT_LE(shown.size(), 3u) << c.what
                                    << ": once at the turn, once when the other window showed, once as it was activated";
    }
}

// A window that was there before the news comes to the front again as it is activated (the window
// system raises it then): the kept window rises above it once more, until the user has turned to it.
TEST(FrontKeeperTest, TheWindowRisesAgainAboveAnEarlierWindowActivatedWhileTheNewsIsUnseen) {
    for (const bool seen : {false, true}) {
        QWidget kept;
        kept.setAttribute(Qt::WA_ShowWithoutActivating);
        kept.show();
        QWidget earlier;
        earlier.show();
        QWidget inUse;
        inUse.show();
        inUse.activateWindow();
        platform_test::runEventsFor(20);
        FrontKeeper keeper(kept);
        Raises raises(kept, earlier);
        keeper.bringToFront();
        platform_test::runEventsFor(20);
        if (seen) {
            kept.activateWindow();
            platform_test::runEventsFor(20);
        }
        const std::size_t before = raises.otherShown.size();
        earlier.activateWindow();
        platform_test::runEventsFor(20);
        ASSERT_TRUE(earlier.isActiveWindow());
        EXPECT_EQ(raises.otherShown.size() > before, !seen) << (seen ? "seen" : "unseen");
    }
}

}  // namespace
}  // namespace platform
