// The object store: one array per kind, a cell for every id, each holding an empty object.

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <utility>

#include "model/objects/store/object_store.h"
#include "support/write_seam.h"

namespace {

using platform::ByteBuffer;

TEST(ObjectStore, EveryArrayHasACellForEveryIdAndStartsEmpty) {
    const ZR5Class store;
    EXPECT_EQ(store.Alg.lastId(), 5120);
    EXPECT_EQ(store.Patt_Int.lastId(), 5120);
    EXPECT_EQ(store.Patt_Shift.lastId(), 5120);
    EXPECT_EQ(store.Patt_Vel.lastId(), 5120);
    EXPECT_EQ(store.Program.lastId(), 5120);
    EXPECT_EQ(store.Setup.lastId(), 5120);
    EXPECT_EQ(store.Song.lastId(), 5120);
    EXPECT_EQ(store.FXXChain.lastId(), 7000);
    EXPECT_EQ(store.Sample.lastId(), 5120);
    EXPECT_EQ(store.KeyMap.lastId(), 5120);
    EXPECT_EQ(store.FXpreset.lastId(), 5120);

    EXPECT_FALSE(store.Program[0].OK());
    EXPECT_FALSE(store.Alg[5120].OK());
    EXPECT_FALSE(store.FXXChain[7000].OK());
    EXPECT_EQ(store.Song[17].OKN(), "Bad");
    for (int id = 0; id <= 5120; ++id) {
        ASSERT_FALSE(store.Setup[id].OK() || store.Sample[id].OK() || store.FXpreset[id].OK() ||
                     store.Patt_Int[id].OK() || store.Patt_Shift[id].OK() || store.Patt_Vel[id].OK())
            << id;
        ASSERT_FALSE(store.Alg[id].ROM || store.Program[id].ROM || store.Program[id].mDATA) << id;
    }
    for (int id = 1; id <= 5120; ++id) ASSERT_FALSE(store.KeyMap[id].OK()) << id;
}

TEST(ObjectStore, KeyMapZeroNamesTheSineKeyMap) {
    const ZR5Class store;
    const ByteBuffer& sine = store.KeyMap[0].DATA;
    ASSERT_EQ(sine.size(), 22u);
    EXPECT_EQ(sine.toString(), "QVA Sine" + std::string(14, ' '));
    EXPECT_EQ(store.KeyMap[0].Name(), "QVA Sine" + std::string(12, ' '));
}

TEST(ObjectStore, IdsOutsideAnArrayAreRefused) {
    ZR5Class store;
    EXPECT_THROW(store.Program[5121], std::out_of_range);
    EXPECT_THROW(store.FXXChain[7001], std::out_of_range);
    EXPECT_THROW(store.KeyMap[-1], std::out_of_range);
    EXPECT_NO_THROW(store.FXXChain[5121]);
    EXPECT_TRUE(store.FXXChain.contains(7000));
    EXPECT_FALSE(store.Song.contains(5121));
    EXPECT_FALSE(store.Song.contains(-1));
}

// Each cell is its own object: changing one id changes no neighbour, at the bank edges too.
TEST(ObjectStore, CellsAtTheBankEdgesAreIndependent) {
    ZR5Class store;
    const int edges[] = {127, 128, 129, 1023, 1024, 1025, 2047, 2048};
    for (int id : edges) {
        const ByteBuffer bytes = ByteBuffer::fromString("object " + std::to_string(id) + std::string(20, '.'));
        store.Program.write(test_seam::key, id).CopyFrom(bytes);
        store.Setup.write(test_seam::key, id).CopyFrom(bytes);
        store.FXXChain.write(test_seam::key, id).CopyFrom(bytes);
        store.Song.write(test_seam::key, id).CopyFrom(bytes);
        store.Patt_Shift.write(test_seam::key, id).CopyFrom(bytes);
        store.Patt_Vel.write(test_seam::key, id).CopyFrom(bytes);
        store.Patt_Int.write(test_seam::key, id).CopyFrom(bytes);
        store.Sample.write(test_seam::key, id).CopyFrom(bytes);
        store.KeyMap.write(test_seam::key, id).CopyFrom(bytes);
        store.FXpreset.write(test_seam::key, id).CopyFrom(bytes);
        store.Alg.write(test_seam::key, id).PUT(bytes, {});
    }
    for (int id : edges) {
        const std::string name = ("object " + std::to_string(id) + std::string(20, '.')).substr(0, 20);
        EXPECT_EQ(store.Program[id].Name(), name);
        EXPECT_EQ(store.Setup[id].Name(), name);
        EXPECT_EQ(store.FXXChain[id].Name(), name);
        EXPECT_EQ(store.Song[id].Name(), name);
        EXPECT_EQ(store.Patt_Shift[id].Name(), name);
        EXPECT_EQ(store.Patt_Vel[id].Name(), name);
        EXPECT_EQ(store.Patt_Int[id].Name(), name);
        EXPECT_EQ(store.Sample[id].Name(), name);
        EXPECT_EQ(store.KeyMap[id].Name(), name);
        EXPECT_EQ(store.FXpreset[id].Name(), name);
        EXPECT_EQ(store.Alg[id].DATA.str(0, 7), "object ");
    }
    for (int id : {126, 130, 1022, 1026, 2046, 2049}) {
        EXPECT_FALSE(store.Program[id].OK() || store.KeyMap[id].OK() || store.Alg[id].OK()) << id;
    }
}

TEST(ObjectStore, ClearingACellPutsAFreshEmptyObject) {
    ZR5Class store;
    store.Program.write(test_seam::key, 1024).CopyFrom(ByteBuffer::fromString("held"));
    store.Program.write(test_seam::key, 1024).ROM = true;
    store.Program.write(test_seam::key, 1024).mDATA = ByteBuffer::fromString("copy");
    store.Program.clear(test_seam::key, 1024);
    EXPECT_FALSE(store.Program[1024].OK());
    EXPECT_FALSE(store.Program[1024].ROM);
    EXPECT_FALSE(store.Program[1024].mDATA.has_value());
}

// Every store's never-written cells read one empty object of the kind, which nothing can write: a
// write through a cast of a read's constness stops at the write, so no store's unwritten cells come
// to read as a program no one stored.
TEST(ObjectStoreDeathTest, TheEmptyObjectOfUnwrittenCellsCannotBeWritten) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const ZR5Class store;
    const ZR5Class other;
    ASSERT_EQ(&store.Program[5], &other.Program[6]);
    EXPECT_DEATH(
        {
            const_cast<ObjProgramClass&>(store.Program[5]).DATA = ByteBuffer(700);
            if (other.Program[6].DATA.size() == 700) std::_Exit(0);
        },
        "");
    EXPECT_FALSE(other.Program[6].OK());
}

