// Layer and zone summaries: what lands in the program in edit and the setup browser, what the
// program common page's tiles and the spoken lists show, and the summaries that are refused.

#include "model/core/shown_name.h"
#include "model/objects/programs_in_edit/layer_summary_view.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/setup/setup_summary_values.h"
#include "receive_fixture.h"
#include "support/fakes/tile_listener.h"
#include "support/write_seam.h"

namespace {

using namespace receive_test;

// The tiles and the spoken rows as they show: a name by the one rule of names.
struct Tiles {
    std::vector<std::string> calls;
    void Set_NameCap(int l, const std::string& name) { add(l, "name " + ShownName::of(name)); }
    void Set_KeyMap(int l, int which, int id) { add(l, "keymap" + std::to_string(which) + " " + std::to_string(id)); }
    void Set_Gain(int l, const std::string& text) { add(l, "gain " + text); }
    void Set_KeyZone(int l, int first, int second) { add(l, "keys " + numbers({first, second})); }
    void Set_ASR(int l, const std::array<int, 6>& v) {
        add(l, "asr " + numbers({v[0], v[1], v[2], v[3], v[4], v[5]}));
    }
    void add(int l, const std::string& text) { calls.push_back(std::to_string(l) + " " + text); }
};

struct SpokenLayers : LayerSummary::SpokenLayerList {
    std::vector<std::string> names;
    // -2 means the list was never called: -1 is a real value, passed for a summary without layers.
    int last = -2;
    void ADD_LAYERS(const std::string&, const std::vector<std::string>& n, int l) override {
        names.clear();
        for (const std::string& name : n) names.push_back(ShownName::of(name));
        last = l;
    }
};

struct Strips : SetupSummaryViews::ZoneStrips {
    std::vector<std::string> shown;
    std::array<bool, 16> visible{};
    void SetZone(int strip, const std::array<int, 5>& v) override {
        shown.push_back(std::to_string(strip) + ": " + numbers({v[0], v[1], v[2], v[3], v[4]}));
    }
    // A recognisable name for each strip: finding "P1" in the spoken list shows that its names are
    // taken from the strips.
    std::string mProgName(int strip) const override { return "P" + std::to_string(strip); }
    void setVisible(int strip, bool v) override { visible[static_cast<std::size_t>(strip)] = v; }
    int visibleCount() const { return static_cast<int>(std::count(visible.begin(), visible.end(), true)); }
};

struct SpokenZones : SetupSummaryViews::SpokenZoneList {
    SetupSummaryViews::ZoneNames names;
    int last = -2;
    void ADD_ZONES(const std::string&, const SetupSummaryViews::ZoneNames& n, int l) override {
        names = n;
        last = l;
    }
};

// A layer record: name, keys 36..96, envelopes, gain, flags and key maps 300 and 301.
ByteBuffer layerRecord(const std::string& name, int gain, int flags) {
    ByteBuffer r(52);
    // The name field is 20 bytes, offsets 2 to 21; a longer name would run into the key range at
    // 22, which is written after it.
    for (std::size_t i = 0; i < name.size(); ++i) r.setU8(2 + i, static_cast<std::uint8_t>(name[i]));
    r.setU8(22, 96);
    r.setU8(23, 36);
    // Each envelope byte holds its own offset, so the tile text "asr 28 29 31 36 37 38" tells
    // directly which bytes were read and in what order.
    for (std::size_t i : {28u, 29u, 31u, 36u, 37u, 38u}) r.setU8(i, static_cast<std::uint8_t>(i));
    // Gain is read back as a signed byte: 250 shows as 250 - 256 = -6 dB, 6 as 6 dB.
    r.setU8(40, static_cast<std::uint8_t>(gain));
    // Bit 32 decides whether the second key map shows: flags 32 give 301, while 31, with all five
    // lower bits set, gives 0.
    r.setU8(43, static_cast<std::uint8_t>(flags));
    // Key map ids are two bytes, high byte first: 1 * 256 + 44 = 300, and 1 * 256 + 45 = 301 for
    // the second.
    r.setU8(44, 1);
    r.setU8(45, 44);
    r.setU8(46, 1);
    r.setU8(47, 45);
    return r;
}

// The count byte stays outside the packing and is passed apart from the records, so a summary can
// claim more records than it carries.
ByteBuffer summary(int count, const ByteBuffer& records) { return join({bytes({count}), packed(records)}); }

class SummaryReceive : public ReceiveTest {
protected:
    void SetUp() override {
        ReceiveTest::SetUp();
        ReceiveHooks::installReplyReceivers(&defaults);  // the receive object's own summaries
        spokenLayersOpen = LayerSummary::Listen(spokenLayers);
        changeHub().attach<SetupSummaryViews::ZoneStrips>(&strips);
        spokenZonesOpen = SetupSummaryViews::Listen(spokenZones);
    }
    void layerSummary(int channel, const ByteBuffer& section) { receive(reply(2, 0, channel, 3, 0, 1, section)); }
    // Id 0 is the setup in edit, sent with channel 0; any other id is a stored setup and carries
    // 32 in the channel place.
    void zoneSummary(const ByteBuffer& section, int id = 0) { receive(reply(11, id, id ? 32 : 0, 3, 0, 1, section)); }
    // Five bytes per zone, with values that differ from zone to zone, so a swapped strip or field
    // would show: zone 0 is 0 1 36 96 2.
    ByteBuffer zones(int count) {
        ByteBuffer records;
        for (int i = 0; i < count; ++i) records = join({records, bytes({0, i + 1, 36, 96, i + 2})});
        return records;
    }

