// The simulated instrument itself, checked against known byte sequences, so that the end-to-end
// tests rest on an instrument that is right on its own.

#include <gtest/gtest.h>

#include <vector>

#include "support/byte_literals.h"
#include "support/simulated_instrument.h"

namespace {

using sim::Bytes;
using test_support::bytes;
using test_support::repeated;
using test_support::join;
using test_support::tail;

struct PackCase {
    Bytes data;
    Bytes packed;
};

TEST(SimulatedInstrumentCodec, PacksSevenBytesIntoEightLeastSignificantBitFirst) {
    const PackCase cases[] = {
        {bytes("abc"), bytes({0x61, 0x44, 0x0D, 0x03})},
        {bytes("ABCDEFG"), bytes({0x41, 0x04, 0x0D, 0x22, 0x54, 0x48, 0x51, 0x23})},
        {bytes({0xFF, 0x80, 0x01, 0x00, 0x7F, 0xAA, 0x55, 0x12, 0xF7}),
         bytes({0x7F, 0x01, 0x06, 0x00, 0x70, 0x4F, 0x6A, 0x2A, 0x12, 0x6E, 0x03})},
        {Bytes(), Bytes()},
    };
    for (const PackCase& c : cases) {
        EXPECT_EQ(sim::pack7(c.data), c.packed);
        EXPECT_EQ(sim::unpack7(c.packed), c.data);
    }
    EXPECT_EQ(sim::unpack7(repeated(9, 0x11)).size(), 7u);  // a lone ninth byte carries no byte of its own
    for (std::size_t length = 0; length <= 40; ++length) {
        const Bytes data = repeated(length, 0xA5);
        EXPECT_EQ(sim::pack7(data).size(), (8 * length + 6) / 7);
        EXPECT_EQ(sim::unpack7(sim::pack7(data)), data);
    }
}

// Object messages written out by hand, field by field.
Bytes objectMessage(int op, std::initializer_list<std::pair<int, int>> fields, const Bytes& rest = Bytes()) {
    Bytes message = bytes({0xF0, 0x07, 0x18, 0x00, 0x5A, op, 0x00});
    for (const auto& [value, groups] : fields) sim::putGroups(message, value, groups);
    return join({message, rest, bytes({0xF7})});
}

Bytes dataMessage(int kind, int id, int offset, const Bytes& chunk, int checksumChange = 0) {
    const Bytes packed = sim::pack7(chunk);
    int sum = 0;
    for (const std::uint8_t b : packed) sum += b;
    Bytes checksum;
    sim::putGroups(checksum, (sum + checksumChange) % 16384, 2);
    return objectMessage(0x01, {{kind, 2}, {id, 2}, {offset, 3}, {static_cast<int>(chunk.size()), 3}}, join({packed, checksum}));
}

Bytes prepare(int kind, int id, int size) {
    return objectMessage(0x06, {{kind, 2}, {id, 2}, {size, 3}}, sim::nameField("Pad", 18));
}

class SimulatedInstrumentObjects : public ::testing::Test {
protected:
    const Bytes& lastAnswer() { return instrument.answers.back(); }
    Bytes refusal(int reason) { return bytes({0xF0, 0x07, 0x18, 0x00, 0x5A, 0x03, 0x00, reason, 0xF7}); }

