// The kit's parameter list: rows loaded from a control's bound parameters, every change written
// into the control at once, typed values checked against the layer parameter catalogue, the
// chooser's and the layer menu's answers, removal moving the bindings down, and the list offscreen.

#include <gtest/gtest.h>

#include <QDir>
#include <QHeaderView>
#include <QImage>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "kit_control_fixture.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "params/tables/layer/layer_parameter_catalogue.h"
#include "params/tables/value_tables/program/layer_parameter_table.h"
#include "ui/kit/kit_bindings.h"
#include "ui/kit/kit_bindings_model.h"
#include "ui/kit/kit_control_model.h"

namespace TemplateKit {
// Failures show the row's cells.
inline void PrintTo(const KitBindingRow& r, std::ostream* os) {
    *os << "{" << r.No << "|" << r.Index << "|" << r.Parameter << "|" << r.Layer << "|" << r.Min << "|" << r.Max << "|"
        << r.Active << "}";
}
}  // namespace TemplateKit

namespace kit_bindings_test {

using TemplateKit::KitBindingRow;
using TemplateKit::KitBindingsModel;
using TemplateKit::KitCellAction;
using TemplateKit::KitControlDefinition;
using TemplateKit::ValueField;
using kit_control_fixture::bind;

// A control with three bindings: Level on layer 1, none on layer 32, PB Mode on layer 3.
class KitBindingsModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The parameter tables and their labels are set up before Load, which turns an index into
        // a name: 76 is shown as "Level" and 12 as "PB Mode".
        New_ProgramModule::Initialize_STSLAY();
        GEN_StrLayer_Module::LoadVLYRLabels();
        // The arguments after the slot are index, layer counted from 0, minimum, maximum and the
        // active value, which counts as ticked when left out. Numbers and texts are mixed on
        // purpose, since a control's fields may hold either.
        bind(control, 0, 76, 0, -96, 24);
        bind(control, 1, -1, 31, "5", "x", 2);
        bind(control, 2, "12", 2, 0, 2, 0);
        // Binding a slot does not raise the count. Load makes as many rows as PCount says, so
        // without this line the bound slots would not appear.
        control.PCount = 3;
        model.Load(control);
    }
    const KitBindingRow& row(int r) const { return model.rows()[static_cast<std::size_t>(r)]; }

    KitControlDefinition control;
    // The model does not own a control; it gets the one to write to from this callback. The
    // control is declared first and so outlives the model that refers to it.
    KitBindingsModel model{[this] { return &control; }};
};

TEST_F(KitBindingsModelTest, LoadShowsEachBindingAndWritingBackNormalisesIt) {
    ASSERT_EQ(model.rowCount(), 3);
    // Layers are stored from 0 and shown from 1, so 0 reads "1" and 31 reads "32". Index, minimum
    // and maximum are kept as text, which lets the "x" of the second binding pass through
    // unchanged.
    EXPECT_EQ(row(0), (KitBindingRow{"1", "76", "Level", "1", "-96", "24", true}));
    EXPECT_EQ(row(1), (KitBindingRow{"2", "-1", "", "32", "5", "x", false}));  // PAct 2: unticked
    EXPECT_EQ(row(2), (KitBindingRow{"3", "12", "PB Mode", "3", "0", "2", false}));
    // Writing back turns each row into plain field values: the active value 2, shown as unticked,
    // becomes 0, and the shown layer "32" becomes 31 again. A maximum that is no number stays as
    // it was.
    model.WriteAll();
    EXPECT_EQ(control.PAct[1], ValueField(0));
    EXPECT_EQ(control.PMax[1], ValueField("x"));
    EXPECT_EQ(control.PInx[0], ValueField("76"));
    EXPECT_EQ(control.PLayer[1], ValueField(31));
    EXPECT_EQ(control.PCount.number(), 3);
    // The panel's write-back may name its control.
    KitControlDefinition other;
    // The rows came from `control` but are written to `other`, so the overload takes its target
    // from the argument and not from the callback.
    model.WriteAll(other);
    EXPECT_EQ(other.PCount.number(), 3);
    EXPECT_EQ(other.PInx[2], ValueField("12"));
    EXPECT_EQ(other.PLayer[2], ValueField(2));
}

