// The zone edits that send more than their own parameter change, as the instrument receives them:
// a switch's On Control with its OFF Control, a program with its MIDI Bank and MIDI Program ahead of
// it, and a channel followed by the zone's program and, when the AUX FX Channel was the zone's
// channel, by the AUX FX Channel and a request for the setup base.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editing/setup/base/setup_page_refresh.h"
#include "editing/setup/pages/setup_page_handlers.h"
#include "editing/setup/setup_nrpn.h"
#include "editing/setup/setup_pages_fixture.h"
#include "editing/setup/zone/zone_channel.h"
#include "editing/setup/zone/zone_program.h"
#include "midi/protocol/exchange/dump_requests.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/setup/setup_in_edit.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"
#include "params/tables/value_tables/setup_values/setup_value_array.h"
#include "params/tables/value_tables/tables_state.h"
#include "support/sent_midi.h"
#include "support/sent_nrpn.h"
#include "support/setup_in_edit_fixture.h"

namespace zone_edits_order_test {

using New_SetupModule::controlAt;
using New_SetupModule::SetupValue;
using SetupPageRefresh::Panel;

// The messages sent, in order, as text: a parameter change as its object, sub-object, address and
// value; a SysEx message as "request" when it is the setup base request, else "sysex".
std::vector<std::string> messageTexts(const std::vector<platform::ByteBuffer>& messages,
                                      const platform::ByteBuffer& baseRequest) {
    std::vector<std::string> out;
    std::vector<platform::ByteBuffer> pending;
    for (const platform::ByteBuffer& m : messages) {
        if (m.size() > 0 && m.u8(0) == 0xF0) {
            out.push_back(m == baseRequest ? "request" : "sysex");
            continue;
        }
        pending.push_back(m);
        const std::vector<test_support::SentNrpn> read = test_support::readNrpn(pending);
        if (read.empty() || m.size() != 3 || m.u8(1) != 119) continue;
        const test_support::SentNrpn& n = read.back();
        out.push_back(std::to_string(n.object) + "/" + std::to_string(n.sub) + " (" + std::to_string(n.first) + "," +
                      std::to_string(n.second) + "," + std::to_string(n.third) + ") " + std::to_string(n.value()));
    }
    return out;
}

// Zone parameter n of a zone, as sent at its control's address (a MIDI Program, 12, goes out one
// lower than the number it shows).
std::string zoneText(int zone, int n, int value) {
    const StSVirPRGCont& c = controlAt(n);
    return "5/" + std::to_string(zone) + " (" + std::to_string(c.NRPN_s) + "," + std::to_string(c.NRPN_i) + "," +
           std::to_string(c.NRPN_p) + ") " + std::to_string(value);
}

// The AUX FX Channel as setup base parameter 22.
std::string auxText(int channel) { return "4/0 (0,0,9) " + std::to_string(channel); }

struct EditorPages final : New_SetupModule::SetupEditorPages {
    std::vector<int> shown;
    void DisplayCon(int page) override { shown.push_back(page); }
};

// Three zones, zone 2 current, every page shown; the setup editor's page changes recorded too.
class ZoneEditsOrderTest : public setup_pages_fixture::SetupPagesTest {
protected:
    ZoneEditsOrderTest() : SetupPagesTest(3) { pages.shown = [](Panel) { return true; }; }
    void SetUp() override {
        baseRequest = DumpReq_Module::ASK_SETUP_BASE(0);
        SetupPagesTest::SetUp();
        editorOpen = New_SetupModule::Listen(editor);
        editState().CUR_Zone = 2;
    }
    void TearDown() override {
        editorOpen.reset();
        SetupPagesTest::TearDown();
    }
    // The messages sent since the last take (read over the whole log: a parameter change carries
    // only the address parts that changed).
    std::vector<std::string> taken() {
        const std::vector<std::string> all = messageTexts(sent.messages, baseRequest);
        std::vector<std::string> out(all.begin() + static_cast<std::ptrdiff_t>(taken_), all.end());
        taken_ = all.size();
        return out;
    }