    sim::SimulatedInstrument instrument;
};

TEST_F(SimulatedInstrumentObjects, ReadsOutAStretchOfAnObjectWithItsChecksum) {
    instrument.store.objects[{138, 300}] = {"Three", bytes("abc")};
    instrument.receive(objectMessage(0x00, {{138, 2}, {300, 2}, {0, 3}, {3, 3}}));
    EXPECT_EQ(lastAnswer(), bytes({0xF0, 0x07, 0x18, 0x00, 0x5A, 0x01, 0x00, 0x0A, 0x01, 0x2C, 0x02, 0x00, 0x00, 0x00,
                                   0x03, 0x00, 0x00, 0x61, 0x44, 0x0D, 0x03, 0x35, 0x01, 0xF7}));

    instrument.faults.set(sim::MessageKind::ObjectRead, {sim::FaultAction::CorruptChecksum});
    instrument.receive(objectMessage(0x00, {{138, 2}, {300, 2}, {0, 3}, {3, 3}}));
    EXPECT_EQ(lastAnswer().mid(21, 2), bytes({0x36, 0x01}));
}

TEST_F(SimulatedInstrumentObjects, AnOpenIsAnsweredWithTheObjectsSizeAndName) {
    instrument.store.objects[{155, 1030}] = {"Split Multi", repeated(5000, 0x01)};
    instrument.receive(objectMessage(0x20, {{155, 2}, {1030, 2}}));
    EXPECT_EQ(lastAnswer(), join({bytes({0xF0, 0x07, 0x18, 0x00, 0x5A, 0x05, 0x00, 0x1B, 0x01, 0x06, 0x08, 0x08, 0x27,
                                         0x00, 0x00}),
                                  sim::nameField("Split Multi", 20), bytes({0xF7})}));
}

TEST_F(SimulatedInstrumentObjects, AnObjectWrittenInChunksIsKeptOnlyWhenWhole) {
    const Bytes body = bytes("xxxxxxxxxxyyyyy");
    instrument.receive(prepare(149, 12, 15));
    instrument.receive(dataMessage(149, 12, 0, body.mid(0, 10)));
    instrument.receive(dataMessage(149, 12, 10, tail(body, 10)));
    instrument.receive(objectMessage(0x21, {{149, 2}, {12, 2}}));
    for (const Bytes& answer : instrument.answers) EXPECT_EQ(sim::at(answer, 5), 0x02);
    ASSERT_NE(instrument.store.object(149, 12), nullptr);
    EXPECT_EQ(instrument.store.object(149, 12)->body, body);
    EXPECT_EQ(instrument.store.object(149, 12)->name, "");  // an algorithm keeps no name
}

struct RefusalCase {
    const char* what;
    std::vector<Bytes> messages;
    int reason;
};

TEST_F(SimulatedInstrumentObjects, WhatItCannotServeIsRefusedWithItsReason) {
    const Bytes chunk = bytes("zzzzzzzz");
    const RefusalCase cases[] = {
        {"open of an absent object", {objectMessage(0x20, {{138, 2}, {5, 2}})}, sim::kNackObjectNotFound},
        {"open of an unknown kind", {objectMessage(0x20, {{200, 2}, {5, 2}})}, sim::kNackBadTypeOrId},
        {"data before any prepare", {dataMessage(138, 5, 0, chunk)}, sim::kNackObjectNotPrepared},
        {"data with a bad checksum", {prepare(138, 5, 16), dataMessage(138, 5, 0, chunk, 1)}, sim::kNackBadChecksum},
        {"data out of order", {prepare(138, 5, 16), dataMessage(138, 5, 8, chunk)}, sim::kNackSizeOrOffsetBad},
        {"data beyond the size", {prepare(138, 5, 4), dataMessage(138, 5, 0, chunk)}, sim::kNackSizeOrOffsetBad},
        {"data for another object", {prepare(138, 5, 16), dataMessage(138, 6, 0, chunk)}, sim::kNackMismatchedTypeId},
        {"save of a half object",
         {prepare(138, 5, 16), dataMessage(138, 5, 0, chunk), objectMessage(0x21, {{138, 2}, {5, 2}})},
         sim::kNackSizeOrOffsetBad},
        {"read past the end", {objectMessage(0x00, {{133, 2}, {1, 2}, {2, 3}, {4, 3}})}, sim::kNackSizeOrOffsetBad},
    };
    for (const RefusalCase& c : cases) {
        sim::SimulatedInstrument fresh;
        fresh.store.objects[{133, 1}] = {"Map", bytes("12345")};
        for (const Bytes& message : c.messages) fresh.receive(message);
        ASSERT_FALSE(fresh.answers.empty()) << c.what;
        EXPECT_EQ(fresh.answers.back(), refusal(c.reason)) << c.what;
        EXPECT_EQ(fresh.store.object(138, 5), nullptr) << c.what;
    }
}

TEST_F(SimulatedInstrumentObjects, ARefusalCanBeOrderedWithAnyReason) {
    instrument.store.objects[{156, 40}] = {"Chain", bytes("abcd")};
    instrument.faults.set(sim::MessageKind::ObjectOpen, {sim::FaultAction::Refuse, sim::kNackObjectBeingEdited});
    instrument.receive(objectMessage(0x20, {{156, 2}, {40, 2}}));
    instrument.receive(objectMessage(0x20, {{156, 2}, {40, 2}}));
    ASSERT_EQ(instrument.answers.size(), 2u);
    EXPECT_EQ(instrument.answers[0], refusal(sim::kNackObjectBeingEdited));
    EXPECT_EQ(sim::at(instrument.answers[1], 5), 0x05);  // the fault applied once
}

TEST(SimulatedInstrumentFrames, MessagesOfAnotherModelOrDeviceAreNotAnswered) {
    sim::SimulatedInstrument instrument;
    instrument.receive(bytes({0xF0, 0x07, 0x40, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF7}));
    instrument.receive(bytes({0xF0, 0x07, 0x18, 0x05, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF7}));
    instrument.receive(bytes({0xF0, 0x7E, 0x05, 0x06, 0x01, 0xF7}));  // identity request to another device
    EXPECT_TRUE(instrument.answers.empty());
}

TEST(SimulatedInstrumentFrames, ASectionItDoesNotHoldIsAnsweredWithAnErrorStatus) {
    sim::SimulatedInstrument instrument;
    const Bytes layer5 = bytes({0xF0, 0x07, 0x18, 0x00, 0x02, 0x00, 0x00, 0x03, 0x01, 0x05, 0x00, 0xF7});
    instrument.receive(layer5);
    ASSERT_EQ(instrument.answers.size(), 1u);
    EXPECT_EQ(instrument.answers[0], join({layer5.mid(0, 10), bytes({sim::kErrorNoObject, 0xF7})}));
}

}  // namespace

