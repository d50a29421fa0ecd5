// The effect chain editor window and the further-parameters window offscreen: the controls at
// their places, the rack laid out when the chain and its boxes arrive, the name in the display, a
// button, the LED and a knob reaching their handlers, "More" binding the one further-parameters
// window, the resize rule, closing with the leave command once; one screenshot of each window.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "codec/midi_codec.h"
#include "editing/effects/effect_chain_editor_sends.h"
#include "editors/effects/chain/effect_box_panel.h"
#include "editors/effects/chain/effect_chain_editor_window.h"
#include "editors/effects/chain/effect_chain_map.h"
#include "editors/effects/chain/effect_rack.h"
#include "editors/effects/chain/further_parameters_window.h"
#include "midi/protocol/exchange/protocol_state.h"
#include "midi/protocol/exchange/receive_dispatcher.h"
#include "midi/protocol/exchange/request_transaction.h"
#include "midi/protocol/inbound/receive_declarations.h"
#include "model/objects/effect_names/effect_names.h"
#include "model/objects/store/object_store.h"
#include "model/parameters/parameter_store.h"
#include "params/effects/effect_domain_values.h"
#include "params/fx_definition_fixture.h"
#include "platform/notices/notices.h"
#include "support/edit_steps.h"
#include "support/effect_editing_fixture.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/controls/qt_control_picture.h"
#include "widgets/controls/skinned_scroll_bar.h"
#include "widgets/panels/lcd_display.h"
#include "widgets/widget_events.h"
#include "widgets/windows/answer_status_label.h"
#include "support/write_seam.h"

namespace effect_chain_editor_window_test {
namespace {

using effect_editing_test::baseBlock;
using effect_editing_test::baseSegment;
using platform::ByteBuffer;
using test_support::bytes;

constexpr int kChain = effect_editing_test::kAux2;

// One 34-byte name table entry, its parameter offset 0.
std::string nameEntry(int id, const std::string& name, int count, const std::string& category) {
    return fx_fixture::nameEntry(id, name, count, 0, category);
}

// A box segment running algorithm `fxid`, its parameters 0..n-1 at `value`.
ByteBuffer boxSegment(int fxid, int n, int value) {
    ByteBuffer box(6 + 2 * 71 + 2);
    box.setU16(2, static_cast<std::uint16_t>(fxid));
    box.setU16(4, 71 + 1);  // the words behind the first six bytes
    for (int i = 0; i < n; ++i) box.setU16(6 + 2 * static_cast<std::size_t>(i), static_cast<std::uint16_t>(value));
    return MIDI_codec_Module::Data_Pack(box);
}

ByteBuffer presetData(const std::string& name) {
    ByteBuffer data = ByteBuffer::fromString(name);
    data.resize(40);
    return data;
}

class EditorWindowTest : public effect_editing_test::EffectEditingTest {
protected:
    EditorWindowTest() {
        Widgets::installQtControlPictures();
        editState().offline = true;  // on line
        store = std::make_unique<ZR5Class>();
        editState().ZR5OBJ = store.get();
        store->FXpreset.write(test_seam::key, 100).CopyFrom(presetData("Big Hall"));
        store->FXpreset.write(test_seam::key, 101).CopyFrom(presetData("Warm Chorus"));
        store->FXpreset.write(test_seam::key, 102).CopyFrom(presetData("Tape Echo"));
        for (int fxid : {10, 11, 12}) {
            for (int i = 0; i < 12; ++i) {
                define(fxid, i, effect_editing_test::definition("Par " + std::to_string(i + 1), {0, 127, 0, 0},
                                                                 {0, 0, 0, 0}));
            }
        }
        // After the definitions, which install a name table of their own.
        FX_Module::installEffectNames(nameEntry(10, "Reverb", 12, "REVB") + nameEntry(11, "Chorus", 4, "CHOR") +
                                      nameEntry(12, "Delay", 6, "DLAY"));
        editState().Cur_Chain = kChain;
        FX_Module::FXCHANGED() = false;
    }
    ~EditorWindowTest() override {
        releaseFXMore();
        releaseFXWin();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        editState().ZR5OBJ = nullptr;
        FX_Module::FXCHANGED() = false;
    }