TEST_F(KitBindingsModelTest, AnEmptyControlLoadsNoRowsAndAnUnwrittenIndexNamesNoParameter) {
    KitControlDefinition fresh;
    model.Load(fresh);
    EXPECT_EQ(model.rowCount(), 0);
    // The count promises a binding that has no values. Its missing index reads as -1, meaning no
    // parameter, its layer as the first, and its limits stay empty instead of getting the 0 and
    // 100 of a new row.
    fresh.PCount = 1;  // entry 0 never written
    model.Load(fresh);
    EXPECT_EQ(row(0), (KitBindingRow{"1", "-1", "", "1", "", "", false}));
}

TEST_F(KitBindingsModelTest, ATypedIndexIsTakenOnlyWhenItNamesALayerParameter) {
    struct Case {
        const char* typed;
        const char* index;
        const char* parameter;
        const char* min;
        const char* max;
    };
    // The typed text is cut to a whole number towards zero, so "12.9" gives 12 and "-0.5" gives 0.
    // A number that names no parameter is stored as -1 with the range 0 to 100; a named one brings
    // its own range, such as -96 to 24 for index 76.
    const std::vector<Case> cases = {
        {"12.9", "12", "PB Mode", "0", "2"},
        {"76", "76", "Level", "-96", "24"},
        {"-0.5", "0", "Key Map 1", "0", "999"},
        {"abc", "0", "Key Map 1", "0", "999"},  // no number reads as 0, which has a name
        {"-3", "-1", "", "0", "100"},
        {"501", "-1", "", "0", "100"},
        {"150", "-1", "", "0", "100"},  // a number without a name
        {"9999", "-1", "", "0", "100"},
    };
    for (const Case& c : cases) {
        // Loading reads back what the case before wrote, since every change goes straight into the
        // control. Each case replaces index, minimum and maximum, while layer 32 and the missing
        // tick have to survive all of them.
        model.Load(control);
        model.CellTextChange(1, TemplateKit::kBindIndex, c.typed);
        EXPECT_EQ(row(1), (KitBindingRow{"2", c.index, c.parameter, "32", c.min, c.max, false})) << c.typed;
        EXPECT_EQ(control.PInx[1].text(), c.index) << c.typed;
        EXPECT_EQ(control.PMin[1].text(), c.min) << c.typed;
        EXPECT_EQ(control.PMax[1].text(), c.max) << c.typed;
        EXPECT_EQ(control.PLayer[1].number(), 31) << c.typed;
    }
}

TEST_F(KitBindingsModelTest, TypedMinAndMaxAreHeldToTheBoundParametersRange) {
    struct Case {
        int row;
        int column;
        const char* typed;
        const char* stored;
    };
    // Level accepts -96 to 24, so -200 is stored as -96 and 99 as 24. Fractions are cut, and text
    // that is no number counts as 0. PB Mode accepts 0 to 2, so -5 becomes 0. Each limit is
    // checked against the parameter's range alone.
    const std::vector<Case> cases = {
        {0, TemplateKit::kBindMin, "-200", "-96"}, {0, TemplateKit::kBindMax, "99", "24"},
        {0, TemplateKit::kBindMin, "10.7", "10"},  {0, TemplateKit::kBindMax, "abc", "0"},
        {1, TemplateKit::kBindMin, "abc", "abc"},  // no parameter: no range to hold it to
        {2, TemplateKit::kBindMax, "-5", "0"},
    };
    for (const Case& c : cases) {
        model.CellTextChange(c.row, c.column, c.typed);
        const auto i = static_cast<std::size_t>(c.row);
        const ValueField& stored = c.column == TemplateKit::kBindMin ? control.PMin[i] : control.PMax[i];
        EXPECT_EQ(stored.text(), c.stored) << c.row << " " << c.typed;
    }
}

