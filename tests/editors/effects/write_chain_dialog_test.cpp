// The write effect chain dialog ("Save FX Chain to the ZR5"): what it shows on opening, the id
// field and the list, the name as the store command carries it, the loader's destination, the
// bytes a write sends and that the chain counts as changed until the write is confirmed, off line;
// the window's controls where the dialog's design puts them, and one screenshot.

#include "editing/core/instrument_link.h"
#include "editors/effects/write/write_chain_dialog.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>

#include <memory>

#include "editing/effects/effect_chain_editor_sends.h"
#include "editors/effects/effect_sends_fixture.h"
#include "editors/effects/write/write_chain_dialog_window.h"
#include "midi/protocol/inbound/receive_declarations.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "platform/dialogs/dialogs.h"
#include "platform/events/timer.h"
#include "platform/notices/notices.h"
#include "support/byte_literals.h"
#include "support/sent_midi.h"
#include "support/window_clicks.h"
#include "widgets/widget_events.h"
#include "support/write_seam.h"

namespace write_chain_dialog_test {

using platform::ByteBuffer;
using test_support::bytes;
using WriteChainDialog::Model;

// Lays out a stored chain as a 20-byte name field padded with NUL, then six bytes of 01, so
// "Plate" becomes 5 letters, 15 NULs and the six: 26 bytes. A name longer than 20 bytes is cut by
// the resize.
ByteBuffer namedChain(const std::string& name) {
    std::string text = name;
    text.resize(20, '\0');
    text += std::string(6, '\x01');
    return ByteBuffer::fromString(text);
}

// Stands in for the window: it keeps the last status text and counts the closings. The fixture
// holds one view for all models a test opens, so `closed` runs on from one opening to the next and
// tests expect running totals.
struct RecordingView : WriteChainDialog::View {
    void SetStatusText(const std::string& text) override { status = text; }
    void SetBarMaximum(int) override {}
    void SetBarValue(int) override {}
    void CloseWindow() override { ++closed; }
    std::string status;
    int closed = 0;
};

class WriteChainDialogTest : public effect_sends_fixture::EffectSendsTest {
protected:
    // The base fixture has already put the manual clock in place, and `store` is filled by its
    // member initialiser, so both are ready when this body runs. Chain 12 is the one named chain;
    // it shows up in row 11 of the list.
    WriteChainDialogTest() {
        editState().ZR5OBJ = store.get();
        store->FXXChain.write(test_seam::key, 12).CopyFrom(namedChain("Plate"));
        editState().CUR_CHANNEL = 4;
        editState().Cur_Chain = 34;
        // Despite its name, true stands for on line here: the off line test sets it to false.
        editState().offline = true;
        // Starts as changed so that a write which cleared the mark too early would be noticed.
        FX_Module::FXCHANGED() = true;
    }
    // The model goes while the view it refers to, the store and the clock still exist; the shared
    // store pointer is cleared before the members, `store` among them, are destroyed. The base
    // destructor takes the clock away last.
    ~WriteChainDialogTest() override {
        WriteChainDialog::release();
        model.reset();
        editState().ZR5OBJ = nullptr;
    }
    // Replaces the model of the previous opening, so a reference returned by an earlier call
    // dangles after the next one: finish with one model before opening another. The slot passed,
    // 503 on channel 4, is the one that belongs to chain 34, the chain in edit.
    Model& open(int id, int kind, const std::string& name = "Warm Hall") {
        model = std::make_unique<Model>(view);
        model->ShowMe(id, kind, 0, name, WriteChainDialog::SlotContext{503, 4, 0});
        return *model;
    }

