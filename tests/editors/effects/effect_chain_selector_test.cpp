// The effect chain chooser (FXSelect) on the offscreen screen: it opens from the Setup FX window's
// send captions for the slot and channel given, its controls stand where they belong, a click on a
// row applies the chain and shows its boxes, a refused chain is told and the selection goes back,
// the category buttons and the usage view reach their handlers, the send level follows the
// chooser's own channel, and the window lays itself out by its height. One screenshot.

#include "editors/effects/box_dialogs/effect_chain_selector_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QTextEdit>

#include <cstdint>
#include <memory>

#include "app/composition/run_doors.h"
#include "app/panels/program_chooser_window.h"
#include "editors/effects/choosers/effect_category_selector.h"
#include "editors/effects/choosers/effect_chain_usage_view.h"
#include "editors/setup/effects/setup_aux_window_model.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/effect_names/effect_names.h"
#include "model/objects/store/object_store.h"
#include "model/parameters/parameter_store.h"
#include "params/control/parameter_control.h"
#include "params/control/parameter_domains.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/program/program_common_table.h"
#include "platform/dialogs/dialogs.h"
#include "support/stored_chain_bytes.h"
#include "support/window_clicks.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/buttons/effect_box_button.h"
#include "widgets/controls/parameter_host_canvas.h"
#include "widgets/controls/qt_control_picture.h"
#include "widgets/grid/sts_grid_control.h"
#include "widgets/panels/lcd_display.h"
#include "widgets/widget_events.h"
#include "support/write_seam.h"