TEST_F(KitBindingsModelTest, TheChoosersAnswerFillsRemovesOrLeavesTheRow) {
    // The result is false when the answer filled the row. It is true when the row was left alone,
    // as with -1 here, and also when it was removed, as with 9999 below, so true by itself does
    // not mean that a row has gone.
    EXPECT_TRUE(model.ParameterChosen(1, -1));
    EXPECT_EQ(row(1).Index, "-1");
    EXPECT_EQ(control.PMax[1], ValueField("x"));  // nothing written

    EXPECT_FALSE(model.ParameterChosen(1, 11));
    // Choosing a parameter replaces the index, the name and both limits, and keeps the layer and
    // the tick. The old maximum "x" gives way to the 7 that belongs to index 11.
    EXPECT_EQ(row(1), (KitBindingRow{"2", "11", "Low Velocity", "32", "0", "7", false}));
    EXPECT_EQ(control.PInx[1].number(), 11);
    EXPECT_EQ(control.PLayer[1].number(), 31);
    EXPECT_EQ(control.PMax[1].number(), 7);

    // "    NONE " removes the row and its binding; binding 2 moves down, the list keeps its numbers.
    EXPECT_TRUE(model.ParameterChosen(1, 9999));
    ASSERT_EQ(model.rowCount(), 2);
    // The number in the first column is a label kept from loading, not a position. After the
    // removal row 1 is labelled "3", yet its binding lies in slot 1 of the control, so slots must
    // be found by row position.
    EXPECT_EQ(row(1).No, "3");
    EXPECT_EQ(control.PCount.number(), 2);
    EXPECT_EQ(control.PInx[1].number(), 12);
    EXPECT_EQ(control.PLayer[1].number(), 2);
}

TEST_F(KitBindingsModelTest, RemovingMovesEveryBindingDownAndTheLastKeepsItsValue) {
    KitControlDefinition full;
    // Each slot gets its own position as its index, which makes every move visible. The slots run
    // from 0 to 400.
    for (std::size_t i = 0; i < TemplateKit::kParameterSlots; ++i) bind(full, i, static_cast<int>(i), 0, 0, 1);
    full.PCount = TemplateKit::kParameterSlots;
    KitBindingsModel list([&full] { return &full; });
    list.Load(full);
    EXPECT_EQ(list.rowCount(), TemplateKit::kParameterSlots);
    list.RemoveParArray(0);
    // Slot 0 now holds what was in slot 1, and so on up to slot 399. Nothing follows slot 400, so
    // it keeps its 400 and the value stands there twice. PCount, now 400, is what excludes that
    // last slot.
    EXPECT_EQ(full.PInx[0].number(), 1);
    EXPECT_EQ(full.PInx[399].number(), 400);
    EXPECT_EQ(full.PInx[400].number(), 400);
    EXPECT_EQ(full.PCount.number(), 400);

    // The last binding of a control removed leaves none.
    control.PCount = 1;
    // The smaller count takes effect with this load: one row is left in the model, and removing it
    // must bring the count to 0 as well.
    model.Load(control);
    model.RemoveParArray(0);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(control.PCount.number(), 0);
}

TEST_F(KitBindingsModelTest, TheLayerMenuSetsTheLayerOrLeavesIt) {
    // An answer of -1 means that the menu was left without a choice, so nothing changes. Other
    // answers are layers counted from 0: 31 is stored as it is and shown as "32".
    model.LayerChosen(0, -1);
    EXPECT_EQ(row(0).Layer, "1");
    EXPECT_EQ(control.PLayer[0].number(), 0);
    model.LayerChosen(0, 31);
    EXPECT_EQ(row(0).Layer, "32");
    EXPECT_EQ(control.PLayer[0].number(), 31);
    EXPECT_EQ(TemplateKit::layerMenuEntries().front(), "Layer 1");
    EXPECT_EQ(TemplateKit::layerMenuEntries().back(), "Layer 32");
    EXPECT_EQ(TemplateKit::layerMenuEntries().size(), 32U);
}

