// The store announces each stored object that changed, once a round, whoever changed it; a
// window's follower hears a round as one redraw.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "codec/object_kinds.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "model/objects/store/stored_object_changes.h"
#include "model/objects/store/stored_object_follower.h"
#include "platform/events/event_loop.h"
#include "support/write_seam.h"

namespace {

using platform::ByteBuffer;

class StoredObjectChangesTest : public ::testing::Test {
protected:
    StoredObjectChangesTest() {
        platform::setEventLoop(&loop);
        editState().ZR5OBJ = &store;
        heard = changeHub().subscribe({Subject::StoredObject}, [this](const Change& change) {
            announced.push_back({change.parameter, change.value});
        });
    }
    ~StoredObjectChangesTest() override {
        heard.reset();
        editState().ZR5OBJ = nullptr;
        platform::setEventLoop(nullptr);
    }
    std::vector<StoredObjectId> settled() {
        loop.runPending();
        return std::exchange(announced, {});
    }

    platform::ManualEventLoop loop;
    ZR5Class store;
    Subscription heard;
    std::vector<StoredObjectId> announced;
};

constexpr int kProgram = ObjectKinds::kKindProgram;

TEST_F(StoredObjectChangesTest, EachWayOfChangingACellIsAnnouncedOnceAfterTheRound) {
    store.Program.write(test_seam::key, 5).CopyFrom(ByteBuffer::fromString("first"));
    store.Program.write(test_seam::key, 5).CopyFrom(ByteBuffer::fromString("second"));  // twice in a round: once
    store.Setup.write(test_seam::key, 129).DATA.resize(40);
    store.FXXChain.write(test_seam::key, 7000).ROM = true;  // the factory flag is part of the object
    store.FXpreset.write(test_seam::key, 3).DATA.assign("preset");
    EXPECT_TRUE(announced.empty()) << "nothing before the round ends";
    const std::vector<StoredObjectId> expected{
        {kProgram, 5}, {ObjectKinds::kKindSetup, 129}, {ObjectKinds::kKindEffectChain, 7000}, {ObjectKinds::kKindEffectPreset, 3}};
    EXPECT_EQ(settled(), expected);

    store.Program.clear(test_seam::key, 5);
    store.Program.unmake(test_seam::key, 6);  // never written: nothing changed
    store.Setup.unmake(test_seam::key, 129);
    EXPECT_EQ(settled(), (std::vector<StoredObjectId>{{kProgram, 5}, {ObjectKinds::kKindSetup, 129}}));

    store.Program.write(test_seam::key, 1).CopyFrom(ByteBuffer::fromString("one"));
    store.Program.write(test_seam::key, 2).CopyFrom(ByteBuffer::fromString("two"));
    settled();
    store.Program.clearAll(test_seam::key);
    EXPECT_EQ(settled(), (std::vector<StoredObjectId>{{kProgram, 1}, {kProgram, 2}}));
}

TEST_F(StoredObjectChangesTest, WhatDoesNotChangeAnObjectIsNotAnnounced) {
    store.Program.write(test_seam::key, 7).CopyFrom(ByteBuffer::fromString("kept"));
    settled();
    const std::string name = store.Program[7].Name();  // read through a writable reference
    store.Program.write(test_seam::key, 7).CopyFrom(ByteBuffer::fromString("kept"));  // the same bytes again
    store.Program.write(test_seam::key, 8).CopyFrom(ByteBuffer::fromString("gone"));
    store.Program.write(test_seam::key, 8).Constructor();  // changed and changed back in one round
    (void)name;
    EXPECT_TRUE(settled().empty());

    ZR5Class other;  // not the run's store: never announces
    other.Program.write(test_seam::key, 7).CopyFrom(ByteBuffer::fromString("elsewhere"));
    EXPECT_TRUE(settled().empty());
    editState().ZR5OBJ = &other;
    store.Program.write(test_seam::key, 7).CopyFrom(ByteBuffer::fromString("no longer the run's"));
    EXPECT_TRUE(settled().empty());
}

TEST_F(StoredObjectChangesTest, AListenerThatWritesAStoredObjectStartsTheNextRound) {
    Subscription writer = changeHub().subscribe({Subject::StoredObject, kAny, kAny, kProgram}, [this](const Change& change) {
        if (change.value == 1) store.Program.write(test_seam::key, 2).CopyFrom(ByteBuffer::fromString("follows one"));
    });
    store.Program.write(test_seam::key, 1).CopyFrom(ByteBuffer::fromString("one"));
    EXPECT_EQ(settled(), (std::vector<StoredObjectId>{{kProgram, 1}, {kProgram, 2}}));
    store.Program.write(test_seam::key, 1).CopyFrom(ByteBuffer::fromString("one"));
    EXPECT_TRUE(settled().empty());
}

TEST_F(StoredObjectChangesTest, AStoreThatGoesBeforeItsRoundSettlesAnnouncesNothing) {
    {
        ZR5Class brief;
        editState().ZR5OBJ = &brief;
        brief.Program.write(test_seam::key, 3).CopyFrom(ByteBuffer::fromString("brief"));
        editState().ZR5OBJ = &store;
    }
    EXPECT_TRUE(settled().empty());
}

// What is written while nobody listens for stored objects (a start-up's load) is not announced to
// one who listens later, who reads the store as it comes; a cell written again once someone
// listens is announced when that write changed it. A round whose listener went before it settled
// leaves nothing behind either.
TEST_F(StoredObjectChangesTest, WritesWhileNobodyListensAreNotAnnouncedLater) {
    const auto listen = [this] {
        heard = changeHub().subscribe({Subject::StoredObject}, [this](const Change& change) {
            announced.push_back({change.parameter, change.value});
        });
    };
    heard.reset();
    store.Program.write(test_seam::key, 5).CopyFrom(ByteBuffer::fromString("unheard"));
    store.Program.write(test_seam::key, 6).CopyFrom(ByteBuffer::fromString("unheard"));
    listen();
    store.Program.write(test_seam::key, 6).CopyFrom(ByteBuffer::fromString("heard"));
    EXPECT_EQ(settled(), (std::vector<StoredObjectId>{{kProgram, 6}}));
    store.Program.write(test_seam::key, 7).CopyFrom(ByteBuffer::fromString("noted, then nobody listens"));
    heard.reset();
    loop.runPending();
    listen();
    store.Program.write(test_seam::key, 8).CopyFrom(ByteBuffer::fromString("heard"));
    EXPECT_EQ(settled(), (std::vector<StoredObjectId>{{kProgram, 8}}));
}

TEST_F(StoredObjectChangesTest, AFollowerHearsARoundOfItsKindsAsOneAction) {
    std::vector<std::vector<StoredObjectId>> actions;
    StoredObjectFollower follower({kProgram, ObjectKinds::kKindSetup},
                                  [&](const std::vector<StoredObjectId>& changed) { actions.push_back(changed); });
    for (int id = 1; id <= 2048; ++id) store.Program.write(test_seam::key, id).CopyFrom(ByteBuffer::fromString("program " + std::to_string(id)));
    store.Setup.write(test_seam::key, 4).DATA.assign("setup");
    store.Song.write(test_seam::key, 4).DATA.assign("song: another kind");
    loop.runPending();
    ASSERT_EQ(actions.size(), 1U);
    ASSERT_EQ(actions[0].size(), 2049U);
    EXPECT_EQ(actions[0].front(), (StoredObjectId{kProgram, 1}));
    EXPECT_EQ(actions[0].back(), (StoredObjectId{ObjectKinds::kKindSetup, 4}));

    {
        StoredObjectFollower closed({}, [&](const std::vector<StoredObjectId>& changed) { actions.push_back(changed); });
        store.Program.write(test_seam::key, 1).CopyFrom(ByteBuffer::fromString("heard by a window that closed"));
        store.Changes().settle();
    }  // the window closes before its redraw runs
    loop.runPending();
    EXPECT_EQ(actions.size(), 2U) << "only the open follower acts";
}

// Objects of the same length are told apart by their hash: one byte changed anywhere (in each of
// the four lanes of a 32-byte block, in a word after the blocks, in the tail) or a byte moved to
// another place gives another hash.
TEST(StoredObjectHash, OneByteChangedOrMovedAnywhereChangesTheHash) {
    constexpr std::size_t kSize = 32 * 3 + 8 + 5;  // three blocks, a word, a tail of five
    std::vector<std::uint8_t> bytes(kSize);
    for (std::size_t at = 0; at < kSize; ++at) bytes[at] = static_cast<std::uint8_t>(at * 7 + 1);
    const std::uint64_t base = StoredObjects::HashOf(ByteBuffer(bytes));
    for (const std::size_t at : {0u, 8u, 16u, 24u, 31u, 40u, 95u, 96u, 103u, 104u, 108u}) {
        std::vector<std::uint8_t> changed = bytes;
        changed[at] ^= 0x01;
        EXPECT_NE(StoredObjects::HashOf(ByteBuffer(changed)), base) << "byte " << at << " changed";
    }
    for (const std::size_t at : {0u, 8u, 30u, 100u, 107u}) {
        std::vector<std::uint8_t> moved = bytes;
        std::swap(moved[at], moved[at + 1]);
        EXPECT_NE(StoredObjects::HashOf(ByteBuffer(moved)), base) << "bytes " << at << " and " << at + 1 << " swapped";
    }
    std::vector<std::uint8_t> lanesSwapped = bytes;  // lane 0 and lane 1 of the first block
    std::swap_ranges(lanesSwapped.begin(), lanesSwapped.begin() + 8, lanesSwapped.begin() + 8);
    EXPECT_NE(StoredObjects::HashOf(ByteBuffer(lanesSwapped)), base);
    EXPECT_EQ(StoredObjects::HashOf(ByteBuffer(bytes)), base);
}

}  // namespace
