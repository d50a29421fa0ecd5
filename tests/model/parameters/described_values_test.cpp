#include "model/parameters/described_values.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace described_values_test {
namespace {

using parameter_facts::Range;
using parameter_store::Announcement;
using parameter_store::Key;
using parameter_store::Names;
using parameter_store::Stored;

constexpr int kDomain = 42;

// Four value cells of rows 10..13 whose range is 0..row (the live limit of a row); row 13's cell
// is held by no object while `absent` is set, and a key's layer says nothing of the place.
struct Cells {
    std::array<int, 4> values{};
    bool absent = false;
    int shown = 7;
};

struct Place {
    int row;
};

parameter_store::Description<Place> describe(Cells& cells, Announcement announces) {
    return {
        .find = [](const Key& key) -> std::optional<Place> {
            if (key.parameter < 10 || key.parameter > 13) return std::nullopt;
            return Place{key.parameter};
        },
        .range = [](const Place& at) -> std::optional<Range> { return Range{0, at.row}; },
        .read = [&cells](const Place& at) -> std::optional<int> {
            if (at.row == 13 && cells.absent) return std::nullopt;
            return cells.values[static_cast<std::size_t>(at.row - 10)];
        },
        .write = [&cells](const Place& at, int value) {
            if (at.row == 13 && cells.absent) return false;
            cells.values[static_cast<std::size_t>(at.row - 10)] = value;
            return true;
        },
        .announces = announces,
        .number = [](const Place& at) { return 100 + at.row; },
        .shownOn = [&cells] { return cells.shown; },
    };
}

TEST(DescribedValues, AKeyReachesItsRowsCellThroughTheStoreOnceAndAKeyWithoutARowReachesNothing) {
    Cells cells;
    parameter_store::DescribedValues<Place> values{describe(cells, {Subject::Layer})};
    parameter_store::ParameterStore store;
    store.bind(kDomain, &values);
    std::vector<Change> heard;
    resetChangeHub();
    const Subscription all = changeHub().subscribe({Subject::Any}, [&heard](const Change& c) { heard.push_back(c); });

    EXPECT_EQ(store.range({kDomain, 0, 0, 12}), (Range{0, 12}));
    EXPECT_EQ(store.set({kDomain, 0, 0, 12}, 13), Stored::OutOfRange);  // the row's own limit
    EXPECT_EQ(store.set({kDomain, 0, 0, 12}, 12), Stored::Taken);
    EXPECT_EQ(cells.values[2], 12);
    EXPECT_EQ(store.value({kDomain, 0, 0, 12}), 12);

    // No row: no range, no value, refused before any write.
    EXPECT_EQ(store.range({kDomain, 0, 0, 9}), std::nullopt);
    EXPECT_EQ(store.value({kDomain, 0, 0, 9}), std::nullopt);
    EXPECT_EQ(store.set({kDomain, 0, 0, 9}, 0), Stored::OutOfRange);
    EXPECT_FALSE(values.write({kDomain, 0, 0, 9}, 0));

    // A row whose object is not in edit: a range, but no value and no place for a write.
    cells.absent = true;
    EXPECT_EQ(store.range({kDomain, 0, 0, 13}), (Range{0, 13}));
    EXPECT_EQ(store.value({kDomain, 0, 0, 13}), std::nullopt);
    EXPECT_EQ(store.set({kDomain, 0, 0, 13}, 1), Stored::NoPlace);

    ASSERT_EQ(heard.size(), 1u);  // the one edit taken
    EXPECT_EQ(store.counts().checked, 4u);
    EXPECT_EQ(store.counts().written, 1u);
    resetChangeHub();
}

// A description whose edit write keeps a check that only an edit must pass gives the store's take a
// write of its own; one without takes through its edit write.
TEST(DescribedValues, ATakeGoesThroughTheDescriptionsTakeWhereItHasOne) {
    Cells cells;
    parameter_store::Description<Place> guarded = describe(cells, {Subject::Layer});
    guarded.write = [](const Place&, int) { return false; };  // an edit has no place now
    guarded.take = [&cells](const Place& at, int value) {
        cells.values[static_cast<std::size_t>(at.row - 10)] = value;
        return true;
    };
    parameter_store::DescribedValues<Place> values{guarded};
    EXPECT_FALSE(values.write({kDomain, 0, 0, 11}, 1));
    EXPECT_TRUE(values.taken({kDomain, 0, 0, 11}, 1));
    EXPECT_EQ(cells.values[1], 1);
    EXPECT_FALSE(values.taken({kDomain, 0, 0, 9}, 1));  // no row

    parameter_store::DescribedValues<Place> plain{describe(cells, {Subject::Layer})};
    EXPECT_TRUE(plain.taken({kDomain, 0, 0, 12}, 5));
    EXPECT_EQ(cells.values[2], 5);
    cells.absent = true;
    EXPECT_FALSE(plain.taken({kDomain, 0, 0, 13}, 1));
}

TEST(DescribedValues, AChangeNamesWhatTheAnnouncementSaysOfTheKeyAndThePlace) {
    struct Case {
        Announcement announces;
        int channel;
        int layer;
        int parameter;
    };
    // The key {unit 3, layer 5, parameter 11}; the place numbers its value 111; shown on channel 7.
    const Case cases[] = {
        {{Subject::Layer, Names::Unit, Names::Layer, Names::Parameter}, 3, 5, 11},
        {{Subject::SetupInEditZoneValue, Names::Nothing, Names::Unit, Names::Parameter}, kAny, 3, 11},
        {{Subject::SetupInEditEffectValue, Names::Nothing, Names::Nothing, Names::Number}, kAny, kAny, 111},
        {{Subject::EffectModulation, Names::Shown, Names::Layer, Names::Number}, 7, 5, 111},
    };
    for (const Case& c : cases) {
        Cells cells;
        const parameter_store::DescribedValues<Place> values{describe(cells, c.announces)};
        const Change change = values.changeOf({kDomain, 3, 5, 11}, 4);
        SCOPED_TRACE(static_cast<int>(c.announces.subject));
        EXPECT_EQ(change.subject, c.announces.subject);
        EXPECT_EQ(change.channel, c.channel);
        EXPECT_EQ(change.layer, c.layer);
        EXPECT_EQ(change.parameter, c.parameter);
        EXPECT_EQ(change.value, 4);
    }
}

}  // namespace
}  // namespace described_values_test
