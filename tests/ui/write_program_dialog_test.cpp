// The Write Program dialog window: its size and controls, edits routed to the model, the usage
// panel's height, and one offscreen picture.

#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTreeWidget>

#include "editing/program/display/program_display.h"
#include "model/core/change_hub.h"
#include "support/buttons_in_view.h"
#include "ui/write/write_program_dialog.h"
#include "ui/write_dialog_fixture.h"
#include "widgets/widget_events.h"
#include "widgets/windows/window_scrolling.h"

namespace {

// Adds nothing to the shared fixture: each test builds its own dialog on the stack, on line to the
// simulated instrument and with an empty store.
class WriteProgramDialogTest : public write_dialog_test::WriteDialogTest {};

TEST_F(WriteProgramDialogTest, OnAScreenNarrowerThanTheDialogWriteStaysInViewAtAnyScale) {
    WritePRG::Dialog dialog;
    dialog.Open(1024, 2, "Piano", 2);
    dialog.show();
    test_support::expectButtonsInViewWhenNarrowed(dialog, {dialog.WriteB, dialog.CancelB});
}

TEST_F(WriteProgramDialogTest, OpensWithItsControlsAndRoutesEdits) {
    WritePRG::Dialog dialog;
    // Id 1024 is the last number of bank 7 in the menu counted from 0: 7 * 128 + 128.
    dialog.Open(1024, 2, "Piano", 2);
    EXPECT_EQ(dialog.size(), QSize(617, 214));
    EXPECT_EQ(dialog.windowTitle(), "Save Program to the ZR5");
    EXPECT_EQ(dialog.BankMenu->count(), 16);
    EXPECT_EQ(dialog.BankMenu->currentText(), "QH 7");
    EXPECT_EQ(dialog.BankList->topLevelItemCount(), 128);
    EXPECT_EQ(dialog.DestID->text(), "QH7: 128   As ID# 1024");
    EXPECT_EQ(dialog.NameText->text(), "Piano");
    EXPECT_EQ(dialog.NameText->maxLength(), 16);
    EXPECT_EQ(dialog.CatMainMenu->currentIndex(), 2);
    EXPECT_TRUE(dialog.WriteB->isDefault());
    // A child is visible only when its window is, so this also shows that Open() has put the
    // dialog on screen without a call to show().
    EXPECT_TRUE(dialog.MoreB->isVisible());

    // A row chosen in the list sets the destination and the typed id.
    dialog.BankList->setCurrentItem(dialog.BankList->topLevelItem(4));
    // Row 4 of the open bank 7 gives 7 * 128 + 4 + 1 = 901.
    EXPECT_EQ(dialog.model().Destination(), 901);
    EXPECT_EQ(dialog.EFT->text(), "901");
    EXPECT_EQ(dialog.DestID->text(), "As ID# 901");

    // A typed id moves the bank menu and the list.
    dialog.EFT->setText("1100");
    // setText() raises textChanged but not textEdited, which Qt keeps for the user's own typing,
    // so the signal is emitted by hand.
    emit dialog.EFT->textEdited("1100");
    EXPECT_EQ(dialog.BankMenu->currentText(), "User A");
    // 1100 - 1 = 1099 = 8 * 128 + 75, hence bank 8 ("User A") and row 75.
    EXPECT_EQ(dialog.BankList->indexOfTopLevelItem(dialog.BankList->currentItem()), 75);

    dialog.MoreB->click();
    // The usage panel makes the window grow from 214 to 488; the picture below is taken with the
    // panel open.
    EXPECT_EQ(dialog.height(), 488);

    const QImage picture = dialog.grab().toImage();
    picture.save("/tmp/write_program_dialog.png");
    EXPECT_EQ(picture.size(), QSize(617, 488));
    EXPECT_GT(widget_events::colourCount(picture), 4U);

    dialog.CancelB->click();
    // Cancel hides the dialog without destroying it, as it must with a dialog on the stack. It
    // remains the registered open dialog, but its model no longer listens.
    EXPECT_EQ(WritePRG::openDialog(), &dialog);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(dialog.model().Listening());
}

}  // namespace
