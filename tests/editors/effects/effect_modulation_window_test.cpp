// The modulation window and its panel: the rows filled from the chain in edit (cells shown and
// hidden by the row's box, a box outside the chain taken as none), the Box field's round trip
// through the chain base block, the hit test and pointer routing over the visible cells, the
// window's places, a received chain refilling the rows and closing the status window that a box
// change opened; one screenshot.

#include "editors/effects/box_dialogs/effect_modulation_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QTimer>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "editing/effects/box_transfer.h"
#include "editors/effects/box_dialogs/effect_modulation_model.h"
#include "midi/protocol/exchange/windows/effect_transfer_dialog.h"
#include "model/parameters/parameter_store.h"
#include "params/control/parameter_domains.h"
#include "params/effects/effect_domain_values.h"
#include "params/tables/value_tables/program/program_value_arrays.h"
#include "support/edit_steps.h"
#include "support/effect_editing_fixture.h"
#include "support/window_clicks.h"
#include "support/write_seam.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/controls/qt_control_picture.h"
#include "widgets/widget_events.h"

namespace effect_editing_test {
namespace {

using FXMODModel::Step;

// The transfer status window while it is shown: it records being closed.
class ShownTransferDialog : public EffectTransfer::RecFX {
public:
    EffectTransfer::FXBoxObjClass& Exchange_FXBox() override { return buffer; }
    EffectTransfer::FXBoxObjClass& Copy_FXBox() override { return buffer; }
    void Close() override { ++closed; }
    EffectTransfer::FXBoxObjClass buffer;
    int closed = 0;
};

class ModulationWindowTest : public EffectEditingTest {
protected:
    ModulationWindowTest() {
        Widgets::installQtControlPictures();
        editState().offline = true;
        editState().Cur_Chain = kAux2;
        define(11, 0, definition("Rate", {-10, 10, 1, 1}, {-50, 50, 2, 2}));
        define(12, 0, definition("Drive", {-20, 20, 1, 1}, {-64, 64, 2, 2}));
        ByteBuffer block = baseBlock(3);
        setRow(block, 0, {1, 0, 3, 4, 5});
        setRow(block, 2, {2, 0, -1, 9, 7});
        loadChain(block, {3, 4, 12});
        forgetRecorded();
    }
    ~ModulationWindowTest() override {
        releaseFXMODWin();
    }

