// The master domain's page handler: an edit of a master control is held to the control's range,
// stored, written where its group places it, sent once and redrawn in the open window that shows
// it; the value field presses toggle, cycle, warn or open their menus; General MIDI closes the
// editors it does not apply to.
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "editing/setup/master/master_dispatch.h"
#include "editing/setup/master/master_menu.h"
#include "editing/setup/master/master_page_handlers.h"
#include "editing/setup/master/master_views.h"
#include "midi/protocol/exchange/protocol_state.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/parameters/parameter_keys.h"
#include "model/setup_fields/master_object.h"
#include "params/control/choosers.h"
#include "params/control/parameter_domains.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/master/master_parameter_table.h"
#include "support/scripted_menus.h"
#include "support/sent_midi.h"
#include "support/sent_nrpn.h"
#include "support/write_seam.h"

namespace master_handlers_cases {
namespace {

using test_support::SentNrpn;
namespace mm = New_MasterModule;

// Every master window, open, recording what it is asked to redraw.
struct MasterWindowsSeen final : mm::MasterMidView, mm::MasterTabView, mm::MasterEqCompView, mm::MasterFxView {
    std::vector<std::string> seen;
    const std::vector<platform::ByteBuffer>* sent = nullptr;  // what had gone out at an allocation's redraw
    std::size_t sentAtAllocationRedraw = 0;
    void note(const std::string& what, int n) { seen.push_back(what + " " + std::to_string(n)); }
    void Par_SetValueM(int n) override { note("midi-or-fx", n); }
    void DisplayMTR() override { seen.emplace_back("DisplayMTR"); }
    void Par_SetValueMT(int n) override { note("tab", n); }
    void DisplayTAB() override { seen.emplace_back("DisplayTAB"); }
    void ArmTimerR() override { seen.emplace_back("TimerR"); }
    void PanelSetValueM(int n) override { note("eq", n); }
    void UpdateMe() override { seen.emplace_back("UpdateMe"); }
    void Par_SetVisibleM(int n, bool visible) override { note(visible ? "show" : "hide", n); }
    void AllocationSetValueM(int n) override {
        note("alloc", n);
        if (sent != nullptr) sentAtAllocationRedraw = sent->size();
    }
    void UpdateAFX() override { seen.emplace_back("UpdateAFX"); }
};

struct GeneralMidiSeen final : mm::GeneralMidiSteps {
    std::vector<std::string> seen;
    std::vector<mm::GeneralMidiClosed> open;
    void Change_Mode(int mode) override { seen.push_back("mode " + std::to_string(mode)); }
    bool IsOpen(mm::GeneralMidiClosed w) const override {
        for (mm::GeneralMidiClosed o : open) {
            if (o == w) return true;
        }
        return false;
    }
    void Close(mm::GeneralMidiClosed w) override { seen.push_back("close " + std::to_string(static_cast<int>(w))); }
    void BOrgClick(int n) override { seen.push_back("org " + std::to_string(n)); }
};

struct ChainChooserSeen final : Choosers {
    std::vector<std::vector<int>> shown;
    void FXSelect_ShowMe(int kind, int channel, int layer, int chain) override {
        shown.push_back({kind, channel, layer, chain});
    }
};

struct WarningsSeen final : mm::CommunicationWarningView {
    std::vector<std::string> shown;
    void ShowWarning(const char* text) override { shown.emplace_back(text); }
};

struct Nrpn {
    int object, first, second, third, value;
    bool operator==(const Nrpn&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Nrpn& n) {
    return out << "obj " << n.object << " (" << n.first << ", " << n.second << ", " << n.third << ") " << n.value;
}

class MasterPageHandlers : public ::testing::Test {
protected:
    void SetUp() override {
        mm::Initialize_MSTPAR();
        mm::InstallMasterPageHandlers();
        mm::ResetWarnings();
        master = std::make_unique<MasterClass>();
        editState().ZR5MASTER = master.get();
        editState().offline = true;  // on line
        listening.push_back(mm::Listen(static_cast<mm::MasterMidView&>(windows)));
        listening.push_back(mm::Listen(static_cast<mm::MasterTabView&>(windows)));
        listening.push_back(mm::Listen(static_cast<mm::MasterEqCompView&>(windows)));
        listening.push_back(mm::Listen(static_cast<mm::MasterFxView&>(windows)));
        mm::installGeneralMidiSteps(&gm);
        changeHub().attach<Choosers>(&chooser);
        sent.messages.clear();
        protocolState().NRPN_1 = 0;  // the first message carries its whole address
        editState().ZR5_Mode = 0;
    }
    void TearDown() override {
        changeHub().detach<Choosers>(&chooser);
        mm::installGeneralMidiSteps(nullptr);
        closeWindows();
        mm::RemoveMasterPageHandlers();
        editState().ZR5MASTER = nullptr;
        editState().offline = false;
    }
    void closeWindows() {
        listening.clear();
    }
    // The parameter changes sent since the last take, read against everything sent before (a
    // message leaves out the address parts that the one before it gave).
    std::vector<Nrpn> takeNrpn() {
        history.insert(history.end(), sent.messages.begin(), sent.messages.end());
        sent.messages.clear();
        const std::vector<SentNrpn> all = test_support::readNrpn(history);
        std::vector<Nrpn> out;
        for (std::size_t i = taken; i < all.size(); ++i) {
            const SentNrpn& n = all[i];
            out.push_back({n.object, n.first, n.second, n.third, n.value()});
        }
        taken = all.size();
        return out;
    }
    std::vector<platform::ByteBuffer> sysex() const {
        std::vector<platform::ByteBuffer> out;
        for (const platform::ByteBuffer& m : sent.messages) {
            if (m.size() > 3 && m.u8(0) == 0xF0) out.push_back(m);
        }
        return out;
    }
    static std::int64_t value(int n) { return parameterState().MST_PAR[static_cast<std::size_t>(n)]; }
    static void setValue(int n, std::int64_t v) { New_MasterModule::MasterValueWrites::put(test_seam::key, static_cast<std::size_t>(n), v); }
    static StSVirPRGCont& control(int n) { return *mm::masterControl(n); }
    std::vector<int> fx(int at, int count) const {
        std::vector<int> out;
        for (int i = 0; i < count; ++i) out.push_back(master->DAT_F.u8(static_cast<std::size_t>(at + i)));
        return out;
    }
    std::vector<std::string> takeSeen() { return std::exchange(windows.seen, {}); }

