// The layer mixer window: its controls at their places, the five columns a first opening shows,
// cells that show every layer's stored values, edits stored, sent and shown again (and dropped
// edits that leave the stored value shown), the header chooser rebuilding a column, the columns
// that follow Timbre Shift and Layer FX Mode, favourites kept as decimal text, mute and solo, the
// scroll range, the active cell and the keys; a screenshot.

#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QImage>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QScrollArea>
#include <QScrollBar>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "codec/codec_state.h"
#include "editing/layer/layer_dispatch.h"
#include "editing/layer/layer_mixer_favourites.h"
#include "editing/layer/layer_solo_mute.h"
#include "editing/layer/layer_value_handlers.h"
#include "editors/program/layer_mixer/layer_maker_model.h"
#include "editors/program/layer_mixer/layer_mixer_window.h"
#include "layer_rows_window_fixture.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "params/control/parameter_domains.h"
#include "params/parameter_state.h"
#include "params/tables/layer/layer_parameter_catalogue.h"
#include "params/tables/value_tables/program/layer_parameter_table.h"
#include "platform/events/timer.h"
#include "platform/notices/notices.h"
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

namespace layer_mixer_window_test {
namespace {

constexpr int kMixChannel = 3;
constexpr int kLevel = 76;
constexpr int kXPose = 2;
constexpr int kTimbreShift = 7;
constexpr int kPitchCoarse = 218;
constexpr int kFxMode = 280;
constexpr int kInsertChain = 277;
constexpr int kUseFxFrom = 281;

using MixerChoosers = layer_rows_window_fixture::RecordingChoosers;
using MixerPicker = layer_rows_window_fixture::RecordingPicker;

struct RecordingReceive : LayerMaker::Commands {
    RecordingReceive() { changeHub().attach<LayerMaker::Commands>(this); }
    ~RecordingReceive() override { changeHub().detach<LayerMaker::Commands>(this); }
    void ReceiveProgram(int channel) override { received.push_back(channel); }
    void ShowLayerTable(int, int, int) override {}
    std::vector<int> received;
};

// Besides the shared values: parameters 3 and 4 of layer r are 10 * p + r and its name "Layer<r>".
class LayerMixerWindowTest : public layer_rows_window_fixture::LayerRowsWindowTest<kMixChannel> {
protected:
    LayerMixerWindowTest() : LayerRowsWindowTest(&storeMore) {}

    static void storeMore(int layer) {
        for (int p : {3, 4}) store(layer, p, 10 * p + layer);
        program().LAY_X[static_cast<std::size_t>(layer)]->Layer_Name.write(test_seam::key) = "Layer" + std::to_string(layer);
    }
    static LayMix& open(int last = 3) {
        ShowLayerMixer(last);
        return LayMixWindow();
    }
    static QPoint at(const QWidget& w) { return w.mapTo(&LayMixWindow(), QPoint(0, 0)); }
};

TEST_F(LayerMixerWindowTest, OpensWithItsControlsAtTheirPlacesAndTheFiveStartColumns) {
    RecordingReceive commands;
    LayMix& w = open();
    EXPECT_TRUE(LayMix_Win());
    EXPECT_EQ(w.windowTitle(), "Layer Mixer");
    EXPECT_EQ(w.size(), QSize(1018, 555));
    EXPECT_EQ(w.minimumSize(), QSize(1018, 64));
    EXPECT_EQ(w.ButC(0)->geometry(), QRect(5, 2, 58, 18));
    EXPECT_EQ(w.ButC(2)->geometry(), QRect(66, 2, 58, 18));
    EXPECT_EQ(w.ButC(3)->geometry(), QRect(127, 2, 58, 18));
    EXPECT_EQ(w.ButC(1), nullptr);
    EXPECT_EQ(w.ButC(3)->Caption, "Favorites");
    const int headerLefts[] = {241, 392, 544, 694, 846};
    const int valueLefts[] = {231, 382, 533, 684, 835};
    const int columns[] = {2, 3, 4, 5, 7};  // XPose, KeyTrack, Vel Track, Alt Method, Timbre Shift
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(w.LabP(c)->geometry(), QRect(headerLefts[c], 1, 130, 19)) << c;
        EXPECT_EQ(w.LabP(c)->Value(), columns[c]) << c;
        EXPECT_EQ(editState().PARAMLAY[static_cast<std::size_t>(c)], columns[c]);
        EXPECT_EQ(QRect(at(*w.ParL(c, 0)), w.ParL(c, 0)->size()), QRect(valueLefts[c], 18, 150, 78)) << c;
        EXPECT_EQ(at(*w.ParL(c, 2)), QPoint(valueLefts[c], 18 + 90 * 2)) << c;
    }
    EXPECT_EQ(QRect(at(*w.MuteL(1)), w.MuteL(1)->size()), QRect(13, 64 + 90, 14, 10));
    EXPECT_EQ(QRect(at(*w.SoloL(1)), w.SoloL(1)->size()), QRect(31, 64 + 90, 14, 10));
    EXPECT_EQ(QRect(at(*w.ParS(1)), w.ParS(1)->size()), QRect(142, 32 + 90, 81, 14));
    EXPECT_EQ(QRect(at(*w.ParK1(1)), w.ParK1(1)->size()), QRect(52, 48 + 90, 171, 19));
    EXPECT_EQ(QRect(at(*w.ParK2(0)), w.ParK2(0)->size()), QRect(52, 72, 171, 19));
    EXPECT_EQ(w.ScrollB()->geometry(), QRect(1002, 0, 16, 555));
    EXPECT_EQ(w.GX.size(), QSize(996, 86));

