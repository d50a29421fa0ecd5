// The layer maker window: it opens as the layer maker at its size with its buttons and knob at their
// places, a click reaches its button's handler, a wheel turn on the knob moves every layer's level
// through the instrument, a layer shown again renews the knob's snapshot, the arrows step the active
// control of the current channel and layer, and closing ends it; and a screenshot.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>

#include <string>
#include <vector>

#include "editing/layer/layer_dispatch.h"
#include "editing/layer/layer_value_handlers.h"
#include "editors/program/layer_mixer/layer_maker_window.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "params/control/parameter_domains.h"
#include "params/parameter_control_fixture.h"
#include "params/tables/value_tables/program/layer_parameter_table.h"
#include "platform/events/timer.h"
#include "support/sent_midi.h"
#include "support/sent_nrpn.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/paramcontrols/parameter_laym.h"
#include "widgets/skin/control_support_pictures.h"
#include "widgets/widget_events.h"
#include "support/write_seam.h"

namespace layer_maker_window_test {
namespace {

constexpr int kWindowChannel = 6;
constexpr int kLevelParameter = 76;
constexpr int kRaise = -120;  // a wheel turn that steps a control up by one

// Logs each command as text, so one comparison checks the kind, the arguments and the order:
// "table 0 2 76" is page 0, last layer 2, parameter 76.
struct TableAndReceive : LayerMaker::Commands {
    void ReceiveProgram(int channel) override { calls.push_back("receive " + std::to_string(channel)); }
    void ShowLayerTable(int page, int last, int parameter) override {
        calls.push_back("table " + std::to_string(page) + " " + std::to_string(last) + " " +
                        std::to_string(parameter));
    }
    std::vector<std::string> calls;
};

// Qt holds deferred deletions back until control returns to an event loop, and none runs between
// tests. Sending them here keeps a closed window from living on into the next test.
void closeAndSettle() {
    closeLRMAKE();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The point (5, 5) lies inside the 58 by 18 buttons; press and release both have to land there to
// make a click.
void click(QWidget& w) {
    widget_events::press(w, QPoint(5, 5));
    widget_events::release(w, QPoint(5, 5));
}

class LayerMakerWindowTest : public ::testing::Test {
protected:
    // MakeEditPrograms has to run before the channel's program is dereferenced below. The levels
    // are stored before a test opens the window, because opening takes the knob's snapshot from
    // them.
    void SetUp() override {
        platform::setTimerFactory(&clock);
        editState().offline = true;  // on line
        editState().CUR_CHANNEL = kWindowChannel;
        editState().QH7_MODE.fill(false);
        Program_Banks_Module::MakeEditPrograms();
        New_ProgramModule::Initialize_STSLAY();
        New_ProgramModule::InstallLayerValueHandlers();
        Visual_Par_Module::LoadLEDs();
        changeHub().attach<LayerMaker::Commands>(&commands);
        ZR5ProgClass& p = *editState().ZR5EDIT[kWindowChannel];
        p.SetLayerCount(test_seam::key, 3);
        const int levels[] = {-10, 0, 20};
        for (int i = 0; i < 3; ++i) p.LAY_X[static_cast<std::size_t>(i)]->DAT_L.write(test_seam::key)[kLevelParameter] = levels[i];
    }
    // The window closes while the commands, the value handlers and the clock are still in place.
    // The timer factory is cleared last, before the clock member it points to is destroyed.
    void TearDown() override {
        closeAndSettle();
        changeHub().detach<LayerMaker::Commands>(&commands);
        New_ProgramModule::RemoveLayerValueHandlers();
        platform::setTimerFactory(nullptr);
    }
    static int level(int layer) {
        return editState().ZR5EDIT[kWindowChannel]->LAY_X[static_cast<std::size_t>(layer)]->DAT_L[kLevelParameter];
    }
    // Takes the messages out of the record, so each call returns only what was sent since the last
    // one. The index modulo 3 expects layers 0, 1, 2, 0, 1, 2 and so on, one round per knob step.
    // With nothing sent the loop checks nothing, so callers must check the size themselves.
    std::vector<int> sentLevels() {
        std::vector<int> out;
        for (const test_support::SentNrpn& m : test_support::takeNrpn(sent.messages)) {
            EXPECT_EQ(m.channel, kWindowChannel);
            EXPECT_EQ(m.sub, static_cast<int>(out.size() % 3)) << "one change per layer, in order";
            out.push_back(m.value());
        }
        return out;
    }

    platform::ManualClock clock;
    test_support::SentMidi sent;
    TableAndReceive commands;
};

TEST_F(LayerMakerWindowTest, OpensAsTheLayerMakerWithItsControlsAtTheirPlaces) {
    LRMAKE& w = LRMAKEWindow();
    // The window counts as open, and is subscribed, as soon as it is created, before ShowSelf
    // makes it visible.
    EXPECT_TRUE(LRMakeOpen());
    EXPECT_TRUE(changeHub().isSubscribed(Subject::LayerMakerOpen));
    w.ShowSelf(2);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), "Untitled");
    EXPECT_EQ(w.size(), QSize(561, 505));
    EXPECT_EQ(w.minimumSize(), w.maximumSize()) << "not resizable";
    EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));

    struct Place {
        int index;
        const char* caption;
        QRect at;
    };
    for (const Place& p : {Place{0, "Receive", {4, 4, 58, 18}}, Place{1, "Write", {65, 4, 58, 18}},
                           Place{2, "Keymaps", {144, 4, 58, 18}}, Place{3, "Control", {205, 4, 58, 18}}}) {
        Button_Class* b = w.ButC(p.index);
        ASSERT_NE(b, nullptr) << p.caption;
        EXPECT_EQ(b->Caption, p.caption);
        EXPECT_EQ(b->geometry(), p.at) << p.caption;
        EXPECT_EQ(b->FontSize, 10);
        EXPECT_EQ(b->Style, 0);
    }
    EXPECT_EQ(w.ButC(0)->toolTip(), "Receive all layers data");
    // Indexes past the last button give null rather than an error; the knob accessor below does
    // the same.
    EXPECT_EQ(w.ButC(4), nullptr);

    Widgets::ParameterLAYM* knob = w.ParLM(0);
    ASSERT_NE(knob, nullptr);
    EXPECT_EQ(w.ParLM(1), nullptr);
    EXPECT_EQ(knob->geometry(), QRect(4, 26, 132, 78));
    EXPECT_EQ(knob->CntType, 3);
    EXPECT_EQ(knob->ParamType, kLevelParameter);
    EXPECT_EQ(knob->Min, -96);
    EXPECT_EQ(knob->Max, 24);
    EXPECT_EQ(knob->mValue, 0);
    EXPECT_TRUE(knob->GoupON);
    EXPECT_TRUE(knob->HasBevel);
    EXPECT_EQ(knob->ValueLabWidth, 100);
    EXPECT_EQ(knob->SliderSize, 100);
    // With the knob at 0 the snapshot equals the stored levels, -10, 0 and 20.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(knob->layerValues().HSMem(i), level(i));
    EXPECT_EQ(commands.calls, std::vector<std::string>{"receive 6"}) << "opening receives the program";

    const QImage shot = w.grab().toImage();
    shot.save("/tmp/layer_maker_window.png");
    // Row 300 is far below the knob, whose bottom edge is at 26 + 78 = 104, so this samples the
    // window away from its controls.
    EXPECT_EQ(shot.pixelColor(300, 300 * shot.devicePixelRatio()), QColor(25, 26, 28));
    EXPECT_GT(widget_events::colourCount(shot), 4U);

    // Closes through the widget itself instead of closeLRMAKE. The reference w must not be used
    // once the deferred deletions have been sent, and TearDown's closeLRMAKE then has to cope with
    // no window being open.
    w.close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(LRMakeOpen());
    EXPECT_FALSE(changeHub().isSubscribed(Subject::LayerMakerOpen));
}

