// The three chooser pop-ups: the main categories up to the first empty name, the layers and the
// zones numbered from 1 and tagged from 0; a dismissed menu answers nothing, a chosen first item 0.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "model/program/layer_zone_popups.h"
#include "model/program/main_category_popup.h"
#include "platform/dialogs/dialogs.h"

namespace {

using platform::MenuItem;

// Runs the choosers against a scripted dialog object that stands in for the platform's dialogs
// during each test. A test queues replies in menuAnswers, calls a chooser, then compares the
// returned optional with the menu recorded in menus. Replies are used in order, one per menu
// shown, and a menu with no reply queued counts as dismissed.
class ChooserPopupsTest : public ::testing::Test {
protected:
    void SetUp() override { platform::setDialogs(&dialogs); }
    // Unhooks the pointer while the dialogs member still exists, so it never outlives the fixture.
    void TearDown() override { platform::setDialogs(nullptr); }

    // The texts and tags of the one menu shown.
    std::vector<std::pair<std::string, int>> shownItems() const {
        std::vector<std::pair<std::string, int>> items;
        // With none or several menus recorded the list stays empty, so the callers' size
        // assertions fail before front() or back() is reached.
        if (dialogs.menus.size() != 1) return items;
        for (const MenuItem& item : dialogs.menus[0]) items.emplace_back(item.text, item.tag);
        return items;
    }

    platform::ScriptedDialogs dialogs;
};

TEST_F(ChooserPopupsTest, TheMainCategoryChooserListsTheTwentyOneNamesTaggedByNumber) {
    dialogs.menuAnswers = {0, std::nullopt, 20};
    EXPECT_EQ(Program_Banks_Module::PopProgramCatMain(), 0) << "the dashes are category 0, not a dismissal";
    // Must be read before the next chooser call, because a second recorded menu would make
    // shownItems() return nothing.
    const auto items = shownItems();
    ASSERT_EQ(items.size(), 21u);
    EXPECT_EQ(items.front(), (std::pair<std::string, int>{"-----------", 0}));
    EXPECT_EQ(items[9], (std::pair<std::string, int>{"Strings", 9}));
    EXPECT_EQ(items.back(), (std::pair<std::string, int>{"Sound FX", 20}));
    EXPECT_EQ(Program_Banks_Module::PopProgramCatMain(), std::nullopt);
    EXPECT_EQ(Program_Banks_Module::PopProgramCatMain(), 20);
}

TEST_F(ChooserPopupsTest, TheLayerAndZoneChoosersNumberFromOneAndTagFromZero) {
    struct Case {
        bool layers;
        int count;
        std::size_t items;
        const char* last;
    };
    for (const Case c : {Case{true, 32, 32, "Layer 32"}, Case{false, 16, 16, "Zone 16"}, Case{true, 1, 1, "Layer 1"}}) {
        // Drops the previous pass's menu, since shownItems() accepts exactly one.
        dialogs.menus.clear();
        // Picks the last item: 32 layers carry tags 0 to 31, so the reply is 31.
        dialogs.menuAnswers = {static_cast<int>(c.count) - 1};
        const std::optional<int> chosen = c.layers ? Program_Banks_Module::PopProgramLayers(c.count)
                                                   : Program_Banks_Module::PopSetupZones(c.count);
        EXPECT_EQ(chosen, c.count - 1) << c.last;
        const auto items = shownItems();
        ASSERT_EQ(items.size(), c.items) << c.last;
        EXPECT_EQ(items.front().second, 0);
        EXPECT_EQ(items.front().first, c.layers ? "Layer 1" : "Zone 1");
        EXPECT_EQ(items.back(), (std::pair<std::string, int>{c.last, c.count - 1}));
    }
}

TEST_F(ChooserPopupsTest, AnEmptyOrDismissedChooserAnswersNothing) {
    EXPECT_EQ(Program_Banks_Module::PopProgramLayers(0), std::nullopt);
    EXPECT_TRUE(dialogs.menus.empty()) << "no layers: no menu";
    EXPECT_EQ(Program_Banks_Module::PopSetupZones(16), std::nullopt) << "dismissed";
    // Sixteen zones offer tags 0 to 15, so 99 matches no item and is treated like a dismissal.
    dialogs.menuAnswers = {99};
    EXPECT_EQ(Program_Banks_Module::PopSetupZones(16), std::nullopt) << "a tag the menu did not offer";
}

}  // namespace
