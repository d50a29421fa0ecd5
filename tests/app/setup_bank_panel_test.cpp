// The setup bank panel window: its layout, the events its controls forward, and one offscreen
// picture of it.

#include "app/banks/setup_bank_panel.h"

#include <gtest/gtest.h>

#include <QLineEdit>

#include <QKeyEvent>

#include <QApplication>
#include <QComboBox>
#include <QImage>

#include <memory>
#include <string>
#include <vector>

#include "editing/banks/user_bank_listing.h"
#include "editors/setup/zone/zone_summary_strip.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "platform/data/byte_buffer.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/grid/sts_grid_control.h"
#include "widgets/panels/lcd_display.h"
#include "widgets/widget_events.h"
#include "support/write_seam.h"

namespace {

using Calls = std::vector<std::string>;

// Checks the panel as a real widget: sizes and places first, then clicks and typed text that
// travel from a control through the panel into the recorded commands. The recorder notes only what
// these tests compare, and keeps the rename's position apart from its text. Tests that need the
// search box filled take the recorder off first and put it back before choosing an entry, because
// the recorder's PREPARESEARCH only writes a line and fills nothing.
struct RecordingPanelWindowActions : SetupBank::Actions {
    void Select_Setup(int id) override { calls.push_back("select " + std::to_string(id)); }
    void Edit_Setup(bool /*open*/) override { calls.push_back("edit setup"); }
    void Make_Zone_Current(int zone) override { calls.push_back("zone " + std::to_string(zone)); }
    void PopUpSetupInBank(int id, int /*x*/, int /*y*/) override { calls.push_back("menu " + std::to_string(id)); }
    void PREPARESEARCH(const std::string& mode) override { calls.push_back("search " + mode); }
    void ShowRename(int id, const std::string& name, int x, int y, int, int) override {
        calls.push_back("rename " + std::to_string(id) + " " + name);
        renameAt = QPoint(x, y);
    }
    Calls calls;
    QPoint renameAt;
};

class SetupBankPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        editState().ZR5OBJ = store.get();
        std::string bytes = "Warm Split";
        bytes.resize(600, '\0');
        store->Setup.write(test_seam::key, 2).CopyFrom(platform::ByteBuffer::fromString(bytes));
        panel.setActions(&actions);
    }
    void TearDown() override {
        // The recorder is declared after the panel and so destroyed before it; without this the
        // panel would be left holding a pointer to a dead object.
        panel.setActions(nullptr);
        resetEditState();
    }

    std::unique_ptr<ZR5Class> store = std::make_unique<ZR5Class>();
    SetupBankCon panel;
    RecordingPanelWindowActions actions;
};

TEST_F(SetupBankPanelTest, ControlsSitWhereTheLayoutPutsThem) {
    EXPECT_EQ(panel.size(), QSize(988, 579));
    EXPECT_EQ(panel.objectName(), "SetupBank");
    EXPECT_EQ(panel.LCD()->geometry(), QRect(62, 28, 293, 38));
    EXPECT_EQ(panel.LCD()->Count, 3);
    EXPECT_EQ(panel.FrameView()->geometry(), QRect(400, 140, 344, 56));
    EXPECT_EQ(panel.ZoneSum(15)->geometry().topLeft(), QPoint(256, 508));
    // isHidden is asked because the panel is not shown yet: isVisible would be false for every
    // child.
    EXPECT_TRUE(panel.ZoneSum(0)->isHidden());
    EXPECT_TRUE(panel.SearchBox()->isHidden());
    EXPECT_EQ(panel.SpGrid()->getRows(), 2560);

    panel.show();
    panel.resize(900, 400);
    EXPECT_EQ(panel.BarCan5()->width(), 900);
    // At most 260 pixels are left for the grid. With a heading of 24 and rows of 20 the tallest
    // fit is 24 + 11 * 20 = 244; 264 would be too high.
    EXPECT_LE(panel.SpGrid()->height(), 400 - 135 - 5);
    EXPECT_EQ(panel.SpGrid()->height() % 20, 24 % 20);  // whole rows under the heading
}

