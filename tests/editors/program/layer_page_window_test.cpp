// The layer page offscreen: its size on wide and narrow screens, the places of its controls, the
// group buttons switching the panels, envelope and key-range edits reaching the layer handler, the
// views it is while open, the layer shown again on its display, and screenshots that are not blank.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QScreen>

#include <string>
#include <vector>

#include "editing/layer/layer_page_window.h"
#include "editing/program/display/channel_selection.h"
#include "editing/program/display/layer_display.h"
#include "editors/program/layer_page/layer_page_window.h"
#include "editors/program/layer_page/layer_panels.h"
#include "midi/ports/midi_send.h"
#include "midi/protocol/exchange/request_transaction.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "params/control/parameter_domains.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/program/layer_parameter_table.h"
#include "platform/dialogs/dialogs.h"
#include "platform/events/timer.h"
#include "support/fakes/page_status_line.h"
#include "support/write_seam.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/controls/bevelled_value_control.h"
#include "widgets/controls/qt_control_picture.h"
#include "widgets/envelope/envelope_editor.h"
#include "widgets/keyboard/keyboard_range_editor.h"
#include "widgets/panels/lcd_display.h"
#include "widgets/slider/small_slider.h"
#include "widgets/widget_events.h"
#include "widgets/windows/on_mac.h"

namespace {

using namespace LayerPage;
using Log = std::vector<std::string>;

struct RecordingLayerHandler : ParameterDomains::DomainPage {
    void ValueChanged(const ParameterDomains::ParameterEvent& e) override {
        log.push_back(std::to_string(e.channel) + " " + std::to_string(e.layer) + " " + std::to_string(e.index) + " " +
                      std::to_string(e.value));
    }
    Log log;
};

class LayerPageWindowTest : public ::testing::Test {
protected:
    LayerPageWindowTest() {
        resetParameterState();
        resetEditState();
        Widgets::installQtControlPictures();
        Program_Banks_Module::MakeEditPrograms();
        New_ProgramModule::Initialize_STSLAY();
        ParameterDomains::attachPage(&handler, ParameterDomains::kLayer);
        editState().CUR_CHANNEL = 1;
        editState().CUR_LAYER = 2;
        setLayerPageScreenWidth([this] { return screen; });
    }
    ~LayerPageWindowTest() override {
        setLayerPageScreenWidth(nullptr);
        ParameterDomains::detachPage(&handler, ParameterDomains::kLayer);
        resetParameterState();
        resetEditState();
    }
    static void click(Button_Class& b) {
        widget_events::press(b, QPoint(5, 5));
        widget_events::release(b, QPoint(5, 5));
    }
    static QRect inPage(const QWidget& w) { return QRect(w.mapTo(&LAYR(), QPoint(0, 0)), w.size()); }

