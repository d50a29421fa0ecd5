// The name displays that open the rename popup: the layer page's and the organ-mode editor's name
// line, each over the display with its rename mode and number.

#include <gtest/gtest.h>

#include <QApplication>

#include "app/main_window/app_object.h"
#include "app_fixture.h"
#include "editors/program/layer_page/layer_page_model.h"
#include "editors/program/organ/organ_editor_window.h"
#include "editors/setup/dialogs/rename_popup_window.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "widgets/panels/lcd_display.h"
#include "widgets/widget_events.h"

namespace {

using app_test::AppTest;

// Opens the rename popup twice, from the layer page's command and by a click on the organ window's
// LCD, and compares mode, number, name and place or size after each. SetUp adds the application
// and the edit programs on top of the base fixture. The popup from the first opening is kept by
// pointer and compared after the second, so the two halves must stay in this order.
class RenamePopupOpenersTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        app::NewAppInstance(false);
        Program_Banks_Module::MakeEditPrograms();
    }
    void TearDown() override {
        if (SetupEditor::RenWin* popup = SetupEditor::RenWin::existing()) popup->close();
        // Events posted by the close are delivered here, while the base fixture still stands.
        QCoreApplication::processEvents();
        AppTest::TearDown();
    }
};

TEST_F(RenamePopupOpenersTest, LayerAndOrganNameDisplaysOpenThePopupInTheirModes) {
    auto* layerPage = changeHub().view<LayerPage::LayerPageCommands>();
    ASSERT_NE(layerPage, nullptr);
    // The blanks around the name are there to be trimmed: the model holds "Bass".
    layerPage->RenameLayer(2, " Bass ", 40, 60, 300, 30);
    SetupEditor::RenWin* popup = SetupEditor::RenWin::existing();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->model().FunctionX, "LayerEdit");
    EXPECT_EQ(popup->model().PrNo, 2);
    EXPECT_EQ(popup->model().NameX, "Bass");
    EXPECT_EQ(popup->geometry(), QRect(40, 60, 300, 30));

    // Set before the click, as the popup takes its number from the current channel.
    editState().CUR_CHANNEL = 3;
    QH7EditWin& organ = QH7Win();
    LCDClass* lcd = organ.LCD();
    ASSERT_NE(lcd, nullptr);
    lcd->nameCap = "Jazz Organ";
    widget_events::press(*lcd, {10, 10});
    widget_events::release(*lcd, {10, 10});
    EXPECT_EQ(SetupEditor::RenWin::existing(), popup) << "one popup, retargeted";
    EXPECT_EQ(popup->model().FunctionX, "ProgComEdit");
    EXPECT_EQ(popup->model().PrNo, 3);
    EXPECT_EQ(popup->model().NameX, "Jazz Organ");
    EXPECT_EQ(popup->geometry().size(), QSize(lcd->width(), 25));
    releaseQH7Win();
}

}  // namespace