TEST_F(SetupBankPanelTest, ControlEventsReachTheModel) {
    panel.show();
    // The heading takes y 0 to 23 and the first row 24 to 43, so y 49 is in the second.
    widget_events::press(*panel.SpGrid(), QPoint(30, 24 + 20 + 5));  // second row: setup 2
    widget_events::release(*panel.SpGrid(), QPoint(30, 24 + 20 + 5));
    panel.ZoneSum(3)->handlers.Click(*panel.ZoneSum(3));
    // The rename takes its name from the display and its number from CUR_SetNo, so both are set
    // before the click.
    panel.LCD()->nameCap = "Warm Split";
    editState().CUR_SetNo = 2;
    // The control numbers the title box 0, while the model's LCD_Click renames on 1.
    panel.LCD()->handlers.Click(*panel.LCD(), 0);
    panel.BOrg(3)->handlers.Click(*panel.BOrg(3));
    EXPECT_EQ(actions.calls,
              (Calls{"select 2", "edit setup", "zone 3", "rename 2 Warm Split", "search By Setup Name Search"}));
    EXPECT_EQ(actions.renameAt, panel.LCD()->mapToGlobal(QPoint(0, 0))) << "the rename lies over the name display";
    EXPECT_TRUE(panel.SearchBox()->isVisible());
    panel.BOrg(2)->handlers.Click(*panel.BOrg(2));
    EXPECT_FALSE(panel.SearchBox()->isVisible());
    EXPECT_EQ(panel.SpGrid()->getRows(), 1);
}

// The search box offers the stored setups 1 to 2560: the name alone, or the id, one blank and the
// name.
TEST_F(SetupBankPanelTest, TheSearchBoxOffersTheStoredSetupsByNameOrById) {
    std::string bytes = "Far Away";
    bytes.resize(600, '\0');
    // 2561 is the first id past the range, so a count of 1 below shows that the limit holds.
    store->Setup.write(test_seam::key, 2561).CopyFrom(platform::ByteBuffer::fromString(bytes));
    panel.setActions(nullptr);
    panel.BOrgClick(SetupBank::kSearchNumber);
    ASSERT_EQ(panel.SearchBox()->count(), 1);
    EXPECT_EQ(panel.SearchBox()->itemText(0).toStdString(), "2 Warm Split");
    panel.BOrgClick(SetupBank::kSearchName);
    ASSERT_EQ(panel.SearchBox()->count(), 1);
    EXPECT_EQ(panel.SearchBox()->itemText(0).toStdString(), "Warm Split");

    panel.setActions(&actions);
    // The signal is sent by hand, as a user's choice in the list would send it.
    emit panel.SearchBox()->activated(0);
    EXPECT_EQ(actions.calls, Calls{"select 2"});
    EXPECT_EQ(panel.SpGrid()->GetValue(), 2);
    EXPECT_EQ(editState().SpeakText, "Warm Split") << "the chosen entry is spoken";
}

TEST_F(SetupBankPanelTest, ATypedSetupNameOrReturnSelectsTheSetupOnce) {
    panel.setActions(nullptr);  // the panel's own preparation fills the box
    panel.BOrgClick(SetupBank::kSearchName);
    panel.setActions(&actions);
    QLineEdit& typed = *panel.SearchBox()->lineEdit();
    typed.setText("warm");
    EXPECT_TRUE(actions.calls.empty()) << "partial input selects nothing";
    // setText emits textChanged and not textEdited, and no Return is sent yet, so the selection
    // has to follow from the text alone. Letter case does not count.
    typed.setText("WARM SPLIT");
    EXPECT_EQ(actions.calls, Calls{"select 2"});
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(&typed, &enter);
    EXPECT_EQ(actions.calls, (Calls{"select 2", "select 2"})) << "Return selects the setup again";
    EXPECT_EQ(panel.SpGrid()->GetValue(), 2);
}

TEST_F(SetupBankPanelTest, ListsTheUserSetupsAfterAnArrangementInSetupMode) {
    std::string bytes = "User";
    bytes.resize(600, '\0');
    store->Setup.write(test_seam::key, 1030).CopyFrom(platform::ByteBuffer::fromString(bytes));
    // Setup mode. Setup 2 from SetUp is stored too, but only 1030 is listed.
    editState().ZR5_Mode = 1;
    UserBankListing::UpdateUserLists();
    EXPECT_EQ(panel.SpGrid()->getRows(), 1);
    EXPECT_EQ(panel.SpGrid()->model().rowValue(0), 1030);
}

TEST_F(SetupBankPanelTest, PaintsItsPicture) {
    panel.LCD()->SetCaptions({"0002   Warm Split", "Split", "Zones: 2"});
    const QImage image = panel.grab().toImage();
    image.save("/tmp/setup_bank_panel.png");
    // grab gives device pixels: at a ratio of 2 the image is 1976 by 1158 for a panel of 988 by
    // 579.
    EXPECT_EQ(image.size(), panel.size() * image.devicePixelRatio());
    EXPECT_GT(widget_events::colourCount(image), 8u);
}

}  // namespace