    test_support::SentMidi sent;
    std::vector<platform::ByteBuffer> history;
    std::size_t taken = 0;
    std::unique_ptr<MasterClass> master;
    MasterWindowsSeen windows;
    std::vector<Subscription> listening;
    GeneralMidiSeen gm;
    ChainChooserSeen chooser;
};

// One table over the groups: the byte position each writes (hand-computed from the group's rule),
// the message it sends and the window panel that redraws it.
TEST_F(MasterPageHandlers, AnEditIsStoredWrittenAtItsGroupsPositionSentOnceAndRedrawnWhereShown) {
    struct Case {
        int parameter, value;
        int at;                   // effects block position, -1 for a common or MIDI parameter
        std::vector<int> bytes;   // from `at`
        Nrpn message;
        std::string redrawn;
    };
    const std::vector<Case> cases = {
        {45, 3, -1, {}, {14, 1, 0, 2, 3}, "midi-or-fx 45"},                  // group 30
        {21, 120, -1, {}, {14, 0, 0, 10, 120}, "tab 21"},                    // group 31
        {191, -12, 190, {255, 244}, {15, 3, 0, 4, -12}, "eq 191"},           // EQ: (191 - 189) / 2 + 3
        {237, -5, 236, {255, 251}, {15, 5, 0, 6, -5}, "eq 237"},             // compressor: (237 - 225) / 2
        {283, 1, 283, {1}, {15, 0, 0, 9, 1}, "eq 283"},                      // bar "Bypass"
        {3300, -1, 34, {255, 255}, {15, 1, 0, 2, -1}, "midi-or-fx 3300"},    // 2 * 3300 - 6566
        {3415, 100, 96, {0, 100}, {15, 1, 15, 3, 100}, "midi-or-fx 3415"},   // 2 * 3415 - 6734
        {3115, 2, 128, {0, 2}, {15, 1, 15, 4, 2}, "midi-or-fx 3115"},        // 2 * 3115 - 6102
        {3215, 1, 160, {0, 1}, {15, 1, 15, 5, 1}, "midi-or-fx 3215"},        // 2 * 3215 - 6270
        {3162, 300, 162, {1, 44}, {15, 0, 0, 0, 300}, "midi-or-fx 3162"},    // chain id, high byte first
        {3171, 2, 171, {2}, {15, 0, 0, 4, 2}, "midi-or-fx 3171"},
        {3173, 1, 173, {1}, {15, 0, 0, 5, 1}, "midi-or-fx 3173"},
        {3175, 7, 175, {7}, {15, 0, 0, 7, 7}, "midi-or-fx 3175"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parameter);
        ASSERT_TRUE(mm::MST_ValueChanged(c.parameter, c.value));
        EXPECT_EQ(value(c.parameter), c.value);
        if (c.at >= 0) {
            EXPECT_EQ(fx(c.at, static_cast<int>(c.bytes.size())), c.bytes);
        }
        EXPECT_TRUE(sysex().empty());
        EXPECT_EQ(takeNrpn(), std::vector<Nrpn>{c.message});
        EXPECT_EQ(takeSeen(), std::vector<std::string>{c.redrawn});
    }
}

// An allocation is redrawn first, then written and sent, then the effects section is asked for.
TEST_F(MasterPageHandlers, AnAllocationEditIsRedrawnThenSentThenAsksForTheEffectsSectionAgain) {
    windows.sent = &sent.messages;
    windows.sentAtAllocationRedraw = 99;
    ASSERT_TRUE(mm::MST_ValueChanged(3005, 1));
    EXPECT_EQ(fx(7, 1), std::vector<int>{1});
    EXPECT_EQ(takeSeen(), std::vector<std::string>{"alloc 3005"});
    EXPECT_EQ(windows.sentAtAllocationRedraw, 0u) << "nothing had gone out when it was redrawn";
    const std::vector<platform::ByteBuffer> requests = sysex();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].size(), 12u);
    EXPECT_EQ(requests[0].u8(4), 4);  // the master object
    EXPECT_EQ(requests[0].u8(8), 1);  // section 1: its effects
    ASSERT_FALSE(sent.messages.empty());
    EXPECT_EQ(sent.messages.back(), requests[0]) << "the request goes after the value";
    EXPECT_EQ(takeNrpn(), (std::vector<Nrpn>{{15, 1, 5, 0, 1}}));
    // Without a master in edit the value is kept until the block comes, shown once and sent.
    editState().ZR5MASTER = nullptr;
    EXPECT_TRUE(mm::MST_ValueChanged(3005, 0));
    EXPECT_EQ(value(3005), 0);
    EXPECT_EQ(takeSeen(), std::vector<std::string>{"alloc 3005"});
    EXPECT_EQ(takeNrpn(), (std::vector<Nrpn>{{15, 1, 5, 0, 0}}));
    windows.sent = nullptr;
}

TEST_F(MasterPageHandlers, RefusedEditsChangeNothingTheInstrumentOrAWindowCouldShow) {
    setValue(3505, 9);
    setValue(45, 2);
    EXPECT_FALSE(mm::MST_ValueChanged(3505, 4));  // group 9: no block field and no window
    EXPECT_FALSE(mm::MST_ValueChanged(3605, 4));  // group 15
    EXPECT_FALSE(mm::MST_ValueChanged(45, 11));   // outside "Velocity Map" 1..10
    EXPECT_FALSE(mm::MST_ValueChanged(1000, 1));  // no control
    EXPECT_EQ(value(3505), 9);
    EXPECT_EQ(value(3605), 0);
    EXPECT_EQ(value(45), 2);
    // Without a master in edit an effects value is still held to its row's range (-1..127).
    editState().ZR5MASTER = nullptr;
    setValue(3300, 20);
    EXPECT_FALSE(mm::MST_ValueChanged(3300, 128));
    EXPECT_EQ(value(3300), 20);
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_TRUE(takeSeen().empty());
}

TEST_F(MasterPageHandlers, OffLineAnEditIsStoredAndWrittenAndNothingIsSent) {
    editState().offline = false;
    ASSERT_TRUE(mm::MST_ValueChanged(3400, 50));
    ASSERT_TRUE(mm::MST_ValueChanged(45, 4));
    ASSERT_TRUE(mm::MST_ValueChanged(3001, 1));
    EXPECT_EQ(fx(66, 2), (std::vector<int>{0, 50}));
    EXPECT_EQ(value(45), 4);
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(MasterPageHandlers, ClosedWindowsRedrawNothingAndTheOverridesShowTheirChainOnlyWhileOn) {
    for (auto [override, chain] : {std::pair{3167, 3162}, std::pair{3169, 3164}}) {
        ASSERT_TRUE(mm::MST_ValueChanged(override, 1));
        EXPECT_EQ(takeSeen(), (std::vector<std::string>{"midi-or-fx " + std::to_string(override),
                                                        "show " + std::to_string(chain)}));
        ASSERT_TRUE(mm::MST_ValueChanged(override, 0));
        EXPECT_EQ(takeSeen(), (std::vector<std::string>{"midi-or-fx " + std::to_string(override),
                                                        "hide " + std::to_string(chain)}));
    }
    closeWindows();
    for (int n : {45, 21, 191, 3005, 3167}) mm::MST_Update(n);
    EXPECT_TRUE(takeSeen().empty());
}

TEST_F(MasterPageHandlers, GeneralMidiLeavesSetupModeClosesTheOpenEditorsInOrderAndSetsTheBrowser) {
    using W = mm::GeneralMidiClosed;
    struct Case {
        const char* what;
        int mode, value;
        std::vector<W> open;
        std::vector<std::string> steps;
    };
    const std::vector<Case> cases = {
        {"on in setup mode", 1, 1, {W::LAYR, W::SetupWin}, {"mode 0", "close 0", "close 4", "org 32"}},
        {"on in program mode", 0, 1, {W::LayMix, W::PrgCOMM, W::QH7Win}, {"close 2", "close 3", "close 5", "org 32"}},
        {"off", 1, 0, {W::SetupWin}, {"org 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        editState().ZR5_Mode = c.mode;
        gm.open = c.open;
        gm.seen.clear();
        ASSERT_TRUE(mm::MST_ValueChanged(18, c.value));
        EXPECT_EQ(gm.seen, c.steps);
        EXPECT_EQ(takeNrpn(), (std::vector<Nrpn>{{14, 0, 0, 8, c.value}}));
    }
    editState().ZR5_Mode = 0;
}

TEST_F(MasterPageHandlers, TheDefaultSequenceAChooserPicksIsStoredRedrawnAndSent) {
    ASSERT_TRUE(MasterDispatch::ApplyMasterValue(mm::kDefaultSequence, 300));
    EXPECT_EQ(value(32), 300);
    EXPECT_EQ(takeSeen(), std::vector<std::string>{"tab 32"});
    EXPECT_EQ(takeNrpn(), (std::vector<Nrpn>{{14, 0, 0, 17, 300}}));
}

// The value field presses, with menus answered from a script.
TEST_F(MasterPageHandlers, DestinationAndSysexIdWarnOnceEachThenOpenTheirMenuAndSendTheChoice) {
    test_support::ScriptedMenus menus;
    WarningsSeen warnings;
    Subscription warningsOpen = mm::Listen(warnings);
    for (auto [parameter, choice] : {std::pair{mm::kDestination, 3}, std::pair{mm::kSysexId, 17}}) {
        SCOPED_TRACE(parameter);
        warnings.shown.clear();
        menus.dialogs.menus.clear();
        mm::MST_ShowMenu(control(parameter), parameter, 0, 0);
        EXPECT_EQ(warnings.shown,
                  std::vector<std::string>{"Changing this setting may cause a loss of communication with the ZR5N!"});
        EXPECT_TRUE(menus.dialogs.menus.empty());
        menus.dialogs.menuAnswers.push_back(choice);
        mm::MST_ShowMenu(control(parameter), parameter, 0, 0);
        EXPECT_EQ(warnings.shown.size(), 1u);
        EXPECT_EQ(menus.dialogs.menus.size(), 1u);
        EXPECT_EQ(value(parameter), choice);
        const std::vector<Nrpn> messages = takeNrpn();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].value, choice);
    }
    EXPECT_TRUE(mm::WarnA());
    EXPECT_TRUE(mm::WarnB());
    warningsOpen.reset();
}

TEST_F(MasterPageHandlers, SwitchFieldsToggleOrCycleAndSendOncePerPress) {
    struct Case {
        int parameter;
        std::int64_t before;
        int after;
    };
    const std::vector<Case> cases = {
        {48, 0, 1},   {48, 1, 0},                             // MIDI page: between the ends
        {20, 1, 0},   {26, 0, 0},                             // 26 "Output Clock" opens its value menu (dismissed)
        {283, 0, 1},  {283, 1, 0},  {189, 1, 0}, {284, 1, 0}, // EQ, compressor and bar switches
        {233, 0, 1},  {233, 1, 2},  {233, 2, 0}, {239, 2, 0}, // the cycling ones
        {3000, 0, 1}, {3000, 2, 0},                           // an allocation received as 2 gives 0
        {3167, 2, 0}, {3169, 0, 1},
    };
    test_support::ScriptedMenus menus;  // every menu dismissed
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parameter);
        setValue(c.parameter, c.before);
        control(c.parameter).mValue = static_cast<int>(c.before);
        (void)takeNrpn();
        mm::MST_ShowMenu(control(c.parameter), c.parameter, 0, 0);
        EXPECT_EQ(value(c.parameter), c.after);
        // "Mode" (284) has no parameter address: it goes as the master's effects section (an
        // allocation's SysEx is its request for the section again).
        const std::size_t sections = c.parameter == 284 ? sysex().size() : 0;
        const std::size_t sends = sections + takeNrpn().size();
        EXPECT_EQ(sends, c.parameter == 26 ? 0u : 1u);
    }
}

