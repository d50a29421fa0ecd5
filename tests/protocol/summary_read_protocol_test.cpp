// Layer and zone summaries asked from the simulated instrument: the program in edit takes its layer
// count, a stored setup's zones reach the setup browser, and a damaged summary changes nothing.

#include "midi/protocol/exchange/dump_requests.h"
#include "model/setup/setup_summary_values.h"
#include "protocol_fixture.h"
#include "support/write_seam.h"

namespace protocol_test {
namespace {

struct Strips : SetupSummaryViews::ZoneStrips {
    std::vector<std::string> shown;
    void SetZone(int strip, const std::array<int, 5>& v) override {
        std::string s = std::to_string(strip) + ":";
        for (int x : v) s += " " + std::to_string(x);
        shown.push_back(s);
    }
    std::string mProgName(int) const override { return {}; }
    void setVisible(int, bool) override {}
};

// A summary as the instrument sends it: the count byte, then the records packed and F7.
sim::Bytes summary(int count, const sim::Bytes& records) {
    sim::Bytes payload;
    sim::put(payload, count);
    payload.append(sim::packedSection(records));
    return payload;
}

class SummaryReadTest : public ProtocolTest {};

TEST_F(SummaryReadTest, ProgramInEditTakesTheLayerCountOfItsSummary) {
    instrument().store.sections[{2, 0, 6, 3, 0}] = summary(2, sim::Bytes(104));
    (void)DumpReq_Module::ASK_SUMMARY_PROGRAM(0, 6);
    deliver();
    EXPECT_EQ(editProgram(6).ProgramLayerNo, 2);
    EXPECT_TRUE(notices.log.notices().empty());
}

TEST_F(SummaryReadTest, StoredSetupSummaryReachesTheSetupBrowser) {
    Strips strips;
    ScopedView<SetupSummaryViews::ZoneStrips> browser(strips);
    sim::Bytes records;
    for (int v : {1, 2, 36, 96, 2, 0, 7, 0, 35, 10}) sim::put(records, v);
    instrument().store.sections[{11, 261, 32, 3, 0}] = summary(2, records);
    (void)DumpReq_Module::ASK_SUMMARY_SETUP(261);
    deliver();
    EXPECT_EQ(strips.shown, (std::vector<std::string>{"0: 1 2 36 96 2", "1: 0 7 0 35 10"}));
}

TEST_F(SummaryReadTest, ASummaryCountingMoreLayersThanItCarriesIsRefusedOnce) {
    editProgram(3).SetLayerCount(test_seam::key, 5);
    instrument().store.sections[{2, 0, 3, 3, 0}] = summary(4, sim::Bytes(104));
    (void)DumpReq_Module::ASK_SUMMARY_PROGRAM(0, 3);
    deliver();
    EXPECT_EQ(editProgram(3).ProgramLayerNo, 5);
    ASSERT_EQ(notices.log.notices().size(), 1u);
    EXPECT_EQ(notices.log.notices()[0].text, "Summary of the instrument too short: 4 layers need 208 bytes, it holds 104");
    EXPECT_TRUE(dialogs.messages.empty());
}

}  // namespace
}  // namespace protocol_test
