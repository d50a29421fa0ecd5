// The object I/O debugger: the open-object message for a typed kind and id (checked to 1..16383),
// the kind scroll bar that sends when let go, the dumps and their comparison and search, what the
// receive side hands it, and the window's controls.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <string>
#include <utility>
#include <vector>

#include "devtools/developer_windows.h"
#include "devtools/object_io_model.h"
#include "devtools/object_io_window.h"
#include "editing/core/views/main_status_field.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "model/stored_program_fixtures.h"
#include "params/dsp_function_fixture.h"
#include "support/sent_midi.h"
#include "support/window_clicks.h"
#include "support/write_seam.h"

namespace {

using Devtools::ObjectIoModel;
using platform::ByteBuffer;

ByteBuffer countingBlock(std::size_t size) {
    ByteBuffer block(size);
    for (std::size_t i = 0; i < size; ++i) block.setU8(i, static_cast<std::uint8_t>(i % 256));
    return block;
}

std::size_t groupsOf(const std::string& hex) { return hex.size() / 4; }

// A model whose opens are recorded instead of sent.
struct RecordedOpens {
    std::vector<std::pair<int, int>> opens;
    int statusCleared = 0;
    ObjectIoModel model{[this](int kind, int id) {
        opens.emplace_back(kind, id);
        return std::string("sent");
    }};
    RecordedOpens() {
        model.clearMainStatus = [this] { ++statusCleared; };
    }
};

TEST(ObjectIoModelTest, OpenObjSendsOnlyForKindsAndIdsFrom1To16383) {
    struct Case {
        const char* kind;
        const char* id;
        bool sent;
        std::pair<int, int> opened;
        const char* stat;
    };
    const Case cases[] = {
        {"138", "1", true, {138, 1}, "sent"},
        {"138.9", "1", true, {138, 1}, "sent"},
        {" 155", "12abc", true, {155, 12}, "sent"},
        {"16383", "16383", true, {16383, 16383}, "sent"},
        {"0", "1", false, {}, "-"},
        {"138", "", false, {}, "-"},
        {"138", "abc", false, {}, "-"},
        {"16384", "1", false, {}, ObjectIoModel::kOutOfRange},
        {"138", "-5", false, {}, ObjectIoModel::kOutOfRange},
        {"138", "99999999999999999999", false, {}, ObjectIoModel::kOutOfRange},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " / " + c.id);
        RecordedOpens r;
        r.model.EType = c.kind;
        r.model.EId = c.id;
        r.model.BevelButton1_Action();
        EXPECT_EQ(r.model.Stat, c.stat);
        EXPECT_EQ(r.statusCleared, c.sent ? 1 : 0);
        if (c.sent) {
            EXPECT_EQ(r.opens, (std::vector<std::pair<int, int>>{c.opened}));
        } else {
            EXPECT_TRUE(r.opens.empty());
        }
        // "Dump Obj" checks the same way, clears the main window's status field and sends nothing.
        r.opens.clear();
        r.statusCleared = 0;
        r.model.BevelButton2_Action();
        EXPECT_TRUE(r.opens.empty());
        EXPECT_EQ(r.statusCleared, c.sent ? 1 : 0);
    }
}

// The message goes out through the editor's SysEx sender with every data byte below 128; the id
// and kind are split low group first (bank edges of the id included).
TEST(ObjectIoModelTest, TheOpenObjectMessageSplitsKindAndIdIntoSevenBitGroups) {
    struct Case {
        int kind, id;
        std::uint8_t k0, k1, i0, i1;
    };
    const Case cases[] = {
        {138, 1, 0x0A, 0x01, 0x01, 0x00},      {138, 127, 0x0A, 0x01, 0x7F, 0x00},
        {155, 128, 0x1B, 0x01, 0x00, 0x01},    {156, 129, 0x1C, 0x01, 0x01, 0x01},
        {138, 2048, 0x0A, 0x01, 0x00, 0x10},   {16383, 16383, 0x7F, 0x7F, 0x7F, 0x7F},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        test_support::SentMidi sent;
        ObjectIoModel model(&ObjectIoDoor::OpenObjectTest);
        model.EType = std::to_string(c.kind);
        model.EId = std::to_string(c.id);
        model.BevelButton1_Action();
        const ByteBuffer expected{0xF0, 0x07, 24, 0x00, 0x5A, 0x20, 0x00, c.k0, c.k1, c.i0, c.i1, 0xF7};
        ASSERT_EQ(sent.messages.size(), 1u);
        EXPECT_EQ(sent.messages[0], expected);
        EXPECT_EQ(model.Stat, Devtools::dumpHexLine(expected, 0));
        EXPECT_EQ(model.Stat.size(), 48u);
    }
}

