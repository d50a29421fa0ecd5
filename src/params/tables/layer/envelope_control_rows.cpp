// The rows of the envelope control panel, a grid whose labels the panel draws: element 124 + 4 x
// column + row, columns Adjust, Key Track, Vel Track, Source, Depth at Left 97, 183, 269, 355, 491,
// rows Attack, Decay, Release, Impact at Top 56 + 27 x row. The Decay and Release cells of Vel Track
// are never shown.

#include "params/tables/descriptions/described_layer_rows.h"
#include "params/tables/layer/layer_parameter_rows.h"

namespace New_ProgramModule {

namespace {

using namespace ProgramTables;

constexpr auto kEnvelopeControlRows = described(std::to_array<DescriptorRow>({
    {124, "", kMin, kMax, kLook, 97, 56, 80, 24, 80, 1, true, true, 0, 0, 347, true, 0, 124, 0},
    {125, "", kMin, kMax, kLook, 97, 83, 80, 24, 80, 1, true, true, 0, 0, 347, true, 0, 125, 0},
    {126, "", kMin, kMax, kLook, 97, 110, 80, 24, 80, 1, true, true, 0, 0, 347, true, 0, 126, 0},
    {127, "", kMin, kMax, kLook, 97, 137, 80, 24, 80, 1, true, true, 0, 0, 347, true, 0, 127, 0},
    {128, "", kMin, kMax, kLook, 183, 56, 80, 24, 80, 1, true, true, 0, 0, 347, true, 0, 128, 0},
    {129, "", kMin, kMax, kLook, 183, 83, 80, 24, 80, 1, true, true, 0, 0, 347, true, 0, 129, 0},
    {130, "", kMin, kMax, kLook, 183, 110, 80, 24, 80, 1, true, true, 0, 0, 347, true, 0, 130, 0},
    {131, "", kMin, kMax, kLook, 183, 137, 80, 24, 80, 1, true, true, 0, 0, 347, true, 0, 131, 0},
    {132, "", kMin, kMax, kLook, 269, 56, 80, 24, 80, 1, true, true, 0, 0, 347, true, 0, 132, 0},
    {133, "", kMin, kMax, kLook, 269, 83, 80, 24, 80, 1, true, true, 0, 0, 347, false, 0, 133, 0},
    {134, "", kMin, kMax, kLook, 269, 110, 80, 24, 80, 1, true, true, 0, 0, 347, false, 0, 134, 0},
    {135, "", kMin, kMax, kLook, 269, 137, 80, 24, 80, 1, true, true, 0, 0, 347, true, 0, 135, 0},
    {136, "", kMin, kMax, kLook, 355, 56, 130, 24, 120, 1, false, true, 0, 0, 347, true, 0, 136, 0},
    {137, "", kMin, kMax, kLook, 355, 83, 130, 24, 120, 1, false, true, 0, 0, 347, true, 0, 137, 0},
    {138, "", kMin, kMax, kLook, 355, 110, 130, 24, 120, 1, false, true, 0, 0, 347, true, 0, 138, 0},
    {139, "", kMin, kMax, kLook, 355, 137, 130, 24, 120, 1, false, true, 0, 0, 347, true, 0, 139, 0},
    {140, "", kMin, kMax, kLook, 491, 56, 80, 24, 80, 1, true, true, 0, 0, 347, true, 0, 140, 0},
    {141, "", kMin, kMax, kLook, 491, 83, 80, 24, 80, 1, true, true, 0, 0, 347, true, 0, 141, 0},
    {142, "", kMin, kMax, kLook, 491, 110, 80, 24, 80, 1, true, true, 0, 0, 347, true, 0, 142, 0},
    {143, "", kMin, kMax, kLook, 491, 137, 80, 24, 80, 1, true, true, 0, 0, 347, true, 0, 143, 0},
}));

}  // namespace

std::span<const DescriptorRow> envelopeControlRows() { return kEnvelopeControlRows; }

}  // namespace New_ProgramModule
