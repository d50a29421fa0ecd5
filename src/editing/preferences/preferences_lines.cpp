#include "editing/preferences/preferences_lines.h"

#include "midi/ports/midi_port_selection.h"
#include "midi/ports/port_search.h"
#include "midi/protocol/exchange/object_messages.h"
#include "midi/transport.h"
#include "model/objects/edit_state.h"
#include "model/speech/speech_module.h"

namespace PreferenceLines {

namespace {

constexpr int kLastPort = MIDI_Module::kMaxListedPorts - 1;
constexpr int kLastLayerParameter = 326;  // the layer parameter catalogue holds numbers 0 to 326
constexpr int kLargestChunk = 2048;       // the largest chunk the MIDI set-up window offers

// Lines first .. first + count - 1; a Number or Guarded row with a count above 1 fills the
// consecutive array entries from `number` on, with the same start value and range.
struct Row {
    int first;
    int count;
    Line line;
};

// The carried ints (start 0, any value) keep what no code of this program reads or sets.
const Row kRows[] = {
    {0, 1, {.kind = LineKind::Carried, .text = &editState().sss[0]}},
    {1, 1, {.kind = LineKind::Carried, .text = &editState().sss[1]}},
    {2, 1, {.kind = LineKind::Number, .number = &transport().MIDI_IN_NUMBER, .lowest = -1, .highest = kLastPort}},
    {3, 1, {.kind = LineKind::Number, .number = &transport().MIDI_OUT_NUMBER, .lowest = -1, .highest = kLastPort}},
    {4, 1, {.kind = LineKind::Number, .number = &transport().MIDI_KBD_NUMBER, .lowest = -1, .highest = kLastPort}},
    // Velocity 0 plays nothing: a line without a usable velocity gives 100.
    {5, 1,
     {.kind = LineKind::Number, .number = &editState().MIDIVolume, .startValue = 100, .lowest = 1,
      .highest = 127}},
    {6, 1, {.kind = LineKind::Number, .number = &editState().GLOBAL_CHANNEL}},
    {7, 1, {.kind = LineKind::Number, .number = &editState().MIDI_CH, .lowest = 0, .highest = 15}},
    {8, 1, {.kind = LineKind::Text, .text = &editState().CubasePatchFileName}},
    {9, 1, {.kind = LineKind::Text, .text = &editState().CakePatchFileName}},
    {10, 1, {.kind = LineKind::Number, .number = &editState().LocalON}},
    {11, 1, {.kind = LineKind::Number, .number = &editState().LEdiType}},
    {12, 3, {.kind = LineKind::Number, .number = &editState().Pref_StartUp[0], .lowest = 0, .highest = 1}},
    {15, 7, {.kind = LineKind::Number, .number = &editState().Pref_StartUp[3]}},
    // The wheel step: 1 or -1.
    {22, 1,
     {.kind = LineKind::Number, .number = &editState().Pref_Control[0], .startValue = 1, .lowest = -1, .highest = 1,
      .zeroValid = false}},
    {23, 1, {.kind = LineKind::Number, .number = &editState().Pref_Control[1], .lowest = 0, .highest = 4}},
    {24, 2, {.kind = LineKind::Number, .number = &editState().Pref_Control[2], .lowest = 0, .highest = 1}},
    {26, 6, {.kind = LineKind::Number, .number = &editState().Pref_Control[4]}},
    {32, 1, {.kind = LineKind::Carried, .text = &editState().sss[32]}},
    {33, 5,
     {.kind = LineKind::Number, .number = &editState().PARAMLAY[0], .lowest = 0,
      .highest = kLastLayerParameter}},
    {38, 1, {.kind = LineKind::Guarded, .number = &transport().Chunk_Size_IN, .lowest = 1, .highest = kLargestChunk}},
    {39, 1,
     {.kind = LineKind::Guarded, .number = &transport().Chunk_Size_OUT, .lowest = 1, .highest = kLargestChunk}},
    {40, 1, {.kind = LineKind::Zero}},
    {41, 1, {.kind = LineKind::Speech, .flag = &editState().SpeachON}},
    // The name the start-up search looks for among the MIDI ports.
    {42, 1, {.kind = LineKind::TextKept, .text = &MIDI_Module::portSearch().USBIF_NAME}},
    {43, 12, {.kind = LineKind::Empty}},
    {55, 1, {.kind = LineKind::Expansion, .flag = &editState().VESK32}},
    {56, 1, {.kind = LineKind::Expansion, .flag = &editState().OPALPAK}},
};

std::vector<Line> expand() {
    std::vector<Line> table(kLineCount);
    for (const Row& row : kRows) {
        for (int k = 0; k < row.count; ++k) {
            Line line = row.line;
            if (line.number) line.number += k;
            table[static_cast<std::size_t>(row.first + k)] = line;
        }
    }
    return table;
}

}  // namespace

const std::vector<Line>& lines() {
    static const std::vector<Line> table = expand();
    return table;
}

}  // namespace PreferenceLines
