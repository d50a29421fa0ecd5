// The list menu window on the offscreen screen: a frameless 300 x 300 box titled "Menu" with its
// list over the whole box; a selection is spoken, Return and a double click run the selected entry
// and the window closes 100 ms later, Escape closes it at once.

#include "access/vim_menu/vim_menu_window.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QListWidget>

#include <string>
#include <vector>

#include "editing/layer/layer_edit_menu.h"
#include "model/core/change_hub.h"
#include "model/core/window_openers.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/views/transfer_window_views.h"
#include "platform/events/timer.h"
#include "platform/notices/speech.h"
#include "support/window_clicks.h"
#include "widgets/widget_events.h"

namespace vim_menu_window_test {

// Records the two layer calls that open another window, enough to see which entry a key or click
// has run.
struct MenuLayerWindows : WindowOpeners, TransferWindowViews {
    std::vector<std::string> calls;
    bool CALL_Layer_Copy(int channel, int layer) override {
        note("copy", channel, layer);
        return true;
    }
    void ShowPasteFrom(int channel, int layer) override { note("paste from", channel, layer); }
    // The channel comes before the layer, and both count from 0: with channel 3, the second
    // layer's entry logs "paste from 3 1".
    void note(const std::string& what, int channel, int layer) {
        calls.push_back(what + " " + std::to_string(channel) + " " + std::to_string(layer));
    }
};

class VimMenuWindowTest : public ::testing::Test {
protected:
    // The manual clock must be in place before the first menu is shown, since the window's close
    // and the speech both run on its time. Speech has to be switched on in the edit state for a
    // selection to be spoken.
    VimMenuWindowTest() {
        platform::setTimerFactory(&clock);
        platform::setSpeech(&speech);
        editState().SpeachON = true;
        editState().CUR_CHANNEL = 3;
        Program_Banks_Module::MakeEditPrograms();
        changeHub().attach<WindowOpeners>(&layers);
        changeHub().attach<TransferWindowViews>(&layers);
    }
    // Both pointers refer to members of this fixture and must not outlast it.
    ~VimMenuWindowTest() override {
        platform::setSpeech(nullptr);
        platform::setTimerFactory(nullptr);
    }
    // sendEvent delivers the key before it returns, so a test can check the result on the next
    // line without an event loop.
    static void key(QWidget& target, int code) {
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier);
        QCoreApplication::sendEvent(&target, &press);
    }
    // A closed window is deleted through a posted event. No event loop runs here, so the pending
    // deletions are carried out by hand before looking for the window. Calling this while the
    // window is open leaves it alone.
    static bool gone() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return VIMmenu::existing() == nullptr;
    }

    platform::ManualClock clock;
    platform::RecordingSpeech speech;
    MenuLayerWindows layers;
};

TEST_F(VimMenuWindowTest, OpensAsAFramelessBoxWithItsListOverTheWholeBox) {
    EXPECT_EQ(VIMmenu::existing(), nullptr) << "nothing before the first use";
    VIMmenu::ShowMenu("Layer Menu", 1);
    VIMmenu::VIMmenuWindow* window = VIMmenu::existing();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Menu"));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(window->size(), QSize(300, 300));
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "not resizable";
    EXPECT_EQ(window->ListB()->geometry(), QRect(0, 0, 300, 300));
    // Six rows because no layer has been copied; a copy would add the two paste entries.
    ASSERT_EQ(window->ListB()->count(), 6);
    EXPECT_EQ(window->ListB()->item(0)->text(), QStringLiteral("Copy Layer 2"));
    EXPECT_EQ(window->ListB()->item(5)->text(), QStringLiteral("Initialize Layer 2"));
    // Opening selects nothing, so Return has no entry to run until the user picks one.
    EXPECT_EQ(window->ListB()->selectedItems().size(), 0);
    // Saving reports failure by its return value, so an image that cannot be written fails the
    // test.
    EXPECT_TRUE(window->grab().save(window_clicks::shotPath("vim_menu.png")));

    VIMmenu::ShowMenu("Zone Menu", 0);
    EXPECT_EQ(VIMmenu::existing(), window) << "the one window is reused";
    // The rows are replaced and not added to: five zone entries follow the six of the layer menu.
    EXPECT_EQ(window->ListB()->count(), 5);
}

