// The row of effect parameter controls on a screen: the send row of the effect pages painted into
// its off-screen picture, its signals carrying the control index, and the value picker it opens over
// one control.

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLineEdit>

#include <string>
#include <vector>

#include "app/composition/run_doors.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "platform/events/timer.h"
#include "widgets/paramcontrols/par_control_row.h"
#include "widgets/pickers/picker_windows.h"
#include "widgets/widget_events.h"
#include "support/write_seam.h"

namespace par_control_row_test {
namespace {

using ParamControls::ParControlRow;

// Has no alpha bits. QColor makes it opaque, and the pixel tests mask the alpha away before they
// compare.
constexpr QRgb kBackground = 0x141618;

// An effect page stand-in: a send row as the setup and master effect pages place it, answering
// MakeEraser with its background colour and every ValueChanged with SetValue.
class SendPage : public QWidget {
public:
    // The signals are connected before Initialize because Initialize raises MakeEraser and needs
    // the answer to build its label background. The values follow Initialize, which resets what is
    // shown.
    SendPage() {
        setGeometry(50, 60, 1000, 200);
        // 944 is 16 strips of 59, so the last strip ends exactly at the right edge.
        row.setGeometry(10, 20, 944, 114);
        row.CntType = ParamControls::kKnob;
        row.NumbOfControls = 15;
        row.CWidth = 52;
        row.Cwspace = 59;
        row.ValueLabWidth = 50;
        row.Min = -1;
        row.Max = 120;
        row.Caption = "Send";
        row.ParamType = 3;
        row.ifAux = 13;
        row.HasBottom = true;
        row.HadTop = true;
        QObject::connect(&row, &ParControlRow::MakeEraser, this, [this](int w, int h) {
            QImage eraser(w, h, QImage::Format_ARGB32);
            eraser.fill(QColor(kBackground));
            // The picture is handed back while the signal is still being delivered, which makes
            // LabP a HostPicture by the time Initialize returns.
            row.SetLabP(eraser);
        });
        QObject::connect(&row, &ParControlRow::ValueChanged, this, [this](int i, int v) {
            heard.push_back("changed " + std::to_string(i) + " " + std::to_string(v));
            // Closes the loop a real host closes: the row reports, the host stores the value, and
            // the text follows. Without this the labels would keep their old text.
            row.SetValue(i, v);
        });
        QObject::connect(&row, &ParControlRow::Click_FX, this,
                         [this](int i) { heard.push_back("fx " + std::to_string(i)); });
        QObject::connect(&row, &ParControlRow::Pop_Cnt, this,
                         [this](int i) { heard.push_back("pop " + std::to_string(i)); });
        row.Initialize();
        for (int i = 0; i <= 15; ++i) {
            row.FXVal[static_cast<std::size_t>(i)] = i;
            // Gives each strip a different value: control 0 gets 96, shown as 0 dB, control 4 gets
            // 72, control 7 gets 54 and control 15 gets 6, shown as -90 dB.
            row.SetValue(i, 96 - 6 * i);
        }
    }

    // A member that is also a child widget. Members are destroyed before the QWidget base, so the
    // row leaves its parent before the parent would delete its children.
    ParControlRow row{this};
    std::vector<std::string> heard;
};

class ParControlRowTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetEditState();
        // Lends the fixture's own store to the shared state. It outlives the test body, and
        // TearDown resets the state before the store is destroyed.
        editState().ZR5OBJ = &store;
        // Chain 2 is the one record in the store. The length of 20 keeps the zeros that fill up
        // the name.
        store.FXXChain.write(test_seam::key, 2).DATA = platform::ByteBuffer::fromString(std::string("Big Hall\0\0\0\0\0\0\0\0\0\0\0\0", 20));
        platform::setTimerFactory(&clock);
        app::attachPickerWindows();
    }
    void TearDown() override {
        // The picker windows go first, while the timer factory they may depend on is still in
        // place; the factory is then withdrawn before the clock it points to is destroyed.
        PickerWindows::reset();
        platform::setTimerFactory(nullptr);
        resetEditState();
    }

    ZR5Class store;
    platform::ManualClock clock;
};