    int screen = 1920;
    RecordingLayerHandler handler;
};

// Whatever the screen's scale (the scale-two run shows a 1600 x 1000 screen at twice the size), the
// page opens inside the screen's available area, frame and all, wide or narrow.
TEST_F(LayerPageWindowTest, OpensInsideTheScreenAtAnyScale) {
    for (const int width : {1920, 1024}) {
        screen = width;
        LayerPageWin& page = LAYR();
        page.show();
        ASSERT_NE(page.screen(), nullptr);
        EXPECT_TRUE(page.screen()->availableGeometry().contains(page.frameGeometry()))
            << width << ": " << page.frameGeometry().width() << "x" << page.frameGeometry().height();
        releaseLAYR();
    }
}

// The drawn panels paint into buffers of the screen's pixels (two for each point at scale two).
TEST_F(LayerPageWindowTest, PanelBuffersHaveTheScreensPixelsAtAnyScale) {
    LayerPageWin& page = LAYR();
    page.show();
    for (const Panel which : {Panel::Key, Panel::Out}) {
        LayerPanels::LayerPanel* panel = page.panel(which);
        ASSERT_NE(panel, nullptr);
        (void)panel->grab();  // paints the buffer; the picture itself is not needed
        const qreal scale = panel->devicePixelRatioF();
        EXPECT_EQ(panel->buffer().devicePixelRatio(), scale);
        EXPECT_EQ(panel->buffer().size(), panel->size() * scale);
    }
}

TEST_F(LayerPageWindowTest, OpensHiddenWithItsControlsAtTheirPlaces) {
    LayerPageWin& page = LAYR();
    EXPECT_FALSE(page.isVisible()) << "made hidden; the opener shows it";
    EXPECT_TRUE(Declaration_Module::LAYR_Win());
    page.show();
    EXPECT_EQ(page.size(), QSize(1428, 700));
    EXPECT_EQ(page.minimumSize(), QSize(64, 100));
    struct Case {
        const QWidget* control;
        QRect place;
    };
    const Case cases[] = {
        {page.ButL(3), {187, 15, 53, 17}},     {page.ButCT(5), {297, 83, 86, 18}},
        {page.KeyZone(), {261, 15, 602, 59}},  {page.ButK(), {832, 20, 26, 13}},
        {page.SwLayer(), {79, 83, 106, 20}},   {page.ButCT(3), {814, 342, 100, 17}},
        {page.EnvA(0), {487, 571, 446, 100}},  {page.EnvSlidV(2), {1408, 571, 9, 100}},
        {page.EnvASR(1), {247, 624, 205, 48}}, {page.panel(Panel::Key), {4, 113, 356, 210}},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.control, nullptr);
        EXPECT_EQ(inPage(*c.control), c.place) << c.control->objectName().toStdString();
    }
    EXPECT_EQ(page.ButCT(0)->Caption, "DSP Controls");
    EXPECT_EQ(page.ButK()->toolTip(), "Set Zone using keyboard keys");
    EXPECT_FALSE(page.ButCT(6)->isVisible()) << "no arrangement switch on a wide screen";
    EXPECT_FALSE(page.GLASR()->isVisible());
    EXPECT_EQ(page.Env(0), nullptr);
    EXPECT_EQ(page.ASRCap(0), nullptr);
    EXPECT_EQ(page.EnvA(1), nullptr);
    EXPECT_EQ(page.ButCT(7), nullptr);

    page.close();
    QApplication::processEvents();
    EXPECT_FALSE(LAYRExists());
    EXPECT_FALSE(Declaration_Module::LAYR_Win());
    EXPECT_EQ(changeHub().view<ProgramDisplay::LayerPage>(), nullptr);
}

// The window's title at each Show event, as the window manager then reads it.
struct TitleAtShow : QObject {
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            titles.push_back(static_cast<QWidget*>(watched)->windowTitle().toStdString());
        }
        return false;
    }
    std::vector<std::string> titles;
};

// The page has its layer's title as it shows, before any activation (which a window manager gives
// it only some time after it maps the window, or not at all while another window keeps the focus):
// opened, and shown again after the layer changed while it was hidden.
TEST_F(LayerPageWindowTest, ThePageHasItsLayersTitleWhenItShows) {
    TitleAtShow seen;
    LayerPageWin& page = LAYR();
    page.installEventFilter(&seen);
    page.show();
    page.hide();
    editState().CUR_LAYER = 5;
    page.show();
    EXPECT_EQ(seen.titles, (std::vector<std::string>{"Layer 3", "Layer 6"}));
    page.removeEventFilter(&seen);
    releaseLAYR();
}

TEST_F(LayerPageWindowTest, ANarrowScreenOpensTheLeftColumnsOnlyWithTheArrangementSwitch) {
    screen = 1399;
    LayerPageWin& page = LAYR();
    page.show();
    EXPECT_EQ(page.width(), 952);
    EXPECT_EQ(page.maximumWidth(), 952);
    EXPECT_TRUE(page.ButCT(6)->isVisible());
    EXPECT_EQ(page.ButCT(6)->Caption, "LFO and ENV");
    click(*page.ButCT(6));
    EXPECT_EQ(page.ButCT(6)->Caption, "Output and Alg");
    EXPECT_EQ(inPage(*page.panel(Panel::Lfo1)).topLeft(), QPoint(4, 545));
}

