// The rename overlay's behaviour without a screen: what it hands back and when, the order of its
// events, the bar's place and the presses and keys that close or confirm it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "widgets/rename/rename_overlay_model.h"

namespace rename_overlay_model_test {
namespace {

using Widgets::OverlayRect;
using Widgets::RenameOverlayModel;

struct Recorded {
    RenameOverlayModel overlay;
    std::vector<std::string> events;

    Recorded() {
        overlay.RenameObj = [this](const std::string& kind, int id, const std::string& name) {
            events.push_back("rename " + kind + " " + std::to_string(id) + " [" + name + "]");
        };
        overlay.OnShow = [this] { events.push_back("show"); };
        overlay.OnHide = [this] { events.push_back("hide"); };
    }
    void open(const std::string& name, int width = 800, int barWidth = 290) {
        overlay.ShowMe("Bank", name, 0, 0, width, 500, 129, barWidth);
        events.clear();
    }
};

TEST(RenameOverlayModel, OpensOverTheAreaWithTheTrimmedName) {
    Recorded r;
    EXPECT_EQ(r.overlay.place(), RenameOverlayModel::kDesignPlace);
    EXPECT_FALSE(r.overlay.fieldVisible());
    r.overlay.ShowMe("VirDesc", "  Warm Pad \t", 3, 4, 1200, 700, 7, 500);
    EXPECT_EQ(r.events, std::vector<std::string>{"show"});
    EXPECT_TRUE(r.overlay.isOpen());
    EXPECT_TRUE(r.overlay.fieldVisible());
    EXPECT_EQ(r.overlay.place(), (OverlayRect{3, 4, 1200, 700}));
    EXPECT_EQ(r.overlay.text, "Warm Pad");
    EXPECT_EQ(r.overlay.nText, "Warm Pad");
    EXPECT_EQ(r.overlay.bar(), (OverlayRect{350, 131, 500, 91}));
    EXPECT_EQ(r.overlay.field(), (OverlayRect{20, 27, 460, 22}));
    EXPECT_EQ(r.overlay.cancelButton(), (OverlayRect{360, 60, 52, 18}));
    EXPECT_EQ(r.overlay.okButton(), (OverlayRect{424, 60, 52, 18}));
    // Opening again starts afresh from the new arguments.
    r.overlay.text = "typed";
    r.overlay.ShowMe("Lib", "Other", 0, 0, 800, 600, 3, 290);
    EXPECT_EQ(r.overlay.text, "Other");
    EXPECT_EQ(r.overlay.TypeX, "Lib");
    EXPECT_EQ(r.overlay.PatchNum, 3);
    EXPECT_EQ(r.events, (std::vector<std::string>{"show", "show"}));
}

TEST(RenameOverlayModel, ConfirmRenamesOnlyAChangedNameAsTyped) {
    const struct {
        const char* given;
        const char* typed;  // nullptr: left as shown
        std::vector<std::string> events;
    } cases[] = {
        {"Piano", nullptr, {"hide"}},
        {"Piano   ", nullptr, {"hide"}},
        {"Piano", "Piano ", {"rename Bank 129 [Piano ]", "hide"}},
        {"Piano", "", {"rename Bank 129 []", "hide"}},
        {"Piano", "piano", {"rename Bank 129 [piano]", "hide"}},
        {"Piano", "Organ", {"rename Bank 129 [Organ]", "hide"}},
    };
    for (const auto& c : cases) {
        Recorded r;
        r.open(c.given);
        if (c.typed) r.overlay.text = c.typed;
        r.overlay.ExecuteMe();
        EXPECT_EQ(r.events, c.events) << c.given << " / " << (c.typed ? c.typed : "(unchanged)");
        EXPECT_FALSE(r.overlay.isOpen());
        EXPECT_FALSE(r.overlay.fieldVisible());
        EXPECT_EQ(r.overlay.place(), RenameOverlayModel::kClosedPlace);
    }
}

TEST(RenameOverlayModel, ReturnAndEnterConfirmOtherKeysDoNothing) {
    const struct {
        int key;
        bool confirms;
    } cases[] = {{13, true}, {3, true}, {27, false}, {'a', false}, {9, false}};
    for (const auto& c : cases) {
        Recorded r;
        r.open("Piano");
        r.overlay.text = "Organ";
        EXPECT_FALSE(r.overlay.KeyDown(c.key)) << c.key;  // never reported as handled
        EXPECT_EQ(r.overlay.isOpen(), !c.confirms) << c.key;
        EXPECT_EQ(r.events.size(), c.confirms ? 2u : 0u) << c.key;
        // A confirming key that reaches the closed overlay once more renames nothing again.
        r.events.clear();
        EXPECT_FALSE(r.overlay.KeyDown(c.key));
        EXPECT_TRUE(r.events.empty()) << c.key;
    }
}

TEST(RenameOverlayModel, PressesOutsideTheBarCloseWithoutARename) {
    // Bar at 255..545 x 131..222 in an 800-wide container.
    const struct {
        int x, y;
        bool closes;
    } cases[] = {{300, 150, false}, {256, 132, false}, {544, 221, false}, {255, 150, true},
                 {300, 131, true},   {545, 150, true},  {300, 222, true},  {10, 10, true}};
    for (const auto& c : cases) {
        Recorded r;
        r.open("Piano");
        r.overlay.text = "Organ";
        EXPECT_TRUE(r.overlay.MouseDown(c.x, c.y));
        EXPECT_EQ(r.overlay.isOpen(), !c.closes) << c.x << "," << c.y;
        EXPECT_EQ(r.events, c.closes ? std::vector<std::string>{"hide"} : std::vector<std::string>{})
            << c.x << "," << c.y;
    }
}

TEST(RenameOverlayModel, HidingWhenClosedStillTellsTheHost) {
    Recorded r;
    r.overlay.HideMe();
    r.overlay.HideMe();
    EXPECT_EQ(r.events, (std::vector<std::string>{"hide", "hide"}));
    RenameOverlayModel silent;  // no handlers
    silent.ShowMe("Bank", "A", 0, 0, 400, 300, 1, 290);
    silent.text = "B";
    silent.ExecuteMe();
    EXPECT_FALSE(silent.isOpen());
}

// The bar is centred and kept inside the container's left edge, so a narrow window keeps OK in view.
TEST(RenameOverlayModel, BarIsCentredAndNeverLeftOfTheEdge) {
    const struct {
        int container, bar, left;
    } cases[] = {{600, 290, 155}, {1200, 500, 350}, {931, 290, 320}, {290, 290, 0}, {200, 290, 0}, {289, 290, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(RenameOverlayModel::barLeftIn(c.container, c.bar), c.left) << c.container << " " << c.bar;
    }
    Recorded r;
    r.open("Piano", 600, 290);
    const OverlayRect bar = r.overlay.bar();
    EXPECT_LE(bar.left + r.overlay.okButton().left + r.overlay.okButton().width, 600);
}

}  // namespace
}  // namespace rename_overlay_model_test