TEST_F(MasterPageHandlers, GeneralMidiSwitchedFromItsFieldArmsTheReadBackTimer) {
    mm::MST_ShowMenu(control(18), 18, 0, 0);
    EXPECT_EQ(value(18), 1);
    const std::vector<std::string> seen = takeSeen();
    EXPECT_EQ(seen, (std::vector<std::string>{"tab 18", "TimerR"}));
}

TEST_F(MasterPageHandlers, AValueMenuChoiceGoesInThroughTheControlAndADismissedOneChangesNothing) {
    test_support::ScriptedMenus menus;
    setValue(45, 2);
    mm::MST_ShowMenu(control(45), 45, 0, 0);  // dismissed
    EXPECT_EQ(value(45), 2);
    menus.dialogs.menuAnswers.push_back(7);
    mm::MST_ShowMenu(control(45), 45, 0, 0);
    EXPECT_EQ(value(45), 7);
    EXPECT_EQ(takeNrpn(), (std::vector<Nrpn>{{14, 1, 0, 2, 7}}));
}

TEST_F(MasterPageHandlers, TheAuxChainsOpenTheChainChooserWithTheStoredChain) {
    setValue(3162, 40);
    setValue(3164, 41);
    mm::MST_ShowMenu(control(3162), 3162, 0, 0);
    mm::MST_ShowMenu(control(3164), 3164, 0, 0);
    EXPECT_EQ(chooser.shown, (std::vector<std::vector<int>>{{701, 0, 0, 40}, {702, 0, 0, 41}}));
    // The send levels, send points and override outputs open nothing.
    test_support::ScriptedMenus menus;
    for (int n : {3300, 3100, 3200, 3400, 3171, 3173}) mm::MST_ShowMenu(control(n), n, 0, 0);
    EXPECT_TRUE(menus.dialogs.menus.empty());
    EXPECT_TRUE(sent.messages.empty());
}

