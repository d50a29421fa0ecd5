/*
 * Compares the layout's button table, in its own order, with three expected rows, one field at a
 * time.
 */
#include "loaders/load_all/select_load_layout.h"

#include <gtest/gtest.h>

namespace {

TEST(SelectLoadLayout, ButtonsStandInTabOrderWithTheirAnswersAndOnlyCustomIsDefault) {
    const auto& buttons = SelectLoadLayout::Buttons();
    // An assertion, not an expectation: the loop below indexes buttons 0 to 2, so a shorter table
    // has to end the test here.
    ASSERT_EQ(buttons.size(), 3u);
    struct Row { int index; int left, top, width; const char* caption; bool isDefault; };
    const Row rows[] = {
        {3, 41, 29, 209, "Send to original locations", false},
        {1, 41, 70, 209, "Custom", true},
        {0, 166, 159, 84, "Cancel", false},
    };
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(rows[i].caption);
        EXPECT_EQ(buttons[i].index, rows[i].index);
        EXPECT_EQ(buttons[i].rect.left, rows[i].left);
        EXPECT_EQ(buttons[i].rect.top, rows[i].top);
        EXPECT_EQ(buttons[i].rect.width, rows[i].width);
        // The height is the same for all three, so the rows leave it out.
        EXPECT_EQ(buttons[i].rect.height, 20);
        EXPECT_EQ(buttons[i].caption, rows[i].caption);
        EXPECT_EQ(buttons[i].isDefault, rows[i].isDefault);
    }
}

}  // namespace
