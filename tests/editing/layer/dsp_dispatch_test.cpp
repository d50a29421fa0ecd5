// Applying a DSP block edit of a layer (tables, views, message) and choosing a block's DSP function
// from the pop-up menu.

#include "editing/layer/dsp_dispatch.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "codec/codec_state.h"
#include "codec/sysex_frame.h"
#include "editing/core/views/navigation_views.h"
#include "editing/layer/layer_value_handlers.h"
#include "midi/protocol/exchange/dump_requests.h"
#include "midi/protocol/exchange/nrpn_encoder.h"
#include "midi/transfer/sections/layer_sending.h"
#include "midi/transfer/spool/layer_addresses.h"
#include "midi/transport.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/dsp_modulation_tables.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "params/dsp_function_fixture.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/program/program_value_arrays.h"
#include "platform/dialogs/dialogs.h"
#include "support/sent_midi.h"
#include "support/sent_nrpn.h"
#include "support/write_seam.h"

namespace dsp_dispatch_test {

// Every edit in these tests targets this channel and kLayer, or a neighbour one step up, so that
// an edit outside the current selection can be told from one inside it.
constexpr int kChannel = 2;
constexpr int kLayer = 3;

// Every change a view hears, as text, in order: the layer page is attached and listens as the window
// does (it hears when not to ask for its layer); the algorithm window listens.
struct FakeViews : CommandModule::LayerPageWindow {
    // One log holds the calls of both fakes, because the fixture points FakeWindow at it.
    // Comparing the whole vector therefore checks the order across the two windows as well as
    // which calls were made.
    std::vector<std::string> calls;
    static std::string n(int v) { return std::to_string(v); }

    void Par_SetValueL(int number) { calls.push_back("page control " + n(number)); }
    void reDrawDiagram() { calls.push_back("diagram"); }
    void DisplayFunction(int channel, int layer) { calls.push_back("panel " + n(channel) + "," + n(layer)); }
    void setNoDump(bool on) { calls.push_back(on ? "nodump on" : "nodump off"); }
    void Hide() override {}
    void ShowSelection(const CommandModule::LayerPageSelection&) override {}
    void open() {
        // Attaching makes the layer page count as open. In ClosedLayerPageIsNotTouched, where
        // open() is not called, an edit reaches the block table and the wire, but PRG_LAY keeps
        // its 0.
        changeHub().attach<CommandModule::LayerPageWindow>(this);
        shown.push_back(changeHub().subscribe({Subject::LayerPageNoDump}, [this](const Change& c) { setNoDump(c.value != 0); }));
        shown.push_back(changeHub().subscribe({Subject::DspValue}, [this](const Change& c) {
            // The filter decides which edits redraw a page control. A value edit of the current
            // layer passes, while an edit of another layer or channel, or of a block's function in
            // slot 14, leaves no "page control" entry.
            if (New_ProgramModule::LayerPageTakesDspEdit(c)) Par_SetValueL(c.parameter);
        }));
        shown.push_back(changeHub().subscribe({Subject::DspDiagramShown}, [this](const Change& c) {
            DisplayFunction(c.channel, c.layer);
            reDrawDiagram();
        }));
    }
    // The handlers capture this, so the object must stay at one address while these are held. The
    // fixture keeps it as a member and does not copy it.
    std::vector<Subscription> shown;
};
struct FakeWindow {
    // Borrowed pointer to the page's log. SetUp fills it before a test can call open(); a redraw
    // arriving while it is null would dereference null.
    std::vector<std::string>* calls = nullptr;
    void reDrawDiagram() { calls->push_back("window diagram"); }
    void open() {
        shown = changeHub().subscribe({Subject::DspDiagramShown}, [this](const Change&) { reDrawDiagram(); });
    }
    Subscription shown;
};

class DspDispatchTest : public ::testing::Test {
protected:
    // Brings up the edit programs, the dialogs and the selection that a dispatch reads. The
    // members are already constructed when gtest calls this, so the catalogue of the functions
    // member is in place.
    void SetUp() override {
        // The function fixture has installed its catalogue.
        Program_Banks_Module::MakeEditPrograms();
        // Gives channels 2 and 3, each with layers 3 and 4, a block of full size. The neighbours
        // need one too, as they are the targets of the edits that must leave the current layer's
        // views alone.
        for (int ch : {kChannel, kChannel + 1}) {
            for (int l : {kLayer, kLayer + 1}) layer(ch, l).MLbL.write(test_seam::key) = platform::ByteBuffer(LayerIntClass::kBlockSize);
        }
        window.calls = &page.calls;
        // Menus now go to the scripted dialogs: each one shown is recorded in menus, and the
        // choice comes from menuAnswers, so an answer has to be queued before PopMenuAlgFun is
        // called.
        platform::setDialogs(&dialogs);
        editState().CUR_CHANNEL = kChannel;
        editState().offline = true;  // on line: edits are sent
        editState().CUR_LAYER = kLayer;
    }
    // The platform holds a plain pointer to the dialogs member, so it is cleared here, before the
    // fixture destroys that member.
    void TearDown() override {
        platform::setDialogs(nullptr);
    }