// A master control shows its value under the key its page edits by: both come from one mapping of
// the control's number. The unshown aux blocks show their cells' values and edit nothing; a number
// with no control has no key.
TEST_F(MasterPageHandlers, AControlShowsItsValueUnderTheKeyItsPageEditsBy) {
    using parameter_store::Key;
    struct Case {
        int number;
        std::optional<Key> shown;  // the control's key, nothing for no control
        std::optional<Key> edited;  // the page's key
    };
    const Key common = parameter_keys::masterKey(2);
    const Key midi = parameter_keys::masterKey(42);
    const Key eq = parameter_keys::masterEffectsKey(189);
    const Key allocation = parameter_keys::masterEffectsKey(3000);
    const Key fxRow = parameter_keys::masterEffectsKey(3300);
    const Key aux = parameter_keys::masterEffectsKey(3500);
    const Case cases[] = {
        {2, common, common},               // the master table
        {42, midi, midi},                  // MIDI
        {189, eq, eq},                     // an effects value numbered by its position
        {3000, allocation, allocation},    // an allocation
        {3300, fxRow, fxRow},              // an effects window's row
        {3500, aux, std::nullopt},         // an aux value without a place
        {4001, std::nullopt, std::nullopt},  // no control
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        const StSVirPRGCont* control = mm::masterControl(c.number);
        ASSERT_EQ(control != nullptr, c.shown.has_value());
        if (control != nullptr) {
            EXPECT_EQ(control->shownKey(0, 0), c.shown);
        }
        EXPECT_EQ(mm::MasterKeyOf(c.number), c.edited);
    }
}

}  // namespace
}  // namespace master_handlers_cases