TEST_F(VimMenuWindowTest, ASelectionIsSpokenAndReturnRunsItThenTheWindowClosesAfter100Ms) {
    VIMmenu::ShowMenu("Layer Menu", 1);
    VIMmenu::VIMmenuWindow& window = *VIMmenu::existing();
    // Setting the current row raises the list's change signal, the same path a user's selection
    // takes. The speech follows once the clock has moved.
    window.ListB()->setCurrentRow(1);
    clock.advance(10);
    EXPECT_EQ(speech.spoken, std::vector<std::string>{"Paste Layer From..."});
    // The key goes to the list, which has the focus in use, so this also covers the way from the
    // list to the menu's key handling.
    key(*window.ListB(), Qt::Key_Return);
    EXPECT_EQ(layers.calls, std::vector<std::string>{"paste from 3 1"});
    clock.advance(99);
    // gone() carries out pending deletions, so a window closed too early would be noticed here at
    // 99 ms.
    EXPECT_FALSE(gone());
    clock.advance(1);
    // From here on the window reference no longer refers to a living object and must not be used.
    EXPECT_TRUE(gone());
}

TEST_F(VimMenuWindowTest, ADoubleClickRunsTheRowAndEscapeClosesAtOnce) {
    VIMmenu::ShowMenu("Layer Menu", 0);
    QListWidget& list = *VIMmenu::existing()->ListB();
    // The item's rectangle is in viewport coordinates, so the mouse events go to the viewport and
    // not to the list itself.
    const QPoint row1 = list.visualItemRect(list.item(1)).center();
    // Press and release select the row as a real double click would. The single call logged
    // afterwards shows that the first click runs nothing.
    widget_events::mouse(*list.viewport(), QEvent::MouseButtonPress, row1);
    widget_events::mouse(*list.viewport(), QEvent::MouseButtonRelease, row1);
    widget_events::mouse(*list.viewport(), QEvent::MouseButtonDblClick, row1);
    EXPECT_EQ(layers.calls, std::vector<std::string>{"paste from 3 0"});
    clock.advance(100);
    // An assertion that stops the test, because the second half needs to start without the old
    // window.
    ASSERT_TRUE(gone());

    VIMmenu::ShowMenu("Layer Menu", 0);
    // With an entry selected, Escape could run it by mistake. The count of 1 below is the double
    // click's call from the first half.
    VIMmenu::existing()->ListB()->setCurrentRow(0);
    key(*VIMmenu::existing()->ListB(), Qt::Key_Escape);
    EXPECT_TRUE(gone());
    EXPECT_EQ(layers.calls.size(), 1u) << "Escape runs nothing";
}

TEST_F(VimMenuWindowTest, AMenuShownRightAfterACloseOpensInAWindowThatStays) {
    VIMmenu::ShowMenu("Layer Menu", 0);
    key(*VIMmenu::existing()->ListB(), Qt::Key_Escape);  // closed, its deletion still pending
    // Shown before the pending deletion is carried out. If the closing window were reused, the
    // next line would delete it along with the new menu.
    VIMmenu::ShowMenu("Zone Menu", 4);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(VIMmenu::existing(), nullptr);
    EXPECT_TRUE(VIMmenu::existing()->isVisible());
    // The zone rows prove that the surviving window holds the new menu: index 4 is shown as zone
    // 5.
    EXPECT_EQ(VIMmenu::existing()->ListB()->item(0)->text(), QStringLiteral("Copy Zone 5"));
}

}  // namespace vim_menu_window_test