TEST_F(KitBindingsModelTest, ClicksWriteTheRowOrAskForAChoice) {
    struct Case {
        int column;
        KitCellAction action;
        bool written;
    };
    // Columns whose click opens a menu do not write, because the row is not settled until the
    // answer arrives. Clicks on the others write the row first, even when a text edit is about to
    // begin.
    const std::vector<Case> cases = {
        {0, KitCellAction::Write, true},          {1, KitCellAction::EditText, true},
        {2, KitCellAction::ChooseParameter, false}, {3, KitCellAction::ChooseLayer, false},
        {4, KitCellAction::EditText, true},       {5, KitCellAction::EditText, true},
        {6, KitCellAction::Write, true},
    };
    for (const Case& c : cases) {
        // The 2 is a marker. Any write turns it into 0, as this row is not ticked, so a remaining
        // 2 proves that the click wrote nothing.
        control.PAct[1] = 2;
        EXPECT_EQ(model.CellClick(1, c.column), c.action) << c.column;
        EXPECT_EQ(control.PAct[1].number(), c.written ? 0 : 2) << c.column;
    }
}

TEST_F(KitBindingsModelTest, ANewRowAndATickReachTheControlAtOnce) {
    ASSERT_TRUE(model.AddParam());
    // A new row names no parameter, sits on the first layer, has the range 0 to 100 and is ticked.
    // Three rows were loaded, so it is labelled "4" and fills slot 3.
    EXPECT_EQ(row(3), (KitBindingRow{"4", "-1", "", "1", "0", "100", true}));
    EXPECT_EQ(control.PCount.number(), 4);
    EXPECT_EQ(control.PInx[3].number(), -1);
    EXPECT_EQ(control.PAct[3].number(), 1);
    model.ActiveToggled(3, false);
    EXPECT_EQ(control.PAct[3].number(), 0);
}

TEST_F(KitBindingsModelTest, TheListHoldsNoMoreRowsThanAControlHoldsBindings) {
    while (model.rowCount() < TemplateKit::kParameterSlots) ASSERT_TRUE(model.AddParam());
    // A full list refuses the new row by answering false, and neither the rows nor the count
    // change. Without this limit the next binding would need a slot past 400, the last one.
    EXPECT_FALSE(model.AddParam());
    EXPECT_EQ(model.rowCount(), TemplateKit::kParameterSlots);
    EXPECT_EQ(control.PCount.number(), TemplateKit::kParameterSlots);
    EXPECT_EQ(control.PInx[400].number(), -1);
}

TEST_F(KitBindingsModelTest, WithoutAControlTheRowsChangeAndNothingIsWritten) {
    // Built without a callback, the model has no control to write to. Typing an index must still
    // look up the parameter, and removing the row must still work, so neither may count on a
    // target.
    KitBindingsModel orphan;
    ASSERT_TRUE(orphan.AddParam());
    orphan.CellTextChange(0, TemplateKit::kBindIndex, "76");
    EXPECT_EQ(orphan.rows()[0].Parameter, "Level");
    orphan.RemoveParArray(0);
    EXPECT_EQ(orphan.rowCount(), 0);
}

// ---- the list offscreen

class KitBindingsWidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        New_ProgramModule::Initialize_STSLAY();
        GEN_StrLayer_Module::LoadVLYRLabels();
        // Stands in for the layer page, so edits sent by the control arrive in `page.edits`. It is
        // registered by address and has to be detached in TearDown before the page is destroyed.
        ParameterDomains::attachPage(&page, ParameterDomains::kLayer);
        list.setTarget([this] { return &control; });
        // Replaces the real pop-up, which would wait for a user. It records where the menu was to
        // open and returns the prepared answer; an empty answer means dismissed.
        list.chooser().popUp = [this](const std::vector<platform::MenuItem>&, QPoint at) {
            chooserAt = at;
            return chooserAnswer;
        };
        // The layer menu is replaced in the same way, but its "no choice" is -1 instead of an
        // empty value. That is also the starting value, so a test that wants a layer must set one.
        list.layerMenu = [this](const std::vector<std::string>& entries, int x, int y) {
            layerEntries = entries.size();
            layerAt = QPoint(x, y);
            return layerAnswer;
        };
        list.resize(500, 200);
        // Away from the screen's origin, the list's own coordinates and the global ones differ, so
        // the position checks notice a menu opened at a local point.
        list.move(30, 40);
    }
    void TearDown() override { ParameterDomains::detachPage(&page, ParameterDomains::kLayer); }
    // The row must exist: Qt returns a null item for a cell that was never filled, and this helper
    // reads the item without checking.
    std::string cell(int r, int c) const { return list.item(r, c)->text().toStdString(); }

    kit_control_fixture::RecordingLayerPage page;
    TemplateKit::KitControlModel control;
    TemplateKit::KitBindings list;
    std::optional<int> chooserAnswer;
    int layerAnswer = -1;
    QPoint chooserAt;
    QPoint layerAt;
    std::size_t layerEntries = 0;
};

TEST_F(KitBindingsWidgetTest, SevenHeadingsOfTheirWidthsAndACheckBoxColumn) {
    ASSERT_EQ(list.columnCount(), 7);
    const std::vector<std::string> headings = {"No.", "Index", "Parameter", "Layer", "Min", "Max", "Active"};
    const std::vector<int> widths = {40, 50, 200, 50, 40, 60, 50};
    for (int c = 0; c < 7; ++c) {
        EXPECT_EQ(list.horizontalHeaderItem(c)->text().toStdString(), headings[static_cast<std::size_t>(c)]);
        EXPECT_EQ(list.columnWidth(c), widths[static_cast<std::size_t>(c)]);
    }
    // Sorting has to stay off because a row's position is also its slot in the control. Reordered
    // rows would write to the wrong bindings.
    EXPECT_FALSE(list.isSortingEnabled());
    EXPECT_TRUE(list.ListP_HeaderPressed(2));
    list.AddParam();
    EXPECT_TRUE(list.item(0, 6)->flags().testFlag(Qt::ItemIsUserCheckable));
    EXPECT_EQ(list.item(0, 6)->checkState(), Qt::Checked);
    // A text cell is not editable until it has been clicked; the click is what writes the row and
    // then opens the cell for typing.
    EXPECT_FALSE(list.item(0, 1)->flags().testFlag(Qt::ItemIsEditable));
}

TEST_F(KitBindingsWidgetTest, TheChoosersAnswerFillsTheRowAndTheControlSendsThroughTheDescriptor) {
    // The control runs from 0 to 100 and the binding from -96 to 24. A control value of 100 is the
    // top of its range and therefore has to arrive as 24.
    control.SetMinMax(0, 100);
    list.AddParam();
    chooserAnswer = 76;
    EXPECT_FALSE(list.ListP_CellClick(0, TemplateKit::kBindParameter));
    EXPECT_EQ(chooserAt, list.mapToGlobal(QPoint(100, 0)));
    EXPECT_EQ(cell(0, 1), "76");
    EXPECT_EQ(cell(0, 2), "Level");
    EXPECT_EQ(cell(0, 4), "-96");
    EXPECT_EQ(cell(0, 5), "24");
    // The answer is a layer counted from 0, so 2 is shown as "3" and stored as 2.
    layerAnswer = 2;
    EXPECT_FALSE(list.ListP_CellClick(0, TemplateKit::kBindLayer));
    EXPECT_EQ(layerAt, list.mapToGlobal(QPoint(320, 0)));
    EXPECT_EQ(layerEntries, 32U);
    EXPECT_EQ(cell(0, 3), "3");
    EXPECT_EQ(control.PLayer[0].number(), 2);

    editState().CUR_CHANNEL = 4;
    (void)control.ValueChanged(100);
    ASSERT_EQ(page.edits.size(), 1U);
    // The edit carries the current channel 4, the stored layer 2, the parameter 76 and the scaled
    // value 24, in that order.
    EXPECT_EQ(page.edits[0], (kit_control_fixture::LayerEdit{4, 2, 76, 24}));

    // Unticked, the binding sends nothing.
    list.item(0, 6)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(control.PAct[0].number(), 0);
    (void)control.ValueChanged(50);
    // The edits were not cleared, so a count that stays at 1 shows that the unticked binding added
    // nothing when the value changed to 50.
    EXPECT_EQ(page.edits.size(), 1U);
}

