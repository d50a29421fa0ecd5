// Editing the Box and Parameter columns of the modulation rows: the choosers, the row brought into
// line (ranges, base block, messages, each field announced), the Box field kept in the form the
// base block is read in, and the chain base asked for again without ever waiting for good.

#include <gtest/gtest.h>

#include <array>
#include <tuple>

#include "codec/sysex_frame.h"
#include "midi/protocol/exchange/request_transaction.h"
#include "midi/protocol/inbound/inbound_router.h"
#include "midi/transfer/spool/edit_buffer_sends.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/parameters/effect_parameter_description.h"
#include "model/parameters/parameter_store.h"
#include "params/effects/effect_domain_values.h"
#include "params/parameter_state.h"
#include "platform/dialogs/dialogs.h"
#include "platform/notices/notices.h"
#include "support/byte_literals.h"
#include "support/effect_editing_fixture.h"
#include "support/write_seam.h"

namespace effect_editing_test {
namespace {

std::vector<std::pair<std::string, int>> entries(const std::vector<platform::MenuItem>& menu) {
    std::vector<std::pair<std::string, int>> out;
    for (const auto& item : menu) out.emplace_back(item.text, item.tag);
    return out;
}

class ModulationEditingTest : public EffectEditingTest {
protected:
    ModulationEditingTest() {
        editState().offline = true;  // on line: edits are sent
        define(12, 0, definition("  Drive  ", {-20, 20, 1, 1}, {-64, 64, 2, 2}));
        define(12, 5, definition("Cutoff", {-50, 50, 7, 3}, {-100, 100, 9, 4}));
        ByteBuffer block = baseBlock(4);
        setRow(block, 0, {1, 2, 3, 4, 5});
        loadChain(block, {3, 4, 12, 6});
        windows.openAll();
        forgetRecorded();
        platform::setNotices(&notices);
    }
    ~ModulationEditingTest() override { platform::setNotices(nullptr); }
    static parameter_facts::Range fieldRange(int row, int column) {
        return parameter_store::parameterStore()
            .range(New_FXModule::ModulationKey(editState().Cur_Chain, row, column))
            .value_or(parameter_facts::Range{0, -1});
    }