TEST_F(LayerPageWindowTest, GroupButtonsSwitchThePanelsOfTheUpperSlot) {
    LayerPageWin& page = LAYR();
    page.show();
    click(*page.ButCT(kButEnv));
    EXPECT_EQ(page.panel(Panel::EnvControls)->geometry(), QRect(364, 113, 584, 210));
    EXPECT_TRUE(page.panel(Panel::EnvControls)->isVisible());
    EXPECT_FALSE(page.panel(Panel::Com)->isVisible());
    click(*page.ButCT(kButDsp));
    EXPECT_EQ(page.ButCT(kButDsp)->Caption, "ASR and AMP");
    EXPECT_TRUE(page.panel(Panel::ModAlg)->isVisible());
    EXPECT_FALSE(page.panel(Panel::EnvControls)->isVisible());
}

TEST_F(LayerPageWindowTest, EnvelopeKeyZoneAndGroupSliderEditsReachTheLayerHandler) {
    LayerPageWin& page = LAYR();
    page.show();
    page.EnvA(0)->handlers.ValueChangedY(7, 55);
    page.Env(1)->handlers.ValueChangedY(4, 40);
    page.KeyZone()->SetValueLR(0, 96, 36);
    page.KeyZone()->ValueChangedL(*page.KeyZone(), 0);
    page.KeyZone()->ValueChangedR(*page.KeyZone(), 0);
    EXPECT_EQ(handler.log, (Log{"1 2 144 55", "1 2 54 -60", "1 2 106 36", "1 2 107 96"}));

    handler.log.clear();
    New_ProgramModule::ProgramValueWrites::putLayer(test_seam::key, 1, 2, 60, 180);
    Widgets::SMSlidVClass& slider = *page.EnvSlid(2);
    slider.SetGroups(slider);
    slider.slider().mValue += 10;
    slider.slider().GroupChange();
    ASSERT_EQ(handler.log.size(), 7u);
    EXPECT_EQ(handler.log[0], "1 2 60 190") << "a long time moves on past the slider's range";
}

TEST_F(LayerPageWindowTest, ARightClickOnTheBackgroundTurnsFullScreenOverThroughItsMenu) {
    if (Widgets::kOnMac) GTEST_SKIP() << "the Mac has no background menu";
    platform::ScriptedDialogs dialogs;
    platform::setDialogs(&dialogs);
    LayerPageWin& page = LAYR();
    page.show();
    dialogs.menuAnswers = {Menu_Module::kFullScreenToggle, std::nullopt};
    widget_events::press(page, QPoint(1, 1), Qt::RightButton);
    EXPECT_TRUE(page.isFullScreen());
    widget_events::press(page, QPoint(1, 1), Qt::RightButton);
    EXPECT_TRUE(page.isFullScreen()) << "a dismissed menu changes nothing";
    ASSERT_EQ(dialogs.menus.size(), 2u);
    EXPECT_EQ(dialogs.menus[0].at(0).text, "Full Screen ON/OFF");
    widget_events::press(page, QPoint(1, 1));
    EXPECT_EQ(dialogs.menus.size(), 2u) << "a left click opens no menu";
    platform::setDialogs(nullptr);
}