TEST(ObjectIoModelTest, ADumpShows101ByteGroupsAnd100CharactersFromItsOffset) {
    RecordedOpens r;
    ObjectIoModel& m = r.model;
    const ByteBuffer block = countingBlock(600);
    m.SetOB(block, 0);
    EXPECT_EQ(groupsOf(m.O.hex), 101u);
    EXPECT_EQ(m.O.hex.size(), 404u);
    EXPECT_EQ(m.O.hex.substr(0, 16), "00  01  02  03  ");
    EXPECT_EQ(m.O.hex.substr(40, 4), "0A  ");
    EXPECT_EQ(m.O.chars.size(), 100u);
    EXPECT_EQ(m.O.offset, "0");
    m.ScrollBO_ValueChanged(550);
    EXPECT_EQ(groupsOf(m.O.hex), 50u);
    EXPECT_EQ(m.O.chars.size(), 50u);
    EXPECT_EQ(m.O.offset, "550");
    m.ScrollBO_ValueChanged(600);
    EXPECT_EQ(m.O.hex, "");
    EXPECT_EQ(m.O.chars, "");
    EXPECT_EQ(m.O.offset, "600");
    m.SetOB(ByteBuffer{0xFF}, 0);
    EXPECT_EQ(m.O.hex, "FF  ");
}

TEST(ObjectIoModelTest, MovingADumpComparesItsTextWithTheOtherAndIgnoresLetterCase) {
    RecordedOpens r;
    ObjectIoModel& m = r.model;
    const ByteBuffer block = countingBlock(600);
    m.SetOB(block, 0);
    // Dump P holds no block: moving its scroll bar leaves its text and the result alone.
    m.P.hex = "whatever was typed";
    m.ScrollP_ValueChanged(40);
    EXPECT_EQ(m.P.hex, "whatever was typed");
    EXPECT_EQ(m.OKLab, "-");
    // The first 20 groups of offset 200 typed into TextP, in lower case.
    std::string typed = Devtools::dumpHexLine(block, 200).substr(0, 80);
    for (char& ch : typed) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    m.P.hex = typed;
    m.ScrollBO_ValueChanged(200);
    EXPECT_EQ(m.OKLab, "OK");
    m.ScrollBO_ValueChanged(201);
    EXPECT_EQ(m.OKLab, "");
    // Dump P's own comparison takes the whole lines.
    m.SetPC(block, 0);
    m.ScrollP_ValueChanged(201);
    EXPECT_EQ(m.OKLab, "OK");
    // "Up" moves both on by 20 and ends with dump P's comparison.
    m.PushButton1_Action();
    EXPECT_EQ(m.O.offset, "221");
    EXPECT_EQ(m.P.offset, "221");
    EXPECT_EQ(m.OKLab, "OK");
}

TEST(ObjectIoModelTest, FindLooksForDumpPsBytesInDumpO) {
    RecordedOpens r;
    ObjectIoModel& m = r.model;
    m.PushButton2_Action();  // no blocks: nothing
    EXPECT_EQ(m.OKLab, "-");
    const ByteBuffer o = countingBlock(300);
    m.SetOB(o, 0);
    m.SetPC(o.mid(120, 60), 0);
    m.PushButton2_Action();
    EXPECT_EQ(m.OKLab, "Found 120");
    EXPECT_EQ(m.O.scroll, 120);
    EXPECT_EQ(m.O.offset, "120");
    m.SetPC(o.mid(40, 30), 0);
    m.PushButton3_Action();  // bytes 9..23 of dump P are those at 49 in dump O
    EXPECT_EQ(m.OKLab, "Found 49");
    m.SetPC(ByteBuffer{1, 2, 9}, 0);
    m.PushButton2_Action();
    EXPECT_EQ(m.OKLab, "Found -1");
    m.PushButton3_Action();  // fewer than ten bytes: nothing to look for
    EXPECT_EQ(m.OKLab, "Found -1");
    EXPECT_EQ(m.O.offset, "49");
}

TEST(ObjectIoModelTest, AReceivedObjectShowsAsItArrivedAndARefusalIsFlagged) {
    RecordedOpens r;
    ObjectIoModel& m = r.model;
    m.ScrollBO_ValueChanged(30);
    m.ObjectReceived(ByteBuffer{1, 2, 3}, false);
    EXPECT_EQ(m.O.hex, "01  02  03  ");
    EXPECT_EQ(m.O.offset, "0");
    EXPECT_EQ(m.O.scroll, 30);  // the feed does not move the scroll bar
    EXPECT_EQ(m.Stat1, ObjectIoModel::kNotStored);
    m.ObjectReceived(ByteBuffer{4}, true);
    EXPECT_EQ(m.O.hex, "04  ");
    EXPECT_EQ(m.Stat1, "-");
}