// Clearing the whole array empties every cell written since the array was made or last cleared,
// also one cleared alone before, and the array takes new objects afterwards.
TEST(ObjectStore, ClearingAnArrayEmptiesEveryWrittenCell) {
    ZR5Class store;
    for (int id : {0, 1, 5120}) store.Song.write(test_seam::key, id).CopyFrom(ByteBuffer::fromString("song " + std::to_string(id)));
    store.Song.clear(test_seam::key, 1);
    store.Song.clearAll(test_seam::key);
    for (int id : {0, 1, 5120}) EXPECT_TRUE(std::as_const(store.Song)[id].DATA.empty()) << id;

    store.Song.clearAll(test_seam::key);  // nothing written since: nothing to do
    store.Song.write(test_seam::key, 5120).CopyFrom(ByteBuffer::fromString("again"));
    EXPECT_EQ(store.Song[5120].DATA.toString(), "again");
    store.Song.clearAll(test_seam::key);
    EXPECT_TRUE(std::as_const(store.Song)[5120].DATA.empty());

    store.KeyMap.clearAll(test_seam::key);  // key map 0 was written by the store itself
    EXPECT_TRUE(std::as_const(store.KeyMap)[0].DATA.empty());
}

// The arrays keep their objects' bytes in their own memory, which clearAll() gives back: objects
// copied or moved out of an array hold their own bytes and outlive it.
TEST(ObjectStore, ObjectsTakenOutOfAnArrayOutliveItsMemory) {
    ZR5Class store;
    store.Program.write(test_seam::key, 5).CopyFrom(ByteBuffer::fromString("five"));
    store.Program.write(test_seam::key, 6).CopyFrom(ByteBuffer::fromString("six"));
    EXPECT_GT(store.Program.byteMemory().mapped(), 0u);
    const ObjProgramClass copied = store.Program[5];
    const ObjProgramClass moved = std::move(store.Program[6]);
    store.Program.clearAll(test_seam::key);
    EXPECT_EQ(store.Program.byteMemory().mapped(), 0u);
    EXPECT_EQ(copied.DATA.toString(), "five");
    EXPECT_EQ(moved.DATA.toString(), "six");
    store.Program.write(test_seam::key, 6).CopyFrom(ByteBuffer::fromString("again"));
    EXPECT_EQ(store.Program[6].DATA.toString(), "again");
}

// An array moved over one that holds objects drops those objects before their bytes' memory, and
// the objects it brings keep their bytes.
TEST(ObjectStore, AnArrayMovedOverAFilledOneDropsItsObjectsFirst) {
    ObjectArray<ObjProgramClass> kept(10);
    ObjectArray<ObjProgramClass> incoming(10);
    kept.write(test_seam::key, 3).CopyFrom(ByteBuffer::fromString("old three"));
    incoming.write(test_seam::key, 4).CopyFrom(ByteBuffer::fromString("new four"));
    kept.takeOver(test_seam::key, std::move(incoming));
    EXPECT_TRUE(std::as_const(kept)[3].DATA.empty());
    EXPECT_EQ(kept[4].DATA.toString(), "new four");
    kept.clearAll(test_seam::key);
    EXPECT_TRUE(std::as_const(kept)[4].DATA.empty());
}

}  // namespace
