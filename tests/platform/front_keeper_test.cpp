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

// The kept window rises after a window that opens with it: one the same action shows before or
// after, and one the next action shows soon after (the second click of a double click); a window
// that opens later is the user's next window and stays in front. A call brings it to the front
// once, however often it comes within a turn.
TEST(FrontKeeperTest, TheWindowRisesAfterTheWindowsThatOpenWithIt) {
    enum class Opens { BeforeInTheSameAction, AfterInTheSameAction, InTheNextAction, Later };
    const struct {
        const char* what;
        Opens opens;
        bool raisedAfter;
    } cases[] = {
        {"shown before it in the same action", Opens::BeforeInTheSameAction, true},
        {"shown after it in the same action", Opens::AfterInTheSameAction, true},
        {"shown by the next action", Opens::InTheNextAction, true},
        {"shown once the opening time is over", Opens::Later, false},
    };
    for (const auto& c : cases) {
        QWidget kept;
        kept.setAttribute(Qt::WA_ShowWithoutActivating);
        kept.show();
        platform_test::runEventsFor(10);
        FrontKeeper keeper(kept);
        QWidget other;
        other.resize(200, 100);
        Raises raises(kept, other);

        if (c.opens == Opens::BeforeInTheSameAction) other.show();
        for (int i = 0; i < 3; ++i) keeper.bringToFront();
        if (c.opens == Opens::AfterInTheSameAction) other.show();
        platform_test::runEventsFor(20);
        if (c.opens == Opens::InTheNextAction) other.show();
        if (c.opens == Opens::Later) {
            platform_test::runEventsFor(FrontKeeper::kOpeningMs + 100);
            other.show();
        }
        platform_test::runEventsFor(50);
        const auto& shown = raises.otherShown;
        EXPECT_EQ(std::find(shown.begin(), shown.end(), true) != shown.end(), c.raisedAfter) << c.what;
        EXPECT_GE(shown.size(), 1u) << c.what;
        EXPECT_LE(shown.size(), 2u) << c.what << ": once at the turn, once when the other window showed";
    }
}

}  // namespace
}  // namespace platform