    static std::vector<int> shownCells() {
        std::vector<int> shown;
        for (const int c : FXMODModel::CellList()) {
            if (cell(c).Visible) shown.push_back(c);
        }
        return shown;
    }
};

TEST_F(ModulationWindowTest, RowsAreFilledFromTheChainByTheirBox) {
    ByteBuffer block = chain().DAT_C;
    block.setU8(50 + 10 * 2, 0);
    block.setU8(50 + 10 * 2 + 1, 9);  // row 2 names box 10 of a three-box chain
    block.setU8(50 + 10 * 4, 200);    // row 4: a first byte of 128 or more is an empty row
    ASSERT_TRUE(chain().SetChain(test_seam::key, baseSegment(block), kAux2));
    chain().FXBOXNAME.write(test_seam::key)[1] = "Name1";  // a box's name comes with its own reply

    const std::vector<Step> steps = FXMODModel::FillRows();
    const std::vector<Step> row0(steps.begin(), steps.begin() + 8);
    EXPECT_EQ(row0, (std::vector<Step>{{Step::Kind::Redraw, 0}, {Step::Kind::Show, 20}, {Step::Kind::Show, 40},
                                       {Step::Kind::Show, 60}, {Step::Kind::Show, 80}, {Step::Kind::Redraw, 40},
                                       {Step::Kind::Redraw, 80}, {Step::Kind::Redraw, 60}}));
    const std::vector<Step> row1(steps.begin() + 8, steps.begin() + 13);
    EXPECT_EQ(row1, (std::vector<Step>{{Step::Kind::Redraw, 1}, {Step::Kind::Hide, 21}, {Step::Kind::Hide, 41},
                                       {Step::Kind::Hide, 61}, {Step::Kind::Hide, 81}}));
    EXPECT_EQ(steps.size(), 8U + 14U * 5U);
    EXPECT_EQ((std::array{parameterState().MOD_BoxNum[0], parameterState().MOD_BoxFXID[0],
                          parameterState().MOD_BoxNum[2], parameterState().MOD_BoxNum[4]}),
              (std::array{1, 11, -1, -1}));

    FXMODWindow& window = FXMODWin();
    window.OpenMe();
    window.UpdateMeFM();
    EXPECT_EQ(shownCells(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 20, 40, 60, 80}));
    EXPECT_EQ(cell(0).ValueText(0, 0), "Box 2:   Name1");
    EXPECT_EQ(cell(4).ValueText(0, 0), "NONE");
}

// The Box field goes into the base block as the instrument's dump holds it (0-based, 255 255 for
// none) and out counted from 1 (none as 0); the local row, the bytes and a fresh read agree.
TEST_F(ModulationWindowTest, BoxFieldRoundTripsThroughTheBaseBlock) {
    FXMODWin().OpenMe();
    struct Case {
        int row;
        int box;
        std::vector<int> firstBytes;
        int sent;
    };
    for (const Case& c : {Case{1, 1, {0, 1}, 2}, Case{0, -1, {255, 255}, 0}, Case{14, 0, {0, 0}, 1}}) {
        forgetRecorded();
        cell(c.row).PutValue(0, 0, c.box);
        const std::vector<int> bytes = rowBytes(c.row);
        EXPECT_EQ(std::vector<int>(bytes.begin(), bytes.begin() + 2), c.firstBytes) << c.row;
        EXPECT_EQ(chain().ModExists[static_cast<std::size_t>(c.row)], c.box) << c.row;
        ASSERT_FALSE(sentNrpn().empty());
        EXPECT_EQ(sentNrpn().front(), aux2(3, c.row, 0, c.sent)) << c.row;

        ASSERT_TRUE(editState().ZR5Chain.write(test_seam::key, kAux2).SetChain(test_seam::key, baseSegment(chain().DAT_C), kAux2));
        FXMODWin().UpdateMeFM();
        EXPECT_EQ(parameterState().MOD_BoxNum[static_cast<std::size_t>(c.row)], c.box) << c.row;
        EXPECT_EQ(cell(c.row + 20).Visible, c.box >= 0) << c.row;
    }
}

TEST_F(ModulationWindowTest, EachRowIsSentWithItsOwnNumber) {
    for (int row = 0; row < 15; ++row) cell(row).PutValue(0, 0, 0);
    forgetRecorded();
    for (int row = 0; row < 15; ++row) cell(row + 60).PutValue(0, 0, 30 + row);
    std::vector<SentNrpn> expected;
    for (int row = 0; row < 15; ++row) expected.push_back(aux2(3, row, 3, 30 + row));
    EXPECT_EQ(sentNrpn(), expected);
}

TEST_F(ModulationWindowTest, PointerReachesOnlyVisibleCellsStrictlyInside) {
    FXMODModel::PanelModel model;
    cell(20).Visible = true;
    cell(21).Visible = false;
    struct Case {
        int x, y, cell;
    };
    // Box cells at left 10, width 201, height 24, rows at 22, 45, ...; row 1's Parameter is hidden.
    for (const Case& c : {Case{11, 23, 0}, Case{210, 45, 0}, Case{10, 30, -1}, Case{211, 30, -1}, Case{100, 46, 1},
                          Case{100, 14, -1}, Case{300, 50, -1}, Case{300, 30, 20}, Case{100, 360, 14}}) {
        EXPECT_EQ(model.FindControl(c.x, c.y), c.cell) << c.x << "," << c.y;
    }
    EXPECT_EQ(FXMODModel::CellList()[15], 20);
    EXPECT_EQ(FXMODModel::CellList()[74], 94);

    EXPECT_FALSE(model.MouseDown(5, 5));
    EXPECT_EQ(model.Cur_Cnt, -1);
    model.MouseDrag(100, 30);
    model.MouseUp(100, 30);
    EXPECT_TRUE(sent.messages.empty());
    // The wheel acts where the pointer last moved; never moved, (0, 0) finds no cell.
    EXPECT_FALSE(model.MouseWheel(120));
    model.MouseMove(100, 30);
    EXPECT_EQ(std::tie(model.msX, model.msY), std::make_tuple(100, 30));
}

TEST_F(ModulationWindowTest, WindowOpensWithItsPlacesAndRefillsFromAReceivedChain) {
    FXMODWindow& window = FXMODWin();
    window.OpenMe();
    ASSERT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), "FX Mods");
    EXPECT_EQ(window.size(), QSize(702, 415));
    EXPECT_EQ(window.FXMOD()->geometry(), QRect(0, 0, 702, 373));
    EXPECT_EQ(window.ExitC()->geometry(), QRect(623, 385, 52, 18));
    EXPECT_EQ(window.ExitC()->Caption, "OK");
    // Opening asks for the chain in edit.
    EXPECT_EQ(sent.messages.size(), 1U);

    // A box change opens the status window; the chain it asks for fills the rows and closes it.
    ShownTransferDialog dialog;
    changeHub().attach<EffectTransfer::RecFX>(&dialog);
    ByteBuffer block = chain().DAT_C;
    setRow(block, 3, {0, 0, 1, 2, 3});
    ASSERT_TRUE(transport().FIFO->Receive_Edit_FX_Chain(baseSegment(block), kAux2));
    EXPECT_EQ(dialog.closed, 1);
    EXPECT_TRUE(cell(23).Visible);
    EXPECT_EQ(cell(3).ValueText(0, 0), "Box 1:   ");  // the box's name comes with the box
    changeHub().detach<EffectTransfer::RecFX>(&dialog);

    QApplication::processEvents();
    const QImage shot = window.grab().toImage();
    ASSERT_TRUE(shot.save(window_clicks::shotPath("effect_modulation_window.png")));
    EXPECT_GT(widget_events::colourCount(shot), 10U);

    window.ExitC()->handlers.Click(*window.ExitC());
    EXPECT_FALSE(window.isVisible());
    // Closed, it hears no chain.
    dialog.closed = 0;
    changeHub().attach<EffectTransfer::RecFX>(&dialog);
    ASSERT_TRUE(transport().FIFO->Receive_Edit_FX_Chain(baseSegment(block), kAux2));
    EXPECT_EQ(dialog.closed, 0);
    changeHub().detach<EffectTransfer::RecFX>(&dialog);
}

