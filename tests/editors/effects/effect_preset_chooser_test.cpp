// The effect preset chooser: its three lists and the mode button's cycle, the box change a choice
// sends (its exact bytes) and the label it shows, ids without data sent too, one box change for
// every arrow step, an instrument off line sent nothing and told; the dialog's places, a click
// reaching the instrument, Escape closing; one screenshot.

#include "editors/effects/box_dialogs/effect_preset_chooser_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

#include <memory>
#include <string>
#include <vector>

#include "codec/codec_state.h"
#include "codec/sysex_frame.h"
#include "editing/effects/box_operations.h"
#include "editing/effects/effect_chain_editor_sends.h"
#include "model/objects/edit_state.h"
#include "platform/dialogs/dialogs.h"
#include "model/objects/store/object_store.h"
#include "platform/events/timer.h"
#include "support/sent_midi.h"
#include "support/store_fixtures.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/grid/sts_grid_control.h"
#include "widgets/widget_events.h"
#include "support/write_seam.h"

namespace effect_preset_chooser_test {
namespace {

using platform::ByteBuffer;

// Where the other offscreen tests write their screenshots, read before a fixture points the
// resources folder elsewhere.
const QString& presetShotFolder() {
    static const QString folder = [] {
        const QByteArray resources = qgetenv("ZR5_RESOURCES");
        return resources.isEmpty() ? QDir::currentPath() : QString::fromLocal8Bit(resources) + "/..";
    }();
    return folder;
}
const QString kShotFolderAtStart = presetShotFolder();

QString presetShotPath(const QString& name) { return QDir(presetShotFolder()).absoluteFilePath(name); }

// A preset named `name` for effect code 300 (Hall Reverb).
ByteBuffer presetBlock(const std::string& name) {
    std::string bytes = name;
    bytes.resize(22, '\0');
    ByteBuffer block = ByteBuffer::fromString(bytes);
    block.resize(40);
    block.setU8(22, 1);
    block.setU8(23, 44);
    return block;
}

std::string entry(const std::string& code, const std::string& name, const std::string& tail) {
    return code + name + std::string(21 - name.size(), ' ') + tail;
}

class PresetChooserTest : public ::testing::Test {
protected:
    PresetChooserTest() {
        platform::setTimerFactory(&clock);
        resources.write("FXAlgNameCDat.dat", entry("00300", "Hall Reverb", "0802verb"));
        store = std::make_unique<ZR5Class>();
        editState().ZR5OBJ = store.get();
        editState().CUR_CHANNEL = 3;
        editState().offline = true;
        for (const auto& [id, name] : std::vector<std::pair<int, std::string>>{
                 {5, "Warm Room"}, {300, "Big Hall"}, {12, "Cathedral"}, {2560, "Amber"}}) {
            store->FXpreset.write(test_seam::key, id).CopyFrom(presetBlock(name));
        }
    }
    ~PresetChooserTest() override {
        releaseFXSelectPstID();
        editState().ZR5OBJ = nullptr;
        platform::setTimerFactory(nullptr);
    }

    // The box change as it leaves: F0, maker, model, device, 48h, channel, chain, box, id high, id low, F7.
    static ByteBuffer boxChange(int chain, int box, int high, int low) {
        return ByteBuffer{0xF0,
                          static_cast<std::uint8_t>(Model_Module::kMakerId),
                          static_cast<std::uint8_t>(codecState().Model_ID & 0x7F),
                          static_cast<std::uint8_t>(codecState().Device_ID & 0x7F),
                          0x48,
                          3,
                          static_cast<std::uint8_t>(chain),
                          static_cast<std::uint8_t>(box),
                          static_cast<std::uint8_t>(high),
                          static_cast<std::uint8_t>(low),
                          0xF7};
    }