    platform::RecordingNotices notices;
};

TEST_F(ModulationEditingTest, ChoosingABoxRetargetsTheRowAndSendsIt) {
    dialogs.menuAnswers.push_back(2);  // "Box 3:  Name2"
    StSVirPRGCont& box = cell(0);
    box.CEXE_Show_Menu(0, 0, box.xIndex, box.mValue, 0, 0);

    ASSERT_EQ(dialogs.menus.size(), 1U);
    EXPECT_EQ(entries(dialogs.menus[0]), (std::vector<std::pair<std::string, int>>{
                                             {"NONE", -1}, {"Box 1:  Name0", 0}, {"Box 2:  Name1", 1},
                                             {"Box 3:  Name2", 2}, {"Box 4:  Name3", 3}}));
    EXPECT_EQ((std::array{parameterState().MOD_BoxNum[0], parameterState().MOD_BoxFXID[0],
                          parameterState().MOD_ParPerBox[0]}),
              (std::array{2, 12, 0}));
    // The Parameter's range in the store is the box's twelve parameters; its control takes it when
    // it shows, and a parameter past them is refused.
    EXPECT_EQ(fieldRange(0, 1), (parameter_facts::Range{0, 11}));
    cell(20).TakeStoredValue(0, 0);
    EXPECT_EQ(std::tie(cell(20).Min, cell(20).Max), std::make_tuple(0, 11));
    // Parameter 0 of algorithm 12: adjust and depth reset to the minima of its ranges.
    EXPECT_EQ((std::array{parameterState().STS_FXM[0], parameterState().STS_FXM[20], parameterState().STS_FXM[40],
                          parameterState().STS_FXM[60], parameterState().STS_FXM[80]}),
              (std::array{2, 0, -20, 4, -64}));
    EXPECT_EQ(rowBytes(0), (std::vector<int>{0, 2, 0, 0, 255, 236, 0, 4, 255, 192}));
    // The Box goes out counted from 1.
    EXPECT_EQ(sentNrpn(), (std::vector<SentNrpn>{aux2(3, 0, 0, 3), aux2(3, 0, 1, 0), aux2(3, 0, 2, -20),
                                                 aux2(3, 0, 4, -64)}));
    // The Box, then the fields it resets, each announced once.
    EXPECT_EQ(windows.calls, (std::vector<std::string>{"mod 0", "mod 20", "mod 40", "mod 80"}));
    EXPECT_EQ(parameter_store::parameterStore().set(New_FXModule::ModulationKey(editState().Cur_Chain, 0, 1), 12),
              parameter_store::Stored::OutOfRange);
    EXPECT_EQ(parameterState().STS_FXM[20], 0);
}

TEST_F(ModulationEditingTest, NoneKeepsTheRowEmptyThroughARoundTrip) {
    cell(0).PutValue(0, 0, -1);

    EXPECT_EQ((std::array{parameterState().MOD_BoxNum[0], parameterState().MOD_BoxFXID[0], chain().ModExists[0]}),
              (std::array{-1, 0, -1}));
    EXPECT_EQ(rowBytes(0)[0], 255);
    EXPECT_EQ(rowBytes(0)[1], 255);
    // Only the Box goes out, as 0; no adjust or depth is reset.
    EXPECT_EQ(sentNrpn(), (std::vector<SentNrpn>{aux2(3, 0, 0, 0)}));
    EXPECT_EQ(windows.calls, (std::vector<std::string>{"mod 0"}));

    // The base block read back (as a save or the instrument's echo would) still has no box in row 0,
    // and a box chosen later reads back as that box.
    ASSERT_TRUE(chain().SetChain(test_seam::key, baseSegment(chain().DAT_C), kAux2));
    EXPECT_EQ(parameterState().MOD_BoxNum[0], -1);
    cell(0).PutValue(0, 0, 0);
    ASSERT_TRUE(chain().SetChain(test_seam::key, baseSegment(chain().DAT_C), kAux2));
    EXPECT_EQ((std::array{parameterState().MOD_BoxNum[0], parameterState().MOD_BoxFXID[0]}), (std::array{0, 10}));
}

TEST_F(ModulationEditingTest, ChoosingAParameterResetsAdjustAndDepth) {
    cell(0).PutValue(0, 0, 2);
    forgetRecorded();
    dialogs.menuAnswers.push_back(5);
    StSVirPRGCont& parameter = cell(20);
    parameter.CEXE_Show_Menu(0, 0, parameter.xIndex, parameter.mValue, 0, 0);

    ASSERT_EQ(dialogs.menus.size(), 1U);
    ASSERT_EQ(dialogs.menus[0].size(), 12U);  // parameters 0..11 of algorithm 12
    EXPECT_EQ(entries(dialogs.menus[0])[0], (std::pair<std::string, int>{"Drive", 0}));
    EXPECT_EQ(entries(dialogs.menus[0])[5], (std::pair<std::string, int>{"Cutoff", 5}));
    EXPECT_EQ(entries(dialogs.menus[0])[11], (std::pair<std::string, int>{"", 11}));  // no record
    EXPECT_EQ((std::array{parameterState().STS_FXM[20], parameterState().MOD_ParPerBox[0], parameterState().STS_FXM[40],
                          parameterState().STS_FXM[80]}),
              (std::array{5, 5, -50, -100}));
    // Adjust and Depth show the value in the formats of parameter 5 of the row's box.
    (void)cell(40).ValueText(0, 0);
    (void)cell(80).ValueText(0, 0);
    EXPECT_EQ(std::tie(cell(40).Display_Type, cell(80).Display_Type), std::make_tuple(7, 9));
    // Adjust and Depth take the ranges of parameter 5 in the store.
    EXPECT_EQ(fieldRange(0, 2), (parameter_facts::Range{-50, 50}));
    EXPECT_EQ(fieldRange(0, 4), (parameter_facts::Range{-100, 100}));
    EXPECT_EQ(sentNrpn(), (std::vector<SentNrpn>{aux2(3, 0, 1, 5), aux2(3, 0, 2, -50), aux2(3, 0, 4, -100)}));
    EXPECT_EQ(windows.calls, (std::vector<std::string>{"mod 20", "mod 40", "mod 80"}));

    // A parameter set in the store: the cells show in its formats and ranges from their next showing.
    (void)parameter_store::parameterStore().set(New_FXModule::ModulationKey(editState().Cur_Chain, 0, effect_parameters::kParameterColumn), 0);
    (void)cell(40).ValueText(0, 0);
    (void)cell(80).ValueText(0, 0);
    EXPECT_EQ(std::tie(cell(40).Display_Type, cell(40).Unit_type, cell(80).Display_Type, cell(80).Unit_type),
              std::make_tuple(1, 1, 2, 2));
    EXPECT_EQ(std::tie(cell(40).Min, cell(40).Max), std::make_tuple(-20, 20));
}

TEST_F(ModulationEditingTest, RowWithoutBoxTakesNoOtherEdit) {
    const auto bytes = rowBytes(5);
    for (int column = 1; column <= 4; ++column) {
        StSVirPRGCont& c = cell(5 + 20 * column);
        c.SetMinMax(0, 10);
        c.PutValue(0, 0, 3);
    }
    New_FXModule::MOD_ChangeParamA(5);
    New_FXModule::MOD_ChangeParamD(5);

    EXPECT_EQ((std::array{parameterState().STS_FXM[25], parameterState().STS_FXM[45], parameterState().STS_FXM[65],
                          parameterState().STS_FXM[85]}),
              (std::array{0, 0, 0, 0}));
    EXPECT_EQ(rowBytes(5), bytes);
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_TRUE(windows.calls.empty());
}

TEST_F(ModulationEditingTest, BoxChooserOffersNoneAndTheChainsBoxes) {
    // (count, entries offered); the chooser never offers more boxes than a chain holds.
    const std::vector<std::pair<int, std::size_t>> cases = {{-1, 1}, {0, 2}, {3, 5}, {40, 17}};
    for (const auto& [count, size] : cases) {
        dialogs.menus.clear();
        EXPECT_EQ(New_FXModule::MOD_PopFXBoxes(count), std::nullopt) << count;  // dismissed
        ASSERT_EQ(dialogs.menus.size(), 1U);
        EXPECT_EQ(dialogs.menus[0].size(), size) << count;
    }
    EXPECT_EQ(entries(dialogs.menus[0])[16], (std::pair<std::string, int>{"Box 16:  ", 15}));
}

TEST_F(ModulationEditingTest, DismissedMenuChangesNothing) {
    const auto bytes = rowBytes(0);
    for (int column : {0, 1, 3}) {
        StSVirPRGCont& c = cell(20 * column);
        c.CEXE_Show_Menu(0, 0, c.xIndex, c.mValue, 0, 0);
    }
    EXPECT_EQ(dialogs.menus.size(), 3U);
    EXPECT_EQ((std::array{parameterState().STS_FXM[0], parameterState().STS_FXM[20], parameterState().STS_FXM[60]}),
              (std::array{1, 2, 4}));
    EXPECT_EQ(rowBytes(0), bytes);
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_TRUE(windows.calls.empty());
}

// The request for the chain base after a box change, as the dump frame the instrument receives.
ByteBuffer chainBaseRequest() { return test_support::bytes({0xF0, 0x07, 24, 0, 13, 0, 0, kChannel, 0, kAux2, 0, 0xF7}); }

TEST_F(ModulationEditingTest, ChainBaseIsAskedForAgainAndTheWaitEnds) {
    // Off line nothing is asked.
    editState().offline = false;
    cell(0).PutValue(0, 0, 3);
    EXPECT_TRUE(std::none_of(sent.messages.begin(), sent.messages.end(),
                             [](const ByteBuffer& m) { return m == chainBaseRequest(); }));

    // On line: the request goes out; a silent instrument ends the wait with a notice (no box: the
    // time-out comes from a timer).
    editState().offline = true;
    forgetRecorded();
    cell(0).PutValue(0, 0, 1);
    EXPECT_EQ(std::count(sent.messages.begin(), sent.messages.end(), chainBaseRequest()), 1);
    clock.advance(RequestTransaction::kAnswerTimeoutMs);
    EXPECT_EQ(notices.log.countOf(RequestTransaction::kNoAnswerText), 1u);
    EXPECT_TRUE(dialogs.messages.empty());

    // An answer that arrives in time ends the wait without a message.
    notices.log.clear();
    cell(0).PutValue(0, 0, 2);
    clock.advance(RequestTransaction::kAnswerTimeoutMs / 2);
    ASSERT_TRUE(chain().SetChain(test_seam::key, baseSegment(chain().DAT_C), kAux2));
    clock.advance(RequestTransaction::kAnswerTimeoutMs * 2);
    EXPECT_TRUE(notices.log.notices().empty());
    EXPECT_TRUE(dialogs.messages.empty());

    // An open transfer status window does the asking itself.
    changeHub().attach<TransferWindowViews>(&windows);
    forgetRecorded();
    cell(0).PutValue(0, 0, 0);
    EXPECT_EQ(std::count(windows.calls.begin(), windows.calls.end(), "ReceiveFX 0 0 0"), 1);
    EXPECT_EQ(std::count(sent.messages.begin(), sent.messages.end(), chainBaseRequest()), 0);
}

TEST_F(ModulationEditingTest, ClosedModulationWindowStillResetsTheRow) {
    windows.closeModulation();
    New_FXModule::MOD_ChangeBox(0, 2);
    EXPECT_EQ((std::array{parameterState().MOD_BoxNum[0], parameterState().STS_FXM[20], parameterState().STS_FXM[40],
                          parameterState().STS_FXM[80]}),
              (std::array{2, 0, -20, -64}));
    EXPECT_TRUE(windows.calls.empty());
}

// A base whose modulation rows name boxes the chain lacks (rows 4 and 10 here).
ByteBuffer baseNamingMissingBoxes() {
    ByteBuffer block = baseBlock(2);
    setRow(block, 3, {5, 0, 0, 6, 0});
    setRow(block, 9, {200, 0, 0, 0, 0});
    return baseSegment(block);
}

// Incoming data never opens a box: the rows naming missing boxes are told once, on the notice
// channel, when no transaction waits.
TEST_F(ModulationEditingTest, IncomingBaseNamingMissingBoxesIsToldOnceAsANotice) {
    platform::RecordingNotices notices;
    platform::setNotices(&notices);
    editState().Cur_Chain = kAux2;
    ZR5_MIDI_Module::SysexFilter(Model_Module::Dump_Print(0, 13, 2, 0, kAux2, baseNamingMissingBoxes(), 1));
    platform::setNotices(nullptr);

    EXPECT_EQ(parameterState().MOD_BoxNum[3], -1);
    ASSERT_EQ(notices.log.notices().size(), 1U);
    EXPECT_EQ(notices.log.notices().front().text, New_FXModule::UnknownTargetBoxText("4, 10"));
    EXPECT_EQ(notices.log.notices().front().count, 1U);
    EXPECT_TRUE(dialogs.messages.empty());
}

// A base sent with its echo is shown twice but told once, by the send's answer.
TEST_F(ModulationEditingTest, SentBaseWithEchoTellsItsProblemOnce) {
    const platform::Outcome sentBase = Sent_Module::Send_Edit_FXBase(kAux2, baseNamingMissingBoxes(), 1, true);
    EXPECT_EQ(sentBase.text(), New_FXModule::UnknownTargetBoxText("4, 10"));
    EXPECT_EQ(chain().NoOfBoxes(), 2);
    EXPECT_TRUE(dialogs.messages.empty());
}

}  // namespace
}  // namespace effect_editing_test
