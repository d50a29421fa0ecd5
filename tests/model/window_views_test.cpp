// A window's views reach the hub through what is installed for its type: nothing before, and
// only from the moment it opens to the moment it closes.

#include <gtest/gtest.h>

#include <optional>

#include "model/core/change_hub.h"
#include "model/core/window_views.h"

namespace {

struct PageView {
    virtual ~PageView() = default;
};
struct BusyView {
    virtual ~BusyView() = default;
};
struct Page final : PageView, BusyView {};
struct Busy;  // the phase while the page is busy

class WindowViewsTest : public ::testing::Test {
protected:
    void SetUp() override { resetChangeHub(); }
    void TearDown() override {
        WindowViews<Page>::install(nullptr, nullptr);
        WindowViews<Page, Busy>::install(nullptr, nullptr);
        resetChangeHub();
    }
    static void installPage() {
        WindowViews<Page>::install([](Page& page) { changeHub().attach<PageView>(&page); },
                                   [](Page& page) { changeHub().detach<PageView>(&page); });
        WindowViews<Page, Busy>::install([](Page& page) { changeHub().attach<BusyView>(&page); },
                                         [](Page& page) { changeHub().detach<BusyView>(&page); });
    }
    ChangeHub& hub = changeHub();
};

TEST_F(WindowViewsTest, AWindowIsItsViewsFromOpenedToClosedOnlyOnceItsTypeIsInstalled) {
    Page page;
    WindowViews<Page>::opened(page);
    EXPECT_FALSE(hub.isOpen<PageView>());
    WindowViews<Page>::closed(page);

    installPage();
    WindowViews<Page>::opened(page);
    EXPECT_EQ(hub.view<PageView>(), &page);
    EXPECT_FALSE(hub.isOpen<BusyView>());  // a phase comes apart from the opening
    WindowViews<Page, Busy>::opened(page);
    EXPECT_EQ(hub.view<BusyView>(), &page);
    WindowViews<Page, Busy>::closed(page);
    EXPECT_FALSE(hub.isOpen<BusyView>());
    EXPECT_TRUE(hub.isOpen<PageView>());
    WindowViews<Page>::closed(page);
    WindowViews<Page>::closed(page);  // closing twice (a close, then the destructor) is harmless
    EXPECT_FALSE(hub.isOpen<PageView>());
}

TEST_F(WindowViewsTest, AnOpenViewsMemberAttachesForItsLifeAndAKindedViewAttachesAsItsKind) {
    installPage();
    Page page;
    {
        std::optional<OpenViews<Page>> open;
        open.emplace(page);
        EXPECT_EQ(hub.view<PageView>(), &page);
        open.reset();
        EXPECT_FALSE(hub.isOpen<PageView>());
        const OpenViews<Page> again(page);
        EXPECT_TRUE(hub.isOpen<PageView>());
    }
    EXPECT_FALSE(hub.isOpen<PageView>());

    const KindedView busy(static_cast<BusyView&>(page));
    hub.attach(busy);
    EXPECT_EQ(hub.view<BusyView>(), static_cast<BusyView*>(&page));
    EXPECT_FALSE(hub.isOpen<PageView>());
    hub.detach(busy);
    EXPECT_FALSE(hub.isOpen<BusyView>());
}

}  // namespace