    store_fixtures::ResourceFolder resources;
    platform::ManualClock clock;
    std::unique_ptr<ZR5Class> store;
    test_support::SentMidi sent;
};

TEST_F(PresetChooserTest, ListModesCycleAndListThePresetsWithData) {
    FXSelectPstIDModel::Chooser chooser;
    struct Case {
        int type;
        bool mapped;
        std::vector<int> ids;
        std::string heading, caption;
        int next;
    };
    for (const Case& c : {Case{0, true, {5, 12, 300, 2560}, "Found:", "A...Z", 1},
                          Case{1, true, {2560, 300, 12, 5}, "Sorted A...Z:", "All FX", 2},
                          Case{2, false, {}, "All Preset FX:", "Found", 0},
                          Case{99, true, {2560, 300, 12, 5}, "Sorted A...Z:", "All FX", 2}}) {
        const auto list = chooser.GridShowType(c.type);
        ASSERT_TRUE(list.has_value()) << c.type;
        EXPECT_EQ(list->mapped, c.mapped) << c.type;
        EXPECT_EQ(list->ids, c.ids) << c.type;
        EXPECT_EQ(list->heading, c.heading) << c.type;
        EXPECT_EQ(chooser.ModeCaption(), c.caption) << c.type;
        EXPECT_EQ(chooser.GridMode, c.next) << c.type;
    }
    EXPECT_FALSE(chooser.GridShowType(3).has_value());
    EXPECT_EQ(chooser.GridMode, 2);  // another type changes nothing
}

TEST_F(PresetChooserTest, ChoiceSendsTheBoxChangeOnceAndShowsTheEffect) {
    FXSelectPstIDModel::Chooser chooser;
    chooser.LayerPlus = 33;
    chooser.Box_pos = 4;
    int changed = 0;
    chooser.MarkChanged = [&changed] { ++changed; };

    EXPECT_TRUE(chooser.SelectObject(300).ok());  // 300 = 2 x 128 + 44
    EXPECT_EQ(sent.messages, (std::vector<ByteBuffer>{boxChange(33, 4, 2, 44)}));
    EXPECT_EQ(chooser.Label(), "0300Hall Reverb      ");
    EXPECT_EQ(changed, 1);

    // An id whose preset the store does not hold is sent all the same, with an empty label: the
    // list of every id offers it. Ids outside 1..2560 send nothing.
    sent.messages.clear();
    EXPECT_TRUE(chooser.SelectObject(7).ok());
    EXPECT_EQ(chooser.Label(), "");
    EXPECT_TRUE(chooser.SelectObject(2561).ok());
    EXPECT_TRUE(chooser.SelectObject(0).ok());
    EXPECT_EQ(sent.messages, (std::vector<ByteBuffer>{boxChange(33, 4, 0, 7)}));
    EXPECT_EQ(changed, 2);
    // A chain that is no chain in edit, or a box outside 0..15, is sent nothing.
    sent.messages.clear();
    for (const auto& [chain, box] : std::vector<std::pair<int, int>>{{35, 4}, {-1, 4}, {33, 16}, {33, -1}}) {
        chooser.LayerPlus = chain;
        chooser.Box_pos = box;
        (void)chooser.SelectObject(300);
    }
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(changed, 2);

    // Off line the box keeps what it holds: nothing is sent, the chain is not changed, and the
    // first choice of an opening says so; the next opening says it again.
    editState().offline = false;
    for (int opening = 0; opening < 2; ++opening) {
        chooser.Open(33, 4);
        EXPECT_EQ(chooser.SelectObject(5).text(), FX_menu_Module::NotConnectedText()) << opening;
        EXPECT_TRUE(chooser.SelectObject(7).ok()) << opening;
    }
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(changed, 2);
}

// Each step of the arrow keys sends its own box change at once, in the order of the steps: a fast
// run through the list of every id loses none and reorders none.
TEST_F(PresetChooserTest, EveryArrowStepSendsItsBoxChangeInOrder) {
    FXSelectPstIDWindow& dialog = FXSelectPstID();
    dialog.OpenMe(32, 1);
    dialog.PFXGrid()->SetValue(5, true);
    sent.messages.clear();
    const auto press = [&dialog](Qt::Key key, int times) {
        for (int step = 0; step < times; ++step) {
            QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
            QApplication::sendEvent(dialog.PFXGrid(), &down);
        }
    };
    press(Qt::Key_Down, 3);
    EXPECT_EQ(sent.messages, (std::vector<ByteBuffer>{boxChange(32, 1, 0, 12), boxChange(32, 1, 2, 44),
                                                      boxChange(32, 1, 20, 0)}));
    press(Qt::Key_Up, 1);
    EXPECT_EQ(sent.messages.back(), boxChange(32, 1, 2, 44));

    // The list of every id: from id 120 forty steps down cross the bank edge at 128.
    dialog.GridShowType(2);
    dialog.PFXGrid()->SetValue(120, true);
    sent.messages.clear();
    press(Qt::Key_Down, 40);
    std::vector<ByteBuffer> expected;
    for (int id = 121; id <= 160; ++id) expected.push_back(boxChange(32, 1, id / 128, id % 128));
    EXPECT_EQ(sent.messages, expected);
    EXPECT_EQ(dialog.ST()->text(), "");  // the store holds no preset 160
    clock.advance(1000);
    EXPECT_EQ(sent.messages.size(), expected.size()) << "nothing is left to send later";

    // Off line the steps send nothing and the dialog says so once, not at every step.
    platform::ScriptedDialogs dialogs;
    platform::setDialogs(&dialogs);
    editState().offline = false;
    sent.messages.clear();
    press(Qt::Key_Down, 3);
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(dialogs.messages, (std::vector<std::string>{FX_menu_Module::NotConnectedText()}));
    platform::setDialogs(nullptr);
}

TEST_F(PresetChooserTest, DialogOpensWithItsPlacesAndAClickChooses) {
    FXSelectPstIDWindow& dialog = FXSelectPstID();
    dialog.OpenMe(34, 2);
    ASSERT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.windowTitle(), "FX Preset Select");
    EXPECT_EQ(dialog.size(), QSize(428, 511));
    struct Place {
        QWidget* widget;
        QRect rect;
    };
    for (const Place& p : {Place{dialog.ST(), {85, 4, 263, 15}}, Place{dialog.PFXGrid(), {85, 24, 263, 480}},
                           Place{dialog.ButFound(), {9, 24, 64, 18}}, Place{dialog.ButAZ(), {9, 46, 64, 18}},
                           Place{dialog.ButOK(), {366, 473, 52, 18}}, Place{dialog.ButF(), {-75, 24, 64, 18}}}) {
        EXPECT_EQ(p.widget->geometry().topLeft(), p.rect.topLeft()) << p.widget->objectName().toStdString();
        EXPECT_EQ(p.widget->width(), p.rect.width());
    }
    EXPECT_EQ(dialog.PFXGrid()->getRows(), 4);
    EXPECT_EQ(dialog.PFXGrid()->model().Heading, "Found:");
    EXPECT_EQ(dialog.GetCaption(12, 1), "Cathedral");
    EXPECT_EQ(dialog.GetCaption(12, 0), "12");

