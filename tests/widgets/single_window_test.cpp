// The one window of a kind: made once, made anew after it went, let go of on close, a window made
// elsewhere taking the place, and a closed window waiting for deletion never reached again.

#include "widgets/windows/single_window.h"

#include <gtest/gtest.h>

#include <QWidget>

namespace {

class OneWindow : public QWidget {
public:
    bool usable = true;
};

using Single = Widgets::SingleWindow<OneWindow>;

class SingleWindowTest : public ::testing::Test {
protected:
    ~SingleWindowTest() override { Single::release(); }
};

TEST_F(SingleWindowTest, MadeOnceAndAnewAfterItWent) {
    EXPECT_FALSE(Single::exists());
    EXPECT_EQ(Single::existing(), nullptr);
    OneWindow& first = Single::get();
    EXPECT_EQ(&Single::get(), &first);
    EXPECT_EQ(Single::existing(), &first);
    delete &first;  // a window deleted on close
    EXPECT_FALSE(Single::exists());
    int made = 0;
    OneWindow& second = Single::get([&made] {
        ++made;
        return new OneWindow;
    });
    EXPECT_EQ(&Single::get([&made] {
        ++made;
        return new OneWindow;
    }),
              &second);
    EXPECT_EQ(made, 1);
    Single::release();
    EXPECT_FALSE(Single::exists());
}

TEST_F(SingleWindowTest, AClosingWindowLetsGoAndAnotherMayTakeThePlace) {
    OneWindow& closing = Single::get();
    auto* other = new OneWindow;
    Single::forget(other);  // not the one: nothing changes
    EXPECT_EQ(Single::existing(), &closing);
    Single::forget(&closing);
    EXPECT_FALSE(Single::exists());
    EXPECT_NE(&Single::get(), &closing);  // the closed one, still alive, is not reached again
    delete &closing;
    Single::release();
    EXPECT_EQ(&Single::adopt(other), other);
    EXPECT_EQ(&Single::get(), other);
}

TEST_F(SingleWindowTest, AWindowTurnedDownMakesWayAndIsLeftAlive) {
    OneWindow& closed = Single::get();
    closed.usable = false;
    OneWindow& fresh = Single::get([] { return new OneWindow; }, [](const OneWindow& w) { return w.usable; });
    EXPECT_NE(&fresh, &closed);
    EXPECT_EQ(&Single::get([] { return new OneWindow; }, [](const OneWindow& w) { return w.usable; }), &fresh);
    delete &closed;  // left to its own deletion
    EXPECT_EQ(Single::existing(), &fresh);
}

}  // namespace
