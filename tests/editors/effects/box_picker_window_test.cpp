// The box picker's window on the offscreen screen: the box menu's "Paste FX Box from other FX
// Chains" opens it modally through the door the application attaches; its list, its 16 box buttons
// in groups of four and its close button sit where they belong; a click on a row shows that chain's
// boxes, a click on a box reaches the model (off line: the local chain takes it and the user is
// told), Close ends the modal loop. The import kinds' title. One screenshot.

#include "editing/core/instrument_link.h"
#include "editors/effects/box_dialogs/box_picker_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include <memory>

#include "app/composition/run_doors.h"
#include "editing/effects/box_operations.h"
#include "model/objects/chains_in_edit/effect_chain_model.h"
#include "model/objects/edit_state.h"
#include "model/objects/effect_names/effect_names.h"
#include "model/objects/store/object_store.h"
#include "platform/dialogs/dialogs.h"
#include "support/byte_literals.h"
#include "support/stored_chain_bytes.h"
#include "support/window_clicks.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/buttons/effect_box_button.h"
#include "widgets/grid/sts_grid_control.h"
#include "widgets/widget_events.h"
#include "support/write_seam.h"

namespace box_picker_window_test {

using test_support::storedChain;

constexpr int kEditedChain = 33;

class PickerWindowTest : public ::testing::Test {
protected:
    PickerWindowTest() {
        platform::setDialogs(&dialogs);
        FX_Module::installEffectNames(test_support::effectNameEntry(300, "Hall", 4, "Rvrb") +
                                      test_support::effectNameEntry(301, "Delay", 4, "Dly "));
        editState().ZR5OBJ = store.get();
        store->FXpreset.write(test_seam::key, 21).DATA = test_support::presetBytes("Big Hall", 300);
        store->FXpreset.write(test_seam::key, 22).DATA = test_support::presetBytes("Slap", 301);
        store->FXXChain.write(test_seam::key, 2).CopyFrom(storedChain("Plate", {{21, 300}, {22, 301}, {21, 300}, {22, 301}, {21, 300}}));
        editState().Cur_Chain = kEditedChain;
        editState().ZR5Chain.write(test_seam::key, kEditedChain).DAT_X.write(test_seam::key)[3] = platform::ByteBuffer(6);
        editState().offline = false;  // off line: a chosen box stays in the local chain
        app::attachBoxPicker();
    }
    ~PickerWindowTest() override {
        editState().ZR5OBJ = nullptr;
        platform::setDialogs(nullptr);
    }

    std::unique_ptr<ZR5Class> store = std::make_unique<ZR5Class>();
    platform::ScriptedDialogs dialogs;
};

TEST_F(PickerWindowTest, TheBoxMenuOpensItModallyAndAChosenBoxReachesTheChain) {
    bool ran = false;
    QTimer::singleShot(0, [&] {
        WinCopyFXBox* window = WinCopyFXBox::existing();
        ASSERT_NE(window, nullptr);
        ran = window->isVisible() && window->isModal();
        EXPECT_EQ(window->windowTitle(), "PasteFX Box From...");
        EXPECT_EQ(window->size(), QSize(442, 442));
        EXPECT_EQ(window->FXGrid().geometry(), QRect(9, 14, 209, 424));
        EXPECT_EQ(window->FXGrid().getRows(), 2560);
        const int tops[] = {16, 38, 60, 82, 107, 129, 151, 173, 198, 220, 242, 264, 289, 311, 333, 355};
        for (int k = 0; k < 16; ++k) {
            EXPECT_EQ(window->ButL(k).geometry(), QRect(238, tops[k], 185, 20)) << k;
            EXPECT_FALSE(window->ButL(k).isVisible()) << k;
        }
        EXPECT_EQ(window->ExitC().geometry(), QRect(334, 396, 52, 18));
        EXPECT_EQ(window->ExitC().Caption, "Close");
        EXPECT_EQ(window->model().BoxNo, 3);

        // Row 2 of the list: below the 24-pixel heading, 20 pixels a row.
        window_clicks::clickAt(window->FXGrid(), QPoint(60, 24 + 20 + 10));
        EXPECT_EQ(window->model().FromPN, 2);
        for (int k = 0; k < 16; ++k) EXPECT_EQ(window->ButL(k).isVisible(), k < 5) << k;
        EXPECT_EQ(window->ButL(1).Caption(), "Slap");
        EXPECT_EQ(window->ButL(1).TypeCaption(), "DLY ");

        window_clicks::click(window->ButL(1));
        EXPECT_TRUE(window->ButL(1).mValue);
        EXPECT_EQ(editState().ZR5Chain(kEditedChain).DAT_X[3], test_support::bytes({0, 0, 1, 45, 0, 0}));
        ASSERT_EQ(dialogs.messages.size(), 1U);
        EXPECT_EQ(dialogs.messages[0], InstrumentLink::OffLineText(BoxPickerModel::kPastedOffLine));

        const QImage shot = window->grab().toImage();
        EXPECT_TRUE(shot.save(window_clicks::shotPath("box_picker_window.png")));
        EXPECT_GT(widget_events::colourCount(shot), 4U);
        window_clicks::click(window->ExitC());
        EXPECT_FALSE(window->isVisible());
    });
    ASSERT_TRUE(FX_menu_Module::RunBoxMenuItem(FX_menu_Module::kPasteFromOther, kEditedChain, 3).ok());
    EXPECT_TRUE(ran);
    EXPECT_EQ(WinCopyFXBox::existing(), nullptr) << "made afresh for each opening";
}

TEST_F(PickerWindowTest, TheImportKindsAreTitledImportAndABoxBeforeAChainIsRefused) {
    WinCopyFXBox window(BoxPickerModel::kInsertAfter, kEditedChain, 2);
    EXPECT_EQ(window.windowTitle(), "Import FX Box From...");
    EXPECT_EQ(window.model().BoxNo, 3);
    window.ButL_Click(0);
    EXPECT_EQ(dialogs.messages, (std::vector<std::string>{"Select FX Chain!"}));
}

}  // namespace box_picker_window_test
