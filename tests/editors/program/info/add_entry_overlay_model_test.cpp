// The add-entry overlay's lists and its Add: the controllers left free by the current channel's
// info pages, where a chosen one already drives the program's layers, and what Add hands over or
// refuses.

#include "editors/program/info/add_entry_overlay_model.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "overlay_models_fixture.h"

namespace add_entry_overlay_model_test {
namespace {

using ProgramInfo::AddEntryOverlayModel;

class AddEntryOverlay : public overlay_models_fixture::OverlayModelsTest {
protected:
    AddEntryOverlay() {
        model.AddVP = [this](const std::string& text, int controller) { added.emplace_back(text, controller); };
        model.panel.OnHide = [this] { ++hides; };
        model.CntGrid_Open();
        model.ParGrid_Open();
    }
    void show() { model.ShowMe("VirDesc", 0, 0, 882, 580); }
    // A click on a row of the controller list, as the grid reports it.
    void pick(int row) {
        cntGrid.setRow(row - 1);
        model.CntGrid_ValueChanged(row, 1);
    }

    Widgets::GridModel cntGrid, parGrid;
    AddEntryOverlayModel model{cntGrid, parGrid};
    std::vector<std::pair<std::string, int>> added;
    int hides = 0;
};

TEST_F(AddEntryOverlay, ListsTheControllersNoPageOfTheCurrentChannelUses) {
    usePages({1, 7, 64, 126, 128});
    usePages({2, 3}, overlay_models_fixture::kChannel + 1);  // another channel's pages do not count
    show();
    ASSERT_EQ(model.AvailCont.size(), 122u);
    EXPECT_EQ(cntGrid.Rows, 122);
    EXPECT_EQ(model.AvailCont.front(), 2);
    EXPECT_EQ(model.AvailCont[4], 6);
    EXPECT_EQ(model.AvailCont[5], 8);
    EXPECT_EQ(model.AvailCont.back(), 125);

    usePages(1, 126);  // every controller used: an empty list, and Add finds no row
    show();
    EXPECT_TRUE(model.AvailCont.empty());
    EXPECT_EQ(cntGrid.Rows, 0);
    model.text = "Volume";
    model.ExecuteMe();
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Select Valid Parameter."});
    EXPECT_TRUE(added.empty());
    EXPECT_TRUE(model.panel.isOpen());
}

TEST_F(AddEntryOverlay, CountsAndListsTheAssignmentsOfAController) {
    setLayers(20);
    assign(1, 17, 1);    // Enable of layer 2
    assign(0, 404, 1);   // DSP Source 1 Block 1 of layer 1
    assign(25, 9, 1);    // beyond the program's layers: not counted
    for (int layer = 0; layer < 17; ++layer) assign(layer, 98, 2);
    show();
    EXPECT_EQ(model.CntGrid_GetCaption(1, 0), "1");
    EXPECT_EQ(model.CntGrid_GetCaption(1, 1), "  Mod Wheel");
    EXPECT_EQ(model.CntGrid_GetCaption(1, 2), " 2");
    EXPECT_EQ(model.CntGrid_GetCaption(2, 2), " 17");
    EXPECT_EQ(model.CntGrid_GetCaption(3, 2), "---");

    pick(1);
    EXPECT_TRUE(model.parGridVisible);
    EXPECT_EQ(parGrid.Rows, 2);
    EXPECT_EQ(model.parGridHeight, 40);
    EXPECT_EQ(model.ParGrid_GetCaption(1, 0), "1");
    EXPECT_EQ(model.ParGrid_GetCaption(1, 1), "  DSP Source 1 Block 1");
    EXPECT_EQ(model.ParGrid_GetCaption(1, 2), " Layer 1");
    EXPECT_EQ(model.ParGrid_GetCaption(2, 1), "  Enable");
    EXPECT_EQ(model.ParGrid_GetCaption(2, 2), " Layer 2");
    EXPECT_EQ(model.ParGrid_GetCaption(0, 1), "");
    EXPECT_EQ(model.ParGrid_GetCaption(3, 1), "");

    pick(2);  // 17 assignments: 16 rows shown, the list scrolls
    EXPECT_EQ(parGrid.Rows, 17);
    EXPECT_EQ(model.parGridHeight, 320);
    pick(3);  // assigned nowhere: the list goes
    EXPECT_FALSE(model.parGridVisible);
    EXPECT_EQ(parGrid.Rows, 0);
}

TEST_F(AddEntryOverlay, AddNeedsADescriptionAndAController) {
    struct Case {
        std::string text;
        int row;  // 0: none selected
        std::vector<std::string> messages;
        std::vector<std::pair<std::string, int>> added;
    };
    const std::vector<Case> cases = {
        {"", 3, {"Enter Parameter Description."}, {}},
        {"", 0, {"Enter Parameter Description."}, {}},
        {"Filter", 0, {"Select Valid Parameter."}, {}},
        {"  ", 3, {}, {{"  ", 4}}},  // blanks only are a description
        {"Filter", 3, {}, {{"Filter", 4}}},
    };
    for (const Case& c : cases) {
        dialogs.messages.clear();
        added.clear();
        hides = 0;
        usePages({3});
        show();
        if (c.row > 0) pick(c.row);
        model.text = c.text;
        model.ExecuteMe();
        EXPECT_EQ(dialogs.messages, c.messages) << '"' << c.text << '"';
        EXPECT_EQ(added, c.added) << '"' << c.text << '"';
        EXPECT_EQ(hides, c.added.empty() ? 0 : 1);
        EXPECT_EQ(model.panel.isOpen(), c.added.empty());
    }
}

// The controller list is built anew at every opening: a row chosen before must not stand for
// whatever controller the new list has there, nor lie past its end.
TEST_F(AddEntryOverlay, OpeningAgainForgetsTheRowChosenBefore) {
    show();
    pick(126);  // controller 126, the last row
    model.text = "Bend";
    usePages({10});
    model.HideMe();
    show();
    EXPECT_EQ(model.AvailCont.size(), 125u);
    EXPECT_LT(cntGrid.GetValue(), 1);
    model.ExecuteMe();
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Select Valid Parameter."});
    EXPECT_TRUE(added.empty());

    pick(20);  // controller 21 now; a page for 5 shifts the rows below it
    model.HideMe();
    usePages({5});
    show();
    model.ExecuteMe();
    EXPECT_TRUE(added.empty()) << "row 20 now stands for controller 22";
    EXPECT_EQ(model.text, "Bend") << "the description stays from one opening to the next";
}

}  // namespace
}  // namespace add_entry_overlay_model_test