    // The chain arrives as the receive object hands it on, then its boxes.
    void receiveChain() {
        FIFOClass& fifo = *transport().FIFO;
        ASSERT_TRUE(fifo.Receive_Edit_FX_Chain(baseSegment(baseBlock(3)), kChain));
        for (int box = 0; box < 3; ++box) ASSERT_TRUE(fifo.Receive_Edit_FX_ChainBox(boxSegment(10 + box, 12, 40 + box), box));
    }

    FXWinWindow& openEditor() {
        FXWinWindow& w = FXWin();
        w.OpenMe(0);
        QApplication::processEvents();
        return w;
    }

    // A click on the More button of a box of the open editor: the further-parameters window.
    static FXMoreWindow* pressMore(FXWinWindow& w, int box) {
        Button_Class& more = *w.FXRack(box)->ButC(2);
        widget_events::press(more, {5, 5});
        widget_events::release(more, {5, 5});
        return openFXMore();
    }

    std::unique_ptr<ZR5Class> store;
};

ByteBuffer leaveCommand() { return bytes({0xF0, 0x07, 0x18, 0x00, 0x13, 4, kChain, 0xF7}); }

TEST_F(EditorWindowTest, ItOpensWithItsControlsInPlaceAndTheRackLaidOutForTheChain) {
    FXWinWindow& w = openEditor();
    EXPECT_EQ(w.windowTitle(), "Effect Chain");
    EXPECT_EQ(w.size(), QSize(1026, 620));
    struct Place {
        const char* name;
        QRect rect;
    };
    const Place places[] = {{"ButC4", {7, 4, 70, 18}},     {"ButC3", {77, 4, 70, 18}},   {"ButC6", {147, 4, 70, 18}},
                            {"ButC8", {217, 4, 70, 18}},   {"ButC7", {274, 36, 56, 18}}, {"StaticText1", {13, 29, 52, 20}},
                            {"LCD", {77, 29, 166, 32}},    {"ChainMap", {469, 4, 513, 60}},
                            {"FXBC", {4, 68, 1000, 518}},  {"ScrollMe", {1010, 68, 16, 518}},
                            {"ExitC", {916, 592, 52, 18}}};
    for (const Place& p : places) {
        const QWidget* control = w.findChild<QWidget*>(p.name);
        ASSERT_NE(control, nullptr) << p.name;
        EXPECT_EQ(control->geometry(), p.rect) << p.name;
    }
    const std::vector<std::pair<int, QString>> captions = {
        {4, "ASR & LFO"}, {3, "Functions"}, {6, "Modulation"}, {8, "Receive FX"}, {7, "Write"}};
    for (const auto& [index, caption] : captions) EXPECT_EQ(w.ButC(index)->Caption, caption) << index;
    EXPECT_EQ(w.ButC(8)->toolTip(), "Request the current FX Chain");
    EXPECT_EQ(w.ExitC()->Caption, "OK");
    EXPECT_TRUE(w.FXRack(0)->isVisible());
    EXPECT_FALSE(w.FXRack(1)->isVisible());
    EXPECT_TRUE(EffectChainViews::EditorWindowOpen());

    clock.advance(100);
    EXPECT_EQ(sent.messages, std::vector<ByteBuffer>{bytes({0xF0, 0x07, 0x18, 0x00, 0x0D, 0, 0, 4, 0, kChain, 0, 0xF7})});
    forgetRecorded();
    receiveChain();
    EXPECT_EQ(sent.messages.size(), 3U) << "one box request per box";
    EXPECT_EQ(w.LCD()->Caption[0], "Test Chain");
    EXPECT_EQ(w.LCD()->nameCap, "Test Chain");
    for (int box = 0; box < 16; ++box) EXPECT_EQ(w.FXRack(box)->isVisible(), box < 3) << box;
    for (int box = 0; box < 3; ++box) EXPECT_EQ(w.FXRack(box)->pos(), QPoint(0, 103 * box)) << box;
    EXPECT_FALSE(w.ScrollMe()->isVisible());
    EXPECT_EQ(w.ChainMap()->NoOfFX(), 3);
    EXPECT_EQ(editState().ChainMapCaption[1], "CHOR");
    FXRackCon& panel = *w.FXRack(1);
    EXPECT_EQ(panel.LCD()->Caption[0], "101  Warm Chorus");
    EXPECT_EQ(panel.LCD()->Caption[1], "CHOR 0011  Chorus");
    EXPECT_EQ(panel.LCD()->geometry(), QRect(19, 28, 165, 32));
    const std::vector<std::pair<QString, QRect>> buttons = {
        {"Select", {19, 65, 55, 18}}, {"Edit", {74, 65, 55, 18}}, {"More", {129, 65, 55, 18}}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(panel.ButC(i)->Caption, buttons[static_cast<std::size_t>(i)].first);
        EXPECT_EQ(panel.ButC(i)->geometry(), buttons[static_cast<std::size_t>(i)].second);
    }
    EXPECT_TRUE(New_FXModule::rackControl(1, 3)->Visible);
    EXPECT_FALSE(New_FXModule::rackControl(1, 4)->Visible) << "the chorus has four parameters";

    w.repaint();
    const QImage shot = w.grab().toImage();
    shot.save("/tmp/effect_chain_editor_window.png");
    EXPECT_EQ(shot.pixelColor(QPoint(1015, 610) * shot.devicePixelRatio()), QColor(0x14, 0x16, 0x18));
    EXPECT_GT(widget_events::colourCount(shot), 20U);
}

TEST_F(EditorWindowTest, TheRackStartsWithSixteenSlotsAndOnlyTheFirstShown) {
    std::array<EffectBoxPanel::BoxPanelModel, ObjectKinds::kEffectBoxes> boxes;
    QWidget host;
    FXBContainer rack(boxes, &host);
    EXPECT_EQ(rack.size(), QSize(1138, 518));
    for (int slot = 0; slot < 16; ++slot) {
        const FXRackCon* panel = rack.FXRack(slot);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->objectName(), QString("FXRack%1").arg(slot, 2, 10, QChar('0')));
        EXPECT_EQ(panel->size(), QSize(1000, 100)) << slot;
        EXPECT_EQ(panel->isVisibleTo(&host), slot == 0) << slot;
        if (slot < 5) {
            EXPECT_EQ(panel->pos(), QPoint(0, 103 * slot)) << slot;
        }
    }
    EXPECT_EQ(rack.FXRack(16), nullptr);
}

TEST_F(EditorWindowTest, ButtonsLedAndKnobsReachTheirHandlers) {
    FXWinWindow& w = openEditor();
    receiveChain();
    forgetRecorded();

    Button_Class& receive = *w.ButC(8);
    widget_events::press(receive, {5, 5});
    widget_events::release(receive, {5, 5});
    EXPECT_EQ(sent.messages, std::vector<ByteBuffer>{bytes({0xF0, 0x07, 0x18, 0x00, 0x0D, 0, 0, 4, 0, kChain, 0, 0xF7})});

    forgetRecorded();
    FXRackCon& panel = *w.FXRack(2);
    widget_events::press(panel, {170, 12});
    widget_events::release(panel, {170, 12});
    EXPECT_EQ(sent.messages, std::vector<ByteBuffer>{bytes({0xF0, 0x07, 0x18, 0x00, 0x25, 4, kChain, 2, 0xF7})});
    EXPECT_FALSE(panel.model().FX_ON);

    // A wheel step over parameter 1 of box 2 (a knob at 268, 14) sends it to the chain.
    forgetRecorded();
    widget_events::hover(panel, {300, 50});
    (void)widget_events::wheel(panel, {300, 50}, -120);
    const auto nrpn = sentNrpn();
    ASSERT_EQ(nrpn.size(), 1U);
    EXPECT_EQ(nrpn[0].object, 7);
    EXPECT_EQ(nrpn[0].sub, 1);
    EXPECT_EQ(nrpn[0].second, 2);
    EXPECT_EQ(nrpn[0].third, 1);
    EXPECT_TRUE(FX_Module::FXCHANGED());
}

// Records what the box panels' "Select" and "Edit" open.
struct BoxDoors : EffectChainEditor::PresetChooser, EffectChainEditor::BoxMenu {
    void ShowPresetChooser(int chain, int box) override {
        calls.push_back("chooser " + std::to_string(chain) + " " + std::to_string(box));
    }
    void PopUpFXChainBev(const std::string& name, int chain, int box, int x, int y) override {
        calls.push_back("menu '" + name + "' " + std::to_string(chain) + " " + std::to_string(box));
        at = {x, y};
    }
    std::vector<std::string> calls;
    QPoint at;
};

TEST_F(EditorWindowTest, SelectAndEditOpenTheChooserAndTheBoxMenuUnderTheButton) {
    BoxDoors doors;
    changeHub().attach<EffectChainEditor::PresetChooser>(&doors);
    changeHub().attach<EffectChainEditor::BoxMenu>(&doors);
    FXWinWindow& w = openEditor();
    forgetRecorded();
    auto click = [](Button_Class& b) {
        widget_events::press(b, {5, 5});
        widget_events::release(b, {5, 5});
    };
    click(*w.FXRack(0)->ButC(0));
    // After the chooser the chain is asked for again.
    EXPECT_EQ(sent.messages, std::vector<ByteBuffer>{bytes({0xF0, 0x07, 0x18, 0x00, 0x0D, 0, 0, 4, 0, kChain, 0, 0xF7})});
    click(*w.FXRack(0)->ButC(1));  // the chain has not arrived: label 0 is empty
    EXPECT_EQ(doors.calls, (std::vector<std::string>{"chooser 33 0", "menu '' 33 0"}));
    const Button_Class& edit = *w.FXRack(0)->ButC(1);
    EXPECT_EQ(doors.at, QPoint(w.x() + 4 + edit.x(), w.y() + 68 + edit.y() + edit.height()));
    changeHub().detach<EffectChainEditor::PresetChooser>(&doors);
    changeHub().detach<EffectChainEditor::BoxMenu>(&doors);
}

TEST_F(EditorWindowTest, MoreBindsTheOneFurtherWindowThatFollowsTheRackAndClosesWithTheEditor) {
    FXWinWindow& w = openEditor();
    receiveChain();
    FXMoreWindow* further = pressMore(w, 0);
    ASSERT_NE(further, nullptr);
    EXPECT_EQ(further->windowTitle(), "Effect");
    EXPECT_EQ(further->FXRack()->model().BoxNumber, 0);
    // The reverb has twelve parameters: one further row.
    EXPECT_EQ(further->height(), 224);
    EXPECT_EQ(further->ExitOK()->geometry(), QRect(919, 197, 52, 18));
    EXPECT_FALSE(further->FXRack()->ButC(0)->isVisible());
    EXPECT_TRUE(New_FXModule::rackControl(0, 11)->Visible);
    QApplication::processEvents();
    const QImage shot = further->grab().toImage();
    shot.save("/tmp/further_parameters_window.png");
    EXPECT_GT(widget_events::colourCount(shot), 20U);

    EXPECT_EQ(pressMore(w, 1), further) << "one window, now showing box 1";
    EXPECT_EQ(further->FXRack()->model().BoxNumber, 1);
    EXPECT_EQ(further->height(), 132);
    // Box 1 arrives again, now running the reverb: the open window lays it out again.
    ASSERT_TRUE(transport().FIFO->Receive_Edit_FX_ChainBox(boxSegment(10, 12, 50), 1));
    EXPECT_EQ(further->height(), 224);
    EXPECT_EQ(further->FXRack()->model().RACKID, 10);

    w.close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(openFXMore(), nullptr);
}

// A rack value edited from its knob or set through the store, with the editor and the
// further-parameters window (box 0) open: one range check, one write, one message, and one picture of
// the control drawn again by each panel that shows it as the edit returns, none by the other rack
// panels (the repaints Qt joins could not show a second redraw). Parameter 11 lies in a further row,
// which the rack panel does not paint. The further panel repaints the index of any box's edit, with
// its own box's value: an edit of box 1 leaves it showing box 0's.
TEST_F(EditorWindowTest, ARackEditIsCheckedWrittenSentAndRedrawnOnceByEachPanelThatShowsIt) {
    FXWinWindow& w = openEditor();
    receiveChain();
    FXMoreWindow* further = pressMore(w, 0);
    ASSERT_NE(further, nullptr);
    const struct {
        const char* what;
        std::function<void()> edit;
        std::vector<long> drawn;  // rack panels of boxes 0 and 1, the further panel
    } kCases[] = {
        {"box 0, parameter 1, from its knob", [] { New_FXModule::rackControl(0, 1)->PutValue(0, 0, 60); }, {1, 0, 1}},
        {"box 0, parameter 11, from its knob", [] { New_FXModule::rackControl(0, 11)->PutValue(0, 0, 61); }, {0, 0, 1}},
        {"box 1, parameter 1, through the store",
         [] { (void)parameter_store::parameterStore().set(New_FXModule::RackKey(kChain, 1, 1), 62); }, {0, 1, 1}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        forgetRecorded();
        const test_support::EditSteps steps = test_support::countEditSteps(
            {[&] { return w.FXRack(0)->descriptorsDrawn(); }, [&] { return w.FXRack(1)->descriptorsDrawn(); },
             [&] { return further->FXRack()->descriptorsDrawn(); }},
            c.edit);
        EXPECT_EQ(steps, (test_support::EditSteps{1, 1, c.drawn}));
        EXPECT_EQ(sentNrpn().size(), 1U) << "sent once";
    }
    EXPECT_EQ((std::array<int, 3>{editState().STS_FXR[0][1], editState().STS_FXR[0][11], editState().STS_FXR[1][1]}),
              (std::array{60, 61, 62}));
}

TEST_F(EditorWindowTest, ResizingMovesTheRackScrollBarAndOkOnly) {
    FXWinWindow& w = openEditor();
    w.resize(1026, 820);
    EXPECT_EQ(w.FXBC()->geometry(), QRect(4, 68, 1000, 716));
    EXPECT_EQ(w.ScrollMe()->geometry(), QRect(1010, 68, 16, 716));
    EXPECT_EQ(w.ExitC()->geometry(), QRect(916, 790, 52, 18));
    w.resize(1026, 620);
    EXPECT_EQ(w.FXBC()->height(), 516);
}

// On line the chain the editor asks for after opening is awaited: one that does not come within the
// answer time-out is told in the window's status place, and the chain's late arrival takes it back.
TEST_F(EditorWindowTest, AChainThatStaysUnansweredIsToldUntilItArrives) {
    platform::RecordingNotices notices;
    platform::setNotices(&notices);
    FXWinWindow& w = openEditor();
    const AnswerStatusLabel& line = *w.AnswerStatusLine();
    clock.advance(EffectChainEditor::kRequestDelayMs + RequestTransaction::kAnswerTimeoutMs - 1);
    EXPECT_FALSE(line.isVisibleTo(&w));
    clock.advance(1);
    EXPECT_TRUE(line.isVisibleTo(&w));
    EXPECT_EQ(line.text().toStdString(), RequestTransaction::kNoAnswerText);
    receiveChain();
    EXPECT_FALSE(line.isVisibleTo(&w));
    platform::setNotices(nullptr);
}

TEST_F(EditorWindowTest, EscapeClosesTheUnchangedEditorAndBoxEditingIsLeftOnce) {
    FXWinWindow& w = openEditor();
    forgetRecorded();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&w, &escape);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(openFXWin(), nullptr);
    EXPECT_FALSE(EffectChainViews::EditorWindowOpen());
    EXPECT_EQ(sent.messages, std::vector<ByteBuffer>{leaveCommand()});
}

}  // namespace
}  // namespace effect_chain_editor_window_test