    const QImage shot = w.grab().toImage();
    shot.save("/tmp/layer_mixer_window.png");
    EXPECT_EQ(shot.size(), w.size() * shot.devicePixelRatio());

    // Opening asks for the program in edit of the current channel, and so does "Receive".
    EXPECT_EQ(commands.received, std::vector<int>{kMixChannel});
    click(*w.ButC(0));
    EXPECT_EQ(commands.received, (std::vector<int>{kMixChannel, kMixChannel}));

    key(w, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(LayMix_Win());
    // A column set whose first column is 0 counts as none and gets the start columns; another is kept.
    editState().PARAMLAY = {0, 76, 76, 76, 76};
    EXPECT_EQ(open().LabP(1)->Value(), 3);
    closeLayMix();
    editState().PARAMLAY = {76, 8, 9, 10, 11};
    EXPECT_EQ(open().LabP(4)->Value(), 11);
}

// Off line the instrument is not asked at opening (the wait could only end in "No answer"); the
// "Receive" button still asks.
TEST_F(LayerMixerWindowTest, OpeningOffLineAsksForNothing) {
    editState().offline = false;  // off line
    RecordingReceive commands;
    LayMix& w = open();
    EXPECT_TRUE(commands.received.empty());
    click(*w.ButC(0));
    EXPECT_EQ(commands.received, std::vector<int>{kMixChannel});
}

TEST_F(LayerMixerWindowTest, CellsShowEveryLayersStoredValuesAndRowsFollowTheLayerCount) {
    LayMix& w = open();
    for (int row = 0; row < 32; ++row) {
        EXPECT_EQ(w.ParL(1, row)->ParamType, 3) << row;
        EXPECT_EQ(w.ParL(1, row)->Value(), 30 + row) << row;
        EXPECT_EQ(w.ParL(2, row)->Value(), 40 + row) << row;
        EXPECT_EQ(w.ParK1(row)->Value(), 100 + row) << row;
        EXPECT_EQ(w.ParK2(row)->Value(), 200 + row) << row;
        const bool layer = row < 4;
        EXPECT_EQ(!w.ParL(1, row)->isHidden(), layer) << row;
        EXPECT_EQ(!w.ParK1(row)->isHidden(), layer) << row;
        EXPECT_EQ(!w.ParK2(row)->isHidden(), layer && row % 2 == 0) << row;  // stereo layers only
    }
    // A count beyond the program's layers or the rows is held to them.
    w.ShowMe(40);
    EXPECT_EQ(w.CCount, 3);
    EXPECT_TRUE(w.ParK1(4)->isHidden());
    program().SetLayerCount(test_seam::key, 45);
    w.ShowMe(40);
    EXPECT_EQ(w.CCount, 31);
    EXPECT_FALSE(w.ParL(4, 31)->isHidden());
}

TEST_F(LayerMixerWindowTest, AValueEditIsStoredSentAndShownInEveryColumnOfItsParameter) {
    LayMix& w = open();
    w.LabP(3)->PutValue(3);  // KeyTrack in columns 1 and 3
    w.ParL(1, 2)->PutValue(55);  // what a drag, the wheel or the picker hands the cell
    EXPECT_EQ(stored(2, 3), 55);
    EXPECT_EQ(parameterState().PRG_LAY[kMixChannel][2][3], 55);
    ASSERT_EQ(nrpn().size(), 1u);
    EXPECT_EQ(nrpn()[0].channel, kMixChannel);
    EXPECT_EQ(nrpn()[0].value(), 55);
    EXPECT_EQ(w.ParL(1, 2)->Value(), 55);
    EXPECT_EQ(w.ParL(3, 2)->Value(), 55);
    EXPECT_EQ(stored(1, 3), 31);  // one layer only

    // Made elsewhere (the layer page), shown in the row of its layer.
    Layer_Module::LAY_Parameter(kMixChannel, 1, 3, 70);
    EXPECT_EQ(w.ParL(1, 1)->Value(), 70);
    EXPECT_EQ(w.ParL(3, 1)->Value(), 70);
    Layer_Module::LAY_Parameter(kMixChannel, 1, 6, 1);
    EXPECT_FALSE(w.ParK2(1)->isHidden());

    // The stereo switch and the key maps go the same road.
    w.ParS(3)->PutValue(1);
    EXPECT_EQ(stored(3, 6), 1);
    EXPECT_FALSE(w.ParK2(3)->isHidden());
    w.ParK2(3)->PutValue(77);
    EXPECT_EQ(stored(3, 1), 77);

    editState().offline = false;  // off line: stored and shown, nothing sent
    sent.messages.clear();
    w.ParL(2, 3)->PutValue(9);
    EXPECT_EQ(stored(3, 4), 9);
    EXPECT_EQ(w.ParL(2, 3)->Value(), 9);
    EXPECT_TRUE(nrpn().empty());
}

TEST_F(LayerMixerWindowTest, CellsNeverShowAValueThatWasNotStored) {
    LayMix& w = open();
    w.LabP(0)->PutValue(301);  // Alg Alt Input: a value edit is dropped
    const int before = stored(1, 301);
    w.ParL(0, 1)->PutValue(5);
    EXPECT_EQ(stored(1, 301), before);
    EXPECT_TRUE(nrpn().empty());
    EXPECT_EQ(w.ParL(0, 1)->Value(), before);

    program().GlobalsON.write(test_seam::key) = true;
    store(1, 104, 3);
    w.LabP(0)->PutValue(104);  // LFO 2 Shape: the program's while the globals are on
    w.ParL(0, 1)->Increment(1);
    EXPECT_EQ(stored(1, 104), 3);
    EXPECT_EQ(w.ParL(0, 1)->Value(), 3);
    EXPECT_TRUE(nrpn().empty());
    program().GlobalsON.write(test_seam::key) = false;
    w.ParL(0, 1)->Increment(1);
    EXPECT_EQ(stored(1, 104), 4);
    EXPECT_EQ(nrpn().size(), 1u);

    // ASR 2 after Level: each layer's own value, not the one Level left in the cell.
    for (int row = 0; row < 4; ++row) store(row, 93, 10 + row);
    w.LabP(0)->PutValue(kLevel);
    w.LabP(0)->PutValue(93);
    for (int row = 0; row < 4; ++row) EXPECT_EQ(w.ParL(0, row)->Value(), 10 + row) << row;
    // A value outside the range is not taken, and the cell keeps the stored value.
    w.LabP(0)->PutValue(kXPose);
    w.ParL(0, 0)->PutValue(400);
    EXPECT_EQ(w.ParL(0, 0)->Value(), stored(0, kXPose));
}

TEST_F(LayerMixerWindowTest, TheHeaderChooserRebuildsItsColumn) {
    test_support::ScriptedMenus menus;
    LayMix& w = open();
    menus.dialogs.menuAnswers.push_back(kLevel);
    w.LabP_ShowMenu(2);
    EXPECT_EQ(editState().PARAMLAY[2], kLevel);
    EXPECT_EQ(w.LabP(2)->Value(), kLevel);
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(w.ParL(2, row)->ParamType, kLevel);
        EXPECT_EQ(w.ParL(2, row)->Value(), -row);
    }
    EXPECT_EQ(w.looks[2], (LayerRows::ColumnLook{3, true, 50}));  // a knob
    EXPECT_EQ(w.ParL(2, 0)->CntType, 3);
    menus.dialogs.menuAnswers.push_back(std::nullopt);  // dismissed: nothing changes
    w.LabP_ShowMenu(2);
    EXPECT_EQ(editState().PARAMLAY[2], kLevel);

