// The simulated instrument's setup summary and zone changes, checked against bytes written out by
// hand: the program id sits behind drum pads of any type, and a zone change lands in its own zone.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <utility>

#include "support/byte_literals.h"
#include "support/simulated_instrument.h"

namespace {

using sim::Bytes;
using test_support::bytes;
using test_support::join;

constexpr std::size_t kPlainProgramAt = 1208;  // behind eight pads of type 0
constexpr std::size_t kMixedProgramAt = 1247;  // behind pads of types 1, 2, 3, 4, 0, 0, 0, 0

// A zone whose pads are of the types given, with its channel, key range and program.
Bytes zoneWithPads(std::initializer_list<int> types, int channel, int low, int high, int program) {
    constexpr std::size_t lengths[] = {10, 12, 19, 39, 9};
    Bytes zone(1050);
    for (const int type : types) {
        Bytes pad(lengths[type]);
        pad.setU8(5, static_cast<std::uint8_t>(type));
        zone.append(pad);
    }
    zone.append(Bytes(86));  // the rest and no key triggers
    zone.setU8(3, static_cast<std::uint8_t>(channel));
    zone.setU8(18, static_cast<std::uint8_t>(low));
    zone.setU8(19, static_cast<std::uint8_t>(high));
    const std::size_t at = *sim::zoneProgramAt(zone);
    zone.setU8(at, static_cast<std::uint8_t>(program >> 8));
    zone.setU8(at + 1, static_cast<std::uint8_t>(program & 0xFF));
    return zone;
}

sim::SetupMemory twoZoneSetup() {
    sim::SetupParts parts;
    parts.zones = {zoneWithPads({0, 0, 0, 0, 0, 0, 0, 0}, 1, 0, 59, 5),
                   zoneWithPads({1, 2, 3, 4, 0, 0, 0, 0}, 2, 60, 127, 300)};
    return sim::SetupMemory(parts);
}

const Bytes kSummaryRequest = bytes({0xF0, 0x07, 0x18, 0x00, 0x0B, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0xF7});

Bytes summaryAnswer(const Bytes& records, int zones) {
    return join({kSummaryRequest.mid(0, 10), bytes({0x01, zones}), sim::packedSection(records)});
}

// A zone change of object 5 on channel 0: zone, address (0, 0, third), value.
void sendZoneChange(sim::SimulatedInstrument& instrument, int zone, int third, int value) {
    const int sent = value + 8192;
    for (auto [controller, part] : {std::pair{110, 5}, {111, zone}, {112, 0}, {113, 0}, {114, third},
                                    {118, sent / 128}, {119, sent % 128}})
        instrument.receive(bytes({0xB0, controller, part}));
}

TEST(SimulatedInstrumentSetup, TheSummaryNamesEachZonesProgramKeysAndChannel) {
    EXPECT_EQ(sim::zoneProgramAt(sim::SetupMemory::emptyZone()), kPlainProgramAt);
    EXPECT_EQ(sim::zoneProgramAt(zoneWithPads({1, 2, 3, 4, 0, 0, 0, 0}, 1, 0, 0, 0)), kMixedProgramAt);
    EXPECT_EQ(sim::zoneProgramAt(Bytes(1100)), std::nullopt) << "a record cut inside its pads";

    sim::SimulatedInstrument instrument;
    instrument.store.editSetup = twoZoneSetup();
    instrument.receive(kSummaryRequest);
    ASSERT_EQ(instrument.answers.size(), 1u);
    EXPECT_EQ(instrument.answers[0], summaryAnswer(bytes({0, 5, 0, 59, 1, 0x01, 0x2C, 60, 127, 2}), 2));

    instrument.store.sections[{11, 0, 0, 3, 0}] = bytes({0x00, 0xF7});  // a summary the test keeps wins
    instrument.receive(kSummaryRequest);
    EXPECT_EQ(instrument.answers.back(), join({kSummaryRequest.mid(0, 10), bytes({0x01, 0x00, 0xF7})}));
}

// MIDI Bank (0, 0, 8) is two bytes at 11, MIDI Program (0, 0, 9) byte 13 (counted from 1, so 44
// comes in as 45), Key Zone Low (0, 0, 15)
// and High (0, 0, 16) bytes 18 and 19, and the program (0, 0, 14) the two bytes behind the pads;
// another zone, a zone the setup lacks and an address it does not model change nothing.
TEST(SimulatedInstrumentSetup, AZoneChangeLandsInItsOwnZone) {
    sim::SimulatedInstrument instrument;
    const sim::SetupMemory before = twoZoneSetup();
    instrument.store.editSetup = before;
    sendZoneChange(instrument, 1, 8, 2);
    sendZoneChange(instrument, 1, 9, 44);
    sendZoneChange(instrument, 1, 14, 300 + 256);
    sendZoneChange(instrument, 1, 15, 36);
    sendZoneChange(instrument, 1, 16, 96);
    sendZoneChange(instrument, 2, 9, 7);   // no zone 3
    sendZoneChange(instrument, 1, 17, 9);  // not modelled

    const sim::SetupMemory& after = instrument.store.editSetup;
    EXPECT_EQ(after.zone(0), before.zone(0));
    Bytes expected = before.zone(1);
    for (auto [byte, value] : {std::pair{std::size_t{11}, 0}, {12, 2}, {13, 45}, {18, 36}, {19, 96},
                               {kMixedProgramAt, 2}, {kMixedProgramAt + 1, 0x2C}})
        expected.setU8(byte, static_cast<std::uint8_t>(value));
    EXPECT_EQ(after.zone(1), expected);
    EXPECT_EQ(after.zoneCount(), 2);
    EXPECT_EQ(instrument.parameterChanges.size(), 7u);
    EXPECT_TRUE(instrument.answers.empty());
}

}  // namespace