TEST_F(LayerMakerWindowTest, AClickOnAButtonReachesItsHandler) {
    LRMAKE& w = LRMAKEWindow();
    w.ShowSelf(2);
    // Drops the "receive 6" that opening the window has already logged, so only the clicks are
    // compared.
    commands.calls.clear();
    click(*w.ButC(2));
    click(*w.ButC(3));
    click(*w.ButC(0));
    EXPECT_EQ(commands.calls, (std::vector<std::string>{"table 0 2 76", "table 1 2 76", "receive 6"}));
}

TEST_F(LayerMakerWindowTest, AWheelTurnOnTheKnobMovesEveryLayerAndALayerShownAgainRenewsTheSnapshot) {
    LRMAKE& w = LRMAKEWindow();
    w.ShowSelf(5);  // more than the program has: its three layers
    Widgets::ParameterLAYM& knob = *w.ParLM(0);
    for (int step = 0; step < 6; ++step) widget_events::wheel(knob, QPoint(60, 40), kRaise);
    EXPECT_EQ(knob.mValue, 6);
    const std::vector<int> sent6 = sentLevels();
    // Six wheel steps with one message for each of three layers. The size is asserted first
    // because the next line steps back three from the end.
    ASSERT_EQ(sent6.size(), 6U * 3U);
    // The last round is the snapshot plus 6: -10 gives -4, 0 gives 6, and 20 would give 26 but is
    // held to the maximum, 24.
    EXPECT_EQ(std::vector<int>(sent6.end() - 3, sent6.end()), (std::vector<int>{-4, 6, 24}));

    // Layer 1 arrives again with another level: the knob goes on from what every layer holds.
    editState().ZR5EDIT[kWindowChannel]->LAY_X[1]->DAT_L.write(test_seam::key)[kLevelParameter] = -3;
    // Stands in for the layer being displayed again; the notification, not the write to the store,
    // makes the window renew its snapshot.
    changeHub().notify({Subject::LayerShown, kWindowChannel, 1});
    // The renewed snapshot remembers the knob position it was taken at, so later turns add only
    // the distance from 6.
    EXPECT_EQ(knob.layerValues().HSMemX(), 6);
    widget_events::wheel(knob, QPoint(60, 40), kRaise);
    widget_events::wheel(knob, QPoint(60, 40), kRaise);
    const std::vector<int> sent8 = sentLevels();
    ASSERT_EQ(sent8.size(), 6U);
    // From 6 to 8 adds 2 to what the layers hold: -4 gives -2, -3 gives -1, and 24 stays at the
    // limit. Layer 1 is the telling one, as the old snapshot would have given 0 + 8 = 8.
    EXPECT_EQ(std::vector<int>(sent8.end() - 3, sent8.end()), (std::vector<int>{-2, -1, 24}));
    // The local program follows as well, not only the messages sent.
    EXPECT_EQ(level(0), -2);
}

