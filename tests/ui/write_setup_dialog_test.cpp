// The Write Setup dialog window: its size and controls, edits routed to the model, and one
// offscreen picture.

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "ui/write/write_setup_dialog.h"
#include "ui/write_dialog_fixture.h"
#include "widgets/widget_events.h"

namespace {

// The one test opens the dialog on an id taken from the edit state, then drives its widgets
// directly and checks that the list, the id field and the caption follow one another through the
// model. The fixture supplies the edit state and the record of what the instrument received, which
// must still be empty after Cancel.
class WriteSetupDialogTest : public write_dialog_test::WriteDialogTest {};

TEST_F(WriteSetupDialogTest, OpensWithItsControlsAndRoutesEdits) {
    editState().CUR_SetNo = 1025;
    WriteSTP::Dialog dialog;
    dialog.Open(0, 11, "Stage", 0);
    EXPECT_EQ(dialog.size(), QSize(617, 214));
    EXPECT_EQ(dialog.windowTitle(), "Write Setup");
    EXPECT_EQ(dialog.BankList->topLevelItemCount(), 2560);
    // Rows count from 0 and ids from 1, so id 1025 is row 1024.
    EXPECT_EQ(dialog.BankList->indexOfTopLevelItem(dialog.BankList->currentItem()), 1024);
    EXPECT_EQ(dialog.EFT->text(), "1025");
    EXPECT_EQ(dialog.DestID->text(), "As ID# 1025");
    EXPECT_TRUE(dialog.DestID->font().bold());
    EXPECT_EQ(dialog.NameText->text(), "Stage");
    EXPECT_EQ(dialog.NameText->maxLength(), 16);
    EXPECT_TRUE(dialog.WriteB->isDefault());

    dialog.BankList->setCurrentItem(dialog.BankList->topLevelItem(2));
    EXPECT_EQ(dialog.model().C_SetNo, 3);
    EXPECT_EQ(dialog.EFT->text(), "3");
    dialog.EFT->setText("2560");
    // Qt emits textEdited only for edits by the user, not for setText, so the test has to emit it
    // itself.
    emit dialog.EFT->textEdited("2560");
    EXPECT_EQ(dialog.BankList->indexOfTopLevelItem(dialog.BankList->currentItem()), 2559);
    EXPECT_EQ(dialog.DestID->text(), "As ID# 2560");

    const QImage picture = dialog.grab().toImage();
    picture.save("/tmp/write_setup_dialog.png");
    EXPECT_EQ(picture.size(), QSize(617, 214));
    EXPECT_GT(widget_events::colourCount(picture), 4U);

    dialog.CancelB->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(received().empty());
}

}  // namespace