TEST_F(ParControlRowTest, TheSendRowPaintsEveryStripWithItsGrooves) {
    SendPage page;
    EXPECT_EQ(page.row.LabP.kind, ParamControls::RowLabPicture::HostPicture);
    EXPECT_EQ(page.row.ValueLabel[0], "0 dB");
    EXPECT_EQ(page.row.ValueLabel[15], "-90 dB");
    // The fixed format makes the pixel comparisons independent of the format grab() returns.
    const QImage shot = page.row.grab().toImage().convertToFormat(QImage::Format_RGB32);
    shot.save("/tmp/par_control_row.png");
    ASSERT_EQ(shot.size(), QSize(944, 114));
    EXPECT_GT(widget_events::colourCount(shot), 10U);
    EXPECT_EQ(page.row.buffer().size(), QSize(944, 114));

    const auto rgb = [&](int x, int y) { return shot.pixel(x, y) & 0xFFFFFF; };
    // Strips near the start, in the middle and at the end show that the groove keeps to the pitch.
    // For strip 1 it is the three columns 55, 56 and 57, in the gap left of the control.
    for (const int i : {1, 8, 15}) {
        EXPECT_EQ(rgb(59 * i - 4, 50), 0x646464U) << i;
        EXPECT_EQ(rgb(59 * i - 3, 50), 0x000000U) << i;
        EXPECT_EQ(rgb(59 * i - 2, 50), 0x5B5B5BU) << i;
        // x 26 is the middle of a control 52 wide; y 18 is in the clickable caption band and y 52
        // on the knob.
        EXPECT_NE(rgb(59 * i + 26, 18), kBackground & 0xFFFFFF) << i;  // the effect caption plate
        EXPECT_NE(rgb(59 * i + 26, 52), kBackground & 0xFFFFFF) << i;  // the knob
    }
    EXPECT_EQ(rgb(16 * 59 - 2, 50), 0x5B5B5BU);  // after the last strip only the light line
    EXPECT_EQ(rgb(16 * 59 - 3, 50), kBackground & 0xFFFFFF);
    // The light line also frames the row on its left, top and bottom edges; the point at (4, 100)
    // inside that frame shows the host's eraser colour.
    EXPECT_EQ(rgb(0, 50), 0x5B5B5BU);
    EXPECT_EQ(rgb(30, 0), 0x5B5B5BU);
    EXPECT_EQ(rgb(30, 113), 0x5B5B5BU);
    EXPECT_EQ(rgb(4, 100), kBackground & 0xFFFFFF);
}

TEST_F(ParControlRowTest, SignalsCarryTheControlIndexAndTheHostShowsTheValue) {
    editState().Pref_Control[2] = 0;  // vertical knob drags
    SendPage page;
    widget_events::hover(page.row, {2 * 59 + 20, 40});
    widget_events::press(page.row, {2 * 59 + 20, 40});
    // At one pixel a step this takes control 2 from 84 to 94, and 94 - 96 gives the "-2 dB"
    // checked at the end.
    widget_events::drag(page.row, {2 * 59 + 20, 30});  // 10 pixels up
    widget_events::release(page.row, {2 * 59 + 20, 30});
    widget_events::press(page.row, {5 * 59 + 20, 16});  // the effect caption band
    widget_events::release(page.row, {5 * 59 + 20, 18});
    // Returns false although the value changes: control 7 goes from 54 to 55.
    EXPECT_TRUE(widget_events::wheel(page.row, {7 * 59 + 20, 40}, -120) == false);
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    // The last press was on control 5, but the wheel has since made control 7 current, so the key
    // takes 7 from 55 to 56.
    QApplication::sendEvent(&page.row, &down);
    EXPECT_EQ(page.heard, (std::vector<std::string>{"pop 2", "changed 2 94", "fx 5", "changed 7 55", "changed 7 56"}));
    EXPECT_EQ(page.row.ValueLabel[2], "-2 dB");
}

TEST_F(ParControlRowTest, APickerOpenedOverAControlListsItsValuesAndHandsOneBack) {
    SendPage page;
    page.show();
    ASSERT_TRUE(page.row.PopCnt(4, &page));
    CntCnt* window = CntCnt::existing();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->isVisible());
    // The picker opens 40 pixels into strip 4, level with the top of the row, in screen
    // coordinates.
    const QPoint rowAt = page.row.mapToGlobal(QPoint(4 * 59 + 40, 0));
    EXPECT_EQ(window->geometry().topLeft(), rowAt);
    // One entry for each value from -1 to 120. An entry's index is its value plus one, so 96, the
    // 0 dB point, is entry 97.
    ASSERT_EQ(window->Combo->count(), 122);  // "PRG" and -96 dB .. 24 dB
    EXPECT_EQ(window->Combo->itemText(0), "PRG");
    EXPECT_EQ(window->Combo->itemText(97), "0 dB");
    // Holds the control's value, 96 - 24 = 72, and not the entry's index, which would be 73.
    EXPECT_EQ(window->Combo->core.OldValue, 72);

    window->Combo->setEditText("PRG");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(window->Combo->lineEdit(), &enter);
    // The text typed is turned back into its value, -1, and travels as an ordinary ValueChanged,
    // so the page's SetValue updates the label.
    EXPECT_EQ(page.heard, (std::vector<std::string>{"changed 4 -1"}));
    EXPECT_EQ(page.row.ValueLabel[4], "PRG");

    EXPECT_FALSE(page.row.PopCnt(16, &page));  // no such control
}

}  // namespace
}  // namespace par_control_row_test