// The arrows reach the active control through the shared key handler, with the window's channel and
// layer: those the user works on.
class LayerMakerKeys : public parameter_control_test::ParameterControlTest {
protected:
    // A destructor instead of TearDown: it runs after the base's TearDown but before the base
    // fixture's members are destroyed, so the window never outlives them.
    ~LayerMakerKeys() override { closeAndSettle(); }
};

TEST_F(LayerMakerKeys, ArrowsStepTheActiveControlOfTheCurrentChannelAndLayer) {
    editState().CUR_CHANNEL = 5;
    editState().CUR_LAYER = 2;
    auto& page = pageFor(ParameterDomains::kLayer);
    StSVirPRGCont control;
    setUp(control, ParameterDomains::kLayer, StSVirPRGCont::kKnob, 60, 80, 0, 127);
    // Well inside 0 to 127, so a step in either direction has room and neither key is lost at a
    // limit.
    control.mValue = 10;
    // Moving the pointer over the control makes it the active one, which is where the arrows go.
    control.EH_MouseMove(0, 0, 5, 5);
    LRMAKE& w = LRMAKEWindow();
    // Shown without ShowSelf, since the arrows need neither a layer count nor a snapshot of the
    // knob.
    w.show();
    for (int code : {Qt::Key_Right, Qt::Key_Down}) {
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier);
        // Sent straight to the window, so the test does not depend on keyboard focus. Delivery is
        // immediate, which lets the event live on the stack.
        QApplication::sendEvent(&w, &press);
    }
    // One event per key; the channel and layer in each must be those set in the edit state above,
    // as the control itself was given neither.
    ASSERT_EQ(page.events.size(), 2U);
    for (const auto& e : page.events) {
        EXPECT_EQ(e.channel, 5);
        EXPECT_EQ(e.layer, 2);
    }
}

}  // namespace
}  // namespace layer_maker_window_test
