/*
 * Runs a ParameterStore over a small in-memory domain and compares its ways of reporting a value:
 * `set` checks the range, writes, shows the change on the hub and sends it to listeners; `take`
 * writes and shows; `announce` shows bytes already changed. The fixture collects hub changes in
 * `shown` and listener values in `sent`, so a test tells the paths apart by which vector grew. The
 * change hub is shared, so the fixture resets it before and after each test.
 */
#include "model/parameters/parameter_store.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using parameter_store::Key;
using parameter_store::Stored;

constexpr int kDomain = 42;

// A domain of four parameters over four bytes of an object; parameter 3 lies past the object's end
// when it is short, and parameter 9 has no row.
class ByteDomain final : public parameter_store::DomainValues {
public:
    std::array<int, 4> bytes{1, 2, 3, 4};
    // Number of bytes the object has now. At 3, parameter 3 keeps its range 0..10 but has no byte,
    // which is what tells NoPlace from OutOfRange.
    int held = 4;
    std::optional<parameter_facts::Range> range(const Key& key) const override {
        if (key.parameter < 0 || key.parameter > 3) return std::nullopt;
        return parameter_facts::Range{0, 10};
    }
    std::optional<int> read(const Key& key) const override {
        if (key.parameter >= held) return std::nullopt;
        return bytes[static_cast<std::size_t>(key.parameter)];
    }
    bool write(const Key& key, int value) override {
        if (key.parameter >= held) return false;
        bytes[static_cast<std::size_t>(key.parameter)] = value;
        return true;
    }
    Change changeOf(const Key& key, int value) const override {
        // The unit travels in the change's layer field: key {42, 5, 0, 1} set to 7 gives layer 5,
        // parameter 1, value 7.
        return Change{Subject::SetupInEditZoneValue, kAny, key.unit, key.parameter, value};
    }
};

struct StoreFixture : ::testing::Test {
    parameter_store::ParameterStore store;
    ByteDomain domain;
    std::vector<Change> shown;
    std::vector<int> sent;
    // Both handles stand after the vectors their callbacks fill, so they are destroyed before
    // them.
    Subscription redraw;
    parameter_store::Listening sender;
    void SetUp() override {
        resetChangeHub();
        store.bind(kDomain, &domain);
        redraw = changeHub().subscribe({Subject::SetupInEditZoneValue}, [this](const Change& c) { shown.push_back(c); });
        sender = store.listen(kDomain, [this](const Key&, int value) { sent.push_back(value); });
    }
    void TearDown() override { resetChangeHub(); }
};

TEST_F(StoreFixture, AnEditIsCheckedWrittenShownAndSentOnce) {
    EXPECT_EQ(store.set({kDomain, 5, 0, 1}, 7), Stored::Taken);
    EXPECT_EQ(domain.bytes[1], 7);
    EXPECT_EQ(store.value({kDomain, 5, 0, 1}), 7);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].layer, 5);
    EXPECT_EQ(shown[0].value, 7);
    EXPECT_EQ(sent, std::vector<int>{7});
    EXPECT_EQ(store.counts().checked, 1u);
    EXPECT_EQ(store.counts().written, 1u);
}

TEST_F(StoreFixture, ARefusedSetLeavesTheBytesAndTellsNobody) {
    domain.held = 3;
    struct Case {
        Key key;
        int value;
        Stored expected;
    };
    // 11 and -1 lie just outside 0..10; parameter 9 has no range at all and is refused the same
    // way; parameter 3 passes the range but `held` is 3, so its write fails; domain 43 was never
    // bound.
    const Case cases[] = {
        {{kDomain, 0, 0, 1}, 11, Stored::OutOfRange},
        {{kDomain, 0, 0, 1}, -1, Stored::OutOfRange},
        {{kDomain, 0, 0, 9}, 1, Stored::OutOfRange},
        {{kDomain, 0, 0, 3}, 1, Stored::NoPlace},
        {{kDomain + 1, 0, 0, 1}, 1, Stored::NoDomain},
    };
    for (const Case& c : cases) EXPECT_EQ(store.set(c.key, c.value), c.expected) << c.key.parameter;
    EXPECT_EQ(domain.bytes, (std::array<int, 4>{1, 2, 3, 4}));
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(store.value({kDomain, 0, 0, 3}), std::nullopt);
}

TEST_F(StoreFixture, BytesChangedAsAWholeAreShownButNotSentBack) {
    domain.bytes[0] = 9;  // as a received block's decoder writes them
    store.announce({kDomain, 0, 0, 0});
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].value, 9);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(store.counts().checked, 0u);
}

// A value taken otherwise than as an edit (a controller received, an id assigned) is written and
// shown, but not range-checked and not sent; a key without a place or a domain takes nothing.
TEST_F(StoreFixture, AValueTakenIsWrittenAndShownButNeitherCheckedNorSent) {
    EXPECT_EQ(store.take({kDomain, 0, 0, 1}, 12), Stored::Taken);  // past the range 0..10
    EXPECT_EQ(domain.bytes[1], 12);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].parameter, 1);
    EXPECT_EQ(shown[0].value, 12);
    domain.held = 3;
    EXPECT_EQ(store.take({kDomain, 0, 0, 3}, 1), Stored::NoPlace);
    EXPECT_EQ(store.take({kDomain + 1, 0, 0, 1}, 1), Stored::NoDomain);
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(store.counts().checked, 0u);
    EXPECT_EQ(store.counts().written, 1u);
}

TEST_F(StoreFixture, AListenerThatEndsItsListeningMeanwhileIsNotCalledAgain) {
    parameter_store::Listening second;
    int heardBySecond = 0;
    // Registered ahead of `second`, this listener ends it in the middle of a delivery. It captures
    // by reference, so it sees the handle assigned in the next statement.
    auto first = store.listen(kDomain, [&](const Key&, int) { second.reset(); });
    second = store.listen(kDomain, [&](const Key&, int) { ++heardBySecond; });
    (void)store.set({kDomain, 0, 0, 0}, 5);
    EXPECT_EQ(heardBySecond, 0);
    sender.reset();
    (void)store.set({kDomain, 0, 0, 0}, 6);
    // The fixture's listener heard 5; its handle was reset before 6 was set.
    EXPECT_EQ(sent, std::vector<int>{5});
}

}  // namespace