// On line the page waits for the layer it asked for on activation: the layer shown on the page ends
// the wait; a layer that never comes is told in the status line after the answer time-out.
TEST_F(LayerPageWindowTest, TheLayerShownEndsThePagesWaitAndOneNeverShownIsTold) {
    platform::ManualClock clock;
    platform::setTimerFactory(&clock);
    test_support::RecordingPageStatusLine line;
    MIDI_Module::Set_OnOffLine(true);
    LayerPageWin& page = LAYR();  // made after the clock: its wait runs on it
    CommandModule::LayerPageSelection selection;
    ASSERT_EQ(page.model().Event_Activate(selection), Activation::Active);
    ProgramDisplay::Display_Layer(1, 2);  // the reply
    clock.advance(RequestTransaction::kAnswerTimeoutMs);
    EXPECT_TRUE(line.texts.empty());

    ASSERT_EQ(page.model().Event_Activate(selection), Activation::Active);
    clock.advance(RequestTransaction::kAnswerTimeoutMs);
    EXPECT_EQ(line.texts, Log{RequestTransaction::kNoAnswerText});
    releaseLAYR();
    MIDI_Module::Set_OnOffLine(false);
    platform::setTimerFactory(nullptr);
}

// The open page listens: the current layer shown again fills its display; once closed it hears
// nothing, and a layer shown then leaves the display as it was.
TEST_F(LayerPageWindowTest, TheOpenPageShowsTheCurrentLayerShownAgainAndAClosedOneNothing) {
    LayerPageWin& page = LAYR();
    editState().ZR5EDIT[1]->LAY_X[2]->Layer_Name.write(test_seam::key) = "Strings";
    ProgramDisplay::Display_Layer(1, 2);
    EXPECT_EQ(page.LCD()->nameCap, "Strings");
    EXPECT_EQ(page.LCD()->Caption[0], "03   Strings");

    editState().ZR5EDIT[1]->LAY_X[3]->Layer_Name.write(test_seam::key) = "Brass";
    ProgramDisplay::Display_Layer(1, 3);  // not the layer the page shows
    EXPECT_EQ(page.LCD()->nameCap, "Strings");

    page.close();
    editState().ZR5EDIT[1]->LAY_X[2]->Layer_Name.write(test_seam::key) = "Organ";
    ProgramDisplay::Display_Layer(1, 2);
    EXPECT_EQ(page.LCD()->nameCap, "Strings");
    releaseLAYR();
}

// Another channel made current (the main window's channel bar) brings its program's layer onto the
// open page, from the values the editor holds.
TEST_F(LayerPageWindowTest, TheOpenPageFollowsAChannelMadeCurrent) {
    LayerPageWin& page = LAYR();
    editState().ZR5EDIT[1]->LAY_X[2]->Layer_Name.write(test_seam::key) = "Strings";
    editState().ZR5EDIT[3]->LAY_X[2]->Layer_Name.write(test_seam::key) = "Brass";
    ProgramDisplay::Display_Layer(1, 2);
    ASSERT_EQ(page.LCD()->nameCap, "Strings");

    ZR5_Program_Setup_Module::Select_Prg_Channel(3);
    EXPECT_EQ(page.LCD()->nameCap, "Brass");
    EXPECT_EQ(page.LCD()->Caption[0], "03   Brass");
    releaseLAYR();
}

TEST_F(LayerPageWindowTest, ScreenshotsOfTheWideAndTheNarrowPage) {
    const auto put = [](int id, int value) { New_ProgramModule::ProgramValueWrites::putLayer(test_seam::key, 1, 2, id, value); };
    for (int i = 28; i <= 34; ++i) put(i, 20 + 7 * (i - 28));
    for (int i = 35; i <= 40; ++i) put(i, 90 - 8 * (i - 35));
    put(106, 36);
    put(107, 84);
    for (const auto& [width, file] : {std::pair{1920, "/tmp/layer_page_wide.png"}, {1024, "/tmp/layer_page_narrow.png"}}) {
        screen = width;
        LayerPageWin& page = LAYR();
        page.show();
        page.DisplayLayer();
        const QImage shot = page.grab().toImage();
        shot.save(file);
        EXPECT_EQ((shot.size() / shot.devicePixelRatio()).width(), width >= 1400 ? 1428 : 952);
        EXPECT_GT(widget_events::colourCount(shot), 8u);
        releaseLAYR();
    }
}

}  // namespace
