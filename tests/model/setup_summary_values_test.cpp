// The zone summary strips of the setup browser and the spoken list's zone rows, filled from a
// stored setup.

#include <gtest/gtest.h>

#include "model/core/change_hub.h"
#include "model/setup/setup_in_edit.h"
#include "model/setup/setup_summary_values.h"
#include "stored_setup_fixture.h"
#include "support/write_seam.h"

namespace {

using namespace stored_setup_fixture;
using SetupSummaryViews::ZoneNames;

// Strips that name a zone's program "P" and its id, as the strip resolves it.
class RecordingStrips : public SetupSummaryViews::ZoneStrips {
public:
    RecordingStrips() { changeHub().attach<ZoneStrips>(this); }
    ~RecordingStrips() override { changeHub().detach<ZoneStrips>(this); }
    void SetZone(int strip, const std::array<int, 5>& v) override {
        values.at(static_cast<std::size_t>(strip)) = v;
        names.at(static_cast<std::size_t>(strip)) = "P" + std::to_string(v[0] * 256 + v[1]);
    }
    std::string mProgName(int strip) const override { return names.at(static_cast<std::size_t>(strip)); }
    void setVisible(int strip, bool visible) override { shown.at(static_cast<std::size_t>(strip)) = visible ? 1 : 0; }
    std::array<std::array<int, 5>, 16> values{};
    std::array<std::string, 16> names{};
    std::array<int, 16> shown{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
};

class RecordingSpokenList : public SetupSummaryViews::SpokenZoneList {
public:
    RecordingSpokenList() : open_(Listen(static_cast<SpokenZoneList&>(*this))) {}
    void ADD_ZONES(const std::string& name, const ZoneNames& zones, int lastZone) override {
        setupName = name;
        zoneNames = zones;
        last = lastZone;
        ++calls;
    }
    std::string setupName;
    ZoneNames zoneNames;
    int last = -99;
    int calls = 0;

private:
    Subscription open_;
};

ObjSetupClass setupWithZones(int zones, int count = -1) {
    std::vector<ByteBuffer> blocks;
    for (int z = 0; z < zones; ++z) {
        ZoneShape shape;
        shape.program = 1025 + z;
        shape.channel = z + 1;
        shape.seed = z;
        shape.pads = {1, 2, 3, 4, 0, 0, 0, 0};
        blocks.push_back(makeZone(shape));
    }
    return setupOf(makeSetup("Split", blocks, count));
}

TEST(SetupSummaryValues, StripsShowTheZonesTheSetupCountsAndHideTheRest) {
    struct Case {
        int zones;
        int count;
        int last;
    };
    for (const Case c : {Case{3, -1, 2}, Case{16, -1, 15}, Case{17, -1, 15}, Case{0, -1, -1}}) {
        RecordingStrips strips;
        RecordingSpokenList spoken;
        setupWithZones(c.zones, c.count).SetV_SetupSum();

        SCOPED_TRACE("zones " + std::to_string(c.zones) + " count " + std::to_string(c.count));
        for (int i = 0; i < 16; ++i) EXPECT_EQ(strips.shown[static_cast<std::size_t>(i)], i <= c.last ? 1 : 0) << i;
        EXPECT_EQ(spoken.calls, 1);
        EXPECT_EQ(spoken.last, c.last);
        EXPECT_EQ(spoken.setupName, "Split");
        for (int i = 0; i < 16; ++i) {
            const std::string name = i <= c.last ? "P" + std::to_string(1025 + i) : "";
            EXPECT_EQ(spoken.zoneNames[static_cast<std::size_t>(i)], name) << i;
        }
    }
}

TEST(SetupSummaryValues, AStripGetsTheProgramBytesKeysAndChannelOfItsZone) {
    RecordingStrips strips;
    setupWithZones(3).SetV_SetupSum();
    // Zone 1: program 1026 behind pads of types 1, 2, 3, 4; keys 21 and 101; channel 2.
    EXPECT_EQ(strips.values[1], (std::array<int, 5>{4, 2, 21, 101, 2}));
}

TEST(SetupSummaryValues, ACountBeyondTheBytesLeavesTheMissingZonesBlank) {
    RecordingStrips strips;
    RecordingSpokenList spoken;
    setupWithZones(2, 40).SetV_SetupSum();  // the count is cut to 16; the bytes hold two zones
    EXPECT_EQ(spoken.last, 15);
    EXPECT_EQ(strips.values[1], (std::array<int, 5>{4, 2, 21, 101, 2}));
    EXPECT_EQ(strips.values[5], (std::array<int, 5>{}));
}

// The setup in edit shows its zones from its own blocks; a zone count outside 0..16 (from a
// received base) never shows more than 16 strips or a negative count.
TEST(SetupSummaryValues, TheSetupInEditShowsItsZonesTheSameWay) {
    struct Case {
        int count;
        int last;
    };
    for (const Case c : {Case{3, 2}, Case{0, -1}, Case{16, 15}, Case{-4, -1}, Case{40, 15}}) {
        ZR5SetupClass setup;
        setup.Rename(test_seam::key, "Edit");
        for (int z = 0; z < 16; ++z) {
            ZoneShape shape;
            shape.program = 1025 + z;
            shape.channel = z + 1;
            shape.seed = z;
            shape.pads = {1, 2, 3, 4, 0, 0, 0, 0};
            setup.DAT_Z.write(test_seam::key)[static_cast<std::size_t>(z)] = makeZone(shape);
        }
        setup.SetZoneCount(test_seam::key, c.count);
        RecordingStrips strips;
        RecordingSpokenList spoken;
        Off_Line_Module::SetV_SetupSum(setup);

        SCOPED_TRACE("count " + std::to_string(c.count));
        for (int i = 0; i < 16; ++i) EXPECT_EQ(strips.shown[static_cast<std::size_t>(i)], i <= c.last ? 1 : 0) << i;
        EXPECT_EQ(spoken.last, c.last);
        EXPECT_EQ(spoken.setupName, "Edit");
        if (c.last >= 1) {
            EXPECT_EQ(strips.values[1], (std::array<int, 5>{4, 2, 21, 101, 2}));
            EXPECT_EQ(spoken.zoneNames[1], "P1026");
        }
        if (c.last < 0) {
            EXPECT_EQ(spoken.zoneNames, ZoneNames{});
        }
    }
}

// A setup in edit that lacks a zone it counts (only its first zone received, as when the setup page
// opened on it) has no summary of its own: the strips and the spoken rows keep what they showed
// (the instrument's summary), rather than showing the missing zones as program 0 on channel 0
// from C-1 to C-1. The refresh a loader's reload makes is such a call.
TEST(SetupSummaryValues, ASetupInEditLackingAZoneLeavesTheStripsAsTheyWere) {
    ZR5SetupClass setup;
    setup.Rename(test_seam::key, "Edit");
    ZoneShape shape;
    shape.program = 1025;
    shape.pads = {1, 2, 3, 4, 0, 0, 0, 0};
    setup.DAT_Z.write(test_seam::key)[0] = makeZone(shape);
    for (const int count : {4, 2}) {
        setup.SetZoneCount(test_seam::key, count);
        RecordingStrips strips;
        RecordingSpokenList spoken;
        Off_Line_Module::SetV_SetupSum(setup);
        EXPECT_EQ(strips.shown, (std::array<int, 16>{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}))
            << count << " zones counted";
        EXPECT_EQ(spoken.calls, 0) << count << " zones counted";
    }
    setup.SetZoneCount(test_seam::key, 1);  // it holds every zone it counts
    RecordingStrips strips;
    RecordingSpokenList spoken;
    Off_Line_Module::SetV_SetupSum(setup);
    EXPECT_EQ(strips.shown[0], 1);
    EXPECT_EQ(strips.shown[1], 0);
    EXPECT_EQ(spoken.calls, 1);
}

}  // namespace
