// A button that carries a translation id keeps the caption and help tag its layout gives it when it
// opens: no translation replaces them.

#include <gtest/gtest.h>

#include <QWidget>

#include "widgets/buttons/drawn_button.h"

namespace {

TEST(ButtonTranslationTest, OpeningKeepsTheLayoutCaptionAndHelpTag) {
    for (int id : {0, 1, 9}) {
        QWidget window;
        auto* button = new Button_Class(&window);
        button->TranID = id;
        button->Caption = "Edit";
        button->setToolTip("Edit the program");
        window.show();
        button->Event_Open();
        EXPECT_TRUE(button->isOpen()) << id;
        EXPECT_EQ(button->Caption, "Edit") << id;
        EXPECT_EQ(button->toolTip(), "Edit the program") << id;
    }
}

}  // namespace
