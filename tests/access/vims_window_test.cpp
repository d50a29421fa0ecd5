// The spoken interface window on the offscreen screen: it opens with its controls at their places,
// a menu item and a click on a row reach the engine, closing unbinds the engine, and the spoken
// interface's flag follows it and its paste window.

#include "access/vims_window.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "access/labels/spoken_list_box.h"
#include "access/roz_class.h"
#include "access/roz_paste_window.h"
#include "access/vim_menu/vims_menu_bar.h"
#include "access/vims_module.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/layer_summary_view.h"
#include "model/setup/setup_summary_values.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"
#include "support/window_clicks.h"

namespace {

// Stands in for the application behind the window. The names it keeps show which menu items the
// window passed on instead of handling itself.
class VimsWindowApplication : public VIMSApplication {
public:
    std::vector<std::string> actions;
    // Answers true for any name, so the caller sees the command as taken. The names stay in the
    // order they came, which lets a test compare the whole list.
    bool RunMenuAction(const std::string& name) override {
        actions.push_back(name);
        return true;
    }
};

class VimsWindowTest : public ::testing::Test {
protected:
    // Runs anew before each test body, since the test framework makes one fixture object per test.
    // A test therefore finds the window already open and opens it again only after closing it.
    VimsWindowTest() {
        New_SetupModule::Initialize_STSSTP();
        VIMS::ShowMe(&application);
    }
    // Looks the window up on each call instead of keeping a reference, because some tests destroy
    // the window and open another; a stored reference would then point at a dead object.
    VIMS& window() { return VIMS::instance(); }

