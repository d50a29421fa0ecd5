// The controls reach their value pickers through the change hub: a layer control's PopCnt floats
// CntCnt beside itself with the list of its parameter and takes a value back through its PutValue;
// the virtual parameter control opens Cnt_POP at the pointer with its descriptor's list.

#include <gtest/gtest.h>

#include <QCursor>
#include <QKeyEvent>
#include <QLineEdit>

#include <memory>
#include <vector>

#include "app/composition/run_doors.h"
#include "params/control/parameter_control.h"
#include "params/control/parameter_domains.h"
#include "platform/events/timer.h"
#include "widgets/paramcontrols/parameter_lay.h"
#include "widgets/paramcontrols/parameter_laym.h"
#include "widgets/pickers/picker_fakes.h"
#include "widgets/pickers/picker_windows.h"
#include "widgets/widget_events.h"

namespace picker_wiring_test {
namespace {

using ParamControls::LayerControlCanvas;
using Widgets::ParameterLAY;
using Widgets::ParameterLAYM;

// Types into the box and presses a key; a window that the key closed is then deleted, as the
// event loop would.
void typeAndPress(QComboBox& combo, const QString& text, Qt::Key k) {
    combo.setEditText(text);
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(combo.lineEdit(), &press);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class PickerWiringTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::setTimerFactory(&clock);
        app::attachPickerWindows();
    }
    void TearDown() override {
        PickerWindows::reset();
        platform::setTimerFactory(nullptr);
    }

    platform::ManualClock clock;
};

// A layer mixer stand-in: a window holding one knob of envelope time 28 (value text 50 wide) at
// (30, 40), answering the knob's Pop_Cnt as the layer windows do, with its own screen position.
class LayerHost : public QWidget {
public:
    LayerHost() {
        setGeometry(100, 200, 300, 200);
        knob.move(30, 40);
        knob.resize(64, 80);
        knob.CntType = ParamControls::kKnob;
        knob.ValueLabWidth = 50;
        knob.ParamType = 28;
        knob.Init();
        knob.SetMinMax(0, 127);
        knob.SetValue(90);
        knob.ValueLabel = "90";
        QObject::connect(&knob, &LayerControlCanvas::Pop_Cnt, this, [this] {
            const QPoint at = mapToGlobal(QPoint(0, 0));
            knob.PopCnt(at.x(), at.y(), this);
        });
        QObject::connect(&knob, &LayerControlCanvas::ValueChanged, this, [this](int v) { heard.push_back(v); });
    }
    // A click on the value text under the knob asks for the picker.
    void clickValueText() {
        widget_events::press(knob, {30, 70});
        widget_events::release(knob, {30, 70});
    }

    ParameterLAY knob{this};
    std::vector<int> heard;
};

TEST_F(PickerWiringTest, ALayerControlOpensCntCntBesideItselfWithTheRowsOfItsParameter) {
    LayerHost host;
    host.clickValueText();
    CntCnt* window = CntCnt::existing();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->isVisible());
    const QPoint hostAt = host.mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(window->geometry(), QRect(hostAt.x() + 30 + 40, hostAt.y() + 40, 90, 20));
    ASSERT_EQ(window->Combo->count(), 128);  // one row per envelope time 0..127
    EXPECT_EQ(window->Combo->itemText(0), "0 s");
    EXPECT_EQ(window->Combo->core.OldValue, 90);

    window->Combo->setEditText("0.0");
    const QImage shot = window->grab().toImage();
    shot.save("/tmp/pick_wired_cntcnt.png");
    EXPECT_EQ(shot.size(), QSize(90, 20));
    EXPECT_GT(widget_events::colourCount(shot), 1U);
}

TEST_F(PickerWiringTest, ReturnAppliesThroughPutValueEscapeLeavesTheValueAndEveryOpeningFindsAPicker) {
    LayerHost host;
    host.clickValueText();
    const QString last = CntCnt::existing()->Combo->itemText(127);
    typeAndPress(*CntCnt::existing()->Combo, last, Qt::Key_Return);
    EXPECT_EQ(host.heard, std::vector<int>{127});
    EXPECT_EQ(host.knob.mValue, 127);
    EXPECT_FALSE(CntCnt::existing()->isVisible());

    host.knob.SetValue(127);
    host.clickValueText();  // the closed window's replacement opens
    ASSERT_NE(CntCnt::existing(), nullptr);
    ASSERT_TRUE(CntCnt::existing()->isVisible());
    typeAndPress(*CntCnt::existing()->Combo, "0 s", Qt::Key_Escape);
    EXPECT_EQ(host.heard, std::vector<int>{127});
    EXPECT_EQ(host.knob.mValue, 127);
    EXPECT_FALSE(CntCnt::existing()->isVisible());

    host.clickValueText();
    ASSERT_TRUE(CntCnt::existing()->isVisible());
    typeAndPress(*CntCnt::existing()->Combo, "0 s", Qt::Key_Enter);
    EXPECT_EQ(host.heard, (std::vector<int>{127, 0}));
}