    std::unique_ptr<ZR5Class> store = std::make_unique<ZR5Class>();
    RecordingView view;
    std::unique_ptr<Model> model;
};

// Id 0 is shown as 1, while 3000 is shown as given although this kind lists ids only up to 2560.
// Rows count from 0 and ids from 1, so id 12 stands in row 11.
TEST_F(WriteChainDialogTest, OpeningShowsTheDestinationAndTheStoredNamesWithNoRowSelected) {
    struct Case {
        int id;
        std::string shown;
    } const cases[] = {{25, "As ID# 25"}, {0, "As ID# 1"}, {3000, "As ID# 3000"}};
    for (const Case& c : cases) {
        Model& m = open(c.id, WriteChainDialog::kKindWriteChainInEdit);
        EXPECT_EQ(m.DestID, c.shown);
        EXPECT_FALSE(m.selectedRow.has_value());
        ASSERT_EQ(m.BankList.size(), 2560U);
        EXPECT_EQ(m.BankList[11].id, 12);
        EXPECT_EQ(m.BankList[11].name, "Plate");
        EXPECT_EQ(m.BankList[0].name, "");
    }
    open(3000, WriteChainDialog::kKindWriteChainInEdit).WriteB_Action();
    EXPECT_TRUE(sent.messages.empty()) << "an id beyond 2560 writes nothing";
}

TEST_F(WriteChainDialogTest, TheIdFieldSelectsItsRowAndARowFillsTheField) {
    Model& m = open(25, WriteChainDialog::kKindWriteChainInEdit);
    m.EFT_TextChange("12");
    EXPECT_EQ(m.selectedRow, 11);
    EXPECT_EQ(m.DestID, "As ID# 12");
    EXPECT_EQ(m.EFT, "12");
    // One below the first id, one beyond the last listed, no number at all, and a number too large
    // for a 32-bit int: each leaves the row and the id at the last good entry, 12.
    for (const char* ignored : {"0", "2561", "letters", "99999999999"}) {
        m.EFT_TextChange(ignored);
        EXPECT_EQ(m.selectedRow, 11) << ignored;
        EXPECT_EQ(m.PNX, 12) << ignored;
    }
    // The argument is a row, not an id: row 39 gives id 40.
    m.BankList_Change(39);
    EXPECT_EQ(m.DestID, "As ID# 40");
    EXPECT_EQ(m.EFT, "40");
}

// Each character outside printable ASCII becomes one question mark, however many UTF-8 bytes it
// takes: the three bytes E2 82 AC give one. The limit of 16 applies after that replacement: ten
// two-byte letters are 20 bytes typed but 10 stored, where cutting first would leave 8.
TEST_F(WriteChainDialogTest, TheStoredNameIsPrintableAsciiOfAtMostSixteenBytes) {
    struct Case {
        const char* typed;
        std::string stored;
    } const cases[] = {
        {"Warm Hall", "Warm Hall"},
        {"Sixteen Chars Ok!Cut", "Sixteen Chars Ok"},
        {"Caf\xC3\xA9 \xC3\x96lig \xE2\x82\xAC", "Caf? ?lig ?"},
        {"Tab\there", "Tab?here"},
        {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", "??????????"},
    };
    for (const Case& c : cases) EXPECT_EQ(WriteChainDialog::StoredName(c.typed), c.stored) << c.typed;
}

// Chains 0 to 31 belong to the layers, so the chain number is also the layer in the slot; 32, 33
// and 34 each have a kind of their own with layer 0. The 4 is the current channel set by the
// fixture. Numbers on either side of 0 to 34 have no slot.
TEST_F(WriteChainDialogTest, TheWriteGoesIntoTheSlotOfTheChainInEdit) {
    using WriteChainDialog::SlotContext;
    struct Case {
        int chain;
        std::optional<SlotContext> slot;
    } const cases[] = {
        {0, SlotContext{504, 4, 0}}, {31, SlotContext{504, 4, 31}}, {32, SlotContext{501, 4, 0}},
        {33, SlotContext{502, 4, 0}}, {34, SlotContext{503, 4, 0}}, {35, std::nullopt}, {-1, std::nullopt},
    };
    for (const Case& c : cases) {
        editState().Cur_Chain = c.chain;
        EXPECT_EQ(WriteChainDialog::SlotOfChainInEdit(), c.slot) << c.chain;
    }
}

TEST_F(WriteChainDialogTest, TheLoaderGetsTheChosenIdAndNothingIsSent) {
    Model& m = open(7, WriteChainDialog::kKindLoaderDestination);
    m.BankList_Change(40);
    m.WriteB_Action();
    EXPECT_EQ(m.result(), (WriteChainDialog::Result{WriteChainDialog::Result::Ended::Chosen, 41}));
    EXPECT_EQ(view.closed, 1);
    Model& cancelled = open(7, WriteChainDialog::kKindLoaderDestination);
    cancelled.CancelB_Action();
    EXPECT_EQ(cancelled.result().ended, WriteChainDialog::Result::Ended::Cancelled);
    EXPECT_EQ(view.closed, 2);
    EXPECT_TRUE(sent.messages.empty());
}

// The loader's destination may be any chain id, 1 to 7000, from the list or typed; beyond it Write
// does nothing and the dialog stays open.
TEST_F(WriteChainDialogTest, TheLoaderTakesEveryChainIdUpTo7000) {
    store->FXXChain.write(test_seam::key, 3000).CopyFrom(namedChain("Wide"));
    // Write without a row chosen returns the id the dialog was opened with. 3000 also lies beyond
    // the 2560 rows of the other kind, which shows that the list length depends on the kind.
    Model& listed = open(3000, WriteChainDialog::kKindLoaderDestination);
    ASSERT_EQ(listed.BankList.size(), 7000U);
    EXPECT_EQ(listed.BankList[2999].name, "Wide");
    listed.WriteB_Action();
    EXPECT_EQ(listed.result(), (WriteChainDialog::Result{WriteChainDialog::Result::Ended::Chosen, 3000}));

    Model& typed = open(7, WriteChainDialog::kKindLoaderDestination);
    typed.EFT_TextChange("7000");
    EXPECT_EQ(typed.selectedRow, 6999);
    typed.EFT_TextChange("7001");
    EXPECT_EQ(typed.PNX, 7000) << "an id beyond the chains is not taken";
    typed.WriteB_Action();
    EXPECT_EQ(typed.result(), (WriteChainDialog::Result{WriteChainDialog::Result::Ended::Chosen, 7000}));
    EXPECT_EQ(view.closed, 2);

    // The result reads Cancelled though Cancel was not pressed, so it alone does not tell that the
    // dialog has ended; the unchanged count of 2 closings shows that it is still open.
    Model& beyond = open(7001, WriteChainDialog::kKindLoaderDestination);
    beyond.WriteB_Action();
    EXPECT_EQ(beyond.result().ended, WriteChainDialog::Result::Ended::Cancelled);
    EXPECT_EQ(view.closed, 2);
    EXPECT_TRUE(sent.messages.empty());
}

// Write sends the store command (id 2100 = bank 16, number 52; the chain in edit 34 = 0x22; op
// 0x11; 16 name bytes and two NUL) and the leave command, and the chain still counts as changed.
TEST_F(WriteChainDialogTest, WriteStoresTheChainInEditAndLeavesBoxEditing) {
    Model& m = open(2100, WriteChainDialog::kKindWriteChainInEdit, "Caf\xC3\xA9 Hall");
    m.WriteB_Action();
    ASSERT_EQ(sent.messages.size(), 2U);
    // The accented letter takes one byte as a question mark, so the name is 9 bytes; the 9 zeros
    // are 7 to fill the 16-byte name and the two NULs after it.
    EXPECT_EQ(sent.messages[0], test_support::join({bytes({0xF0, 0x07, 0x18, 0x00, 0x0D, 0x10, 0x34, 0x00, 0x00, 0x22, 0x11}),
                                                    bytes("Caf? Hall"), test_support::repeated(9, 0), bytes({0xF7})}));
    EXPECT_EQ(sent.messages[1], bytes({0xF0, 0x07, 0x18, 0x00, 0x13, 0x04, 0x22, 0xF7}));
    EXPECT_TRUE(m.statusShown);
    EXPECT_TRUE(FX_Module::FXCHANGED());
    // The current chain id moves to the destination as soon as the command is sent, whereas the
    // changed mark waits for the confirmation.
    EXPECT_EQ(editState().Cur_FXChain, 2100);
    m.WriteB_Action();
    EXPECT_EQ(sent.messages.size(), 2U) << "a second Write while one runs sends nothing";
    m.CancelB_Action();
    EXPECT_EQ(view.closed, 1);
    // Ten times the request delay would fire a read-back timer still pending, so the unchanged
    // count shows that Cancel stopped it.
    clock.advance(WriteChainDialog::kRequestDelayMs * 10);
    EXPECT_EQ(sent.messages.size(), 2U) << "nothing is read back after Cancel";
    EXPECT_TRUE(FX_Module::FXCHANGED());
}

// The refusal leaves the dialog open with its reason in the status line, and the chain stays
// marked as changed, so its edits still count as unsaved.
TEST_F(WriteChainDialogTest, OffLineNothingIsWrittenAndTheReasonIsShown) {
    editState().offline = false;
    Model& m = open(25, WriteChainDialog::kKindWriteChainInEdit);
    m.WriteB_Action();
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(view.status, InstrumentLink::OffLineText(WriteChainDialog::kNotWritten));
    EXPECT_EQ(view.closed, 0);
    EXPECT_TRUE(FX_Module::FXCHANGED());
}

// The window is driven through its own widgets here, not through the fixture's `model` and `view`,
// which stay unused.
TEST_F(WriteChainDialogTest, TheWindowPlacesItsControlsAndTakesEdits) {
    WriteFXWindow window;
    window.Open(25, WriteChainDialog::kKindWriteChainInEdit, 0, "Warm Hall", std::nullopt);
    EXPECT_EQ(window.size(), QSize(603, 202));
    EXPECT_EQ(window.windowTitle(), "Save FX Chain to the ZR5");
    struct Place {
        QWidget* control;
        QRect at;
    } const places[] = {
        {window.DestCap, {13, 3, 75, 20}},   {window.DestID, {90, 3, 105, 20}},   {window.EFT, {257, 1, 80, 22}},
        {window.BankList, {13, 28, 324, 162}}, {window.Stat, {361, 2, 222, 13}},  {window.PBar, {361, 18, 222, 13}},
        {window.NameCap, {361, 34, 166, 20}}, {window.NameText, {361, 54, 222, 22}}, {window.CancelB, {437, 170, 70, 20}},
        {window.WriteB, {515, 170, 70, 20}},
    };
    for (const Place& p : places) EXPECT_EQ(p.control->geometry(), p.at) << p.control->objectName().toStdString();
    EXPECT_EQ(window.DestID->text(), "As ID# 25");
    EXPECT_EQ(window.NameText->text(), "Warm Hall");
    EXPECT_EQ(window.NameText->maxLength(), 16);
    EXPECT_EQ(window.BankList->topLevelItemCount(), 2560);
    EXPECT_EQ(window.BankList->topLevelItem(11)->text(1), "Plate");
    // isVisibleTo asks whether the label would show if the window did, so it gives a true answer
    // before show() is called.
    EXPECT_FALSE(window.Stat->isVisibleTo(&window));

    window.EFT->setText("12");
    // QLineEdit emits textEdited only for typing by the user, not for setText, so the test emits
    // it itself to reach the id handling.
    emit window.EFT->textEdited("12");
    EXPECT_EQ(window.DestID->text(), "As ID# 12");
    EXPECT_EQ(window.BankList->currentItem(), window.BankList->topLevelItem(11));
    window.BankList->setCurrentItem(window.BankList->topLevelItem(39));
    EXPECT_EQ(window.EFT->text(), "40");

    window.show();
    const QImage shot = window.grab().toImage();
    ASSERT_TRUE(shot.save(window_clicks::shotPath("write_effect_chain_dialog.png")));
    // A blank or unpainted window would have only a few colours, so this catches a picture that
    // saved well but shows nothing.
    EXPECT_GT(widget_events::colourCount(shot), 10U);

    // The two messages are the store command and the leave command. Cancel is then clicked with
    // the write still unconfirmed, and must close the window even so.
    window.WriteB->click();
    EXPECT_EQ(sent.messages.size(), 2U);
    EXPECT_TRUE(window.Stat->isVisibleTo(&window));
    window.CancelB->click();
    EXPECT_FALSE(window.isVisible());
}

}  // namespace write_chain_dialog_test
