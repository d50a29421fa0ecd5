#pragma once
// The spoken interface's layer pages as data: the 19 pages of one layer, each with its label, the
// heading its parameter page leaves for the parameter resolution, and its parameter rows. A row
// names its layer parameter by number; it is spoken with the layer parameter catalogue's name of
// that number unless the spoken pages give it a longer name of their own (the envelopes and the
// envelope controls), which the row then holds.

#include <cstddef>
#include <iterator>
#include <span>
#include <string_view>

#include "model/parameters/layer_parameter_description.h"

namespace spoken_layer_pages {

struct Row {
    int number;                   // layer parameter number
    const char* label = nullptr;  // the spoken name; nullptr: the catalogue's name of `number`
};

// The row's spoken label.
constexpr std::string_view labelOf(const Row& row) {
    return row.label ? std::string_view{row.label} : std::string_view{layer_parameters::at(row.number).name};
}

struct Page {
    const char* label;
    const char* heading;  // every heading but PITCH's ends in a carriage return
    std::span<const Row> rows;
};

namespace rows {

inline constexpr Row kOutput[] = {{79}, {80}, {84}, {320}, {83}, {85}};
inline constexpr Row kKeymap[] = {{6}, {0}, {1}, {2}, {3}, {4}, {5}, {7}, {8}, {9}};

inline constexpr Row kAmpEnvelope[] = {
    {28, "AMP Envelope Attack 1 Time"}, {29, "AMP Envelope Attack 2 Time"}, {30, "AMP Envelope Attack 3 Time"},
    {31, "AMP Envelope Decay 1 Time"},  {32, "AMP Envelope Release 1 Time"}, {33, "AMP Envelope Release 2 Time"},
    {34, "AMP Envelope Release 3 Time"}, {35, "AMP Envelope Attack 1 %"},    {36, "AMP Envelope Attack 2 %"},
    {37, "AMP Envelope Attack 3 %"},    {38, "AMP Envelope Decay 1 %"},      {39, "AMP Envelope Release 1 %"},
    {40, "AMP Envelope Release 2 %"},   {41, "AMP Envelope Mode"},           {42, "AMP Envelope Loop"},
    {43, "AMP Envelope Loop X"},
};
inline constexpr Row kEnvelope2[] = {
    {44, "Envelope 2 Attack 1 Time"}, {45, "Envelope 2 Attack 2 Time"}, {46, "Envelope 2 Attack 3 Time"},
    {47, "Envelope 2 Decay 1 Time"},  {48, "Envelope 2 Release 1 Time"}, {49, "Envelope 2 Release 2 Time"},
    {50, "Envelope 2 Release 3 Time"}, {51, "Envelope 2 Attack 1 %"},    {52, "Envelope 2 Attack 2 %"},
    {53, "Envelope 2 Attack 3 %"},    {54, "Envelope 2 Decay 1 %"},      {55, "Envelope 2 Release 1 %"},
    {56, "Envelope 2 Release 2 %"},   {57, "Envelope 2 Release 3 %"},    {58, "Envelope 2 Loop"},
    {59, "Envelope 2 Loop X"},
};
inline constexpr Row kEnvelope3[] = {
    {60, "Envelope 3 Attack 1 Time"}, {61, "Envelope 3 Attack 2 Time"}, {62, "Envelope 3 Attack 3 Time"},
    {63, "Envelope 3 Decay 1 Time"},  {64, "Envelope 3 Release 1 Time"}, {65, "Envelope 3 Release 2 Time"},
    {66, "Envelope 3 Release 3 Time"}, {67, "Envelope 3 Attack 1 %"},    {68, "Envelope 3 Attack 2 %"},
    {69, "Envelope 3 Attack 3 %"},    {70, "Envelope 3 Decay 1 %"},      {71, "Envelope 3 Release 1 %"},
    {72, "Envelope 3 Release 2 %"},   {73, "Envelope 3 Release 3 %"},    {74, "Envelope 3 Loop"},
    {75, "Envelope 3 Loop X"},
};

// Two blanks after "Control" in the decay and release adjust rows.
inline constexpr Row kEnvControls[] = {
    {124, "Envelope Control Attack Adjust"},    {125, "Envelope Control  Decay Adjust"},
    {126, "Envelope Control  Release Adjust"},  {127, "Envelope Control Impact Adjust"},
    {128, "Envelope Control Attack KeyTrack"},  {129, "Envelope Control Decay KeyTrack"},
    {130, "Envelope Control Release KeyTrack"}, {131, "Envelope Control Impact KeyTrack"},
    {132, "Envelope Control Attack VelTrack"},  {133, "Envelope Control Decay VelTrack"},
    {134, "Envelope Control Release VelTrack"}, {135, "Envelope Control Impact VelTrack"},
    {136, "Envelope Control Attack Source"},    {137, "Envelope Control Decay Source"},
    {138, "Envelope Control Release Source"},   {139, "Envelope Control Impact Source"},
    {140, "Envelope Control Attack Depth"},     {141, "Envelope Control Decay Depth"},
    {142, "Envelope Control Release Depth"},    {143, "Envelope Control Impact Depth"},
};

inline constexpr Row kAsr1[] = {{86}, {87}, {88}, {89}, {90}};
inline constexpr Row kAsr2[] = {{91}, {92}, {93}, {94}, {95}};
inline constexpr Row kLfo1[] = {{96}, {97}, {98}, {99}, {100}};
inline constexpr Row kLfo2[] = {{101}, {102}, {103}, {104}, {105}};
inline constexpr Row kPitch[] = {{218}, {219}, {220}, {221}, {222}, {223}, {224}, {225}, {226}, {227}, {228}};
inline constexpr Row kAmp[] = {{76}, {210}, {211}, {212}, {213}, {214}, {215}, {216}, {217}};
// A function's inputs and operation: the numbers run by kind across the four functions.
inline constexpr Row kFunction1[] = {{112}, {116}, {120}};
inline constexpr Row kFunction2[] = {{113}, {117}, {121}};
inline constexpr Row kFunction3[] = {{114}, {118}, {122}};
inline constexpr Row kFunction4[] = {{115}, {119}, {123}};
// The two velocity rows come last though their numbers are the lowest.
inline constexpr Row kLayerSettings[] = {{12}, {13}, {14}, {15}, {16}, {17}, {18}, {19}, {20},
                                         {21}, {22}, {23}, {24}, {25}, {26}, {27}, {10}, {11}};
inline constexpr Row kAlg[] = {{300}, {301}};
inline constexpr Row kLayerFx[] = {{280}, {281}, {277}, {278}, {282}, {290}, {292}, {279}, {283}, {291}, {293}};

}  // namespace rows

// The pages in the order of the layer page list.
inline constexpr Page kPages[] = {
    {"OUTPUT", "OUTPUT parameter\r", rows::kOutput},
    {"KEYMAP", "KEYMAP parameter\r", rows::kKeymap},
    {"AMP ENVELOPE", "AMP ENVELOPE parameter\r", rows::kAmpEnvelope},
    {"ENVELOPE 2", "ENVELOPE 2 parameter\r", rows::kEnvelope2},
    {"ENVELOPE 3", "ENVELOPE 3 parameter\r", rows::kEnvelope3},
    {"ENV CONTROLS", "ENV CONTROLS parameter\r", rows::kEnvControls},
    {"ASR 1", "ASR 1 parameter\r", rows::kAsr1},
    {"ASR 2", "ASR 2 parameter\r", rows::kAsr2},
    {"LFO 1", "LFO 1 parameter\r", rows::kLfo1},
    {"LFO 2", "LFO 2 parameter\r", rows::kLfo2},
    {"PITCH", "PITCH parameter", rows::kPitch},
    {"AMP", "AMP parameter\r", rows::kAmp},
    {"FUNCTION 1", "FUNCTION 1 parameter\r", rows::kFunction1},
    {"FUNCTION 2", "FUNCTION 2 parameter\r", rows::kFunction2},
    {"FUNCTION 3", "FUNCTION 3 parameter\r", rows::kFunction3},
    {"FUNCTION 4", "FUNCTION 4 parameter\r", rows::kFunction4},
    {"LAYER SETTINGS", "LAYER SETTINGS parameter\r", rows::kLayerSettings},
    {"ALG", "ALG parameter\r", rows::kAlg},
    {"LAYER FX", "LAYER FX parameter\r", rows::kLayerFx},
};

// The two rows of the page a layer row of the program page opens.
inline constexpr const char* kLayerFunctionRows[] = {"Layer Info", "Edit Layer"};

// Every row names a layer parameter the catalogue lists, so that its number is one the layer
// descriptors and the catalogue know and its spoken name is never empty.
constexpr bool everyRowCatalogued() {
    for (const Page& page : kPages) {
        for (const Row& row : page.rows) {
            if (!layer_parameters::at(row.number).catalogued()) return false;
        }
    }
    return true;
}
static_assert(everyRowCatalogued());

}  // namespace spoken_layer_pages