TEST_F(PickerWiringTest, AnLedOrAControlWithoutAHostOpensNothing) {
    LayerHost host;
    host.knob.PopCnt(0, 0, nullptr);
    EXPECT_FALSE(CntCnt::existing()->isVisible());
    host.knob.CntType = ParamControls::kLed;
    host.knob.PopCnt(0, 0, &host);
    EXPECT_FALSE(CntCnt::existing()->isVisible());
}

TEST_F(PickerWiringTest, AGroupedControlTakesTheGroupedSlotAndClearsTheSingleLayerOne) {
    LayerHost host;
    host.clickValueText();
    ParameterLAYM mix(&host);
    mix.move(130, 40);
    mix.resize(64, 80);
    mix.CntType = ParamControls::kKnob;
    mix.ValueLabWidth = 50;
    mix.ParamType = 28;
    mix.Init();
    mix.SetMinMax(0, 127, false);
    std::vector<int> heard;
    QObject::connect(&mix, &LayerControlCanvas::ValueChanged, [&heard](int v) { heard.push_back(v); });
    mix.PopCnt(0, 0, &host);
    const CntComboCore& core = CntCnt::existing()->Combo->core;
    EXPECT_FALSE(core.PLMP);
    ASSERT_TRUE(core.PLMIX);
    typeAndPress(*CntCnt::existing()->Combo, "0 s", Qt::Key_Return);
    EXPECT_EQ(heard, std::vector<int>{0});
    EXPECT_TRUE(host.heard.empty());
}

// A descriptor of the organ-mode domain with a stand-in list "0".."11".
class DescriptorPickerTest : public PickerWiringTest {
protected:
    void SetUp() override {
        PickerWiringTest::SetUp();
        PickerLists::setDomainBuilder(ParameterDomains::kOrganMode,
                                      [this](const StSVirPRGCont& d, int channel, int layer, PickerValueList& list) {
                                          builtFor = {d.xIndex, channel, layer};
                                          list = picker_fakes::numbered(12);
                                          return true;
                                      });
        descriptor->InitParams(18, "Bar", ParameterDomains::kOrganMode, 0, 11, 0, 0, 0, 18, 0, 0);
        descriptor->CntType = StSVirPRGCont::kValueBox;
        descriptor->ValueLabWidth = 30;
        descriptor->mValue = 2;
    }

    std::unique_ptr<StSVirPRGCont> descriptor = std::make_unique<StSVirPRGCont>();
    std::vector<int> builtFor;
};

TEST_F(DescriptorPickerTest, TheVirtualControlOpensCnt_POPAtThePointerAndAPickedRowReachesPutValue) {
    QCursor::setPos(400, 300);
    const QPoint pointer = QCursor::pos();
    descriptor->CEXE_PopCnt(3, 1, 18, 2);
    Cnt_POP* window = Cnt_POP::existing();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->isVisible());
    EXPECT_EQ(window->geometry(), QRect(pointer.x(), pointer.y(), 100, 20));  // 30 + 10 is below 50
    EXPECT_EQ(builtFor, (std::vector<int>{18, 3, 1}));
    EXPECT_EQ(window->Combo->count(), 12);

    window->Combo->setEditText("1");
    const QImage shot = window->grab().toImage();
    shot.save("/tmp/pick_wired_cntpop.png");
    EXPECT_EQ(shot.size(), QSize(100, 20));
    EXPECT_GT(widget_events::colourCount(shot), 1U);

    EXPECT_EQ(descriptor->mValue, 1) << "the text applies as it changes";
    window->Combo->setCurrentIndex(9);  // as a row picked from the drop-down list
    EXPECT_EQ(descriptor->mValue, 9);
    window->Combo->lineEdit()->clear();  // an empty text applies nothing
    EXPECT_EQ(descriptor->mValue, 9);
    typeAndPress(*window->Combo, "", Qt::Key_Escape);  // applies nothing, and the picked row stays
    EXPECT_EQ(descriptor->mValue, 9);
    EXPECT_FALSE(Cnt_POP::existing()->isVisible());

    descriptor->CEXE_PopCnt(3, 1, 18, 2);  // the closed window's replacement opens
    ASSERT_NE(Cnt_POP::existing(), nullptr);
    ASSERT_TRUE(Cnt_POP::existing()->isVisible());
    typeAndPress(*Cnt_POP::existing()->Combo, "11", Qt::Key_Return);
    EXPECT_EQ(descriptor->mValue, 11);
}

TEST_F(DescriptorPickerTest, ADescriptorDestroyedWhileThePickerIsOpenTakesNothing) {
    descriptor->CEXE_PopCnt(0, 0, 18, 2);
    ASSERT_TRUE(Cnt_POP::existing()->isVisible());
    descriptor.reset();
    Cnt_POP::existing()->Combo->setCurrentIndex(9);
    typeAndPress(*Cnt_POP::existing()->Combo, "3", Qt::Key_Escape);
    EXPECT_FALSE(Cnt_POP::existing()->isVisible());
}

}  // namespace
}  // namespace picker_wiring_test