TEST_F(KitBindingsWidgetTest, ATypedCellIsCheckedAndWrittenAndNoneRemovesTheRow) {
    list.AddParam();
    list.AddParam();
    // A click makes the cell editable and changes no cell.
    list.item(1, 4)->setText("5");
    // The result is false, as it is for a filled row. The typed "5" has to be in the control
    // afterwards, unchanged, because this row names no parameter yet.
    EXPECT_FALSE(list.ListP_CellClick(1, TemplateKit::kBindIndex));
    EXPECT_EQ(cell(1, 4), "5");
    EXPECT_EQ(control.PMin[1].text(), "5");
    EXPECT_TRUE(list.item(1, 1)->flags().testFlag(Qt::ItemIsEditable));
    // Setting the text goes through the same check as typing. The 12.9 is cut to 12, and the list
    // then fills in the name and the maximum 2 by itself.
    list.item(1, 1)->setText("12.9");  // a committed edit
    EXPECT_EQ(cell(1, 2), "PB Mode");
    EXPECT_EQ(cell(1, 5), "2");
    EXPECT_EQ(control.PInx[1].number(), 12);

    // Both answers make the click return true, so the row count tells them apart: dismissing keeps
    // the two rows, while 9999 takes out the clicked one.
    chooserAnswer = std::nullopt;
    EXPECT_TRUE(list.ListP_CellClick(0, TemplateKit::kBindParameter));
    EXPECT_EQ(list.rowCount(), 2);
    chooserAnswer = 9999;
    EXPECT_TRUE(list.ListP_CellClick(0, TemplateKit::kBindParameter));
    ASSERT_EQ(list.rowCount(), 1);
    // The remaining row keeps its label "2" although it is now the first, and its binding, index
    // 12, has moved down to slot 0.
    EXPECT_EQ(cell(0, 0), "2");
    EXPECT_EQ(control.PCount.number(), 1);
    EXPECT_EQ(control.PInx[0].number(), 12);
}

TEST_F(KitBindingsWidgetTest, LoadsAControlAndShowsIt) {
    bind(control, 0, 76, 0, -96, 24);
    // The last argument 0 makes this binding inactive, so its box must come up unticked. The next
    // binding has index -1 and must show an empty name.
    bind(control, 1, 218, 31, -12, 12, 0);
    bind(control, 2, -1, 5, 0, 100);
    control.PCount = 3;
    list.Load(control);
    ASSERT_EQ(list.rowCount(), 3);
    EXPECT_EQ(cell(1, 2), "Pitch Coarse");
    EXPECT_EQ(cell(1, 3), "32");
    EXPECT_EQ(list.item(1, 6)->checkState(), Qt::Unchecked);
    EXPECT_EQ(cell(2, 2), "");
    list.show();
    const QImage shot = list.grab().toImage();
    // QImage does not create missing directories when it saves, so the path is made first;
    // otherwise the check on the save would fail on a fresh machine.
    QDir().mkpath("/tmp/zr5shots64");
    EXPECT_TRUE(shot.save("/tmp/zr5shots64/kit_bindings.png"));
}

}  // namespace kit_bindings_test