// "Untitled" on a program 1 whose first layer uses an algorithm of four single-slot blocks shows
// the parameter label of each block's function.
TEST(ObjectIoModelTest, TheDspCaptionCheckShowsTheLabelsOfProgramOnesFirstLayer) {
    const test_support::DspFunctionFixture catalogue;
    ZR5Class store;
    editState().ZR5OBJ = &store;
    ByteBuffer data = stored_program_fixtures::wholeProgram({.layers = 1});
    const std::size_t layer = ObjProgramClass::OF_Layer(0);
    data.setU8(layer + 158, 0);
    data.setU8(layer + 160, 5);  // algorithm 5
    const std::pair<std::size_t, std::uint8_t> functions[] = {{163, 70}, {185, 15}, {229, 116}, {251, 22}};
    for (const auto& [offset, function] : functions) data.setU8(layer + offset, function);
    store.Program.write(test_seam::key, 1).DATA = data;
    store.Alg.write(test_seam::key, 5).DATA = ByteBuffer(ObjAlgClass::kLength);  // block-structure type 0
    RecordedOpens r;
    r.model.BevelButton4_Action();
    EXPECT_EQ(r.model.Cap, (std::array<std::string, 4>{"Sin Pch", "Cutoff", "Gain", "Cutoff"}));
    EXPECT_EQ(editState().AlgCnt.AlgTypeNo, 0);
    editState().ZR5OBJ = nullptr;
}

QScrollBar* barOf(QWidget& w, const char* name) { return w.findChild<QScrollBar*>(name); }

class ObjectIoWindowTest : public ::testing::Test {
protected:
    QWidget& window() { return *Devtools::developerWindow("DebugIO"); }
};

TEST_F(ObjectIoWindowTest, OpensWithItsControlsInPlaceAndTakesReceivedObjectsOnlyWhileOpen) {
    EXPECT_FALSE(changeHub().isSubscribed(Subject::DebugObjectReceived));
    Devtools::showDeveloperWindow("DebugIO");
    QWidget& w = window();
    EXPECT_EQ(w.windowTitle(), "Object IO");
    EXPECT_EQ(w.size(), QSize(800, 464));
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    EXPECT_EQ(w.findChild<QPushButton*>("BevelButton1")->text(), "Open Obj");
    EXPECT_EQ(w.findChild<QLineEdit*>("EId")->text(), "1");
    EXPECT_FALSE(barOf(w, "ScrollBar1")->hasTracking());
    // Up, OKLab, the two Finds and Compare in one row under dump P, left to right.
    int left = -1;
    for (const char* name : {"PushButton1", "OKLab", "PushButton2", "PushButton3", "BevelButton3"}) {
        const QWidget* control = w.findChild<QWidget*>(name);
        ASSERT_NE(control, nullptr) << name;
        EXPECT_GT(control->x(), left) << name;
        EXPECT_GT(control->y(), w.findChild<QWidget*>("ScrollP")->y()) << name;
        left = control->x();
    }
    ASSERT_TRUE(changeHub().isSubscribed(Subject::DebugObjectReceived));
    dynamic_cast<DebugObjectView&>(w).ObjectReceived(countingBlock(40), false);
    EXPECT_EQ(w.findChild<QLineEdit*>("TextO")->text().size(), 160);
    EXPECT_EQ(w.findChild<QLabel*>("Stat1")->text(), ObjectIoModel::kNotStored);
    EXPECT_TRUE(w.grab().save(window_clicks::shotPath("DebugIO.png")));
    w.close();
    EXPECT_FALSE(changeHub().isSubscribed(Subject::DebugObjectReceived));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(Devtools::developerWindow("DebugIO")->findChild<QLineEdit*>("TextO")->text().isEmpty());
}

TEST_F(ObjectIoWindowTest, OpenObjAndTheKindScrollBarSendOncePerChoice) {
    test_support::SentMidi sent;
    struct MainStatus {
        int cleared = 0;
    } mainStatus;
    const Subscription attached =
        changeHub().subscribe({Subject::MainStatusCleared}, [&mainStatus](const Change&) { ++mainStatus.cleared; });
    QWidget& w = window();
    w.findChild<QComboBox*>("EType")->setEditText("138");
    window_clicks::click(*w.findChild<QPushButton*>("BevelButton1"));
    ASSERT_EQ(sent.messages.size(), 1u);
    EXPECT_EQ(mainStatus.cleared, 1);
    EXPECT_EQ(w.findChild<QLabel*>("Stat")->text().toStdString(), Devtools::dumpHexLine(sent.messages[0], 0));
    // A drag from 100 to 103 sends once, when the bar is let go.
    QScrollBar* kind = barOf(w, "ScrollBar1");
    kind->setSliderDown(true);
    for (int value : {101, 102, 103}) kind->setSliderPosition(value);
    kind->setSliderDown(false);
    ASSERT_EQ(sent.messages.size(), 2u);
    EXPECT_EQ(sent.messages[1].u8(7), 103);
    EXPECT_EQ(w.findChild<QComboBox*>("EType")->currentText(), "103");
    // Line steps send one message each.
    for (int step = 0; step < 3; ++step) kind->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    ASSERT_EQ(sent.messages.size(), 5u);
    EXPECT_EQ(sent.messages[4].u8(7), 106);
}

}  // namespace
