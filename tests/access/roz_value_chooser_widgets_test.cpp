// The value chooser widgets of the spoken interface's window: both hidden at their place at first,
// drawn from the engine's choosers when a parameter is shown, and a click, an arrow key or typed text
// reaches the chooser, which applies the value.

#include "access/roz_value_chooser_widgets.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

#include <memory>
#include <string>

#include "access/roz_class.h"
#include "access/roz_value_choosers.h"
#include "access/vims_module.h"
#include "editing/layer/layer_value_handlers.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "params/control/choosers.h"
#include "params/control/parameter_domains.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/program/layer_parameter_table.h"
#include "platform/events/timer.h"
#include "support/window_clicks.h"
#include "support/write_seam.h"
#include "widgets/widget_events.h"

namespace roz_value_chooser_widgets_test {

namespace {

// Channel and layer differ, so a value written with the two swapped would land in another cell and
// pan2() would not see it.
constexpr int kWidgetChannel = 1;
constexpr int kWidgetLayer = 2;
// The index of "Pan 2" among the layer values, used both for its control and for its place in
// PRG_LAY.
constexpr int kPanTwo = 80;

// Links the editor's request for a spoken value chooser to the engine's choosers. It is attached
// to the change hub in SetUp and must be detached before the fixture ends, as the hub is given its
// address.
struct ForwardingChoosers : Choosers {
    void SpokenValueChooser_ShowMe(StSVirPRGCont& control, bool combo, int channel, int layer, int value) override {
        ROZValueChoosers::ShowMe(control, combo, channel, layer, value);
    }
};

// The text matters for typing: a line edit inserts the text of the event and not its key code, so
// a digit sent without text would enter nothing.
void key(QWidget& w, int code, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
    QApplication::sendEvent(&w, &press);
}

class RozValueChooserWidgetsTest : public ::testing::Test {
protected:
    // The engine is reset before the widgets are made, because they are bound to the instance that
    // VIMC() returns. The layer values are renewed too, so every test starts with Pan 2 at 0.
    void SetUp() override {
        VIMS_Module::reset();
        platform::setTimerFactory(&clock);
        editState().CUR_CHANNEL = kWidgetChannel;
        editState().CUR_LAYER = kWidgetLayer;
        Program_Banks_Module::MakeEditPrograms();
        test_seam::renew(parameterState().PRG_LAY);
        New_ProgramModule::Initialize_STSLAY();
        New_ProgramModule::InstallLayerValueHandlers();
        changeHub().attach<Choosers>(&forward);
        window = std::make_unique<QWidget>();
        window->resize(847, 364);
        made = makeValueChooserWidgets(window.get(), VIMS_Module::VIMC());
        window->show();
    }
    // The window goes first and takes its child widgets with it, while the engine they draw from
    // is still the one they were made for.
    void TearDown() override {
        window.reset();
        changeHub().detach<Choosers>(&forward);
        New_ProgramModule::RemoveLayerValueHandlers();
        VIMS_Module::reset();
        platform::setTimerFactory(nullptr);
    }
    void showPan2() {
        RozClass& roz = VIMS_Module::VIMC();
        roz.xCOMMAND = "OUTPUT parameter\r";
        roz.PARAM_DISPLAY("Pan 2");
    }
    // The casts are unchecked: makeValueChooserWidgets must really supply a QListWidget and a
    // QComboBox.
    QListWidget& list() const { return *static_cast<QListWidget*>(made.list); }
    QComboBox& combo() const { return *static_cast<QComboBox*>(made.combo); }
    // Reads the stored parameter and not the widget, so a test sees whether a value was applied
    // and not merely shown.
    static int pan2() { return parameterState().PRG_LAY[kWidgetChannel][kWidgetLayer][kPanTwo]; }