    // The grid reports the id of the row chosen: row 2 of the found list is preset 300. The chain
    // in edit now counts as changed.
    FX_Module::FXCHANGED() = false;
    emit dialog.PFXGrid()->ValueChanged(300, 1);
    EXPECT_EQ(sent.messages, (std::vector<ByteBuffer>{boxChange(34, 2, 2, 44)}));
    EXPECT_TRUE(FX_Module::FXCHANGED());
    EXPECT_EQ(dialog.ST()->text(), "0300Hall Reverb");

    // The mode button cycles the list.
    dialog.ButF()->handlers.Click(*dialog.ButF());
    EXPECT_EQ(dialog.PFXGrid()->model().Heading, "Sorted A...Z:");
    dialog.ButF()->handlers.Click(*dialog.ButF());
    EXPECT_EQ(dialog.PFXGrid()->model().Heading, "All Preset FX:");
    EXPECT_EQ(dialog.PFXGrid()->getRows(), 2560);
    dialog.ButF()->handlers.Click(*dialog.ButF());
    EXPECT_EQ(dialog.PFXGrid()->model().Heading, "Found:");

    QApplication::processEvents();
    const QImage shot = dialog.grab().toImage();
    ASSERT_TRUE(shot.save(presetShotPath("effect_preset_chooser.png")));
    EXPECT_GT(widget_events::colourCount(shot), 10U);

    sent.messages.clear();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(sent.messages.empty());
}

// The label reads "---" at every opening, whatever the box holds, and names the effect of the
// preset chosen last: a box holding preset 300 opens on "---" until 300 is chosen, and the next
// opening reads "---" again.
TEST_F(PresetChooserTest, TheLabelStartsAsDashesAndNamesTheLastChosenPreset) {
    FXChainClass& chain = editState().ZR5Chain.write(test_seam::key, 33);
    chain.FXID.write(test_seam::key)[4] = 300;
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        FXSelectPstIDWindow& dialog = FXSelectPstID();
        dialog.OpenMe(33, 4);
        EXPECT_EQ(dialog.ST()->text(), "---");
        EXPECT_TRUE(sent.messages.empty()) << "opening chooses nothing";
        emit dialog.PFXGrid()->ValueChanged(300, 1);
        EXPECT_EQ(dialog.ST()->text(), "0300Hall Reverb");
        emit dialog.PFXGrid()->ValueChanged(7, 1);  // an id without data, listed among all ids
        EXPECT_EQ(dialog.ST()->text(), "");
        dialog.close();
        releaseFXSelectPstID();
        sent.messages.clear();
    }
    chain = FXChainClass();
}

void pressAt(QWidget* widget, QPoint at) {
    QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

// A double click on a row: the first press chooses (once), the second closes the dialog.
TEST_F(PresetChooserTest, DoubleClickOnARowSendsOnceAndCloses) {
    FXSelectPstIDWindow& dialog = FXSelectPstID();
    dialog.OpenMe(33, 5);
    QApplication::processEvents();
    const QPoint row3(100, 24 + 2 * 20 + 10);  // under the 24-pixel heading: the third row, preset 300
    pressAt(dialog.PFXGrid(), row3);
    EXPECT_EQ(sent.messages, (std::vector<ByteBuffer>{boxChange(33, 5, 2, 44)}));
    EXPECT_TRUE(dialog.isVisible());
    pressAt(dialog.PFXGrid(), row3);
    EXPECT_EQ(sent.messages.size(), 1U);
    EXPECT_FALSE(dialog.isVisible());
}

}  // namespace
}  // namespace effect_preset_chooser_test
