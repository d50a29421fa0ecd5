// The layer table window: its controls at their places on both pages, pages that scroll to every
// row, cells that show every layer's stored value, edits that are stored, sent and shown again (and
// dropped edits that leave the stored value shown), the second key map only for stereo layers, the
// layer count held to the program, the active cell the keys act on, mute and solo; a screenshot.

#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>

#include <string>
#include <vector>

#include "editing/layer/layer_dispatch.h"
#include "editing/layer/layer_solo_mute.h"
#include "editing/layer/layer_value_handlers.h"
#include "editors/program/layer_mixer/layer_table_window.h"
#include "layer_rows_window_fixture.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "params/control/parameter_domains.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/program/layer_parameter_table.h"
#include "platform/events/timer.h"
#include "support/scripted_menus.h"
#include "support/sent_midi.h"
#include "support/sent_nrpn.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/buttons/led_toggle.h"
#include "widgets/controls/qt_control_picture.h"
#include "widgets/pickers/layer_value_picker.h"
#include "widgets/pickers/picker_target.h"
#include "widgets/skin/control_support_pictures.h"
#include "widgets/widget_events.h"
#include "support/write_seam.h"

namespace {

constexpr int kTableChannel = 2;
constexpr int kLevel = 76;

using RecordingChoosers = layer_rows_window_fixture::RecordingChoosers;
using RecordingTablePicker = layer_rows_window_fixture::RecordingPicker;

class LayerTableWindowTest : public layer_rows_window_fixture::LayerRowsWindowTest<kTableChannel> {
protected:
    static LRARR& open(int page, int count, int param) {
        ShowLayerTable(page, count, param);
        return LayerTableWindow();
    }
    static QPoint at(const QWidget& w) { return w.mapTo(&LayerTableWindow(), QPoint(0, 0)); }
};

TEST_F(LayerTableWindowTest, OpensWithItsControlsAtTheirPlacesAndTheButtonsSwitchPages) {
    LRARR& w = open(LayerTable::kKeymapsPage, 3, kLevel);
    EXPECT_TRUE(LRARR_Win());
    EXPECT_EQ(w.size(), QSize(423, 746));
    EXPECT_EQ(w.ButC(0)->geometry(), QRect(4, 2, 58, 18));
    EXPECT_EQ(w.ButC(1)->geometry(), QRect(64, 2, 178, 18));
    EXPECT_EQ(w.ButC(1)->Caption, "Level");  // named after the column ShowMe gave
    EXPECT_EQ(w.PageP()->geometry(), QRect(0, 24, 434, 737));
    EXPECT_EQ(at(*w.MuteL(0)), QPoint(8, 64));
    EXPECT_EQ(at(*w.SoloL(0)), QPoint(26, 64));
    EXPECT_EQ(at(*w.ParK1(0)), QPoint(47, 56));
    EXPECT_EQ(at(*w.ParS(0)), QPoint(218, 56));
    EXPECT_EQ(at(*w.ParK2(0)), QPoint(245, 56));
    EXPECT_EQ(at(*w.ParK1(3)), QPoint(47, 56 + 26 * 3));
    EXPECT_EQ(at(*w.MuteL(3)), QPoint(8, 64 + 26 * 3));
    EXPECT_EQ(w.ParK1(0)->size(), QSize(171, 24));
    EXPECT_EQ(w.ParS(0)->size(), QSize(24, 14));

    const QImage shot = w.grab().toImage();
    shot.save("/tmp/layer_table_window.png");
    EXPECT_EQ(shot.size(), w.size() * shot.devicePixelRatio());

    click(*w.ButC(1));
    EXPECT_EQ(w.page(), LayerTable::kControlsPage);
    EXPECT_EQ(at(*w.ParV(0)), QPoint(170, 35));
    EXPECT_EQ(at(*w.ParV(3)), QPoint(170, 35 + 20 * 3));
    EXPECT_EQ(w.ParV(0)->size(), QSize(150, 41));
    EXPECT_EQ(at(*w.LabP()), QPoint(8, 35));
    EXPECT_EQ(at(*w.ST()), QPoint(33, 66));
    click(*w.ButC(0));
    EXPECT_EQ(w.page(), LayerTable::kKeymapsPage);

    key(w, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(LRARR_Win());
}

// With 32 layers the Keymaps page scrolls to the last row, whose cells then lie inside the view.
TEST_F(LayerTableWindowTest, EveryRowIsReachableByScrolling) {
    program().SetLayerCount(test_seam::key, 32);
    LRARR& w = open(LayerTable::kKeymapsPage, 31, kLevel);
    QScrollArea& scroll = *w.pageScroll(LayerTable::kKeymapsPage);
    EXPECT_GT(scroll.verticalScrollBar()->maximum(), 0);
    for (int row : {26, 27, 31}) {
        EXPECT_FALSE(w.ParK1(row)->isHidden()) << row;
        scroll.ensureWidgetVisible(w.ParK1(row), 0, 0);
        const QRect inView(w.ParK1(row)->mapTo(scroll.viewport(), QPoint(0, 0)), w.ParK1(row)->size());
        EXPECT_TRUE(scroll.viewport()->rect().contains(inView)) << row;
    }
}

// The Controls page's value cell of row r stands at window y 35 + 20 r, nothing between the window
// and the cells moving it: with 32 layers the last one spans 655 to 696 and the page does not
// scroll.
TEST_F(LayerTableWindowTest, TheValueRowsStandAtTheirWindowPlaces) {
    program().SetLayerCount(test_seam::key, 32);
    LRARR& w = open(LayerTable::kControlsPage, 31, kLevel);
    QApplication::processEvents();
    for (int row : {0, 1, 2, 15, 30, 31}) EXPECT_EQ(at(*w.ParV(row)), QPoint(170, 35 + 20 * row)) << row;
    EXPECT_EQ(at(*w.ParV(31)).y() + w.ParV(31)->height(), 696);
    EXPECT_EQ(w.pageScroll(LayerTable::kControlsPage)->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(w.pageScroll(LayerTable::kControlsPage)->frameWidth(), 0);
}

TEST_F(LayerTableWindowTest, CellsShowEveryLayersStoredValuesAndRowsFollowTheLayerCount) {
    LRARR& w = open(LayerTable::kControlsPage, 3, kLevel);
    for (int row = 0; row < 32; ++row) {
        EXPECT_EQ(w.ParV(row)->ParamType, kLevel) << row;
        EXPECT_EQ(w.ParV(row)->Value(), -row) << row;
        EXPECT_EQ(w.ParK1(row)->Value(), 100 + row) << row;
        EXPECT_EQ(w.ParK2(row)->Value(), 200 + row) << row;
        const bool layer = row < 4;
        EXPECT_EQ(!w.ParV(row)->isHidden(), layer) << row;
        EXPECT_EQ(!w.ParK1(row)->isHidden(), layer) << row;
        // The second key map shows only for a stereo layer of a shown row.
        EXPECT_EQ(!w.ParK2(row)->isHidden(), layer && row % 2 == 0) << row;
    }
    EXPECT_EQ(w.LabP()->Value(), kLevel);
    EXPECT_EQ(w.ParV(0)->CntType, ParamControls::kDragField);

    // A count beyond the program's layers or the rows is held to them.
    w.ShowMe(40, kLevel);
    EXPECT_EQ(w.CCount, 3);
    EXPECT_TRUE(w.ParK1(4)->isHidden());
    program().SetLayerCount(test_seam::key, 45);
    w.ShowMe(40, kLevel);
    EXPECT_EQ(w.CCount, 31);
    EXPECT_FALSE(w.ParV(31)->isHidden());
}

TEST_F(LayerTableWindowTest, AnEditIsStoredSentAndShownAndOffLineOnlyStored) {
    LRARR& w = open(LayerTable::kControlsPage, 3, kLevel);
    w.ParV(1)->PutValue(-10);  // what a drag or the picker hands the cell
    EXPECT_EQ(stored(1, kLevel), -10);
    EXPECT_EQ(parameterState().PRG_LAY[kTableChannel][1][kLevel], -10);
    ASSERT_EQ(nrpn().size(), 1u);
    EXPECT_EQ(nrpn()[0].channel, kTableChannel);
    EXPECT_EQ(nrpn()[0].value(), -10);
    EXPECT_EQ(w.ParV(1)->Value(), -10);

    // The same edit made elsewhere (the layer page) is shown in the row of its layer.
    Layer_Module::LAY_Parameter(kTableChannel, 2, kLevel, -20);
    EXPECT_EQ(w.ParV(2)->Value(), -20);
    Layer_Module::LAY_Parameter(kTableChannel, 2, 0, 321);
    EXPECT_EQ(w.ParK1(2)->Value(), 321);

    editState().offline = false;  // off line
    sent.messages.clear();
    w.ParK1(3)->PutValue(55);
    EXPECT_EQ(stored(3, 0), 55);
    EXPECT_TRUE(nrpn().empty());
    EXPECT_EQ(w.ParK1(3)->Value(), 55);
}

// A cell shows only what is stored: a dropped edit puts the stored value back, an edit refused by
// the range leaves it, and a new column shows each layer's own value of it.
TEST_F(LayerTableWindowTest, CellsNeverShowAValueThatWasNotStored) {
    LRARR& w = open(LayerTable::kControlsPage, 3, 301);  // Alg Alt Input
    const int before = stored(1, 301);
    w.ParV(1)->PutValue(5);
    EXPECT_EQ(stored(1, 301), before);
    EXPECT_TRUE(nrpn().empty());
    EXPECT_EQ(w.ParV(1)->Value(), before);

    program().GlobalsON.write(test_seam::key) = true;
    store(1, 104, 3);
    w.SetParamet(104);  // LFO 2 Shape: the program's while the globals are on
    EXPECT_EQ(w.ParV(1)->Value(), 3);
    w.ParV(1)->Increment(1);
    EXPECT_EQ(stored(1, 104), 3);
    EXPECT_TRUE(nrpn().empty());
    EXPECT_EQ(w.ParV(1)->Value(), 3);
    program().GlobalsON.write(test_seam::key) = false;
    w.ParV(1)->Increment(1);
    EXPECT_EQ(stored(1, 104), 4);
    EXPECT_EQ(nrpn().size(), 1u);
    EXPECT_EQ(w.ParV(1)->Value(), 4);

    // ASR 2 after Level: each layer's own value, not the value Level left in the cell.
    for (int row = 0; row < 4; ++row) store(row, 93, 10 + row);
    w.SetParamet(kLevel);
    w.SetParamet(93);
    for (int row = 0; row < 4; ++row) EXPECT_EQ(w.ParV(row)->Value(), 10 + row) << row;
    // A number that names no parameter shows no cell.
    w.SetParamet(77);
    for (int row = 0; row < 4; ++row) EXPECT_TRUE(w.ParV(row)->isHidden()) << row;
}

// XPose offers the range the edit accepts; a menu choice is sent and shown.
TEST_F(LayerTableWindowTest, RangesFollowTheLayerAndMenuChoicesAreSentAndShown) {
    store(1, 7, 10);
    LRARR& w = open(LayerTable::kControlsPage, 3, 2);
    EXPECT_EQ(w.ParV(1)->Min, -138);
    EXPECT_EQ(w.ParV(1)->Max, 117);
    w.ParV(1)->PutValue(-138);
    EXPECT_EQ(stored(1, 2), -138);
    // A change of Timbre Shift elsewhere moves the cell's range.
    Layer_Module::LAY_Parameter(kTableChannel, 1, 7, 0);
    EXPECT_EQ(w.ParV(1)->Min, -128);
    EXPECT_EQ(w.ParV(1)->Max, 127);

    w.SetParamet(300);
    EXPECT_EQ(w.ParV(1)->Max, 5120);  // the algorithm ids the edit accepts

    test_support::ScriptedMenus menus;
    store(2, 8, 0);
    w.SetParamet(8);  // Playback Mode: a value menu
    sent.messages.clear();
    menus.dialogs.menuAnswers.push_back(2);
    w.ParV_ShowMenu(2);
    EXPECT_EQ(stored(2, 8), 2);
    EXPECT_EQ(nrpn().size(), 1u);
    EXPECT_EQ(w.ParV(2)->Value(), 2);
    menus.dialogs.menuAnswers.push_back(std::nullopt);  // closed without a choice
    w.ParV_ShowMenu(2);
    EXPECT_EQ(stored(2, 8), 2);
    EXPECT_EQ(nrpn().size(), 1u);

    // A switch (0..1) toggles without a menu.
    store(2, 5, 0);
    w.SetParamet(5);  // Alt Method
    w.ParV_ShowMenu(2);
    EXPECT_EQ(stored(2, 5), 1);
    EXPECT_EQ(w.ParV(2)->Value(), 1);
    EXPECT_EQ(menus.dialogs.menus.size(), 2u);
}

TEST_F(LayerTableWindowTest, StereoEditShowsTheSecondKeyMapOnlyForStereoLayers) {
    LRARR& w = open(LayerTable::kKeymapsPage, 3, kLevel);
    EXPECT_TRUE(w.ParK2(1)->isHidden());  // mono
    w.ParS(1)->PutValue(1);
    EXPECT_EQ(stored(1, 6), 1);
    EXPECT_EQ(nrpn().size(), 1u);
    EXPECT_FALSE(w.ParK2(1)->isHidden());
    w.ParS(1)->PutValue(0);
    EXPECT_TRUE(w.ParK2(1)->isHidden());

    // A hidden cell takes no key even if it was pointed at.
    enter(*w.ParK2(1));
    sent.messages.clear();
    key(w, Qt::Key_Right);
    EXPECT_TRUE(nrpn().empty());
}

TEST_F(LayerTableWindowTest, TheActiveCellFollowsThePointerAndTheKeysStepIt) {
    LRARR& w = open(LayerTable::kControlsPage, 3, kLevel);
    key(w, Qt::Key_Up);  // no active cell: nothing
    EXPECT_TRUE(nrpn().empty());

    enter(*w.ParV(2));
    EXPECT_EQ(w.ActCnt, 1002);
    key(w, Qt::Key_Up);
    EXPECT_EQ(stored(2, kLevel), -1);
    key(w, Qt::Key_Left);
    EXPECT_EQ(stored(2, kLevel), -2);
    leave(*w.ParV(2));
    EXPECT_EQ(w.ActCnt, 0);
    key(w, Qt::Key_Up);
    EXPECT_EQ(stored(2, kLevel), -2);

    enter(*w.ParK2(0));
    EXPECT_EQ(w.ActCnt, 200);
    leave(*w.ParK2(0));
    enter(*w.LabP());
    EXPECT_EQ(w.ActCnt, 400);
    key(w, Qt::Key_Right);  // the next column, by number; ST keeps its text
    EXPECT_EQ(w.LabP()->Value(), 77);
    EXPECT_EQ(w.ParV(0)->ParamType, 77);
    EXPECT_EQ(w.ST()->text(), "0");
}

// Return opens the picker of the cell under the pointer; what it picks is an edit of that cell.
TEST_F(LayerTableWindowTest, ReturnOpensThePickerOfTheActiveCell) {
    RecordingTablePicker picker;
    LRARR& w = open(LayerTable::kControlsPage, 3, kLevel);
    key(w, Qt::Key_Return);  // no active cell
    EXPECT_EQ(picker.target, nullptr);
    enter(*w.ParV(3));
    key(w, Qt::Key_Return);
    ASSERT_EQ(picker.target, static_cast<PickerTarget*>(w.ParV(3)));
    EXPECT_EQ(picker.paramType, kLevel);
    EXPECT_EQ(picker.host, &w);
    picker.target->PutValue(std::int64_t{-30});
    EXPECT_EQ(stored(3, kLevel), -30);
    EXPECT_EQ(nrpn().size(), 1u);
    EXPECT_EQ(w.ParV(3)->Value(), -30);
}

TEST_F(LayerTableWindowTest, ChoosingTheColumnNamesItsNumber) {
    LRARR& w = open(LayerTable::kControlsPage, 3, kLevel);
    test_support::ScriptedMenus menus;
    menus.dialogs.menuAnswers.push_back(28);
    w.LabP_ShowMenu();
    EXPECT_EQ(w.ParV(0)->ParamType, 28);
    EXPECT_EQ(w.ST()->text(), "28");
    EXPECT_EQ(w.look, (LayerRows::ColumnLook{5, true, 55}));
    menus.dialogs.menuAnswers.push_back(std::nullopt);
    w.LabP_ShowMenu();
    EXPECT_EQ(w.ParV(0)->ParamType, 28);
    EXPECT_EQ(w.ST()->text(), "28");
}

TEST_F(LayerTableWindowTest, MenusOpenTheChoosersForTheRowsLayer) {
    RecordingChoosers choosers;
    LRARR& w = open(LayerTable::kKeymapsPage, 3, kLevel);
    w.ParK_ShowMenu(0, 1);  // key map 2 of row 0
    w.ParK_ShowMenu(2, 0);
    store(1, 280, 1);
    store(1, 277, 12);
    w.SetParamet(277);
    w.ParV_ShowMenu(1);
    w.SetParamet(300);
    w.ParV_ShowMenu(3);
    EXPECT_EQ(choosers.calls,
              (std::vector<std::string>{"keymap 0 1 200", "keymap 2 0 102", "fx 504 2 1 12", "algbank 3"}));

    // LFO 2 Shape: the menu is captioned for the layer page's layer, the choice goes to the row's.
    test_support::ScriptedMenus menus;
    editState().CUR_LAYER = 3;
    w.SetParamet(104);
    menus.dialogs.menuAnswers.push_back(5);
    w.ParV_ShowMenu(1);
    EXPECT_EQ(stored(1, 104), 5);
    EXPECT_EQ(stored(3, 104), 0);
    EXPECT_EQ(w.ParV(1)->Value(), 5);
    program().GlobalsON.write(test_seam::key) = true;  // the program's own now: the choice is dropped
    menus.dialogs.menuAnswers.push_back(9);
    w.ParV_ShowMenu(1);
    EXPECT_EQ(stored(1, 104), 5);
    EXPECT_EQ(w.ParV(1)->Value(), 5);
}

// Another channel made current: the rows show its program and its records.
TEST_F(LayerTableWindowTest, ANewCurrentChannelIsShown) {
    LRARR& w = open(LayerTable::kKeymapsPage, 3, kLevel);
    editState().CUR_CHANNEL = 5;
    editState().ZR5EDIT[5]->SetLayerCount(test_seam::key, 4);
    Layer_Module::StoreLayerValue(test_seam::key, 5, 1, 0, 777);
    Layer_Module::MuteLayer(5, 2, 2);
    changeHub().notify({Subject::CurrentChannel, 5, kAny, kAny, kTableChannel});
    EXPECT_EQ(w.ParK1(1)->Value(), 777);
    EXPECT_EQ(w.ParV(1)->Value(), 0);
    EXPECT_EQ(w.MuteL(2)->Value, 1);
}

TEST_F(LayerTableWindowTest, MuteAndSoloLedsSendAndSoloIsExclusive) {
    LRARR& w = open(LayerTable::kKeymapsPage, 3, kLevel);
    click(*w.MuteL(1));
    click(*w.MuteL(2));
    click(*w.MuteL(1));
    const auto messages = sysex();
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0].u8(4), 0x21);
    EXPECT_EQ(messages[0].u8(7), 2);  // mute
    EXPECT_EQ(messages[2].u8(6), 1);
    EXPECT_EQ(messages[2].u8(7), 1);  // un-mute layer 1 only
    EXPECT_EQ(w.MuteL(2)->Value, 1);
    EXPECT_EQ(w.MuteL(1)->Value, 0);

    click(*w.SoloL(1));
    click(*w.SoloL(3));
    EXPECT_EQ(w.SoloL(1)->Value, 0);
    EXPECT_EQ(w.SoloL(3)->Value, 1);
    EXPECT_EQ(sysex().back().u8(4), 0x22);
}

}  // namespace