namespace effect_chain_selector_test {

using test_support::ChainBox;
using test_support::storedChain;

class RecordingCommonPage : public ParameterDomains::DomainPage {
public:
    void ValueChanged(const ParameterDomains::ParameterEvent& e) override { edits.push_back({e.channel, e.index, e.value}); }
    std::vector<std::vector<int>> edits;
};

// A click on grid row `row` (counted from 0 under the 24-pixel heading).
void clickRow(Widgets::StsGridControl& grid, int row) {
    const QPoint at(60, 24 + 20 * row + 10);
    widget_events::press(grid, at);
    widget_events::release(grid, at);
}

void click(QWidget& button) {
    widget_events::press(button, QPoint(5, 5));
    widget_events::release(button, QPoint(5, 5));
}

class EffectChainSelectorTest : public ::testing::Test {
protected:
    EffectChainSelectorTest() {
        FX_Module::installEffectNames(test_support::effectNameEntry(300, "Hall", 4, "Rvrb") +
                                      test_support::effectNameEntry(301, "Delay", 4, "Dly "));
        editState().ZR5OBJ = store.get();
        store->FXpreset.write(test_seam::key, 21).DATA = test_support::presetBytes("Big Hall", 300);
        store->FXpreset.write(test_seam::key, 22).DATA = test_support::presetBytes("Slap Back", 301);
        store->FXXChain.write(test_seam::key, 7).CopyFrom(storedChain("Big Hall", {{21, 300}, {22, 301}, {22, 301}}));
        store->FXXChain.write(test_seam::key, 12).CopyFrom(storedChain("Plate", {{22, 301}}));
        Widgets::installQtControlPictures();
        New_ProgramModule::Initialize_STSCOM_zr5();
        ParameterDomains::attachPage(&common, ParameterDomains::kProgramCommon);
        app::attachProgramChooser();
    }
    ~EffectChainSelectorTest() override {
        ParameterDomains::detachPage(&common, ParameterDomains::kProgramCommon);
        editState().ZR5OBJ = nullptr;
    }
    std::unique_ptr<ZR5Class> store = std::make_unique<ZR5Class>();
    RecordingCommonPage common;
};

// A click in the Aux 2 caption band of knob 4 opens the chooser for channel 5 and Aux 2, with the
// send level of that channel in its framed box; the controls stand at their places.
TEST_F(EffectChainSelectorTest, OpensForTheSlotWithItsControlsInPlace) {
    editState().CUR_CHANNEL = 0;
    SetupAux::WindowModel::RowClickFX(SetupAux::SendRow::Aux2, 4);
    FXSelectWindow& chooser = FXSelect();
    ASSERT_TRUE(chooser.isVisible());
    EXPECT_TRUE(chooser.isModal());
    EXPECT_EQ(chooser.windowTitle(), "Program Chn: 5  Select FX Chain for Aux 2");
    EXPECT_EQ(chooser.size(), QSize(700, 464));
    EXPECT_EQ(chooser.context().kind, 502);
    EXPECT_EQ(chooser.context().channel, 4);
    ASSERT_TRUE(chooser.DbCnt().isVisible());
    EXPECT_EQ(chooser.DbCnt().pos(), QPoint(336, 13));
    EXPECT_EQ(chooser.DbCnt().STSC, &parameterState().STSCOM[87]);
    EXPECT_EQ(chooser.DbCnt().CH, 4) << "bound to the chooser's channel, not the current one";

    const struct {
        QWidget* control;
        QRect place;
        bool visible;
    } places[] = {
        {&chooser.ButLib(), {10, 2, 70, 18}, true},       {&chooser.ButUSE(), {92, 2, 70, 18}, true},
        {&chooser.LCDfxc(), {2, 24, 209, 20}, true},      {&chooser.FXGrid(), {2, 46, 209, 404}, true},
        {&chooser.ButEDIT(), {223, 24, 95, 18}, true},    {&chooser.ExitC(), {638, 428, 52, 18}, true},
        {&chooser.FXCatSel(), {423, 119, 294, 252}, true}, {&chooser.FX_Usage(), {427, 0, 260, 464}, false},
        {&chooser.FXBX(0), {223, 108, 185, 20}, false},   {&chooser.FXBX(8), {223, 285, 185, 20}, false},
        {&chooser.FXBX(15), {223, 439, 185, 20}, false},
    };
    for (const auto& p : places) {
        EXPECT_EQ(p.control->geometry(), p.place) << p.place.x() << "," << p.place.y();
        EXPECT_EQ(p.control->isVisible(), p.visible) << p.place.x() << "," << p.place.y();
    }
    EXPECT_EQ(chooser.ButLib().Caption, "MANAGER");
    EXPECT_EQ(chooser.FXCatSel().BFX().Caption, "A...Z");
    EXPECT_EQ(chooser.FXGrid().getRows(), 2);

    chooser.ShowMe(503, 0, 0, 12);
    EXPECT_FALSE(chooser.DbCnt().isVisible()) << "an insert slot has no send level";
}

// A click on a row applies its chain to the slot at once and shows its boxes and name; the
// screenshot shows the chooser with a chain chosen.
TEST_F(EffectChainSelectorTest, ARowClickedAppliesItsChainAndShowsItsBoxes) {
    FXSelectWindow& chooser = FXSelect();
    // The grid's clock stands still, so that the double click below completes however long the
    // screenshot between its presses takes.
    chooser.FXGrid().model().Clock = [] { return std::int64_t{1000}; };
    chooser.ShowMe(501, 1, 0, 0);
    clickRow(chooser.FXGrid(), 0);
    EXPECT_EQ(common.edits, (std::vector<std::vector<int>>{{1, 96, 7}}));
    EXPECT_EQ(chooser.LCDfxc().Caption[0], "7   Big Hall");
    for (int box = 0; box < 3; ++box) EXPECT_TRUE(chooser.FXBX(box).isVisible()) << box;
    EXPECT_FALSE(chooser.FXBX(3).isVisible());
    EXPECT_EQ(chooser.FXBX(1).Caption(), "Slap Back");
    EXPECT_EQ(chooser.FXBX(1).TypeCaption(), "DLY ");
    EXPECT_TRUE(chooser.isVisible());

    const QImage shot = chooser.grab().toImage();
    ASSERT_TRUE(shot.save(window_clicks::shotPath("effect_chain_selector.png")));
    EXPECT_GT(widget_events::colourCount(shot), 10U);

    widget_events::press(chooser.FXGrid(), QPoint(60, 34));  // a double click closes
    widget_events::release(chooser.FXGrid(), QPoint(60, 34));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(existingFXSelect(), nullptr) << "closing discards the chooser";
}

// The name line and the box buttons show the LCD's chain as the store holds it: a receive that
// renames or empties it is shown as soon as the store announces it, the library pane open or not,
// and a change of another chain leaves them alone.
TEST_F(EffectChainSelectorTest, TheNameLineAndTheBoxesFollowTheStoresChain) {
    FXSelectWindow& chooser = FXSelect();
    chooser.ShowMe(701, 0, 0, 7);
    ASSERT_EQ(chooser.LCDfxc().Caption[0], "7   Big Hall");
    const struct {
        const char* what;
        int id;
        platform::ByteBuffer bytes;
        const char* line;
        int boxes;
        const char* firstBox;
    } cases[] = {
        {"another chain renamed", 12, storedChain("Spring", {{22, 301}}), "7   Big Hall", 3, "Big Hall"},
        {"renamed", 7, storedChain("Cathedral", {{22, 301}}), "7   Cathedral", 1, "Slap Back"},
        {"emptied", 7, {}, "7   ", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        store->FXXChain.write(test_seam::key, c.id).CopyFrom(c.bytes);
        // The store announces the change once the round ends, and the window's follower redraws
        // in the pass after that.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        EXPECT_EQ(chooser.LCDfxc().Caption[0], c.line);
        for (int box = 0; box < 4; ++box) {
            EXPECT_EQ(chooser.FXBX(box).isVisible(), box < c.boxes) << box;
        }
        if (c.boxes > 0) {
            EXPECT_EQ(chooser.FXBX(0).Caption(), c.firstBox);
        }
    }
    chooser.close();
}

// A chain the slot cannot take is told once, changes nothing, and the selection goes back to the
// chain chosen before.
TEST_F(EffectChainSelectorTest, ARefusedChainIsToldAndNotShownAsChosen) {
    platform::ScriptedDialogs dialogs;
    platform::setDialogs(&dialogs);
    FXSelectWindow& chooser = FXSelect();
    chooser.ShowMe(501, 0, 0, 0);
    clickRow(chooser.FXGrid(), 0);
    // With the program-common values unbound the store knows no chains for the slot: the next
    // chain is refused.
    parameter_store::parameterStore().bind(ParameterDomains::kProgramCommon, nullptr);
    clickRow(chooser.FXGrid(), 1);  // chain 12
    EXPECT_EQ(common.edits, (std::vector<std::vector<int>>{{0, 96, 7}}));
    EXPECT_EQ(dialogs.messages.size(), 1U);
    EXPECT_EQ(chooser.FXGrid().GetValue(), 7);
    EXPECT_EQ(chooser.LCDfxc().Caption[0], "7   Big Hall");
    EXPECT_TRUE(chooser.isVisible());
    platform::setDialogs(nullptr);
}

TEST_F(EffectChainSelectorTest, CategoryButtonsAndUsageViewReachTheirHandlers) {
    FXSelectWindow& chooser = FXSelect();
    chooser.ShowMe(503, 0, 0, 7);
    click(chooser.FXCatSel().BFXcat(1));
    EXPECT_EQ(chooser.FXGrid().model().Heading, "Reverb");
    EXPECT_EQ(chooser.FXGrid().getRows(), 1);
    click(chooser.FXCatSel().BFX());
    EXPECT_EQ(chooser.FXGrid().model().Heading, "Sorted A...Z:");
    EXPECT_EQ(chooser.FXCatSel().BFX().Caption, "All FX");

    chooser.resize(650, 464);
    click(chooser.ButUSE());
    EXPECT_EQ(chooser.width(), 700) << "the usage view widens the window";
    EXPECT_TRUE(chooser.FX_Usage().isVisible());
    EXPECT_FALSE(chooser.FXCatSel().isVisible());
    click(chooser.FX_Usage().ButClose());
    EXPECT_FALSE(chooser.FX_Usage().isVisible());
    EXPECT_TRUE(chooser.FXCatSel().isVisible());

    platform::ScriptedDialogs dialogs;
    platform::setDialogs(&dialogs);
    click(chooser.ButLib());
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(chooser.ButLib().Caption, "MANAGER") << "no librarian pane attached";
    EXPECT_FALSE(chooser.LibC().isVisible());
    EXPECT_TRUE(chooser.FXGrid().isVisible()) << "nothing is covered";
    platform::setDialogs(nullptr);

    click(chooser.FXCatSel().BFXselnone());
    EXPECT_EQ(common.edits, (std::vector<std::vector<int>>{{0, 84, 0}}));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(existingFXSelect(), nullptr) << "Select None closes the chooser";
}

void key(QWidget& target, int code) {
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier);
    QApplication::sendEvent(&target, &press);
}

// Each arrow step applies the row it reaches at once; Escape only closes.
TEST_F(EffectChainSelectorTest, ArrowKeysApplyEachRowAndEscapeCloses) {
    FXSelectWindow& chooser = FXSelect();
    chooser.ShowMe(503, 2, 0, 0);
    clickRow(chooser.FXGrid(), 0);
    key(chooser.FXGrid(), Qt::Key_Down);
    key(chooser.FXGrid(), Qt::Key_Up);
    EXPECT_EQ(common.edits, (std::vector<std::vector<int>>{{2, 84, 7}, {2, 84, 12}, {2, 84, 7}}));
    key(chooser, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(existingFXSelect(), nullptr);
    EXPECT_EQ(common.edits.size(), 3U);
}

TEST_F(EffectChainSelectorTest, ResizingKeepsWholeRowsAndOkAtTheBottom) {
    FXSelectWindow& chooser = FXSelect();
    chooser.ShowMe(503, 0, 0, 0);
    chooser.resize(700, 600);
    EXPECT_EQ(chooser.FXGrid().height(), 544);
    EXPECT_EQ(chooser.ExitC().y(), 564);
    EXPECT_EQ(chooser.FX_Usage().height(), 600);
    chooser.resize(900, 464);
    EXPECT_EQ(chooser.width(), 770) << "the widest the chooser gets";
    EXPECT_EQ(chooser.FXGrid().height(), 404);
    EXPECT_EQ(chooser.ExitC().pos(), QPoint(638, 428));
}

}  // namespace effect_chain_selector_test