    static LayerIntClass& layer(int ch, int l) {
        return *editState().ZR5EDIT[static_cast<std::size_t>(ch)]->LAY_X[static_cast<std::size_t>(l)];
    }
    // Returns a reference into the block table, so a test can plant a value without passing
    // through the dispatch: nothing is announced and nothing is sent. Slots 0 to 10 and 13 hold
    // values and slot 14 the function id. The indices are not checked here.
    static int& box(int block, int slot, int ch = kChannel, int l = kLayer) {
        return ModToVP_module::Row(test_seam::key, ch, l).Box[static_cast<std::size_t>(block)][static_cast<std::size_t>(slot)];
    }
    void openLayerPage() { page.open(); }
    void openAlgorithmWindow() { window.open(); }
    std::vector<test_support::SentNrpn> nrpn() const { return test_support::readNrpn(sent.messages); }
    // The menu's captions, in order.
    std::vector<std::string> menuCaptions() const {
        std::vector<std::string> out;
        if (dialogs.menus.empty()) return out;
        for (const auto& item : dialogs.menus.back()) out.push_back(item.text);
        return out;
    }
    std::vector<int> menuTags() const {
        std::vector<int> out;
        if (dialogs.menus.empty()) return out;
        for (const auto& item : dialogs.menus.back()) out.push_back(item.tag);
        return out;
    }