namespace {

// A parameter change left by hand in controller messages: the address parts a change leaves out
// keep their value on that channel, and a program-common change it models lands in the common block.
TEST(SimulatedInstrumentParameters, ReadsChangesWithTheirRunningAddressAndKeepsTheModelledOnes) {
    sim::SimulatedInstrument instrument;
    const auto cc = [&](int channel, int controller, int value) {
        instrument.receive(bytes({0xB0 + channel, controller, value}));
    };
    for (auto [controller, value] : {std::pair{110, 1}, {111, 0}, {112, 1}, {113, 0}, {114, 3}, {118, 64}, {119, 7}})
        cc(1, controller, value);
    cc(1, 114, 4);  // same object and group: only the third part and the value follow
    cc(1, 118, 64);
    cc(1, 119, 90);
    cc(2, 114, 3);  // another channel keeps its own, empty, address
    cc(2, 118, 63);
    cc(2, 119, 126);
    Bytes playMode = instrument.store.editPrograms[1].common();
    playMode.setU8(36, 0x62);  // portamento on, bits 5 and 6 set
    (void)instrument.store.editPrograms[1].setCommon(playMode);
    for (auto [third, value] : {std::pair{24, 1}, {25, 0}}) {  // monophonic on, portamento off
        cc(1, 114, third);
        cc(1, 118, 64);
        cc(1, 119, value);
    }

    const std::vector<sim::ParameterChange> expected{{1, 1, 0, 1, 0, 3, 7},  {1, 1, 0, 1, 0, 4, 90},
                                                     {2, 0, 0, 0, 0, 3, -2}, {1, 1, 0, 1, 0, 24, 1},
                                                     {1, 1, 0, 1, 0, 25, 0}};
    EXPECT_EQ(instrument.parameterChanges, expected);
    const Bytes common = instrument.store.editPrograms[1].common();
    EXPECT_EQ(common.u8(37), 7);
    EXPECT_EQ(common.u8(38), 90);
    EXPECT_EQ(common.u8(36), 0x61);  // the switches change their own bits only
    EXPECT_EQ(instrument.store.editPrograms[2].common(), sim::ProgramMemory().common());
    EXPECT_TRUE(instrument.answers.empty());
}

// A layer change (object 2) names the layer by its sub-object: the level (address 11, 0, 1) lands
// in byte 208 of that layer only, a negative value as its two's complement; a layer the program
// does not have takes nothing.
TEST(SimulatedInstrumentParameters, KeepsALayerLevelInItsOwnLayer) {
    sim::SimulatedInstrument instrument;
    sim::ProgramParts parts;
    parts.layers.assign(3, Bytes(sim::kLayerLength));
    const sim::ProgramMemory before(parts);
    instrument.store.editPrograms[0] = before;
    const auto change = [&](int layer, int high, int low) {
        for (auto [controller, value] : {std::pair{110, 2}, {111, layer}, {112, 11}, {113, 0}, {114, 1},
                                         {118, high}, {119, low}})
            instrument.receive(bytes({0xB0, controller, value}));
    };
    change(1, 63, 116);  // -12
    change(3, 64, 5);    // no layer 4

    const sim::ProgramMemory& after = instrument.store.editPrograms[0];
    EXPECT_EQ(after.layerCount(), 3);
    for (int layer : {0, 2}) EXPECT_EQ(after.layer(layer), before.layer(layer)) << "layer " << layer;
    Bytes level = before.layer(1);
    level.setU8(208, 0xF4);
    EXPECT_EQ(after.layer(1), level);  // nothing but the level byte changed
    EXPECT_EQ(instrument.parameterChanges.size(), 2u);
}

}  // namespace

namespace {

// Keys played on the instrument's keyboard, as a test's cue asks: each struck and let go, in order,
// on the instrument's current channel; the cue itself is answered with nothing else, and a cue of
// another maker plays nothing.
TEST(SimulatedInstrumentKeyboard, PlaysTheCuedKeysStruckAndLetGoOnItsChannel) {
    std::vector<Bytes> out;
    sim::SimulatedInstrument instrument([&](const Bytes& m) { out.push_back(m); });
    instrument.currentChannel = 2;
    EXPECT_EQ(sim::keyboardCue({72, 48}), bytes({0xF0, 0x7D, 0x01, 72, 48, 0xF7}));
    instrument.receive(sim::keyboardCue({72, 48}));
    const std::vector<Bytes> played{bytes({0x92, 72, 100}), bytes({0x92, 72, 0}), bytes({0x92, 48, 100}),
                                    bytes({0x92, 48, 0})};
    EXPECT_EQ(out, played);
    EXPECT_TRUE(instrument.answers.empty());
    instrument.receive(bytes({0xF0, 0x7E, 0x01, 60, 0xF7}));
    EXPECT_EQ(out.size(), played.size());
}

}  // namespace
