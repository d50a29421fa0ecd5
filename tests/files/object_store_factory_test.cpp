// Filling the store from the factory object texts, and the edition's extra factory objects.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/data_folder/factory_presets.h"
#include "model/objects/edit_state.h"
#include "support/store_fixtures.h"
#include "support/write_seam.h"

namespace {

using platform::ByteBuffer;
using namespace store_fixtures;

// Fixture for the factory loaders: a test writes texts into `resources` under the names the
// loaders ask for, then loads into `store` and looks at the slots. Problems come back as an
// Outcome; `dialogs` is there to show that the loaders open no message themselves.
class FactoryPresets : public StoreTest {
protected:
    ResourceFolder resources;
};

// A factory text of one kind: records of the ids in ascending order, then the highest id to read.
std::string factoryText(const char* tag, const std::vector<int>& ids, const std::string& ending, std::size_t length = 30) {
    std::string text;
    // The body is made from the id, so an assertion can rebuild the expected bytes from the id
    // alone and a record put into the wrong slot shows.
    for (int id : ids) text += smallRecord(tag, id, bytesFor(id, length));
    return text + ending;
}

TEST_F(FactoryPresets, EachKindReadsItsOwnFile) {
    struct Case {
        const char* file;
        const char* tag;
        platform::Outcome (*load)(ZR5Class&);
        // A plain function pointer, so the lambdas in the table capture nothing and spell out
        // their reference return type; without it they would return a copy and not convert to this
        // type.
        const ByteBuffer& (*data)(const ZR5Class&, int);
    };
    const Case cases[] = {
        {"ZR5N_SongData.dat", "Song*Dat*>", Preset_Module::Load_Factory_Presets_Songs,
         [](const ZR5Class& s, int id) -> const ByteBuffer& { return s.Song[id].DATA; }},
        {"ZR5N_KeyMapData.dat", "KeyM*Dat*>", Preset_Module::Load_Factory_Presets_KeyMaps,
         [](const ZR5Class& s, int id) -> const ByteBuffer& { return s.KeyMap[id].DATA; }},
        {"ZR5N_PatVelData.dat", "PatV*Dat*>", Preset_Module::Load_Factory_Presets_PatVel,
         [](const ZR5Class& s, int id) -> const ByteBuffer& { return s.Patt_Vel[id].DATA; }},
        {"ZR5N_PatShiftData.dat", "PatS*Dat*>", Preset_Module::Load_Factory_Presets_PatShift,
         [](const ZR5Class& s, int id) -> const ByteBuffer& { return s.Patt_Shift[id].DATA; }},
        {"ZR5N_PatIntData.dat", "IntT*Dat*>", Preset_Module::Load_Factory_Presets_PatInt,
         [](const ZR5Class& s, int id) -> const ByteBuffer& { return s.Patt_Int[id].DATA; }},
        {"ZR5N_AlgData.dat", "Alg**Data>", Preset_Module::Load_Factory_Presets_Algs,
         [](const ZR5Class& s, int id) -> const ByteBuffer& { return s.Alg[id].DATA; }},
    };
    // All six files are written before the first load, so a loader that opened another kind's file
    // would find foreign tags there and fail its own row. The ending "0128" is inclusive: id 128
    // must arrive. The bodies have 24 bytes because the algorithm row shares this line.
    for (const Case& c : cases) resources.write(c.file, factoryText(c.tag, {1, 128}, "0128", 24));
    for (const Case& c : cases) {
        EXPECT_TRUE(c.load(*store)) << c.file;
        EXPECT_EQ(c.data(*store, 128).toString(), bytesFor(128, 24)) << c.file;
    }
    // These three kinds stand outside the table because each has its own record builder and a
    // longer body. Each text holds one record, and its last four digits name that record's id.
    resources.write("ZR5N_ProgramData.dat", programRecord(3, bytesFor(3, 300)) + "0003");
    resources.write("ZR5N_SetupData.dat", setupRecord(4, bytesFor(4, 400)) + "0004");
    resources.write("ZR5N_FXChainData.dat", chainRecord(5, bytesFor(5, 300)) + "0005");
    EXPECT_TRUE(Preset_Module::Load_Factory_Presets_Programs(*store));
    EXPECT_TRUE(Preset_Module::Load_Factory_Presets_Setups(*store));
    EXPECT_TRUE(Preset_Module::Load_Factory_Presets_FXChains(*store));
    EXPECT_EQ(store->Program[3].DATA.toString(), bytesFor(3, 300));
    EXPECT_EQ(store->Setup[4].DATA.toString(), bytesFor(4, 400));
    EXPECT_EQ(store->FXXChain[5].DATA.toString(), bytesFor(5, 300));
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(FactoryPresets, TheLastFourBytesTellTheHighestIdRead) {
    // The text holds a record for 13, but the ending "0012" stops the reading after 12, so the
    // ending decides and not the records present.
    resources.write("ZR5N_KeyMapData.dat", factoryText("KeyM*Dat*>", {1, 12, 13}, "0012"));
    EXPECT_TRUE(Preset_Module::Load_Factory_Presets_KeyMaps(*store));
    EXPECT_TRUE(store->KeyMap[1].OK());
    EXPECT_TRUE(store->KeyMap[12].OK());
    EXPECT_FALSE(store->KeyMap[13].OK());
}

TEST_F(FactoryPresets, TextsWithoutAHighestIdLoadNothing) {
    // Three ways of having no highest id: four last bytes that are no number, an empty text, and a
    // file that does not exist. Each one loads nothing and still counts as success.
    resources.write("ZR5N_SongData.dat", factoryText("Song*Dat*>", {1, 2}, "none"));
    resources.write("ZR5N_PatIntData.dat", "");
    EXPECT_TRUE(Preset_Module::Load_Factory_Presets_Songs(*store));
    EXPECT_TRUE(Preset_Module::Load_Factory_Presets_PatInt(*store));
    EXPECT_TRUE(Preset_Module::Load_Factory_Presets_PatVel(*store));  // no file at all
    // OKN() answers "Bad" for a slot that holds nothing and an empty text for a filled one, as the
    // test of ids beyond the store shows.
    EXPECT_EQ(store->Song[1].OKN(), "Bad");
    // ASSERT stops at the first filled slot; EXPECT could report thousands of ids.
    for (int id = 1; id <= 5120; ++id) ASSERT_FALSE(store->Patt_Int[id].OK() || store->Patt_Vel[id].OK()) << id;
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(FactoryPresets, LoadingOverAFilledStoreReplacesExactlyTheTextsIds) {
    for (int id : {1, 2, 3}) store->Patt_Shift.write(test_seam::key, id).CopyFrom(ByteBuffer::fromString("user"));
    // The ending allows ids up to 3 but the only record is 2. Slot 3 lies in the range without a
    // record and must keep its bytes, so the loader may not clear the range before it fills it.
    resources.write("ZR5N_PatShiftData.dat", factoryText("PatS*Dat*>", {2}, "0003"));
    EXPECT_TRUE(Preset_Module::Load_Factory_Presets_PatShift(*store));
    EXPECT_EQ(store->Patt_Shift[1].DATA.toString(), "user");
    EXPECT_EQ(store->Patt_Shift[2].DATA.toString(), bytesFor(2, 30));
    EXPECT_EQ(store->Patt_Shift[3].DATA.toString(), "user");
}

TEST_F(FactoryPresets, IdsBeyondTheStoreAreSkippedAndAnsweredAsTheProblem) {
    // 5120 is the last id of the store and must still load. The ending claims 9999, so the skipped
    // range told below runs from 5120 + 1 = 5121 to 9999, although the text holds no records for
    // those ids.
    resources.write("ZR5N_SongData.dat", factoryText("Song*Dat*>", {5120}, "9999"));
    const platform::Outcome loaded = Preset_Module::Load_Factory_Presets_Songs(*store);
    EXPECT_EQ(store->Song[5120].OKN(), "");
    EXPECT_EQ(loaded.text(), "Some songs were not loaded. Ids outside 0 to 5120 were skipped: 5121 to 9999.");
    EXPECT_TRUE(dialogs.messages.empty()) << "the caller tells it";
}

// Gives the extras tests factory texts in which ordinary records and extras stand side by side,
// with ids at both ends of the ranges, so that a range taken one too wide or too narrow shows.
class FactoryExtras : public FactoryPresets {
protected:
    FactoryExtras() {
        // Ordinary factory records first, then each marker in front of its range of extras.
        std::string programs = programRecord(999, bytesFor(999, 300)) + std::string(1000, ' ');
        // A marker is the four digits of the id just below its range: "3199" stands before 3200,
        // "3699" before 3700 and "4095" before 4096. The "4223" at the very end is the usual
        // highest id.
        programs += "3199" + programRecord(3200, bytesFor(3200, 300)) + programRecord(3590, bytesFor(3590, 300));
        programs += "3699" + programRecord(3700, bytesFor(3700, 300));
        programs += "4095" + programRecord(4096, bytesFor(4096, 300)) + programRecord(4223, bytesFor(4223, 300));
        resources.write("ZR5N_ProgramData.dat", programs + "4223");
        std::string algs = smallRecord("Alg**Data>", 1, bytesFor(1, 24)) + std::string(100, ' ') + "3199";
        algs += smallRecord("Alg**Data>", 3200, bytesFor(3200, 24)) + smallRecord("Alg**Data>", 3590, bytesFor(3590, 24));
        resources.write("ZR5N_AlgData.dat", algs + "3590");
        // The text holds 3249 and 3250 and its ending names 3250, yet only 3249 is expected to
        // load: the extras of this kind stop at 3249 whatever the ending says.
        const std::string setups = std::string(1000, ' ') + "3199" + setupRecord(3200, bytesFor(3200, 400)) +
                                   setupRecord(3249, bytesFor(3249, 400)) + setupRecord(3250, bytesFor(3250, 400));
        resources.write("ZR5N_SetupData.dat", setups + "3250");
    }

    // Takes every slot from 0 to 5120 of the three kinds that have extras, not just the ids of the
    // extras, so a stray write anywhere in them makes two snapshots differ.
    std::vector<std::string> snapshot() const {
        std::vector<std::string> all;
        for (int id = 0; id <= 5120; ++id) {
            all.push_back(store->Program[id].DATA.toString() + "|" + store->Alg[id].DATA.toString() + "|" +
                          store->Setup[id].DATA.toString());
        }
        return all;
    }
};

TEST_F(FactoryExtras, ExtrasComeFromTheirRangesOfTheFactoryTexts) {
    EXPECT_TRUE(Preset_Module::Load_Extras());
    for (int id : {3200, 3590, 3700, 4096, 4223}) {
        EXPECT_EQ(store->Program[id].DATA.toString(), bytesFor(id, 300)) << id;
    }
    EXPECT_FALSE(store->Program[999].OK());  // not an extra
    EXPECT_EQ(store->Alg[3200].DATA.toString(), bytesFor(3200, 24));
    EXPECT_EQ(store->Alg[3590].DATA.toString(), bytesFor(3590, 24));
    EXPECT_FALSE(store->Alg[1].OK());
    EXPECT_EQ(store->Setup[3200].DATA.toString(), bytesFor(3200, 400));
    EXPECT_EQ(store->Setup[3249].DATA.toString(), bytesFor(3249, 400));
    EXPECT_FALSE(store->Setup[3250].OK());
    // The ranges from 3700 and 4096 exist for programs only; their records must not reach the same
    // ids of the other kinds.
    EXPECT_FALSE(store->Alg[3700].OK() || store->Setup[3700].OK() || store->Alg[4096].OK());
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(FactoryExtras, RunningTwiceLeavesTheSameObjectsAsOnce) {
    EXPECT_TRUE(Preset_Module::Load_Extras());
    const auto once = snapshot();
    EXPECT_TRUE(Preset_Module::Load_Extras());
    EXPECT_EQ(snapshot(), once);
}

// Objects received into the ids of the extras are not replaced when the extras load again.
TEST_F(FactoryExtras, ExtrasNeverReplaceObjectsTheUserHas) {
    store->Program.write(test_seam::key, 3700).CopyFrom(ByteBuffer::fromString("received"));
    // Asserted because the comparison below means nothing if the slot refused these bytes and
    // stayed empty.
    ASSERT_TRUE(store->Alg.write(test_seam::key, 3590).CopyFrom(ByteBuffer(24)));
    store->Setup.write(test_seam::key, 3249).CopyFrom(ByteBuffer::fromString("edited multi"));
    EXPECT_TRUE(Preset_Module::Load_Extras());
    EXPECT_EQ(store->Program[3700].DATA.toString(), "received");
    EXPECT_EQ(store->Alg[3590].DATA, ByteBuffer(24));
    EXPECT_EQ(store->Setup[3249].DATA.toString(), "edited multi");
    // This slot was empty and is filled in the same run, so the protection works slot by slot and
    // does not stop the whole load.
    EXPECT_EQ(store->Program[4096].DATA.toString(), bytesFor(4096, 300));
}

TEST_F(FactoryExtras, ExtrasGoOnlyIntoTheMainStore) {
    // Load_Extras takes no store and goes by this pointer. With null it must answer success and
    // write nowhere; the fixture's own `store` is still there to be looked at.
    editState().ZR5OBJ = nullptr;
    EXPECT_TRUE(Preset_Module::Load_Extras());
    EXPECT_FALSE(store->Program[3200].OK());
}

TEST_F(FactoryExtras, AMissingMarkerMeansTheWholeText) {
    // No "3199" stands in this text, so the search for records starts at its beginning and 3210 is
    // still found.
    resources.write("ZR5N_SetupData.dat", setupRecord(3210, bytesFor(3210, 400)) + "3210");
    // The constructor has already written a file of this name. The reset comes after the rewrite
    // and before the load, so that the load cannot take a text held from before.
    Resource_Texts::reset();
    EXPECT_TRUE(Preset_Module::Load_Extras());
    EXPECT_EQ(store->Setup[3210].DATA.toString(), bytesFor(3210, 400));
}

}  // namespace