    platform::ManualClock clock;
    ForwardingChoosers forward;
    std::unique_ptr<QWidget> window;
    RozValueChooserWidgets made;
};

TEST_F(RozValueChooserWidgetsTest, BothStartHiddenAtTheirPlace) {
    EXPECT_EQ(list().geometry(), QRect(563, 163, 277, 100));
    // With the window 847 wide, the combo ends exactly at its right edge (563 + 284), and the list
    // 7 short of it (563 + 277).
    EXPECT_EQ(combo().geometry(), QRect(563, 163, 284, 20));
    EXPECT_FALSE(list().isVisible());
    EXPECT_FALSE(combo().isVisible());
}

TEST_F(RozValueChooserWidgetsTest, TheListDrawsTheValuesAndAClickOrArrowKeyAppliesOne) {
    showPan2();
    const ROZValueList& model = VIMS_Module::VIMC().ValueBoxL;
    ASSERT_TRUE(list().isVisible());
    EXPECT_FALSE(combo().isVisible());
    ASSERT_EQ(list().count(), static_cast<int>(model.rows.size()));
    EXPECT_EQ(list().currentRow(), model.ListIndex);
    EXPECT_EQ(pan2(), 0);  // drawing applies nothing

    // Three rows past the current one, so the click has to change the selection to pass.
    const int row = model.ListIndex + 3;
    // visualItemRect gives viewport coordinates, which is why the click goes to the viewport and
    // not to the list itself.
    const QPoint at = list().visualItemRect(list().item(row)).center();
    window_clicks::clickAt(*list().viewport(), at);
    EXPECT_EQ(model.ListIndex, row);
    // A row number is not the value: ValInx translates the row into the value to be stored.
    EXPECT_EQ(pan2(), static_cast<int>(model.Combo.rows.ValInx[static_cast<std::size_t>(row)]));

    key(list(), Qt::Key_Down);
    EXPECT_EQ(pan2(), static_cast<int>(model.Combo.rows.ValInx[static_cast<std::size_t>(row + 1)]));
    EXPECT_EQ(editState().SpeakText, model.rows[static_cast<std::size_t>(row + 1)]);

    const QImage shot = window->grab().toImage();
    EXPECT_TRUE(shot.save(window_clicks::shotPath("value_list.png")));
    // A blank or barely drawn window would show only a few colours.
    EXPECT_GT(widget_events::colourCount(shot), 4u);
}

TEST_F(RozValueChooserWidgetsTest, TakingTheFocusWithNoValueSelectedAppliesNothing) {
    StSVirPRGCont& pan = *New_ProgramModule::layerControl(kPanTwo);
    // The same out-of-range value goes into the control and into the stored layer, so both agree
    // on a value that no row stands for.
    pan.mValue = pan.Max + 5;  // a value with no row, as the editor holds it
    const int held = pan.mValue;
    New_ProgramModule::ProgramValueWrites::putLayer(test_seam::key, kWidgetChannel, kWidgetLayer, kPanTwo, held);
    showPan2();
    ASSERT_EQ(list().currentRow(), -1);
    // A marker text: finding it empty afterwards proves that the focus did speak, if only an empty
    // selection.
    editState().SpeakText = "before";
    // Left to itself, a Qt item view makes a row current when it gains the focus without one. Here
    // that would overwrite the held value merely because the user tabbed into the list.
    QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(&list(), &focus);
    EXPECT_EQ(list().currentRow(), -1);
    EXPECT_EQ(VIMS_Module::VIMC().ValueBoxL.ListIndex, -1);
    EXPECT_EQ(pan2(), held);
    EXPECT_EQ(editState().SpeakText, "");  // the empty selection is what is spoken
}

TEST_F(RozValueChooserWidgetsTest, TheComboAppliesTypedTextOnceItEqualsARow) {
    // This preference makes the combo appear in place of the list.
    editState().Pref_Control[3] = 1;
    showPan2();
    const ROZValueCombo& model = VIMS_Module::VIMC().ValueBoxC;
    ASSERT_TRUE(combo().isVisible());
    EXPECT_EQ(combo().count(), static_cast<int>(model.rows.size()));
    EXPECT_EQ(combo().currentText().toStdString(), model.Text);

    // Keys go to the line edit inside the combo, where the typing happens. Selecting everything
    // lets one Backspace empty it; empty text equals no row, so the value stays at 0.
    QLineEdit& edit = *combo().lineEdit();
    edit.selectAll();
    key(edit, Qt::Key_Backspace);
    EXPECT_EQ(pan2(), 0);
    // Each key is judged on the whole text so far: "1" matches a row and is applied at once, then
    // "12" matches another and replaces it.
    key(edit, Qt::Key_1, "1");
    EXPECT_EQ(pan2(), 1);
    key(edit, Qt::Key_2, "2");
    EXPECT_EQ(pan2(), 12);
    EXPECT_EQ(editState().SpeakText, "12");
}

}  // namespace

}  // namespace roz_value_chooser_widgets_test