    ReceiveHooks::ReplyReceivers defaults;
    Tiles tiles;
    SpokenLayers spokenLayers;
    Strips strips;
    SpokenZones spokenZones;
    Subscription spokenLayersOpen, spokenZonesOpen;
};

TEST_F(SummaryReceive, LayerSummaryFillsTheTilesOfTheCurrentChannelInOrder) {
    const Subscription page = test_support::listenToTiles(tiles);
    // The tiles are filled for the current channel only, so it is set to the one the summary is
    // sent on.
    editState().CUR_CHANNEL = 2;
    layerSummary(2, summary(2, join({layerRecord("   Strings", 250, 32), layerRecord("Pad", 6, 31)})));

    EXPECT_EQ(editState().ZR5EDIT[2]->ProgramLayerNo, 2);
    EXPECT_EQ(tiles.calls, (std::vector<std::string>{
                               "0 keymap0 300", "0 name    Strings", "0 keymap1 301",
                               "0 gain -6 dB", "0 keys 36 96", "0 asr 28 29 31 36 37 38",
                               "1 keymap0 300", "1 name Pad", "1 keymap1 0", "1 gain 6 dB",
                               "1 keys 36 96", "1 asr 28 29 31 36 37 38"}));
    EXPECT_EQ(spokenLayers.last, 1);
    ASSERT_EQ(spokenLayers.names.size(), 2u) << "one name per layer, none past the count";
    EXPECT_EQ(spokenLayers.names[1], "Pad");
}

// The record's 20 name bytes reach the tiles and the spoken rows as they are, and show as every
// name shows: without the fill, whatever bytes fill it, and with a control byte inside the name as
// a blank, as a program's name shows it (it does not end the name).
TEST_F(SummaryReceive, ALayerNameShowsWithoutItsFillAndWithAControlByteAsABlank) {
    const Subscription page = test_support::listenToTiles(tiles);
    editState().CUR_CHANNEL = 0;
    const struct {
        const char* what;
        std::string field;  // the record's 20 name bytes
        std::string shown;
    } cases[] = {
        {"NUL bytes", std::string("Hammer L") + std::string(12, '\0'), "Hammer L"},
        {"control bytes", std::string("Hammer L") + std::string(12, '\x01'), "Hammer L"},
        {"mixed fill", std::string("Hammer L\x14\x00\x07") + std::string(9, '\x10'), "Hammer L"},
        {"blank fill", std::string("Hammer L") + std::string(12, ' '), "Hammer L"},
        {"control byte inside", std::string("Lyr\x01" "Ctl") + std::string(13, '\0'), "Lyr Ctl"},
        {"DEL inside, blanks in front", std::string("  Lyr\x7F" "Ctl") + std::string(11, ' '), "  Lyr Ctl"},
        {"whole field", "Twenty Letters Name!", "Twenty Letters Name!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Four of the cases show as "Hammer L", so a tile call left from an earlier one would
        // satisfy the search below.
        tiles.calls.clear();
        layerSummary(0, summary(1, layerRecord(c.field, 0, 0)));
        ASSERT_EQ(spokenLayers.names.size(), 1u);
        EXPECT_EQ(spokenLayers.names[0], c.shown);
        EXPECT_NE(std::find(tiles.calls.begin(), tiles.calls.end(), "0 name " + c.shown), tiles.calls.end());
    }
}

// Channel 4 arrives before any tile listener exists, channel 5 with one open but while another
// channel is current. Both still set their channel's layer count, and the spoken rows follow the
// latest summary: three layers, last index 2.
TEST_F(SummaryReceive, LayerSummaryOfAnotherChannelOrWithThePageClosedSetsOnlyCountAndSpokenRows) {
    layerSummary(4, summary(1, layerRecord("A", 0, 0)));  // page closed
    const Subscription page = test_support::listenToTiles(tiles);
    layerSummary(5, summary(3, join({layerRecord("A", 0, 0), layerRecord("B", 0, 0), layerRecord("C", 0, 0)})));
    EXPECT_TRUE(tiles.calls.empty());
    EXPECT_EQ(editState().ZR5EDIT[4]->ProgramLayerNo, 1);
    EXPECT_EQ(editState().ZR5EDIT[5]->ProgramLayerNo, 3);
    EXPECT_EQ(spokenLayers.last, 2);
}

TEST_F(SummaryReceive, LayerSummaryWithoutLayersListsNone) {
    const Subscription page = test_support::listenToTiles(tiles);
    // Starts at 4 so that the 0 afterwards proves a write; an empty summary must still be passed
    // on, or the spoken list would keep its old rows.
    editState().ZR5EDIT[0]->SetLayerCount(test_seam::key, 4);
    layerSummary(0, summary(0, {}));
    EXPECT_EQ(editState().ZR5EDIT[0]->ProgramLayerNo, 0);
    EXPECT_TRUE(tiles.calls.empty());
    EXPECT_EQ(spokenLayers.last, -1);
    EXPECT_TRUE(spokenLayers.names.empty());
}

TEST_F(SummaryReceive, DamagedSummariesAreRefusedWithAMessageAndChangeNothing) {
    const Subscription page = test_support::listenToTiles(tiles);
    // Values that a summary, if accepted, would overwrite; with the -2 of the spoken lists they
    // show that a refusal comes before anything is written.
    editState().ZR5EDIT[0]->SetLayerCount(test_seam::key, 4);
    editState().MSC_channel = 9;
    // All 33 records are present, so the count alone is the reason for the refusal. The next one
    // claims 3 layers, 3 * 52 = 156 bytes, but brings 2 * 52 = 104. Zones fail in the same two
    // ways, at 5 bytes each: 4 need 20, 15 are there.
    layerSummary(0, summary(33, ByteBuffer(33 * 52)));                       // more layers than a program has
    layerSummary(0, summary(3, join({layerRecord("A", 0, 0), layerRecord("B", 0, 0)})));  // a record short
    zoneSummary(summary(17, zones(17)));                                       // more zones than a setup has
    zoneSummary(summary(4, zones(3)));
    EXPECT_EQ(editState().ZR5EDIT[0]->ProgramLayerNo, 4);
    EXPECT_EQ(editState().MSC_channel, 9);
    EXPECT_TRUE(tiles.calls.empty());
    EXPECT_EQ(spokenLayers.last, -2);
    EXPECT_TRUE(strips.shown.empty());
    EXPECT_EQ(spokenZones.last, -2);
    EXPECT_EQ(noticeTexts(), (std::vector<std::string>{
                                 "Reply of the instrument out of range: layer count 33",
                                 "Summary of the instrument too short: 3 layers need 156 bytes, it holds 104",
                                 "Reply of the instrument out of range: zone count 17",
                                 "Summary of the instrument too short: 4 zones need 20 bytes, it holds 15"}));
}

TEST_F(SummaryReceive, ZoneSummaryShowsItsZonesAndSetsTheNextZonesChannel) {
    struct Case {
        int zones;
        int channel;
    };
    // The channel is that of the zone to be added next: 4 after three zones, 0 when all 16 are
    // taken, and 1 in an empty setup.
    for (const Case c : {Case{3, 4}, Case{16, 0}, Case{0, 1}}) {
        SCOPED_TRACE(c.zones);
        // Assigned in place, so the hub's pointer to strips stays valid, and the visible count
        // covers this pass alone.
        strips = Strips{};
        zoneSummary(summary(c.zones, zones(c.zones)));
        EXPECT_EQ(static_cast<int>(strips.shown.size()), c.zones);
        EXPECT_EQ(strips.visibleCount(), c.zones);
        EXPECT_EQ(editState().MSC_channel, c.channel);
        EXPECT_EQ(spokenZones.last, c.zones - 1);
    }
    zoneSummary(summary(3, zones(3)));
    EXPECT_EQ(strips.shown.front(), "0: 0 1 36 96 2");
    EXPECT_EQ(spokenZones.names[1], "P1");
    EXPECT_TRUE(noticeTexts().empty());
}

TEST_F(SummaryReceive, StoredSetupSummaryShowsTheSameStripsAndKeepsTheNextZonesChannel) {
    // Sent for the setup in edit, these three zones would set the channel to 4; as stored setup
    // 261 they must leave the 9 alone.
    editState().MSC_channel = 9;
    zoneSummary(summary(3, zones(3)), 261);
    EXPECT_EQ(strips.shown, (std::vector<std::string>{"0: 0 1 36 96 2", "1: 0 2 36 96 3", "2: 0 3 36 96 4"}));
    EXPECT_EQ(strips.visibleCount(), 3);
    EXPECT_EQ(editState().MSC_channel, 9);
}

}  // namespace
