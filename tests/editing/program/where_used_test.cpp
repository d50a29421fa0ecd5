// The where-used searches: which setups play a program, which programs use an effect chain or an
// algorithm, read from the store as it is at the time of the search.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editing/program/commands/programs_using_objects.h"
#include "editing/program/display/program_in_setups.h"
#include "model/stored_program_fixtures.h"
#include "model/stored_setup_fixture.h"
#include "support/store_fixtures.h"
#include "support/write_seam.h"

namespace {

using Lines = std::vector<std::string>;

// The fixture hands this bar to each search it runs. Both values start at -1, so a test can tell a
// search that reported progress from one that returned without touching the bar.
struct RecordingBar : ProgressBar {
    void SetMaximum(int m) override { maximum = m; }
    void SetValue(int v) override { value = v; }
    int maximum = -1, value = -1;
};

class WhereUsedTest : public store_fixtures::StoreTest {
protected:
    // A program of `layers` layers whose chain and algorithm fields are all 0 and layer effects off.
    static ObjProgramClass program(const std::string& name, int layers) {
        stored_program_fixtures::ProgramSpec spec;
        spec.name = name;
        spec.layers = layers;
        ObjProgramClass p = stored_program_fixtures::programOf(stored_program_fixtures::wholeProgram(spec));
        // Clears the program-wide slots, as the loop below does for the layers, so that a hit
        // comes only from a field the test sets itself.
        p.Change_Insert(0);
        p.Change_AUX1(0);
        p.Change_AUX2(0);
        for (int k = 0; k < layers; ++k) {
            setLayer(p, k, 0, 0, 0);
        }
        return p;
    }
    // layer counts from 0, while the search results count from 1. Ids are split into a high and a
    // low byte: chain 301 is stored as 1 and 45, algorithm 258 as 1 and 2. Byte 159, between the
    // algorithm's two bytes, is left alone.
    static void setLayer(ObjProgramClass& p, int layer, int fxMode, int chain, int alg) {
        const std::size_t at = ObjProgramClass::OF_Layer(layer);
        p.DATA.setU8(at + 280, static_cast<std::uint8_t>(fxMode));
        p.DATA.setU8(at + 276, static_cast<std::uint8_t>(chain / 256));
        p.DATA.setU8(at + 277, static_cast<std::uint8_t>(chain % 256));
        p.DATA.setU8(at + 158, static_cast<std::uint8_t>(alg / 256));
        p.DATA.setU8(at + 160, static_cast<std::uint8_t>(alg % 256));
    }
    // Stores one zone for each entry of programs, in that order. count is passed on beside the
    // zones, so a test can store a count that disagrees with them, such as 255 over 17.
    static void putSetup(ZR5Class& s, int id, const std::string& name, const std::vector<int>& programs, int count = -1) {
        std::vector<platform::ByteBuffer> zones;
        for (int program : programs) {
            stored_setup_fixture::ZoneShape shape;
            shape.program = program;
            zones.push_back(stored_setup_fixture::makeZone(shape));
        }
        s.Setup.write(test_seam::key, id).CopyFrom(stored_setup_fixture::makeSetup(name, zones, count));
    }
    static Lines lines(const STCollection& list) { return {list.Item.begin(), list.Item.begin() + list.Count}; }
    // Takes any of the three searches, as they share one call shape. The list is new for each
    // call, but the bar is shared and keeps its last value between calls.
    template <class Search>
    Lines search(Search find, int id) {
        STCollection list;
        find(id, list, &bar);
        return lines(list);
    }

