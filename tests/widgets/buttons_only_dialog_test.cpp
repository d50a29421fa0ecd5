// A dialog that only its buttons close, shown modally as its users show it: it asks for a title bar
// without window buttons at a size that cannot change; Escape, a close request and minimising all
// leave it open and in view; its own button ends it with its answer, and hiding it ends it with none.

#include "widgets/windows/buttons_only_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace {

constexpr int kAnswer = 3;

class Chooser final : public Widgets::ButtonsOnlyDialog {
public:
    Chooser() : ButtonsOnlyDialog("Choose", 200, 80), button(new QPushButton("Take", this)) {
        connect(button, &QPushButton::clicked, this, [this] { done(kAnswer); });
    }
    QPushButton* button;
};

// Runs the dialog modally while `act` works on it from inside its loop; answers its result.
int runWhile(Chooser& dialog, const std::function<void()>& act) {
    QTimer::singleShot(0, &dialog, act);
    return dialog.exec();
}

TEST(ButtonsOnlyDialogTest, AsksForNoWindowButtonsAndAFixedSize) {
    Chooser dialog;
    const Qt::WindowFlags flags = dialog.windowFlags();
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint)) << "only the hints asked for";
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    for (const Qt::WindowType button : {Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint,
                                        Qt::WindowMaximizeButtonHint, Qt::WindowSystemMenuHint,
                                        Qt::WindowFullscreenButtonHint, Qt::WindowContextHelpButtonHint}) {
        EXPECT_FALSE(flags.testFlag(button)) << "window flag " << std::hex << button;
    }
    EXPECT_TRUE(dialog.isModal());
    EXPECT_EQ(dialog.windowTitle(), "Choose");
    EXPECT_EQ(dialog.minimumSize(), QSize(200, 80));
    EXPECT_EQ(dialog.maximumSize(), QSize(200, 80));
}

TEST(ButtonsOnlyDialogTest, EscapeACloseRequestAndMinimisingLeaveItOpenAndItsButtonEndsIt) {
    Chooser dialog;
    bool ran = false;
    const int result = runWhile(dialog, [&] {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&dialog, &escape);
        EXPECT_TRUE(dialog.isVisible()) << "Escape";
        EXPECT_FALSE(dialog.close()) << "a close request is refused";
        EXPECT_TRUE(dialog.isVisible()) << "close";
        dialog.setWindowState(Qt::WindowMinimized);
        QApplication::processEvents();
        EXPECT_FALSE(dialog.isMinimized()) << "a minimised dialog comes back";
        EXPECT_TRUE(dialog.isVisible());
        ran = true;
        dialog.button->click();
    });
    EXPECT_TRUE(ran);
    EXPECT_EQ(result, kAnswer);
    EXPECT_FALSE(dialog.isVisible());
}

TEST(ButtonsOnlyDialogTest, HiddenItEndsWithoutAnAnswer) {
    Chooser dialog;
    EXPECT_EQ(runWhile(dialog, [&] { dialog.hide(); }), QDialog::Rejected);
}

}  // namespace
