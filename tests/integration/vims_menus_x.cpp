// The spoken window's Menus menu on an X server, where a menu must be mapped to be seen (the
// offscreen platform shows whatever is visible): a click on its title while it has no item (the
// window just opened, a page with no Menus item) drops nothing down, and Escape then leaves the bar
// as it leaves a menu, keeping the window open (another key reaches the list that had the keyboard);
// in Program Mode, Edit Program and a layer's Edit Layer, after such a click, a click drops it down
// mapped with the items of the open pages. Run by vims_menus_x_test.sh on Xvfb with a window
// manager.

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "access/labels/spoken_list_box.h"
#include "access/vims_window.h"
#include "model/objects/programs_in_edit/layer_summary_view.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"
#include "widgets/windows/window_keys_everywhere.h"

namespace {

class NoApplication : public VIMSApplication {
public:
    bool RunMenuAction(const std::string&) override { return true; }
};

// Whether the X server has the widget's window mapped and viewable. Asked on Qt's own connection,
// so that the server has Qt's requests before the question.
bool mappedOnX(const QWidget& widget) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || widget.internalWinId() == 0) return false;
    xcb_connection_t* connection = x11->connection();
    const auto window = static_cast<xcb_window_t>(widget.internalWinId());
    xcb_get_window_attributes_reply_t* reply =
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr);
    const bool viewable = reply != nullptr && reply->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(reply);
    return viewable;
}

// Whether the window manager has taken the widget's window: it sets WM_STATE on the windows it
// manages. Asked on Qt's own connection, as mappedOnX.
bool managedOnX(const QWidget& widget) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || widget.internalWinId() == 0) return false;
    xcb_connection_t* connection = x11->connection();
    constexpr char kWmState[] = "WM_STATE";
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, sizeof kWmState - 1, kWmState), nullptr);
    if (atom == nullptr) return false;
    const auto window = static_cast<xcb_window_t>(widget.internalWinId());
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, atom->atom, XCB_GET_PROPERTY_TYPE_ANY, 0, 2), nullptr);
    const bool managed = reply != nullptr && reply->type != XCB_NONE;
    std::free(reply);
    std::free(atom);
    return managed;
}

// Runs the event loop until `done` holds; answers whether it held within the limit. A loaded
// machine (a sanitizer build, tests side by side) takes its time: the limit only ends a wait that
// would never end.
bool within(const std::function<bool()>& done, int limitMs = 20000) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < limitMs) QTest::qWait(20);
    return done();
}

std::vector<std::string> shownItems(const QMenu& menu) {
    std::vector<std::string> names;
    for (QAction* action : menu.actions()) {
        if (action->isVisible() && action->isEnabled() && !menu.actionGeometry(action).isEmpty())
            names.push_back(action->objectName().toStdString());
    }
    return names;
}

void clickRow(SpokenListBox& list, const QString& text) {
    for (int row = 0; row < list.count(); ++row) {
        if (list.item(row)->text() != text) continue;
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(row)).center());
        return;
    }
    FAIL() << "no row " << text.toStdString();
}

TEST(VimsMenusOnX, TheMenusMenuDropsDownWithItsItemsWhateverWasOpenedBefore) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    Widgets::answerKeysInEveryWindow();  // as the program does: Escape closes a window it reaches
    New_SetupModule::Initialize_STSSTP();
    NoApplication application;
    VIMS::ShowMe(&application);
    VIMS& w = VIMS::instance();
    // The clicks and keys below need the window framed by the window manager, shown and active.
    const auto exposed = [&w] { return w.windowHandle() != nullptr && w.windowHandle()->isExposed(); };
    ASSERT_TRUE(within([&] { return managedOnX(w) && exposed() && w.isActiveWindow(); }, 60000))
        << "the window manager did not take, show and activate the spoken window within 60 s (managed "
        << managedOnX(w) << ", exposed " << exposed() << ", active " << w.isActiveWindow() << ")";
    const QPointer<VIMS> open(&w);  // the window is deleted as it closes
    QMenuBar& bar = *w.menuBar();
    auto* menus = bar.findChild<QMenu*>(QStringLiteral("MenusMenu"));
    ASSERT_NE(menus, nullptr);
    const QPoint title = bar.actionGeometry(menus->menuAction()).center();
    const auto escape = [&w] {
        QWidget* target = QApplication::activePopupWidget();
        if (target == nullptr) target = QApplication::focusWidget();
        QTest::keyClick(target != nullptr ? target : &w, Qt::Key_Escape);
        QCoreApplication::processEvents();
    };

    const std::vector<std::string> none;
    const std::vector<std::string> program{"MenusProgramMenu", "MenusProgramInfo", "MenusWriteProgram"};
    const std::vector<std::string> layer{"MenusProgramMenu", "MenusProgramInfo", "MenusLayerMenu",
                                         "MenusWriteProgram"};
    const auto mode = [&w](const char* item) { return [&w, item] { w.menuItem(item)->trigger(); }; };
    const struct {
        const char* state;
        std::function<void()> open;
        std::vector<std::string> items;
    } cases[] = {
        {"the window just opened", [] {}, none},
        {"Program Mode", mode("ModePROGRAM"), program},
        {"Edit Program", [&] { clickRow(*w.XList(1), QStringLiteral("Edit Program")); }, program},
        {"Layer 1 > Edit Layer",
         [&] {
             LayerSummary::ShowSpokenLayers("", {"Hammer L"}, 0);
             clickRow(*w.XList(2), QStringLiteral("Layer 1 Hammer L"));
             clickRow(*w.XList(3), QStringLiteral("Edit Layer"));
         },
         layer},
        {"EQ + Compressor, a page with no Menus item", mode("ModeEQCompressor"), none},
        {"Program Mode again", mode("ModePROGRAM"), program},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        c.open();
        QWidget* const keyboard = QApplication::focusWidget();
        QTest::mouseClick(&bar, Qt::LeftButton, {}, title);
        if (c.items.empty()) {
            QTest::qWait(300);
            EXPECT_FALSE(menus->isVisible()) << "a menu with no item dropped down";
            EXPECT_FALSE(mappedOnX(*menus));
            // Escape leaves the bar, as it leaves a menu that dropped down: the window stays open,
            // and the keyboard is back where it was.
            escape();
            ASSERT_TRUE(open && open->isVisible()) << "Escape after the click closed the window";
            EXPECT_EQ(QApplication::focusWidget(), keyboard);
            // Another key after such a click goes on to the list that had the keyboard.
            if (auto* list = qobject_cast<SpokenListBox*>(keyboard)) {
                const int row = list->currentRow();
                QTest::mouseClick(&bar, Qt::LeftButton, {}, title);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
                EXPECT_EQ(list->currentRow(), row + 1);
                EXPECT_EQ(QApplication::focusWidget(), keyboard);
            }
        } else {
            EXPECT_TRUE(within([&] { return mappedOnX(*menus); })) << "the menu was not mapped";
            EXPECT_EQ(shownItems(*menus), c.items);
            escape();
            EXPECT_TRUE(within([&] { return !mappedOnX(*menus); })) << "Escape left the menu on the screen";
            escape();  // lets go of the title the first Escape kept
        }
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(bar.activeAction(), nullptr);
    }
    // The bar has let go: Escape reaches the window, which it closes.
    escape();
    EXPECT_TRUE(!open || !open->isVisible());
}

}  // namespace