    // Declaration order matters: members are destroyed in reverse, so window, which points into
    // page, goes before page, and the function catalogue goes last.
    test_support::DspFunctionFixture functions;
    test_support::SentMidi sent;
    platform::ScriptedDialogs dialogs;
    FakeViews page;
    FakeWindow window;
};

// Within a block the value slots run on from a base: 164, 186, 230 and 252 for blocks 0 to 3, so
// block 3 slot 10 is 252 + 10 = 262. The function slot 14 lies outside that run at 334 + 20 *
// block, giving 394 for block 3. The gap slots 11 and 12, and indices out of range, have no
// address.
TEST_F(DspDispatchTest, SendAddressesOfEveryBlock) {
    struct Case {
        int block, parameter;
        std::optional<int> address;
    };
    const std::vector<Case> cases{
        {0, 0, 164}, {0, 10, 174}, {0, 13, 177}, {0, 14, 334}, {1, 1, 187}, {1, 13, 199}, {1, 14, 354},
        {2, 0, 230}, {2, 13, 243}, {2, 14, 374}, {3, 10, 262}, {3, 13, 265}, {3, 14, 394},
        {0, 11, std::nullopt}, {0, 12, std::nullopt}, {0, 15, std::nullopt}, {0, -1, std::nullopt},
        {-1, 0, std::nullopt}, {4, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Alg_Fun_Module::DspSendAddress(c.block, c.parameter), c.address)
            << "block " << c.block << " parameter " << c.parameter;
    }
}

TEST_F(DspDispatchTest, ParameterEditOfTheCurrentLayerIsStoredShownAndSent) {
    openLayerPage();
    // Both neighbours of the edited slot get distinct values, so a write that lands one slot off
    // shows up.
    box(1, 0) = 11;
    box(1, 2) = 22;
    Alg_Fun_Module::LAY_Mod_Parameter(1, 1, kChannel, kLayer, 5);

    EXPECT_EQ(box(1, 1), 5);
    EXPECT_EQ(box(1, 0), 11);
    EXPECT_EQ(box(1, 2), 22);
    // The editor's number for a block value is 400 + 100 * block + slot, so block 1 slot 1 is 501.
    // It differs from the send address, which is 187 for the same slot.
    EXPECT_EQ(parameterState().PRG_LAY[kChannel][kLayer][501], 5);
    EXPECT_EQ(page.calls, std::vector<std::string>{"page control 501"});
    const auto sentNrpn = nrpn();
    ASSERT_EQ(sentNrpn.size(), 1u);
    EXPECT_EQ(sentNrpn[0].channel, kChannel);
    EXPECT_EQ(sentNrpn[0].sub, kLayer);
    EXPECT_EQ(sentNrpn[0].value(), 5);
}

// A subscriber of the edited layer's parameter hears the edit once the table holds it and before it
// is sent; one keyed on another layer hears nothing.
TEST_F(DspDispatchTest, AnEditIsHeardByTheSubscribersOfItsLayerBeforeItIsSent) {
    std::vector<std::string> heard;
    const int number = Alg_Fun_Module::DspLayerParameter(1, 1);
    auto mine = changeHub().subscribe({Subject::DspValue, kChannel, kLayer, number}, [&](const Change& c) {
        // The table and the count of sent messages are read inside the callback, which captures
        // their state at the moment of the announcement. Reading them after the edit could not
        // show the order.
        heard.push_back("value " + std::to_string(c.value) + ", table " + std::to_string(box(1, 1)) + ", sent " +
                        std::to_string(sent.messages.size()));
    });
    // Differs from the first subscription in its layer, while kAny leaves the parameter open.
    // Hearing anything would mean that the layer part of the key is ignored.
    auto other = changeHub().subscribe({Subject::DspValue, kChannel, kLayer + 1, kAny},
                                       [&](const Change&) { heard.push_back("other layer"); });
    Alg_Fun_Module::LAY_Mod_Parameter(1, 1, kChannel, kLayer, 5);
    EXPECT_EQ(heard, std::vector<std::string>{"value 5, table 5, sent 0"});
    EXPECT_FALSE(sent.messages.empty());
}

TEST_F(DspDispatchTest, EditsGoToTheAddressOfTheirBlockAndParameter) {
    // Each edit must leave as the same message as a direct send of its layer parameter number.
    struct Case {
        int block, parameter, number;
    };
    for (const Case& c : std::vector<Case>{{3, 13, 265}, {0, 0, 164}, {2, 10, 240}, {1, 14, 354}}) {
        // Both sends start from a reset transport and an empty message list, so the comparison
        // does not depend on what an earlier send left behind.
        resetTransport();
        sent.messages.clear();
        Alg_Fun_Module::LAY_Mod_Parameter(c.block, c.parameter, kChannel, kLayer + 1, 3);
        const auto viaDispatch = nrpn();
        resetTransport();
        sent.messages.clear();
        EXPECT_TRUE(NRPN_Module::Send_NRPN_Layer(kChannel, kLayer + 1, c.number, 3));
        EXPECT_EQ(viaDispatch, nrpn()) << "block " << c.block << " parameter " << c.parameter;
        // Without this check two empty lists would compare equal and the case would pass with
        // nothing sent.
        EXPECT_EQ(viaDispatch.size(), 1u);
    }
}

TEST_F(DspDispatchTest, AnotherLayerOrChannelTouchesNoViewAndNoEditorValue) {
    openLayerPage();
    openAlgorithmWindow();
    Alg_Fun_Module::LAY_Mod_Parameter(0, 3, kChannel, kLayer + 1, 9);
    // 70 is the id captioned "SINE". The empty caption checked below shows that a function edit of
    // another layer does not reach the algorithm captions of the current one.
    Alg_Fun_Module::LAY_Mod_Parameter(0, 14, kChannel, kLayer + 1, 70);
    Alg_Fun_Module::LAY_Mod_Parameter(0, 3, kChannel + 1, kLayer, 8);

    EXPECT_EQ(box(0, 3, kChannel, kLayer + 1), 9);
    EXPECT_EQ(box(0, 14, kChannel, kLayer + 1), 70);
    EXPECT_EQ(box(0, 3, kChannel + 1, kLayer), 8);
    EXPECT_EQ(parameterState().PRG_LAY[kChannel][kLayer + 1][403], 0);
    EXPECT_EQ(parameterState().PRG_LAY[kChannel + 1][kLayer][403], 0);
    EXPECT_TRUE(page.calls.empty());
    EXPECT_EQ(editState().AlgCnt.Caption[0], "");
    // All three edits still leave: the current selection decides what is shown, not what is stored
    // or sent.
    EXPECT_EQ(nrpn().size(), 3u);
}

TEST_F(DspDispatchTest, ClosedLayerPageIsNotTouched) {
    Alg_Fun_Module::LAY_Mod_Parameter(2, 4, kChannel, kLayer, 7);
    EXPECT_EQ(box(2, 4), 7);
    // Element 604 is block 2 slot 4. The editor's copy stays at 0 because it is filled for an open
    // page, while the block table takes the value either way.
    EXPECT_EQ(parameterState().PRG_LAY[kChannel][kLayer][604], 0);
    EXPECT_TRUE(page.calls.empty());
    EXPECT_EQ(nrpn().size(), 1u);
}

TEST_F(DspDispatchTest, GonotUpdatesEverythingButSendsNothing) {
    // GONOT blocks the sending alone. offline is still true from SetUp, so the silence checked at
    // the end comes from this flag.
    editState().GONOT = true;
    openLayerPage();
    Alg_Fun_Module::LAY_Mod_Parameter(0, 13, kChannel, kLayer, -4);
    Alg_Fun_Module::LAY_Mod_Parameter(0, 14, kChannel, kLayer, 70);
    EXPECT_EQ(box(0, 13), -4);
    EXPECT_EQ(parameterState().PRG_LAY[kChannel][kLayer][413], -4);
    EXPECT_EQ(editState().AlgCnt.Caption[0], "SINE");
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(DspDispatchTest, IndicesOutsideTheTablesChangeNothing) {
    openLayerPage();
    struct Case {
        int block, parameter, channel, layer;
    };
    // Each case has exactly one index out of range, so each bound is tested by itself: blocks end
    // at 3, channels at 15 and layers at 32. Slot 11 lies inside the row but is a gap.
    for (const Case& c : std::vector<Case>{{-1, 0, kChannel, kLayer}, {4, 0, kChannel, kLayer},
                                           {0, 11, kChannel, kLayer}, {0, 15, kChannel, kLayer},
                                           {0, 0, -1, kLayer}, {0, 0, 16, kLayer},
                                           {0, 0, kChannel, -1}, {0, 0, kChannel, 33}}) {
        EXPECT_NO_THROW(Alg_Fun_Module::LAY_Mod_Parameter(c.block, c.parameter, c.channel, c.layer, 1));
    }
    // Checked before the valid edit below, because that one does send.
    EXPECT_TRUE(page.calls.empty());
    EXPECT_TRUE(sent.messages.empty());
    // The last layer row is a real one.
    Alg_Fun_Module::LAY_Mod_Parameter(0, 0, kChannel, 32, 1);
    EXPECT_EQ(box(0, 0, kChannel, 32), 1);
}

// The layer page's DSP panel shows a block value by taking the block table's value into the editor's
// values through the layer store: the table keeps it, and indices outside the tables change nothing.
TEST_F(DspDispatchTest, ShownBlockValuesComeFromTheBlockTable) {
    struct Case {
        int block, parameter, number;
    };
    for (const Case& c : {Case{0, 0, 400}, Case{1, 10, 510}, Case{3, 13, 713}}) {
        // Planted directly in the table, so the editor's copy can reach -9 only through
        // ShowBlockValue.
        box(c.block, c.parameter) = -9;
        Alg_Fun_Module::ShowBlockValue(c.block, c.parameter, kChannel, kLayer);
        EXPECT_EQ(parameterState().PRG_LAY[kChannel][kLayer][c.number], -9) << c.number;
        EXPECT_EQ(box(c.block, c.parameter), -9) << c.number;
    }
    // These cases are refused, so their number field is not read in this loop. Element 411 is
    // checked afterwards by hand.
    for (const Case& c : {Case{4, 0, 800}, Case{0, 11, 411}, Case{-1, 0, 300}}) {
        EXPECT_NO_THROW(Alg_Fun_Module::ShowBlockValue(c.block, c.parameter, kChannel, kLayer));
    }
    EXPECT_NO_THROW(Alg_Fun_Module::ShowBlockValue(0, 0, kChannel, 33));
    EXPECT_EQ(parameterState().PRG_LAY[kChannel][kLayer][411], 0);
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(DspDispatchTest, MenuOffersTheFunctionsThatFitTheBlock) {
    // The first argument is the grouping. With 0 the block offers LOPASS, SINE and GAIN; with 1,
    // below, it offers the two-stage functions. NONE and the separator come first in both menus.
    test_support::DspFunctionFixture::model(0, 0, 0, 0);
    Alg_Fun_Module::PopMenuAlgFun(0);
    // 22 (a second LOPASS) is never offered; 3 and 7 belong to two-stage blocks.
    EXPECT_EQ(menuCaptions(), (std::vector<std::string>{"NONE", "-", "LOPASS", "SINE", "GAIN"}));
    EXPECT_EQ(menuTags(), (std::vector<int>{60, 0, 15, 70, 116}));

    test_support::DspFunctionFixture::model(1, 0, 0, 0);
    Alg_Fun_Module::PopMenuAlgFun(0);
    EXPECT_EQ(menuCaptions(), (std::vector<std::string>{"NONE", "-", "LOPASS2", "BAND PASS"}));
    EXPECT_EQ(menuTags(), (std::vector<int>{60, 0, 2, 3}));
}

TEST_F(DspDispatchTest, ChoosingAFunctionAppliesSendsRedrawsAndAsksAgainInOrder) {
    openLayerPage();
    openAlgorithmWindow();
    test_support::DspFunctionFixture::model(0, 0, 0, 0);
    // Gives the other blocks known functions, so the captions cover three sources: 70 chosen from
    // the menu, 60 and 116 planted, and block 3 left as it was, which reads "NONE".
    box(1, 14) = 60;
    box(2, 14) = 116;
    dialogs.menuAnswers.push_back(70);
    Alg_Fun_Module::PopMenuAlgFun(0);

    EXPECT_EQ(box(0, 14), 70);
    EXPECT_EQ(editState().AlgCnt.Caption, (std::array<std::string, 4>{"SINE", "NONE", "GAIN", "NONE"}));
    // The tables describe the functions the blocks hold, not the last id the menu probed.
    EXPECT_EQ(parameterState().DSPType[0][0], "Sin Pch");
    EXPECT_EQ(parameterState().DSPCnt[2][2], "36");
    // The no-dump state encloses the whole choice, so the redraws happen while the page is told
    // not to ask for its layer. No "page control 414" appears, because a function id is shown
    // through captions and diagrams.
    EXPECT_EQ(page.calls, (std::vector<std::string>{"nodump on",
                                                    "panel " + std::to_string(kChannel) + "," + std::to_string(kLayer),
                                                    "diagram", "window diagram", "nodump off"}));
    // The parameter change, then the two requests.
    const std::vector<platform::ByteBuffer> all = sent.messages;
    // Guards the iterator arithmetic below: all.end() - 2 needs at least two messages, and the
    // change itself adds at least one more.
    ASSERT_GE(all.size(), 3u);
    const std::vector<platform::ByteBuffer> change(all.begin(), all.end() - 2);
    // 0xF0 starts a SysEx message. Its absence shows that everything before the last two messages
    // belongs to the parameter change, so no request left early.
    for (const platform::ByteBuffer& m : change) EXPECT_NE(m.u8(0), 0xF0);
    const auto sentNrpn = test_support::readNrpn(change);
    ASSERT_EQ(sentNrpn.size(), 1u);
    EXPECT_EQ(sentNrpn[0].value(), 70);
    EXPECT_EQ(all[all.size() - 2], DumpReq_Module::ASK_PROGRAM_LAYER(0, kChannel, kLayer));
    EXPECT_EQ(all[all.size() - 1], DumpReq_Module::ASK_ALG(0, kChannel, kLayer));
}

// Off line the function is applied and shown as on line; neither the change nor a request leaves.
TEST_F(DspDispatchTest, ChoosingAFunctionOffLineSendsAndAsksNothing) {
    // Overrides the true from SetUp; false is the state in which nothing may leave.
    editState().offline = false;
    openLayerPage();
    test_support::DspFunctionFixture::model(0, 0, 0, 0);
    dialogs.menuAnswers.push_back(70);
    Alg_Fun_Module::PopMenuAlgFun(0);

    EXPECT_EQ(box(0, 14), 70);
    EXPECT_EQ(editState().AlgCnt.Caption[0], "SINE");
    EXPECT_NE(std::find(page.calls.begin(), page.calls.end(), "diagram"), page.calls.end());
    EXPECT_TRUE(sent.messages.empty()) << sent.messages.size() << " messages sent off line";
}

TEST_F(DspDispatchTest, ChoosingNoneAppliesZero) {
    test_support::DspFunctionFixture::model(0, 2, 0, 0);
    // A non-zero start value makes the stored 0 a real change. The menu's NONE entry carries tag
    // 60, which is turned into 0 both in the table and in the sent value.
    box(2, 14) = 116;
    dialogs.menuAnswers.push_back(60);
    Alg_Fun_Module::PopMenuAlgFun(2);
    EXPECT_EQ(box(2, 14), 0);
    const auto sentNrpn = nrpn();
    ASSERT_EQ(sentNrpn.size(), 1u);
    EXPECT_EQ(sentNrpn[0].value(), 0);
}

TEST_F(DspDispatchTest, DismissedMenuOrSeparatorAppliesNothing) {
    openLayerPage();
    test_support::DspFunctionFixture::model(0, 0, 0, 0);
    box(0, 14) = 116;
    // An empty optional stands for a dismissed menu, and 0 is the tag the separator carries.
    // Neither may be taken for a function id, although 0 is what choosing NONE stores.
    for (std::optional<int> answer : {std::optional<int>{}, std::optional<int>{0}}) {
        page.calls.clear();
        dialogs.menuAnswers.push_back(answer);
        Alg_Fun_Module::PopMenuAlgFun(0);
        EXPECT_EQ(box(0, 14), 116);
        EXPECT_EQ(page.calls, (std::vector<std::string>{"nodump on", "nodump off"}));
    }
    EXPECT_TRUE(sent.messages.empty());
    // Two recorded menus prove that both rounds got as far as showing one, so the unchanged 116 is
    // not the result of an early return.
    EXPECT_EQ(dialogs.menus.size(), 2u);
}

TEST_F(DspDispatchTest, BlockWithoutAFunctionStartShowsNoMenu) {
    openLayerPage();
    // These groupings give block 1 no start of a function. The no-dump state must still be
    // switched off again on this early way out, or the page would be left not asking for its
    // layer.
    for (int grouping : {7, 8, -1}) {
        page.calls.clear();
        test_support::DspFunctionFixture::model(grouping, 1, 0, 0);
        Alg_Fun_Module::PopMenuAlgFun(1);
        EXPECT_EQ(page.calls, (std::vector<std::string>{"nodump on", "nodump off"})) << "grouping " << grouping;
    }
    // Block 4 is one past the last block, so it too must end without a menu.
    Alg_Fun_Module::PopMenuAlgFun(4);
    EXPECT_TRUE(dialogs.menus.empty());
    EXPECT_TRUE(sent.messages.empty());
}

}  // namespace dsp_dispatch_test