    // A press and release of the left button on a row, as a user's click.
    static void clickRow(SpokenListBox& list, int row) {
        // The rectangle is in the viewport's coordinates, and an item view takes its mouse events
        // there, so both events go to the viewport and not to the list itself.
        const QPoint at = list.visualItemRect(list.item(row)).center();
        QWidget* viewport = list.viewport();
        QMouseEvent press(QEvent::MouseButtonPress, at, viewport->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        // Sending, unlike posting, delivers the event before it returns, so an event on the stack
        // is enough and the effects can be checked straight after the click.
        QApplication::sendEvent(viewport, &press);
        // The last button argument is the state after the event: the left button is down in the
        // press and no button is down in the release.
        QMouseEvent release(QEvent::MouseButtonRelease, at, viewport->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(viewport, &release);
    }

    // Constructed before the constructor's body runs, so its address can be handed to the window
    // there.
    VimsWindowApplication application;
};

TEST_F(VimsWindowTest, OpensWithItsControlsAtTheirPlaces) {
    VIMS& w = window();
    EXPECT_EQ(w.windowTitle().toStdString(), "ZR5 for ROZ");
    EXPECT_EQ(w.surface()->size(), QSize(847, 364));
    // Equal limits are how Qt expresses a window the user cannot resize.
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    struct Case {
        QWidget* control;
        QRect place;
        bool visible;
    };
    // In the order of the list index. Columns start 184 apart (180 wide and a gap of 4) and rows
    // 64 apart, except the last, at 289 instead of 288. The third column stops after three rows:
    // the tall list below it runs from 224 to 349, the bottom of the last row (289 + 60).
    const QRect lists[] = {{9, 32, 180, 60},   {193, 32, 180, 60},  {377, 32, 180, 60},  {9, 96, 180, 60},
                           {193, 96, 180, 60}, {377, 96, 180, 60},  {9, 160, 180, 60},   {193, 160, 180, 60},
                           {377, 160, 180, 60}, {9, 224, 180, 60},  {193, 224, 180, 60}, {9, 289, 180, 60},
                           {193, 289, 180, 60}};
    std::vector<Case> cases;
    // Reads one rectangle per tree list, so the table above must hold at least kTreeLists entries;
    // it has 13.
    for (int i = 0; i < RozClass::kTreeLists; ++i) cases.push_back({w.XList(i), lists[i], false});
    cases.push_back({w.ParList(), {377, 224, 180, 125}, false});
    cases.push_back({w.ParDSPL(), {563, 58, 277, 100}, true});
    cases.push_back({w.SearC(), {563, 32, 277, 20}, false});
    cases.push_back({w.ROZValL(), {563, 163, 277, 100}, false});
    cases.push_back({w.ROZValC(), {563, 163, 284, 20}, false});
    cases.push_back({w.StatL(), {569, 270, 271, 74}, true});
    cases.push_back({w.StatV(), {9, 9, 831, 15}, true});
    for (const Case& c : cases) {
        ASSERT_NE(c.control, nullptr);
        SCOPED_TRACE(c.control->objectName().toStdString());
        // A geometry is relative to the parent, so the places below mean something only with the
        // surface as parent.
        EXPECT_EQ(c.control->parentWidget(), w.surface());
        EXPECT_EQ(c.control->geometry(), c.place);
        // A widget counts as visible only when its ancestors are too, so the true cases also show
        // that the window itself is up.
        EXPECT_EQ(c.control->isVisible(), c.visible);
    }
    EXPECT_EQ(w.StatL()->text(), "-");
    EXPECT_EQ(w.StatV()->text(), "-");
    for (std::string_view name : VimsMenu::kMenusHideOrder) EXPECT_FALSE(w.menuItem(std::string(name))->isVisible());
    // Hidden menus count here as well, since actions() returns them whatever their visibility.
    EXPECT_EQ(w.menuBar()->actions().size(), 7);
    // The chooser pair's shortcuts belong to this window only.
    QAction* combo = w.menuItem("OptionsPrefVB", 1);
    EXPECT_EQ(combo->shortcut(), QKeySequence(QStringLiteral("Ctrl+C")));
    EXPECT_EQ(combo->shortcutContext(), Qt::WindowShortcut);
}

TEST_F(VimsWindowTest, AModeItemAndAClickOnARowReachTheEngine) {
    VIMS& w = window();
    RozClass& engine = VIMS_Module::VIMC();
    w.menuItem("ModeSETUP")->trigger();
    // Stops the test here on failure, because item(1) below needs the second row to exist.
    ASSERT_TRUE(w.XList(1)->isVisible());
    ASSERT_EQ(w.XList(1)->count(), 2);
    EXPECT_EQ(w.XList(1)->item(1)->text(), "Edit Setup");

    clickRow(*w.XList(1), 1);
    // Rows count from 0, so this is the second row. The window's list and the engine's LBOX entry
    // share an index, and the choice in list 1 decides what list 2 holds.
    EXPECT_EQ(engine.LBOX[1].ListIndex, 1);
    EXPECT_EQ(engine.LBOX[2].EditType, "Edit Setup");
    EXPECT_TRUE(w.XList(2)->isVisible());
    EXPECT_EQ(w.XList(2)->count(), 21);
    EXPECT_EQ(w.StatV()->text().toStdString(), engine.StatV);
    EXPECT_TRUE(w.menuItem("MenusSetupMenu")->isVisible());

    // The setup's zone names arrive through the summaries while the window is open.
    ASSERT_TRUE(changeHub().isSubscribed(Subject::SpokenZones));
    SetupSummaryViews::ZoneNames names{};
    // Index 0 is zone 1, whose row is number 4 in the list, after four others. The new text is
    // read without running the event loop, so it must arrive within the call.
    names[0] = "Strings";
    SetupSummaryViews::ShowSpokenZones("Duo", names, 0);
    EXPECT_EQ(w.XList(2)->item(4)->text(), "Zone 1 Strings");

    EXPECT_TRUE(w.grab().save(window_clicks::shotPath("vims.png")));

    // Items the window does not handle go to the application.
    w.menuItem("MIDIMidiSetup")->trigger();
    // Comparing the whole list also proves that ModeSETUP, triggered earlier, was not passed on.
    EXPECT_EQ(application.actions, std::vector<std::string>{"MIDIMidiSetup"});
}

// The Menus menu as it pops up offers the items of the pages open: in Program Mode, in Edit
// Program, and in a layer's Edit Layer, where its Layer Menu leads to the layer commands.
TEST_F(VimsWindowTest, TheMenusMenuOffersTheItemsOfTheOpenPages) {
    VIMS& w = window();
    auto* menus = w.menuBar()->findChild<QMenu*>(QStringLiteral("MenusMenu"));
    ASSERT_NE(menus, nullptr);
    // Pops the menu up for real, since its items are settled as it opens. popup() returns at once,
    // so the pending events are run before the actions are read, and hiding the menu lets the next
    // case open it afresh.
    auto shown = [&] {
        menus->popup(QPoint(0, 0));
        QCoreApplication::processEvents();
        std::vector<std::string> names;
        for (QAction* action : menus->actions()) {
            // An action may be marked visible and still have no area in the laid-out menu; such an
            // item is not on offer to the user.
            if (action->isVisible() && !menus->actionGeometry(action).isEmpty())
                names.push_back(action->objectName().toStdString());
        }
        menus->hide();
        return names;
    };
    auto chooseRow = [&](int list, const QString& text) {
        SpokenListBox& box = *w.XList(list);
        for (int row = 0; row < box.count(); ++row) {
            // The search ends with the click, which may refill the lists it walks through.
            if (box.item(row)->text() == text) return clickRow(box, row);
        }
        // Leaves only this lambda, so the test goes on to its comparison after a missing row.
        FAIL() << "no row " << text.toStdString() << " in list " << list;
    };
    const std::vector<std::string> program{"MenusProgramMenu", "MenusProgramInfo", "MenusWriteProgram"};
    const std::vector<std::string> layer{"MenusProgramMenu", "MenusProgramInfo", "MenusLayerMenu", "MenusWriteProgram"};
    // The cases share one window and depend on their order: each row chosen is in a list that an
    // earlier step filled.
    const struct {
        const char* state;
        std::function<void()> open;
        std::vector<std::string> items;
    } cases[] = {
        // The PROGRAM EDIT Common command opens the pages by the engine, choosing no row.
        {"Edit Program by its Common command", [] { VIMS_Module::VIMC().CHANGE_TO_PROGRAM_COMMON(); }, program},
        {"Program Mode", [&] { w.menuItem("ModePROGRAM")->trigger(); }, program},
        {"Edit Program", [&] { chooseRow(1, QStringLiteral("Edit Program")); }, program},
        {"Layer 1 > Edit Layer",
         [&] {
             // Names the first layer before the choice, because the row's text, "Layer 1 Hammer
             // L", is built from that name.
             LayerSummary::ShowSpokenLayers("", {"Hammer L"}, 0);
             chooseRow(2, QStringLiteral("Layer 1 Hammer L"));
             chooseRow(3, QStringLiteral("Edit Layer"));
         },
         layer},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        c.open();
        EXPECT_EQ(shown(), c.items);
    }
}

TEST_F(VimsWindowTest, ClosingUnbindsTheEngineAndTheNextOpeningStartsAfresh) {
    RozClass& engine = VIMS_Module::VIMC();
    window().menuItem("ModePROGRAM")->trigger();
    window().close();
    // Closing only schedules the deletion. This carries it out now, so that the checks below see
    // the window gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(VIMS::existing(), nullptr);
    // An empty callback means that the engine has no way left to call into the destroyed window.
    EXPECT_FALSE(static_cast<bool>(engine.LBOX[1].Changed));
    EXPECT_FALSE(engine.LBOX[1].Visible);
    EXPECT_FALSE(changeHub().isSubscribed(Subject::SpokenZones));

    VIMS::ShowMe(&application);
    EXPECT_FALSE(window().XList(1)->isVisible());
    EXPECT_TRUE(static_cast<bool>(engine.LBOX[1].Changed));
    EXPECT_EQ(window().StatV()->text(), "-");
}

// The spoken interface's flag is up while its window or its paste window is open.
TEST_F(VimsWindowTest, TheSpokenFlagIsSetWhileTheWindowOrItsPasteWindowIsOpen) {
    // Closes and destroys the window given, so the reference passed in must not be used
    // afterwards.
    const auto closeAll = [](QWidget& w) {
        w.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    EXPECT_TRUE(editState().V_M) << "set as the window opens";
    closeAll(window());
    EXPECT_FALSE(editState().V_M);

    VIMS::ShowMe(&application);
    // With both windows open, the two closing orders are tried in turn: first the main window goes
    // before the paste window, then the other way round.
    RozPaste::WinCopyROZInstance().ShowMeP("A", 0, 0);
    closeAll(window());
    EXPECT_TRUE(editState().V_M) << "the paste window keeps it while it is open";
    closeAll(RozPaste::WinCopyROZInstance());
    EXPECT_FALSE(editState().V_M);

    VIMS::ShowMe(&application);
    RozPaste::WinCopyROZInstance().ShowMeP("A", 0, 0);
    closeAll(RozPaste::WinCopyROZInstance());
    EXPECT_TRUE(editState().V_M) << "the window is still open";
    EXPECT_FALSE(editState().V_V) << "nothing sets the second flag";
}

}  // namespace