    RecordingBar bar;
};

TEST_F(WhereUsedTest, SetupsAreListedInIdOrderThenZoneOrder) {
    // 1030 is stored before 7, so the expected order can only come from the ids. Program 5 sits in
    // zones 1 and 3 and gives a line for each.
    putSetup(*store, 1030, "Split", {5, 9, 5});
    std::vector<int> sixteen(16, 1);
    sixteen[15] = 5;
    putSetup(*store, 7, "Big", sixteen);
    EXPECT_EQ(search(Property_Module::FindProgamInSetups, 5),
              (Lines{"0007  Big:  Zone 16", "1030  Split:  Zone 1", "1030  Split:  Zone 3"}));
    // The bar ends at 160 although the highest stored setup is 1030, so the progress does not stop
    // at the last object held.
    EXPECT_EQ(bar.value, 2560 / 16);
}

TEST_F(WhereUsedTest, ChainUsesInSlotOrderAndOnlyOnLayersWhoseOwnEffectIsOn) {
    ObjProgramClass p = program("Pad", 3);
    p.Change_AUX1(300);
    p.Change_AUX2(301);
    // Insert and Aux 2 hold the same chain and are set in the reverse of their listed order. Aux 1
    // differs in the low byte only (300 is 1 and 44), so comparing high bytes is not enough.
    p.Change_Insert(301);
    setLayer(p, 0, 1, 301, 0);
    setLayer(p, 1, 0, 301, 0);  // the layer takes the program's effects: its chain field is not in use
    setLayer(p, 2, 2, 301, 0);  // the layer takes another layer's effects
    store->Program.write(test_seam::key, 12) = p;
    EXPECT_EQ(search(Property_Module::FindFXChainInPrograms, 301),
              (Lines{"0012  Pad:  FX Insert", "0012  Pad:  Aux 2", "0012  Pad:  Layer 1"}));
    EXPECT_EQ(search(Property_Module::FindFXChainInPrograms, 300), (Lines{"0012  Pad:  Aux 1"}));
}

TEST_F(WhereUsedTest, AlgorithmIdIsReadFromLayerBytes158And160) {
    ObjProgramClass p = program("Lead", 2);
    setLayer(p, 1, 0, 0, 258);
    // A search that read bytes 158 and 159 as one word would get 1 * 256 + 127 = 383 here and miss
    // the layer.
    p.DATA.setU8(ObjProgramClass::OF_Layer(1) + 159, 0x7F);
    store->Program.write(test_seam::key, 3) = p;
    EXPECT_EQ(search(Property_Module::FindAlgInPrograms, 258), (Lines{"0003  Lead:  Layer 2"}));
}

// Every program the store holds is searched, the expansion and General MIDI banks included.
TEST_F(WhereUsedTest, ProgramsAtEveryBankEdgeAreFound) {
    const std::vector<int> ids{127, 128, 129, 1023, 1024, 1025, 2047, 2048, 2560, 4097, 5120};
    for (int id : ids) {
        ObjProgramClass p = program("P", 1);
        setLayer(p, 0, 1, 700, 1100);
        store->Program.write(test_seam::key, id) = p;
    }
    Lines chains, algs;
    for (int id : ids) {
        chains.push_back(DecimalText::padded(id, 4) + "  P:  Layer 1");
    }
    EXPECT_EQ(search(Property_Module::FindFXChainInPrograms, 700), chains);
    EXPECT_EQ(bar.value, 5120 / 16);
    EXPECT_EQ(search(Property_Module::FindAlgInPrograms, 1100), chains);
}

// A search never answers from an earlier one: a reference changed, an object added or one deleted
// after a search shows in the next.
TEST_F(WhereUsedTest, ChangesToTheStoreShowInTheNextSearch) {
    store->Program.write(test_seam::key, 40) = program("Old", 1);
    store->Program.write(test_seam::key, 40).Change_Insert(77);
    EXPECT_EQ(search(Property_Module::FindFXChainInPrograms, 77), (Lines{"0040  Old:  FX Insert"}));

    // Program 40 gives up chain 77 just as 41 takes it, so an answer kept from the first search
    // would be wrong twice: it would list 40 and lack 41.
    store->Program.write(test_seam::key, 40).Change_Insert(78);
    store->Program.write(test_seam::key, 41) = program("New", 1);
    store->Program.write(test_seam::key, 41).Change_AUX1(77);
    EXPECT_EQ(search(Property_Module::FindFXChainInPrograms, 77), (Lines{"0041  New:  Aux 1"}));

    putSetup(*store, 9, "S", {40});
    EXPECT_EQ(search(Property_Module::FindProgamInSetups, 40), (Lines{"0009  S:  Zone 1"}));
    store->Setup.clear(test_seam::key, 9);
    EXPECT_EQ(search(Property_Module::FindProgamInSetups, 40), Lines{});
}

// Counts from stored bytes are outside input: more than 16 zones or 32 layers are not read.
TEST_F(WhereUsedTest, ZoneAndLayerCountsAreClampedToWhatAnObjectHolds) {
    std::vector<int> seventeen(17, 6);
    putSetup(*store, 2, "Many", seventeen, 255);
    EXPECT_EQ(search(Property_Module::FindProgamInSetups, 6).size(), 16u);

    ObjProgramClass p = program("Wide", 33);
    // Layer 33 holds the ids too, so reading past the 32nd layer would add a line instead of
    // passing unnoticed.
    for (int k = 0; k < 33; ++k) setLayer(p, k, 1, 500, 1200);
    p.Change_Layer_Count(255);
    store->Program.write(test_seam::key, 2) = p;
    const Lines chains = search(Property_Module::FindFXChainInPrograms, 500);
    ASSERT_EQ(chains.size(), 32u);
    EXPECT_EQ(chains.back(), "0002  Wide:  Layer 32");
    EXPECT_EQ(search(Property_Module::FindAlgInPrograms, 1200).size(), 32u);
}

TEST_F(WhereUsedTest, IdZeroOrAnEmptyStoreFindsNothing) {
    store->Program.write(test_seam::key, 1) = program("Zero", 1);  // every field 0
    putSetup(*store, 1, "Zero", {0});
    for (auto find : {Property_Module::FindProgamInSetups, Property_Module::FindFXChainInPrograms,
                      Property_Module::FindAlgInPrograms}) {
        // Reset for each search: a value still at -1 afterwards shows that id 0 is turned away
        // before progress starts, although the stored fields are 0 and would match.
        bar.value = -1;
        EXPECT_EQ(search(find, 0), Lines{});
        EXPECT_EQ(bar.value, -1);
    }
    store->Program.clear(test_seam::key, 1);
    EXPECT_EQ(search(Property_Module::FindAlgInPrograms, 5), Lines{});
    // With the last program cleared the search still runs its whole range, 5120 / 16 = 320.
    EXPECT_EQ(bar.value, 5120 / 16);
}

}  // namespace