    platform::ByteBuffer baseRequest;
    EditorPages editor;
    Subscription editorOpen;
};

TEST_F(ZoneEditsOrderTest, EachEditSendsItsMessagesInTheFixedOrder) {
    using Texts = std::vector<std::string>;
    const struct {
        const char* what;
        int aux;      // the AUX FX Channel stored (counted from 0)
        int shownAux; // what the AUX FX Channel's control last showed
        int channel;  // the zone's channel before the edit
        int program;  // the zone's program id
        int parameter, value;
        Texts expected;
    } kCases[] = {
        {"On Control", 0, 0, 1, 300, 740, 64, Texts{zoneText(2, 740, 64), zoneText(2, 741, 64)}},
        {"other switch field", 0, 0, 1, 300, 742, 100, Texts{zoneText(2, 742, 100)}},
        {"program 130", 0, 0, 1, 300, 93, 130, Texts{zoneText(2, 11, 1), zoneText(2, 12, 1), zoneText(2, 93, 130)}},
        {"channel, AUX FX on another channel", 4, 4, 6, 300, 3, 9,
         Texts{zoneText(2, 3, 9), zoneText(2, 11, 2), zoneText(2, 12, 43), zoneText(2, 93, 300)}},
        {"channel, AUX FX on the zone's channel", 4, 0, 5, 300, 3, 9,
         Texts{zoneText(2, 3, 9), zoneText(2, 11, 2), zoneText(2, 12, 43), zoneText(2, 93, 300), auxText(8), "request"}},
        {"channel unchanged, AUX FX on it", 4, 4, 5, 129, 3, 5,
         Texts{zoneText(2, 3, 5), zoneText(2, 11, 1), zoneText(2, 12, 0), zoneText(2, 93, 129), auxText(4), "request"}},
        // The stored AUX FX Channel decides, not the value its control last showed.
        {"channel, AUX FX control showing the zone's channel", 7, 4, 5, 300, 3, 9,
         Texts{zoneText(2, 3, 9), zoneText(2, 11, 2), zoneText(2, 12, 43), zoneText(2, 93, 300)}},
        {"channel of a zone without a program", 5, 5, 1, 0, 3, 2, Texts{zoneText(2, 3, 2)}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        stored(0, New_SetupModule::kAuxFxChannel) = c.aux;
        controlAt(New_SetupModule::kAuxFxChannel).mValue = c.shownAux;
        stored(2, 3) = c.channel;
        stored(2, 93) = c.program;
        (void)taken();
        editor.shown.clear();
        ASSERT_TRUE(edit(2, c.parameter, c.value));
        EXPECT_EQ(taken(), c.expected);
        const bool followed = c.expected.back() == "request";
        EXPECT_EQ(editor.shown, followed ? std::vector<int>{0} : std::vector<int>{});
        EXPECT_EQ(stored(0, New_SetupModule::kAuxFxChannel), followed ? c.value - 1 : c.aux);
    }
}

TEST_F(ZoneEditsOrderTest, AnOnControlStoresAndRedrawsTheOffControlToo) {
    stored(2, 741) = 3;
    stored(2, 743) = 0;
    ASSERT_TRUE(edit(2, 740, 64));
    EXPECT_EQ(SetupValue(2, 740), 64);
    EXPECT_EQ(SetupValue(2, 741), 64);
    EXPECT_EQ(pages.redrawn, (std::vector<std::pair<Panel, int>>{{Panel::Switches, 740}, {Panel::Switches, 741}}));
    // Another field of the switch leaves the next one alone.
    ASSERT_TRUE(edit(2, 742, 100));
    EXPECT_EQ(SetupValue(2, 743), 0);
}

TEST_F(ZoneEditsOrderTest, AChannelEditRedrawsTheChannelTheProgramAndTheAuxFxChannel) {
    stored(0, New_SetupModule::kAuxFxChannel) = 4;
    stored(2, 3) = 5;
    stored(2, 93) = 300;
    ASSERT_TRUE(edit(2, 3, 9));
    EXPECT_EQ(SetupValue(2, 3), 9);
    EXPECT_EQ(editState().ZR5SET.DAT_Z[2].u8(3), 9);
    EXPECT_EQ(SetupValue(2, 11), 2);
    EXPECT_EQ(SetupValue(2, 12), 44);
    EXPECT_EQ(controlAt(93).ValueLabel, Setup_Menu_Module::ZoneProgramLines(300, true)[0]);
    const std::vector<std::pair<Panel, int>> once{{Panel::Zone, 3},  {Panel::Zone, 11},     {Panel::Zone, 12},
                                                  {Panel::Zone, 93}, {Panel::Common, 1022}};
    EXPECT_EQ(pages.redrawn, once);
}

TEST_F(ZoneEditsOrderTest, RefusedEditsAndOffLineEditsSendNothing) {
    stored(0, New_SetupModule::kAuxFxChannel) = 4;
    stored(2, 3) = 5;
    stored(2, 93) = 300;
    EXPECT_FALSE(edit(2, 3, 17));
    EXPECT_FALSE(edit(2, 93, 5121));
    EXPECT_FALSE(edit(16, 3, 4));
    EXPECT_EQ(SetupValue(2, 3), 5);
    EXPECT_EQ(SetupValue(2, 93), 300);
    EXPECT_TRUE(taken().empty());

    editState().offline = false;  // off line: stored as on line, nothing sent, nothing asked
    ASSERT_TRUE(edit(2, 3, 9));
    EXPECT_EQ(SetupValue(2, 3), 9);
    EXPECT_EQ(SetupValue(0, New_SetupModule::kAuxFxChannel), 8);
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(ZoneEditsOrderTest, WithTheSetupEditorClosedTheAuxFxChannelStillFollows) {
    editorOpen.reset();
    stored(0, New_SetupModule::kAuxFxChannel) = 0;
    stored(2, 3) = 1;
    stored(2, 93) = 300;
    ASSERT_TRUE(edit(2, 3, 16));
    EXPECT_EQ(taken().back(), "request");
    EXPECT_EQ(SetupValue(0, New_SetupModule::kAuxFxChannel), 15);
    EXPECT_TRUE(editor.shown.empty());
    editorOpen = New_SetupModule::Listen(editor);
}

}  // namespace zone_edits_order_test