// A press on the value of row 2's Box cell opens the box chooser; the box chosen there goes out.
TEST_F(ModulationWindowTest, PressOnABoxCellChoosesItsBox) {
    FXMODWindow& window = FXMODWin();
    window.OpenMe();
    window.UpdateMeFM();
    QApplication::processEvents();
    forgetRecorded();
    dialogs.menuAnswers.push_back(2);
    const QPoint at(150, 45 + 12);
    QMouseEvent press(QEvent::MouseButtonPress, at, window.FXMOD()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(window.FXMOD(), &press);
    ASSERT_EQ(dialogs.menus.size(), 1U);
    EXPECT_EQ(dialogs.menus[0].size(), 4U);  // "NONE" and the three boxes
    EXPECT_EQ(window.FXMOD()->model().Cur_Cnt, 1);
    ASSERT_FALSE(sentNrpn().empty());
    EXPECT_EQ(sentNrpn().front(), aux2(3, 1, 0, 3));
    EXPECT_TRUE(cell(21).Visible);
}

// A modulation field edited from its cell or set through the store, on the open window: each value
// the store takes is checked, written, sent and drawn once as the edit returns (the repaints Qt
// joins could not show a second redraw). A Box edit is the Box and the fields it resets (Parameter,
// Adjust, Depth), each drawn once; the Box naming a box shows the row's other cells, naming none
// hides them, and a hidden cell is drawn by no edit.
TEST_F(ModulationWindowTest, AnEditIsCheckedWrittenSentAndDrawnOnceAndTheBoxShowsOrHidesItsRow) {
    namespace ep = effect_parameters;
    FXMODWindow& window = FXMODWin();
    window.OpenMe();
    window.UpdateMeFM();
    const auto rowOneShown = [] {
        return std::array{cell(21).Visible, cell(41).Visible, cell(61).Visible, cell(81).Visible};
    };
    const struct {
        const char* what;
        std::function<void()> edit;
        std::uint64_t taken;  // values checked, written, sent and drawn
        bool rowOneShown;
    } kCases[] = {
        {"row 0's Source from its cell", [] { cell(60).PutValue(0, 0, 9); }, 1, false},
        {"row 0's Source through the store",
         [] { (void)parameter_store::parameterStore().set(New_FXModule::ModulationKey(kAux2, 0, ep::kSourceColumn), 10); },
         1, false},
        {"a box for empty row 1", [] { cell(1).PutValue(0, 0, 1); }, 4, true},
        {"another box for row 1", [] { cell(1).PutValue(0, 0, 2); }, 4, true},
        {"no box for row 1", [] { cell(1).PutValue(0, 0, -1); }, 1, false},
        {"a box for row 1 through the store",
         [] { (void)parameter_store::parameterStore().set(New_FXModule::ModulationKey(kAux2, 1, ep::kBoxColumn), 0); },
         1, true},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        forgetRecorded();
        const test_support::EditSteps steps =
            test_support::countEditSteps({[&] { return window.FXMOD()->controlsDrawn(); }}, c.edit);
        EXPECT_EQ(steps, (test_support::EditSteps{c.taken, c.taken, {static_cast<long>(c.taken)}}));
        EXPECT_EQ(sentNrpn().size(), c.taken) << "sent once each";
        EXPECT_EQ(rowOneShown(), (std::array<bool, 4>{c.rowOneShown, c.rowOneShown, c.rowOneShown, c.rowOneShown}));
    }
    EXPECT_EQ((std::array{parameterState().STS_FXM[60], parameterState().STS_FXM[1]}), (std::array{10, 0}));
}

// The refresh of a row on the open window without a new Box: a menu request of an Adjust or Depth
// cell, which opens no menu, draws that cell again; a Parameter edit of a row with a box shows the
// row's Parameter, Adjust, Source and Depth cells again where they were hidden. The closed window
// draws nothing.
TEST_F(ModulationWindowTest, AnAmountsMenuRequestAndAParameterEditRefreshTheRowWhileTheWindowIsOpen) {
    FXMODWindow& window = FXMODWin();
    window.OpenMe();
    window.UpdateMeFM();
    const auto menuRequest = [](int index) {
        StSVirPRGCont& amount = cell(index);
        amount.CEXE_Show_Menu(0, 0, amount.xIndex, amount.mValue, 0, 0);
    };
    const auto drawnBy = [&](const std::function<void()>& step) {
        const long before = window.FXMOD()->controlsDrawn();
        step();
        return window.FXMOD()->controlsDrawn() - before;
    };
    for (const int index : {40, 80}) {  // row 0's Adjust and Depth
        SCOPED_TRACE(index);
        forgetRecorded();
        EXPECT_EQ(drawnBy([&] { menuRequest(index); }), 1);
        EXPECT_TRUE(dialogs.menus.empty());
        EXPECT_TRUE(sent.messages.empty());
    }

    const std::array<int, 4> rowZero{20, 40, 60, 80};
    for (const int c : rowZero) window.FXMOD()->Par_SetVisibleF(c, false);
    cell(20).PutValue(0, 0, 1);  // row 0 targets box 1: its Parameter takes 1
    EXPECT_EQ(parameterState().STS_FXM[20], 1);
    for (const int c : rowZero) EXPECT_TRUE(cell(c).Visible) << c;

    window.close();
    EXPECT_EQ(drawnBy([&] {
                  menuRequest(40);
                  cell(60).PutValue(0, 0, 3);
              }),
              0)
        << "closed";
    EXPECT_EQ(parameterState().STS_FXM[60], 3);
}

// The status window's host: while the dialog is shown modally, the instrument's answer arrives.
class AnsweringHost : public BoxTransfer::Host {
public:
    void ShowModal() override {
        ++shown;
        if (answer) answer();
    }
    void HideDialog() override { ++hidden; }
    std::function<void()> answer;
    int shown = 0;
    int hidden = 0;
};

// A box chosen in a row asks for the chain through the status window; the chain that arrives
// refills the rows and closes the window, so the box change never leaves it standing.
TEST_F(ModulationWindowTest, BoxChangeStatusWindowClosesWhenTheChainArrives) {
    AnsweringHost host;
    BoxTransfer::Transfer transfer(host);
    FXMODWindow& window = FXMODWin();
    window.OpenMe();
    host.answer = [this] {
        ByteBuffer block = chain().DAT_C;
        ASSERT_TRUE(transport().FIFO->Receive_Edit_FX_Chain(baseSegment(block), kAux2));
    };
    cell(5).PutValue(0, 0, 2);
    EXPECT_EQ(host.shown, 1);
    EXPECT_EQ(host.hidden, 1);
    EXPECT_FALSE(transfer.Shown());
    EXPECT_EQ(parameterState().MOD_BoxNum[5], 2);
    EXPECT_TRUE(cell(25).Visible);
}

// The instrument stays silent: the modal window still ends when the user closes it.
TEST_F(ModulationWindowTest, ModalWindowReturnsWhenClosedWithASilentInstrument) {
    FXMODWindow& window = FXMODWin();
    QTimer::singleShot(0, &window, [&window] { window.close(); });
    window.ShowMe();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(sent.messages.size(), 1U);  // the chain request, unanswered
}

TEST_F(ModulationWindowTest, OffLineEditChangesTheChainAndSendsNothing) {
    editState().offline = false;
    FXMODWin().OpenMe();
    EXPECT_TRUE(sent.messages.empty());
    cell(60).PutValue(0, 0, 77);
    EXPECT_EQ(rowBytes(0)[7], 77);
    EXPECT_TRUE(sentNrpn().empty());
}

}  // namespace
}  // namespace effect_editing_test