    // The arrows step the header under the pointer, and the column follows.
    enter(*w.LabP(2));
    EXPECT_EQ(w.ActCnt, 402);
    key(w, Qt::Key_Right);
    EXPECT_EQ(w.LabP(2)->Value(), kLevel + 1);
    EXPECT_EQ(w.ParL(2, 0)->ParamType, kLevel + 1);

    // The wait window's read rebuilds the columns it names.
    store(1, kFxMode, 1);
    store(1, kInsertChain, 12);
    w.LabP(4)->SetValue(kInsertChain);
    editState().PARAMLAY[4] = kInsertChain;
    changeHub().notify({Subject::LayerMixerColumn, kMixChannel, 4, kInsertChain});
    EXPECT_EQ(w.ParL(4, 1)->ParamType, kInsertChain);
    EXPECT_EQ(w.ParL(4, 1)->Value(), 12);
}

// XPose and Pitch Coarse take the range the layer edit accepts: with the shift, a byte.
TEST_F(LayerMixerWindowTest, TimbreShiftMovesTheXPoseAndPitchCoarseRangesOfItsRow) {
    LayMix& w = open();
    w.LabP(2)->PutValue(kPitchCoarse);
    w.ParL(4, 1)->PutValue(12);  // Timbre Shift of layer 1
    EXPECT_EQ(stored(1, kTimbreShift), 12);
    EXPECT_EQ(w.ParL(0, 1)->Min, -140);
    EXPECT_EQ(w.ParL(0, 1)->Max, 115);
    EXPECT_EQ(w.ParL(2, 1)->Min, -140);
    EXPECT_EQ(w.ParL(2, 1)->Max, 115);
    EXPECT_EQ(w.ParL(0, 2)->Min, -128);  // other rows keep theirs
    const auto range = Layer_Module::EditRange(kMixChannel, 1, kXPose);
    ASSERT_TRUE(range);
    EXPECT_EQ(range->min, -140);
    w.ParL(0, 1)->PutValue(-140);
    EXPECT_EQ(stored(1, kXPose), -140);
}

TEST_F(LayerMixerWindowTest, LayerFxModeHidesAndShowsTheEffectCellsOfItsRow) {
    LayMix& w = open();
    w.LabP(0)->PutValue(kFxMode);
    w.LabP(1)->PutValue(kInsertChain);
    w.LabP(2)->PutValue(kUseFxFrom);
    store(1, kInsertChain, 7);
    store(1, kUseFxFrom, 2);
    struct Case {
        int mode;
        bool chainShown;
        bool fromShown;
    };
    for (const Case c : {Case{1, true, false}, Case{2, false, true}, Case{0, false, false}}) {
        w.ParL(0, 1)->PutValue(c.mode);
        EXPECT_EQ(stored(1, kFxMode), c.mode);
        EXPECT_EQ(!w.ParL(1, 1)->isHidden(), c.chainShown) << c.mode;
        EXPECT_EQ(!w.ParL(2, 1)->isHidden(), c.fromShown) << c.mode;
        if (c.chainShown) {
            EXPECT_EQ(w.ParL(1, 1)->Value(), 7);
        }
        if (c.fromShown) {
            EXPECT_EQ(w.ParL(2, 1)->Value(), 2);
        }
    }
}

// An edit made elsewhere (the layer page) reaches the cells of its row whose range or showing follows
// it, not only the cells of its own parameter.
TEST_F(LayerMixerWindowTest, AnEditMadeElsewhereRedrawsTheCellsThatFollowIt) {
    constexpr int kAux1Send = 278;
    constexpr int kAux1Type = 290;
    LayMix& w = open();
    w.LabP(0)->PutValue(kXPose);
    w.LabP(1)->PutValue(kAux1Send);
    w.LabP(2)->PutValue(kInsertChain);
    store(1, kAux1Type, 0);
    Layer_Module::LAY_Parameter(kMixChannel, 1, kFxMode, 1);
    struct Case {
        const char* edit;
        int parameter;
        int value;
        int column;
        int min;
        int max;
        bool shown;
    };
    const Case cases[] = {
        {"Timbre Shift moves XPose", kTimbreShift, 12, 0, -140, 115, true},
        {"the aux type gives the send its percent range", kAux1Type, 1, 1, 0, 100, true},
        {"the aux type gives the send its dB range", kAux1Type, 0, 1, 0, 120, true},
        {"the program's effects hide the insert chain", kFxMode, 0, 2, 0, 0, false},
    };
    for (const Case& c : cases) {
        Layer_Module::LAY_Parameter(kMixChannel, 1, c.parameter, c.value);
        ASSERT_EQ(stored(1, c.parameter), c.value) << c.edit;
        const LayerTableCell& cell = *w.ParL(c.column, 1);
        EXPECT_EQ(!cell.isHidden(), c.shown) << c.edit;
        if (c.shown) {
            EXPECT_EQ(cell.Min, c.min) << c.edit;
            EXPECT_EQ(cell.Max, c.max) << c.edit;
        }
    }
    EXPECT_EQ(w.ParL(0, 2)->Min, -128);  // other rows keep theirs
}

// An edit redraws the one cell that shows it: what is painted again lies inside that cell (its
// parent's background under it included), not the other cells, the LEDs or the rows' background.
TEST_F(LayerMixerWindowTest, AnEditPaintsOnlyTheCellThatShowsIt) {
    struct Paints : QObject {
        QWidget* window = nullptr;
        std::vector<QRect> painted;  // in the window's coordinates
        bool eventFilter(QObject* watched, QEvent* event) override {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (event->type() == QEvent::Paint && widget != nullptr && widget->window() == window) {
                const QRect area = static_cast<QPaintEvent*>(event)->rect();
                painted.emplace_back(widget->mapTo(window, area.topLeft()), area.size());
            }
            return false;
        }
    };
    LayMix& w = open();
    w.LabP(2)->PutValue(kLevel);
    w.show();
    QApplication::processEvents();
    Paints paints;
    paints.window = &w;
    qApp->installEventFilter(&paints);
    Layer_Module::LAY_Parameter(kMixChannel, 1, kLevel, -7);
    QApplication::processEvents();
    qApp->removeEventFilter(&paints);
    EXPECT_EQ(w.ParL(2, 1)->Value(), -7);
    const QRect cell(at(*w.ParL(2, 1)), w.ParL(2, 1)->size());
    ASSERT_FALSE(paints.painted.empty());
    for (const QRect& area : paints.painted) EXPECT_TRUE(cell.contains(area)) << area.x() << "," << area.y();
}

TEST_F(LayerMixerWindowTest, FavouritesKeepParameterNumbersAsDecimalText) {
    test_support::ScriptedMenus menus;
    std::filesystem::remove(LayerMixerFavourites::FilePath());
    {
        LayMix& w = open();
        w.LabP(4)->PutValue(323);
        menus.dialogs.menuAnswers.push_back(LayerMixer::Favourites::kAddTag);
        click(*w.ButC(3));
        ASSERT_EQ(menus.dialogs.menus.size(), 1u);
        EXPECT_EQ(test_support::entriesOf(menus.dialogs.menus[0]),
                  (test_support::MenuEntries{{"Add current configuration", 1}, {"Organize", 2}, {"-", 0}}));
        EXPECT_EQ(w.favourites().list().Count(), 1);
        closeLayMix();
        QApplication::processEvents();
    }
    std::ifstream file(LayerMixerFavourites::FilePath());
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_EQ(text.str(), "2,3,4,5,323\n");

    editState().PARAMLAY = {76, 76, 76, 76, 76};
    LayMix& w = open();
    menus.dialogs.menuAnswers.push_back(LayerMixer::Favourites::kFirstFavouriteTag);
    click(*w.ButC(3));
    ASSERT_EQ(menus.dialogs.menus.size(), 2u);
    EXPECT_EQ(menus.dialogs.menus[1].back().text, LayerMixer::FavouriteCaption({2, 3, 4, 5, 323}));
    EXPECT_EQ(w.LabP(4)->Value(), 323);
    EXPECT_EQ(w.ParL(4, 0)->ParamType, 323);
    EXPECT_EQ(w.LabP(0)->Value(), 2);
    EXPECT_EQ(editState().PARAMLAY[4], 323);

    // A window that never opened its favourites writes no file.
    closeLayMix();
    QApplication::processEvents();
    std::filesystem::remove(LayerMixerFavourites::FilePath());
    open();
    closeLayMix();
    EXPECT_FALSE(std::filesystem::exists(LayerMixerFavourites::FilePath()));
}

// A column that showed a switch takes the range of its new parameter, not the switch's 0..1.
TEST_F(LayerMixerWindowTest, AColumnTakesItsNewControlTypeBeforeItsRange) {
    LayMix& w = open();
    w.LabP(1)->PutValue(6);  // Stereo: a switch
    EXPECT_EQ(w.ParL(1, 2)->CntType, 1);
    EXPECT_EQ(w.ParL(1, 2)->Max, 1);
    store(2, kLevel, -12);
    w.LabP(1)->PutValue(kLevel);
    const LayerTableCell& cell = *w.ParL(1, 2);
    EXPECT_EQ(cell.CntType, 3);
    EXPECT_EQ(cell.Min, GEN_StrLayer_Module::LR_Min(kLevel));
    EXPECT_EQ(cell.Max, GEN_StrLayer_Module::LR_Max(kLevel));
    EXPECT_EQ(cell.Value(), -12);
    w.ParL(1, 2)->PutValue(-20);
    EXPECT_EQ(stored(2, kLevel), -20);
}

// A file with a line that holds no favourite: told once, its good lines offered, and the file left
// as it is when the mixer closes, whatever the list became.
TEST_F(LayerMixerWindowTest, AFavouritesFileThatWasNotReadWholeIsToldAndNotWrittenOver) {
    test_support::ScriptedMenus menus;
    platform::RecordingNotices notices;
    platform::setNotices(&notices);
    const std::string damaged = "2,3,4,5,7\nnot a favourite\n";
    std::ofstream(LayerMixerFavourites::FilePath(), std::ios::binary) << damaged;
    LayMix& w = open();
    menus.dialogs.menuAnswers.push_back(LayerMixer::Favourites::kAddTag);
    click(*w.ButC(3));
    menus.dialogs.menuAnswers.push_back(std::nullopt);
    click(*w.ButC(3));
    platform::setNotices(nullptr);
    EXPECT_EQ(notices.log.notices().size(), 1u);
    ASSERT_EQ(menus.dialogs.menus.size(), 2u);
    EXPECT_EQ(menus.dialogs.menus[0].size(), 4u);  // add, organize, separator, one favourite
    EXPECT_EQ(w.favourites().list().Count(), 2);
    closeLayMix();
    QApplication::processEvents();
    std::ifstream file(LayerMixerFavourites::FilePath(), std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_EQ(text.str(), damaged);
    std::filesystem::remove(LayerMixerFavourites::FilePath());
}

TEST_F(LayerMixerWindowTest, MuteAndSoloSendTheirCommandsAndOffLineNothing) {
    LayMix& w = open();
    click(*w.MuteL(1));
    click(*w.MuteL(2));
    click(*w.SoloL(1));
    click(*w.SoloL(3));
    const auto messages = sysex();
    ASSERT_EQ(messages.size(), 4u);
    const auto bytes = [](const platform::ByteBuffer& m) {
        std::vector<int> out;
        for (std::size_t i = 0; i < m.size(); ++i) out.push_back(m.u8(i));
        return out;
    };
    const int model = codecState().Model_ID;
    const int device = codecState().Device_ID;
    EXPECT_EQ(bytes(messages[0]), (std::vector<int>{0xF0, 0x07, model, device, 0x21, kMixChannel, 1, 2, 0xF7}));
    EXPECT_EQ(bytes(messages[3]), (std::vector<int>{0xF0, 0x07, model, device, 0x22, kMixChannel, 3, 1, 0xF7}));
    EXPECT_EQ(w.MuteL(1)->Value, 1);
    EXPECT_EQ(w.MuteL(2)->Value, 1);  // several layers muted at once
    EXPECT_EQ(w.SoloL(1)->Value, 0);  // solo is exclusive
    EXPECT_EQ(w.SoloL(3)->Value, 1);

    editState().offline = false;
    sent.messages.clear();
    click(*w.MuteL(1));
    EXPECT_TRUE(sysex().empty());
    EXPECT_EQ(w.MuteL(1)->Value, 0);
    // Mute made elsewhere reaches the LEDs.
    Layer_Module::MuteLayer(kMixChannel, 0, 2);
    EXPECT_EQ(w.MuteL(0)->Value, 1);
}

TEST_F(LayerMixerWindowTest, TheRowsScrollToTheLastLayerAndNoFurther) {
    program().SetLayerCount(test_seam::key, 32);
    LayMix& w = open(31);
    EXPECT_EQ(w.ScrollB()->maximum(), 31);
    w.ScrollB()->setValue(5);
    EXPECT_EQ(w.MostTop(), 5);
    EXPECT_EQ(at(*w.ParL(0, 5)), QPoint(231, 18));
    EXPECT_LT(at(*w.ParL(0, 4)).y(), 18);
    w.ScrollB()->setValue(31);
    EXPECT_EQ(at(*w.ParK1(31)), QPoint(52, 48));

    // One layer, or none: nothing scrolls.
    program().SetLayerCount(test_seam::key, 1);
    w.refreshOnActivation();
    EXPECT_EQ(w.ScrollB()->maximum(), 0);
    program().SetLayerCount(test_seam::key, 0);
    w.refreshOnActivation();
    EXPECT_EQ(w.ScrollB()->maximum(), 0);
    EXPECT_FALSE(w.grab().isNull());  // paints with no layer
}

TEST_F(LayerMixerWindowTest, TheActiveCellFollowsThePointerAndTheKeysStepIt) {
    program().SetLayerCount(test_seam::key, 32);
    LayMix& w = open(31);
    key(w, Qt::Key_Up);  // no active cell: nothing
    EXPECT_TRUE(nrpn().empty());
    enter(*w.ParL(4, 31));
    EXPECT_EQ(w.ActCnt, 5031);
    enter(*w.ParL(0, 0));
    EXPECT_EQ(w.ActCnt, 1000);
    enter(*w.ParK2(2));
    EXPECT_EQ(w.ActCnt, 202);
    enter(*w.ParL(1, 2));
    key(w, Qt::Key_Up);
    EXPECT_EQ(stored(2, 3), 33);
    key(w, Qt::Key_Down);
    key(w, Qt::Key_Left);
    EXPECT_EQ(stored(2, 3), 31);
    // The keys act only on the cell under the pointer.
    QEvent leaving(QEvent::Leave);
    QApplication::sendEvent(w.ParL(1, 2), &leaving);
    EXPECT_EQ(w.ActCnt, 0);
    key(w, Qt::Key_Up);
    EXPECT_EQ(stored(2, 3), 31);
    EXPECT_EQ(LayerMixer::CellOf(5031), (LayerMixer::ActiveCell{LayerMixer::CellKind::Value, 31, 4}));
    EXPECT_EQ(LayerMixer::CellOf(404), (LayerMixer::ActiveCell{LayerMixer::CellKind::Header, 0, 4}));
    EXPECT_EQ(LayerMixer::CellOf(405).kind, LayerMixer::CellKind::None);
    EXPECT_EQ(LayerMixer::CellOf(6000).kind, LayerMixer::CellKind::None);
}

TEST_F(LayerMixerWindowTest, MenusOpenTheChoosersAndValueMenusForTheRowsLayer) {
    MixerChoosers choosers;
    test_support::ScriptedMenus menus;
    LayMix& w = open();
    w.ParK_ShowMenu(0, 1);  // key map 2 of row 0: layer 1, key map 2
    store(1, kFxMode, 1);
    store(1, kInsertChain, 12);
    w.LabP(0)->PutValue(kInsertChain);
    w.ParV_ShowMenu(0, 1);
    w.LabP(0)->PutValue(300);
    w.ParV_ShowMenu(0, 3);
    EXPECT_EQ(choosers.calls, (std::vector<std::string>{"keymap 0 1 200", "fx 504 3 1 12", "algbank 3"}));

    // Alg Alt Input: a drag is dropped, a menu choice goes to the descriptor.
    w.LabP(0)->PutValue(301);
    menus.dialogs.menuAnswers.push_back(2);
    w.ParV_ShowMenu(0, 1);
    EXPECT_EQ(stored(1, 301), 2);
    EXPECT_EQ(w.ParL(0, 1)->Value(), 2);

    // LFO 2 Shape: the row's menu and value, whatever the layer page's layer; dropped while the
    // globals are on.
    editState().CUR_LAYER = 3;
    w.LabP(0)->PutValue(104);
    menus.dialogs.menuAnswers.push_back(5);
    w.ParV_ShowMenu(0, 1);
    EXPECT_EQ(stored(1, 104), 5);
    EXPECT_EQ(stored(3, 104), 0);
    program().GlobalsON.write(test_seam::key) = true;
    menus.dialogs.menuAnswers.push_back(9);
    w.ParV_ShowMenu(0, 1);
    EXPECT_EQ(stored(1, 104), 5);
    EXPECT_EQ(w.ParL(0, 1)->Value(), 5);
    menus.dialogs.menuAnswers.push_back(std::nullopt);  // closed without a choice
    program().GlobalsON.write(test_seam::key) = false;
    w.ParV_ShowMenu(0, 1);
    EXPECT_EQ(stored(1, 104), 5);

    // A switch (0..1) toggles without a menu.
    const std::size_t shown = menus.dialogs.menus.size();
    store(2, 5, 0);
    w.LabP(3)->PutValue(5);  // Alt Method
    w.ParV_ShowMenu(3, 2);
    EXPECT_EQ(stored(2, 5), 1);
    EXPECT_EQ(w.ParL(3, 2)->Value(), 1);
    EXPECT_EQ(menus.dialogs.menus.size(), shown);
}

// Return opens the picker of the cell under the pointer; what it picks is an edit of that cell.
TEST_F(LayerMixerWindowTest, ReturnOpensThePickerOfTheActiveCell) {
    MixerPicker picker;
    LayMix& w = open();
    key(w, Qt::Key_Return);
    EXPECT_EQ(picker.target, nullptr);
    enter(*w.ParL(2, 3));
    key(w, Qt::Key_Return);
    ASSERT_EQ(picker.target, static_cast<PickerTarget*>(w.ParL(2, 3)));
    EXPECT_EQ(picker.paramType, 4);
    picker.target->PutValue(std::int64_t{-30});
    EXPECT_EQ(stored(3, 4), -30);
    EXPECT_EQ(nrpn().size(), 1u);
    EXPECT_EQ(w.ParL(2, 3)->Value(), -30);
}

}  // namespace
}  // namespace layer_mixer_window_test
