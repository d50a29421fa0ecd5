// The change hub: views attached by kind, and changes heard by key.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "model/core/change_hub.h"

namespace {

struct PageView {
    virtual ~PageView() = default;
    int id = 0;
};
struct OtherView {
    virtual ~OtherView() = default;
};

class ChangeHubTest : public ::testing::Test {
protected:
    void SetUp() override { resetChangeHub(); }
    void TearDown() override { resetChangeHub(); }
    ChangeHub& hub = changeHub();
};

TEST_F(ChangeHubTest, AViewOfAKindIsOpenWhileAttachedAndOtherKindsAreNot) {
    PageView page;
    EXPECT_FALSE(hub.isOpen<PageView>());
    EXPECT_EQ(hub.view<PageView>(), nullptr);
    {
        ScopedView<PageView> open(page);
        EXPECT_TRUE(hub.isOpen<PageView>());
        EXPECT_EQ(hub.view<PageView>(), &page);
        EXPECT_FALSE(hub.isOpen<OtherView>());
    }
    EXPECT_FALSE(hub.isOpen<PageView>());
    hub.attach<PageView>(nullptr);
    EXPECT_FALSE(hub.isOpen<PageView>());
}

TEST_F(ChangeHubTest, ASlotKeepsTheViewsOfOneKindApart) {
    PageView seven, nine;
    ScopedView<PageView> atSeven(seven, 7);
    ScopedView<PageView> atNine(nine, 9);
    EXPECT_EQ(hub.view<PageView>(7), &seven);
    EXPECT_EQ(hub.view<PageView>(9), &nine);
    EXPECT_EQ(hub.view<PageView>(), nullptr);
    hub.detach(&seven, 9);  // not attached there: nothing changes
    EXPECT_EQ(hub.view<PageView>(9), &nine);
    EXPECT_EQ(hub.view<PageView>(7), &seven);
}

TEST_F(ChangeHubTest, SeveralViewsOfAKindAreEachReachedOnceInAttachOrder) {
    PageView first, second, third;
    first.id = 1, second.id = 2, third.id = 3;
    hub.attach(&first);
    hub.attach(&second);
    hub.attach(&second);  // attaching twice keeps one registration
    hub.attach(&third);
    EXPECT_EQ(hub.view<PageView>(), &third);

    std::vector<int> seen;
    hub.forEach<PageView>([&](PageView& view) {
        seen.push_back(view.id);
        if (view.id == 1) hub.detach(&second);  // detached during the walk: not reached
    });
    EXPECT_EQ(seen, (std::vector<int>{1, 3}));

    hub.detach(&third);
    EXPECT_EQ(hub.view<PageView>(), &first);
    hub.detach(&first);
    EXPECT_FALSE(hub.isOpen<PageView>());
}

TEST_F(ChangeHubTest, ASubscriberHearsTheChangesItsKeyMatches) {
    struct Case {
        ChangeKey key;
        bool heard;
    };
    const Change change{Subject::Layer, 3, 5, 40, 99};
    const Case cases[] = {
        {{Subject::Any}, true},
        {{Subject::Layer, 3, 5, 40}, true},
        {{Subject::Layer, kAny, 5, kAny}, true},
        {{Subject::Layer, 3, kAny, 40}, true},
        {{Subject::SetupBase}, false},
        {{Subject::Layer, 4, 5, 40}, false},
        {{Subject::Layer, 3, 6, 40}, false},
        {{Subject::Layer, 3, 5, 41}, false},
    };
    for (const auto& each : cases) {
        std::optional<Change> heard;
        auto token = hub.subscribe(each.key, [&](const Change& c) { heard = c; });
        hub.notify(change);
        EXPECT_EQ(heard.has_value(), each.heard)
            << "key " << static_cast<int>(each.key.subject) << " " << each.key.channel << " " << each.key.layer << " "
            << each.key.parameter;
        if (heard) {
            EXPECT_EQ(heard->value, 99);
        }
    }
}

TEST_F(ChangeHubTest, SubscribersAreCalledInOrderAndTheTokenEndsTheSubscription) {
    std::vector<int> order;
    auto first = hub.subscribe({}, [&](const Change&) { order.push_back(1); });
    std::optional<Subscription> second = hub.subscribe({}, [&](const Change&) { order.push_back(2); });
    hub.notify({Subject::SetupBase});
    second.reset();
    hub.notify({Subject::SetupBase});
    EXPECT_EQ(order, (std::vector<int>{1, 2, 1}));
}

// Keys that name the subject and keys that hear everything are heard together in the order they
// subscribed, and keys of other subjects not at all.
TEST_F(ChangeHubTest, KeysOfTheSubjectAndOfEverySubjectAreHeardInSubscriptionOrder) {
    std::vector<int> order;
    const auto push = [&order](int n) { return [&order, n](const Change&) { order.push_back(n); }; };
    std::vector<Subscription> tokens;
    tokens.push_back(hub.subscribe({Subject::Layer}, push(1)));
    tokens.push_back(hub.subscribe({}, push(2)));
    tokens.push_back(hub.subscribe({Subject::SetupBase}, push(3)));
    tokens.push_back(hub.subscribe({Subject::Layer, 0}, push(4)));
    tokens.push_back(hub.subscribe({}, push(5)));
    tokens.push_back(hub.subscribe({Subject::Layer, 1}, push(6)));
    hub.notify({Subject::Layer, 0});
    EXPECT_EQ(order, (std::vector<int>{1, 2, 4, 5}));
    order.clear();
    tokens[1] = Subscription();  // the first key that hears everything ends
    hub.notify({Subject::SetupBase});
    EXPECT_EQ(order, (std::vector<int>{3, 5}));
    order.clear();
    hub.notify({Subject::Any});  // a change of no subject: only the keys that hear everything
    EXPECT_EQ(order, (std::vector<int>{5}));
}

TEST_F(ChangeHubTest, SubscribingAndUnsubscribingDuringNotifyIsSafe) {
    std::vector<int> order;
    std::optional<Subscription> self, later, added;
    self = hub.subscribe({}, [&](const Change&) {
        order.push_back(1);
        self.reset();   // ends itself while running
        later.reset();  // a later subscriber is not called for this change
        added = hub.subscribe({}, [&](const Change&) { order.push_back(3); });
    });
    later = hub.subscribe({}, [&](const Change&) { order.push_back(2); });
    hub.notify({Subject::Layer});
    hub.notify({Subject::Layer});
    EXPECT_EQ(order, (std::vector<int>{1, 3}));
}

TEST_F(ChangeHubTest, ASubjectIsSubscribedWhileASubscriptionNamesIt) {
    auto any = hub.subscribe({}, [](const Change&) {});
    EXPECT_FALSE(hub.isSubscribed(Subject::ControllerSlidersOpen)) << "hearing everything names no subject";
    std::optional<Subscription> first = hub.subscribe({Subject::ControllerSlidersOpen, 3}, [](const Change&) {});
    std::optional<Subscription> second = hub.subscribe({Subject::ControllerSlidersOpen}, [](const Change&) {});
    EXPECT_TRUE(hub.isSubscribed(Subject::ControllerSlidersOpen));
    EXPECT_FALSE(hub.isSubscribed(Subject::LayerMakerOpen));
    first.reset();
    EXPECT_TRUE(hub.isSubscribed(Subject::ControllerSlidersOpen)) << "one subscription is left";
    second.reset();
    EXPECT_FALSE(hub.isSubscribed(Subject::ControllerSlidersOpen));

    auto again = hub.subscribe({Subject::ControllerSlidersOpen}, [](const Change&) {});
    resetChangeHub();
    EXPECT_FALSE(hub.isSubscribed(Subject::ControllerSlidersOpen)) << "a reset drops it";
}

TEST_F(ChangeHubTest, ResetRemovesEveryViewAndSubscriptionAndOldTokensEndNothingNew) {
    PageView page;
    int heard = 0;
    auto old = hub.subscribe({}, [&](const Change&) { ++heard; });
    hub.attach(&page);
    resetChangeHub();
    EXPECT_FALSE(hub.isOpen<PageView>());
    hub.notify({Subject::Layer});
    EXPECT_EQ(heard, 0);

    auto fresh = hub.subscribe({}, [&](const Change&) { ++heard; });
    old.reset();  // the reset already ended it; the new subscription stays
    hub.notify({Subject::Layer});
    EXPECT_EQ(heard, 1);
}

}  // namespace
