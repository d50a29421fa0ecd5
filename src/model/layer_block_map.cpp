/*
 * Holds the layout of the layer block as two constant tables and answers lookups in them. The
 * first table ties each parameter number to its bytes, bits, range and encoding; the second tells
 * which bits of a shared byte outlive a write. Code with a parameter number gets its row from
 * RowOf and can take the row's byte on to PackedByteAt, while Rows and PackedBytes hand out the
 * whole tables for a walk. The tables must be changed together, since a row for part of a byte
 * relies on a packed entry for that byte. Nothing here changes at run time, so the calls need no
 * order.
 */
#include "model/layer_block_map.h"

#include <algorithm>
#include <iterator>

namespace layer_block_map {

namespace {

using E = Encoding;
using P = Place;

// Byte, low byte, first bit, last bit, parameter number, catalogue label, range, encoding, place.
constexpr LayerBlockRow kRows[] = {
    // Keyboard, velocity, pedals and trigger
    {0, -1, 0, 7, -1, nullptr, kNoRange, kNoRange, E::Tag, P::Fixed},
    {1, -1, 0, 7, 19, "Enable Min", -127, 127, E::EnableMin, P::Map},
    {2, -1, 0, 7, 106, "", kNoRange, kNoRange, E::Unsigned, P::Map},
    {3, -1, 0, 7, 107, "", kNoRange, kNoRange, E::Unsigned, P::Map},
    {4, -1, 0, 2, 10, "Hi Velocity", 0, 7, E::InvertedField, P::Map},
    {4, -1, 3, 5, 11, "Low Velocity", 0, 7, E::Field, P::Map},
    {5, -1, 0, 7, 17, "Enable", 0, 998, E::Unsigned, P::Map},
    {6, -1, 0, 0, 25, "Ign Release", 0, 1, E::Field, P::Map},
    {6, -1, 1, 1, 22, "Sus Pedal", 0, 1, E::InvertedField, P::Map},
    {6, -1, 2, 2, 23, "Sos Pedal", 0, 1, E::InvertedField, P::Map},
    {6, -1, 3, 3, 24, "Frz Pedal", 0, 1, E::InvertedField, P::Map},
    {6, -1, 4, 4, 26, "Thr Attack", 0, 1, E::Field, P::Map},
    {6, -1, 5, 5, 27, "Til Dec", 0, 1, E::Field, P::Map},
    {7, -1, 0, 1, 12, "PB Mode", 0, 2, E::Field, P::Map},
    {7, -1, 2, 2, 18, "Enable Sense", 0, 1, E::Field, P::Map},
    {7, -1, 3, 3, 21, "Opaque", 0, 1, E::Field, P::Map},
    // XFade Sense has one place, bit 4 of byte 7 among the other flags of that byte, for reading and
    // writing alike; the layer map's entry for it (byte 8) is not used.
    {7, -1, 4, 4, 85, "XFade Sense", 0, 1, E::Field, P::Fixed},
    {7, -1, 5, 5, 6, "Stereo", 0, 1, E::Field, P::Map},
    {7, -1, 7, 7, 13, "Layer Trigger", 0, 1, E::Field, P::Map},
    {9, -1, 0, 7, 20, "Enable Max", -127, 127, E::EnableMax, P::Map},
    {10, -1, 0, 7, 14, "Dly Control", 0, 998, E::Unsigned, P::Map},
    {11, -1, 0, 7, 15, "Min Delay", 0, 255, E::Unsigned, P::Map},
    {12, -1, 0, 7, 16, "Max Delay", 0, 255, E::Unsigned, P::Map},
    {13, -1, 0, 7, 83, "Cross Fade", 0, 998, E::Unsigned, P::Map},
    {14, -1, 0, 7, -1, nullptr, kNoRange, kNoRange, E::VersionMajor, P::Fixed},
    {15, -1, 0, 7, -1, nullptr, kNoRange, kNoRange, E::VersionMinor, P::Fixed},
    {19, -1, 0, 3, 84, "Pan Table", 0, 9, E::Field, P::Map},
    // ASRs
    {22, -1, 0, 7, 86, "ASR 1 Trigger", 0, 998, E::Unsigned, P::Map},
    {23, -1, 0, 7, 87, "ASR 1 Mode", 0, 2, E::Unsigned, P::Map},
    {24, -1, 0, 7, 88, "ASR 1 Delay", 0, 249, E::Unsigned, P::Map},
    {25, -1, 0, 7, 89, "ASR 1 Attack", 0, 249, E::Unsigned, P::Map},
    {26, -1, 0, 7, 90, "ASR 1 Release", 0, 249, E::Unsigned, P::Map},
    {28, -1, 0, 7, 91, "ASR 2 Trigger", 0, 998, E::Unsigned, P::Map},
    {29, -1, 0, 7, 92, "ASR 2 Mode", 0, 2, E::Unsigned, P::Map},
    {30, -1, 0, 7, 93, "ASR 2 Delay", 0, 249, E::Unsigned, P::Map},
    {31, -1, 0, 7, 94, "ASR 2 Attack", 0, 249, E::Unsigned, P::Map},
    {32, -1, 0, 7, 95, "ASR 2 Release", 0, 249, E::Unsigned, P::Map},
    // FUNs and LFOs
    {34, -1, 0, 7, 120, "Fun. 1 Function", 0, 69, E::Unsigned, P::Map},
    {35, -1, 0, 7, 112, "Fun. 1 Input a", 0, 998, E::Unsigned, P::Map},
    {36, -1, 0, 7, 116, "Fun. 1 Input b", 0, 998, E::Unsigned, P::Map},
    {38, -1, 0, 7, 121, "Fun. 2 Function", 0, 69, E::Unsigned, P::Map},
    {39, -1, 0, 7, 113, "Fun. 2 Input a", 0, 998, E::Unsigned, P::Map},
    {40, -1, 0, 7, 117, "Fun. 2 Input b", 0, 998, E::Unsigned, P::Map},
    {42, -1, 0, 7, 98, "LFO 1 Rate Control", 0, 998, E::Unsigned, P::Map},
    {43, -1, 0, 7, 96, "LFO 1 Min Rate", -4, 184, E::LfoMinRate, P::Map},
    {44, -1, 0, 7, 97, "LFO 1 Max Rate", 0, 184, E::Unsigned, P::Map},
    {45, -1, 0, 7, 100, "LFO 1 Phase", 0, 3, E::Unsigned, P::Map},
    {46, -1, 0, 7, 99, "LFO 1 Shape", 0, 59, E::Unsigned, P::Map},
    {48, -1, 0, 7, 103, "LFO 2 Rate Control", 0, 998, E::Unsigned, P::Map},
    {49, -1, 0, 7, 101, "LFO 2 Min Rate", -4, 184, E::LfoMinRate, P::Map},
    {50, -1, 0, 7, 102, "LFO 2 Max Rate", 0, 184, E::Unsigned, P::Map},
    {51, -1, 0, 7, 105, "LFO 2 Phase", 0, 3, E::Unsigned, P::Map},
    {52, -1, 0, 7, 104, "LFO 2 Shape", 0, 59, E::Unsigned, P::Map},
    {54, -1, 0, 7, 122, "Fun. 3 Function", 0, 69, E::Unsigned, P::Map},
    {55, -1, 0, 7, 114, "Fun. 3 Input a", 0, 998, E::Unsigned, P::Map},
    {56, -1, 0, 7, 118, "Fun. 3 Input b", 0, 998, E::Unsigned, P::Map},
    {58, -1, 0, 7, 123, "Fun. 4 Function", 0, 69, E::Unsigned, P::Map},
    {59, -1, 0, 7, 115, "Fun. 4 Input a", 0, 998, E::Unsigned, P::Map},
    {60, -1, 0, 7, 119, "Fun. 4 Input b", 0, 998, E::Unsigned, P::Map},
    // Envelope control and amplitude envelope
    {62, -1, 0, 0, 41, "AMP Env Mode", 0, 1, E::Field, P::Map},
    {63, -1, 0, 7, 124, "Env Cnt Attack Adjust", -43, 43, E::Signed, P::Map},
    {64, -1, 0, 7, 128, "Env Cnt Attack KeyTkr", -43, 43, E::Signed, P::Map},
    {65, -1, 0, 7, 132, "Env Cnt Attack VelTrk", -43, 43, E::Signed, P::Map},
    {66, -1, 0, 7, 136, "Env Cnt Attack Source", 0, 998, E::Unsigned, P::Map},
    {67, -1, 0, 7, 140, "Env Cnt Attack Depth", -43, 43, E::Signed, P::Map},
    {68, -1, 0, 7, 125, "Env Cnt  Decay Adjust", -43, 43, E::Signed, P::Map},
    {69, -1, 0, 7, 129, "Env Cnt Decay KeyTrk", -43, 43, E::Signed, P::Map},
    {70, -1, 0, 7, 137, "Env Cnt Decay Source", 0, 998, E::Unsigned, P::Map},
    {71, -1, 0, 7, 141, "Env Cnt Decay Depth", -43, 43, E::Signed, P::Map},
    {72, -1, 0, 7, 126, "Env Cnt  Release Adjust", -43, 43, E::Signed, P::Map},
    {73, -1, 0, 7, 130, "Env Cnt Release KeyTrk", -43, 43, E::Signed, P::Map},
    {74, -1, 0, 7, 138, "Env Cnt Release Source", 0, 998, E::Unsigned, P::Map},
    {75, -1, 0, 7, 142, "Env Cnt Release Depth", -43, 43, E::Signed, P::Map},
    {77, -1, 0, 7, 127, "Env Cnt Impact Adjust", -120, 120, E::Signed, P::Map},
    {78, -1, 0, 7, 131, "Env Cnt Impact KeyTrk", -100, 100, E::Signed, P::Map},
    {79, -1, 0, 7, 135, "Env Cnt Impact VelTrk", -120, 120, E::Signed, P::Map},
    {80, -1, 0, 7, 139, "Env Cnt Impact Source", 0, 998, E::Unsigned, P::Map},
    {81, -1, 0, 7, 143, "Env Cnt Impact Depth", -120, 120, E::Signed, P::Map},
    {83, -1, 0, 2, 42, "AMP Env Loop", 0, 6, E::Field, P::Map},
    {83, -1, 3, 7, 43, "AMP Env Loop X", 0, 31, E::Field, P::Map},
    {84, -1, 0, 7, 35, "AMP Env Att 1 %", 0, 100, E::Signed, P::Map},
    {85, -1, 0, 7, 28, "AMP Env Att 1 Tm", 0, 255, E::Unsigned, P::Map},
    {86, -1, 0, 7, 36, "AMP Env Att 2 %", 0, 100, E::Signed, P::Map},
    {87, -1, 0, 7, 29, "AMP Env Att 2 Tm", 0, 255, E::Unsigned, P::Map},
    {88, -1, 0, 7, 37, "AMP Env Att 3 %", 0, 100, E::Signed, P::Map},
    {89, -1, 0, 7, 30, "AMP Env Att 3 Tm", 0, 255, E::Unsigned, P::Map},
    {90, -1, 0, 7, 38, "AMP Env Dec 1 %", 0, 100, E::Signed, P::Map},
    {91, -1, 0, 7, 31, "AMP Env Dec 1 Tm", 0, 255, E::Unsigned, P::Map},
    {92, -1, 0, 7, 39, "AMP Env Rel 1 %", 0, 100, E::Signed, P::Map},
    {93, -1, 0, 7, 32, "AMP Env Rel 1 Tm", 0, 255, E::Unsigned, P::Map},
    {94, -1, 0, 7, 40, "AMP Env Rel 2 %", 0, 100, E::Signed, P::Map},
    {95, -1, 0, 7, 33, "AMP Env Rel 2 Tm", 0, 255, E::Unsigned, P::Map},
    {96, -1, 0, 7, 144, "", kNoRange, kNoRange, E::Signed, P::Map},
    {97, -1, 0, 7, 34, "AMP Env Rel 3 Tm", 0, 255, E::Unsigned, P::Map},
    // Envelopes 2 and 3
    {99, -1, 0, 2, 58, "Env 2 Loop", 0, 6, E::Field, P::Map},
    {99, -1, 3, 7, 59, "Env 2 Loop X", 0, 31, E::Field, P::Map},
    {100, -1, 0, 7, 51, "Env 2 Att 1 %", -100, 100, E::Signed, P::Map},
    {101, -1, 0, 7, 44, "Env 2 Att 1 Tm", 0, 255, E::Unsigned, P::Map},
    {102, -1, 0, 7, 52, "Env 2 Att 2 %", -100, 100, E::Signed, P::Map},
    {103, -1, 0, 7, 45, "Env 2 Att 2 Tm", 0, 255, E::Unsigned, P::Map},
    {104, -1, 0, 7, 53, "Env 2 Att 3 %", -100, 100, E::Signed, P::Map},
    {105, -1, 0, 7, 46, "Env 2 Att 3 Tm", 0, 255, E::Unsigned, P::Map},
    {106, -1, 0, 7, 54, "Env 2 Dec 1 %", -100, 100, E::Signed, P::Map},
    {107, -1, 0, 7, 47, "Env 2 Dec 1 Tm", 0, 255, E::Unsigned, P::Map},
    {108, -1, 0, 7, 55, "Env 2 Rel 1 %", -100, 100, E::Signed, P::Map},
    {109, -1, 0, 7, 48, "Env 2 Rel 1 Tm", 0, 255, E::Unsigned, P::Map},
    {110, -1, 0, 7, 56, "Env 2 Rel 2 %", -100, 100, E::Signed, P::Map},
    {111, -1, 0, 7, 49, "Env 2 Rel 2 Tm", 0, 255, E::Unsigned, P::Map},
    {112, -1, 0, 7, 57, "Env 2 Rel 3 %", -100, 100, E::Signed, P::Map},
    {113, -1, 0, 7, 50, "Env 2 Rel 3 Tm", 0, 255, E::Unsigned, P::Map},
    {115, -1, 0, 2, 74, "Env 3 Loop", 0, 6, E::Field, P::Map},
    {115, -1, 3, 7, 75, "Env 3 Loop X", 0, 31, E::Field, P::Map},
    {116, -1, 0, 7, 67, "Env 3 Att 1 %", -100, 100, E::Signed, P::Map},
    {117, -1, 0, 7, 60, "Env 3 Att 1 Tm", 0, 255, E::Unsigned, P::Map},
    {118, -1, 0, 7, 68, "Env 3 Att 2 %", -100, 100, E::Signed, P::Map},
    {119, -1, 0, 7, 61, "Env 3 Att 2 Tm", 0, 255, E::Unsigned, P::Map},
    {120, -1, 0, 7, 69, "Env 3 Att 3 %", -100, 100, E::Signed, P::Map},
    {121, -1, 0, 7, 62, "Env 3 Att 3 Tm", 0, 255, E::Unsigned, P::Map},
    {122, -1, 0, 7, 70, "Env 3 Dec 1 %", -100, 100, E::Signed, P::Map},
    {123, -1, 0, 7, 63, "Env 3 Dec 1 Tm", 0, 255, E::Unsigned, P::Map},
    {124, -1, 0, 7, 71, "Env 3 Rel 1 %", -100, 100, E::Signed, P::Map},
    {125, -1, 0, 7, 64, "Env 3 Rel 1 Tm", 0, 255, E::Unsigned, P::Map},
    {126, -1, 0, 7, 72, "Env 3 Rel 2 %", -100, 100, E::Signed, P::Map},
    {127, -1, 0, 7, 65, "Env 3 Rel 2 Tm", 0, 255, E::Unsigned, P::Map},
    {128, -1, 0, 7, 73, "Env 3 Rel 3 %", -100, 100, E::Signed, P::Map},
    {129, -1, 0, 7, 66, "Env 3 Rel 3 Tm", 0, 255, E::Unsigned, P::Map},
    // Key maps, transposition, pitch and algorithm id
    {131, -1, 0, 7, 301, "Alg Alt Input", 0, 32, E::Unsigned, P::Map},
    {132, -1, 0, 7, 2, "XPose", -128, 127, E::XPose, P::Map},
    {134, -1, 0, 7, 3, "KeyTrack", -120, 120, E::Signed, P::Map},
    {135, -1, 0, 7, 4, "Vel Track", -123, 123, E::Signed, P::Map},
    {138, 139, 0, 7, 1, "Key Map 2", 0, 999, E::Word16, P::Map},
    {141, -1, 5, 5, 5, "Alt Method", 0, 1, E::Field, P::Map},
    {142, 143, 0, 7, 0, "Key Map 1", 0, 999, E::Word16, P::Map},
    {145, -1, 0, 7, 9, "Alt Control", 0, 998, E::Unsigned, P::Map},
    {146, -1, 0, 7, 7, "Timbre Shift", -60, 60, E::Signed, P::Map},
    {148, -1, 0, 7, 218, "Pitch Coarse", -128, 127, E::PitchCoarse, P::Map},
    {149, -1, 0, 7, 219, "Pitch Fine", -100, 100, E::Signed, P::Map},
    {150, -1, 0, 7, 220, "Pitch Key Track", -120, 120, E::Signed, P::Map},
    {151, -1, 0, 7, 221, "Pitch Vel Track", -123, 123, E::Signed, P::Map},
    {152, -1, 0, 7, 222, "Pitch Source 1", 0, 998, E::Unsigned, P::Map},
    {153, -1, 0, 7, 223, "Pitch Depth", -123, 123, E::Signed, P::Map},
    {154, -1, 0, 7, 224, "Pitch Depth Ctl", 0, 998, E::Unsigned, P::Map},
    {155, -1, 0, 7, 225, "Pitch Min Depth", -123, 123, E::Signed, P::Map},
    {156, -1, 0, 7, 226, "Pitch Max Depth", -123, 123, E::Signed, P::Map},
    {157, -1, 0, 7, 227, "Pitch Source 2", 0, 998, E::Unsigned, P::Map},
    {158, 160, 0, 7, 300, "Alg ID#", 1, 2560, E::AlgId, P::Map},
    {159, -1, 1, 2, 8, "Playback Mode", 0, 3, E::Field, P::Map},
    {161, -1, 0, 7, 228, "Pitch Hz", -100, 100, E::Signed, P::Map},
    // Level, pan and output
    {208, -1, 0, 7, 76, "Level", -96, 24, E::Signed, P::Map},
    {209, -1, 0, 7, 80, "Pan 2", -64, 64, E::Signed, P::Map},
    {210, -1, 0, 7, 210, "Level Key Track", -100, 100, E::Signed, P::Map},
    {211, -1, 0, 7, 211, "Level Vel Track", -96, 96, E::Signed, P::Map},
    {212, -1, 0, 7, 212, "Level Source 1", 0, 998, E::Unsigned, P::Map},
    {213, -1, 0, 7, 213, "Level Depth", -96, 96, E::Signed, P::Map},
    {214, -1, 0, 7, 214, "Level Depth Ctl", 0, 998, E::Unsigned, P::Map},
    {215, -1, 0, 7, 215, "Level Min Depth", -96, 96, E::Signed, P::Map},
    {216, -1, 0, 7, 216, "Level Max Depth", -96, 96, E::Signed, P::Map},
    {217, -1, 0, 7, 217, "Level Source 2", 0, 998, E::Unsigned, P::Map},
    {220, -1, 5, 6, 320, "Pan Mode", 0, 3, E::Field, P::Map},
    {221, -1, 0, 7, 79, "Pan 1", -64, 64, E::Signed, P::Map},
    {222, -1, 0, 7, -1, nullptr, kNoRange, kNoRange, E::OutGainSign, P::Fixed},
    {223, -1, 0, 7, 323, "Out Gain", -96, 48, E::OutGain, P::Map},
    {225, -1, 0, 7, 325, "Out Pan Mode", 0, 1, E::Unsigned, P::Map},
    {226, -1, 0, 7, 326, "Out Pan", -64, 64, E::Signed, P::Map},
    // Effects routing
    {275, -1, 0, 0, 275, "", kNoRange, kNoRange, E::Field, P::Fixed},
    {275, -1, 1, 1, 290, "Aux 1 Type dB/%", 0, 1, E::Field, P::Fixed},
    {275, -1, 2, 2, 291, "Aux 2 Type dB/%", 0, 1, E::Field, P::Fixed},
    {276, 277, 0, 7, 277, "Insert Chain", 0, 2560, E::Word16, P::Fixed},
    {278, -1, 0, 6, 278, "Aux 1 Send", 0, 120, E::Field, P::Fixed},
    {278, -1, 7, 7, 292, "Aux 1 Pre/Post", 0, 1, E::Field, P::Fixed},
    {279, -1, 0, 6, 279, "Aux 2 Send", 0, 120, E::Field, P::Fixed},
    {279, -1, 7, 7, 293, "Aux 2 Pre/Post", 0, 1, E::Field, P::Fixed},
    {280, -1, 0, 7, 280, "Layer FX Mode", 0, 2, E::Unsigned, P::Fixed},
    {281, -1, 0, 7, 281, "Use FX From Layer", 0, 31, E::Unsigned, P::Fixed},
    {282, -1, 0, 7, 282, "Aux 1 Mod", 0, 1000, E::Unsigned, P::Fixed},
    {283, -1, 0, 7, 283, "Aux 2 Mod", 0, 1000, E::Unsigned, P::Fixed},
};

// Every byte with a Field or InvertedField row has one entry here, and no other byte does. The
// kept bits never overlap the bits of a row on the same byte, so a new field must also have its
// bits taken out of `kept`. Example for byte 4 holding 0xDA: bits 6 and 7 are kept, Low Velocity
// is 3 in bits 3..5, and Hi Velocity has bits 2, which read as 7 - 2 = 5. Setting Hi Velocity to 7
// stores bits 0 and gives 0xD8. A `kept` of 0 does not always mean a full byte: Pan Mode 2 makes
// byte 220 exactly 0x40.
constexpr PackedByte kPackedBytes[] = {
    {4, 0xC0, 4},      // Hi Velocity, Low Velocity
    {6, 0xC0, 6},      // pedals, Ign Release, Thr Attack, Til Dec
    {7, 0x40, 12},     // PB Mode, Enable Sense, Opaque, XFade Sense, Stereo, Layer Trigger
    {19, 0xF0, 19},    // Pan Table
    {62, 0xFE, 62},    // AMP Env Mode
    {83, 0x00, 83},    // AMP Env Loop, Loop X
    {99, 0x00, 99},    // Env 2 Loop, Loop X
    {115, 0x00, 115},  // Env 3 Loop, Loop X
    {141, 0xDF, 141},  // Alt Method
    {159, 0xF9, 159},  // Playback Mode
    {220, 0x00, 220},  // Pan Mode
    {275, 0x00, 275},  // effects routing flags
    {278, 0x00, 278},  // Aux 1 Send, Pre/Post
    {279, 0x00, 279},  // Aux 2 Send, Pre/Post
};

}  // namespace

// The span views the table itself, and its length follows the table, so a new row needs no count
// changed. A walk meets rows with number -1 and a null label, which must be tested before the
// label is used as text. Several rows can share a byte, six of them on byte 7, so a writer has to
// merge bits instead of storing whole bytes. Byte order is not dependency order either: XPose at
// byte 132 needs Timbre Shift from byte 146, further on. With 5 stored at 132 and a Timbre Shift
// of 12, XPose is 17.
std::span<const LayerBlockRow> Rows() { return kRows; }

// Also a view without a copy. For a whole-block pass, note that byte 7 is the one entry whose
// `keptFrom` differs from its `byte`: its bit 6 follows bit 6 of byte 12, where Max Delay lives. A
// Max Delay of 64 (0x40) therefore gives a set bit and 63 (0x3F) a clear one, so the result
// depends on which Max Delay is in byte 12 when byte 7 is rebuilt.
std::span<const PackedByte> PackedBytes() { return kPackedBytes; }

// Null means that no partial field lives in the byte, not that the byte is free: byte 5 gives null
// because Enable fills it, byte 8 because no row uses it. Both halves of the 16-bit values give
// null too. An entry with `kept` 0, such as that of byte 83, is a different answer from null, so
// callers must test the pointer and not the mask.
const PackedByte* PackedByteAt(int byte) {
    // A linear search is enough for so short a table and asks nothing of its order. Each byte
    // appears once, so the first match is the only one; a second entry for the same byte would
    // never be found.
    const auto* found = std::find_if(std::begin(kPackedBytes), std::end(kPackedBytes),
                                     [byte](const PackedByte& p) { return p.byte == byte; });
    // The search reports a miss as the end pointer, which must not be dereferenced, so it becomes
    // null here. A hit points into the constant table and stays valid for the whole run; callers
    // do not free it.
    return found == std::end(kPackedBytes) ? nullptr : found;
}

// The row tells how to read the value as well as where. RowOf(1) names bytes 138 and 139: with 1
// and 44 in them, Key Map 2 is 1 * 256 + 44 = 300. RowOf(300) names bytes 158 and 160, and byte
// 159 between them holds Playback Mode, so the algorithm id must be written as two single bytes.
// RowOf(11) covers bits 3..5 of byte 4, a width of 3 and a mask of 7 << 3 = 0x38. RowOf(299) is
// null, because that number exists only in the layer map.
const LayerBlockRow* RowOf(int number) {
    // Four rows carry number -1: the tag, the two version bytes and the sign of Out Gain. Without
    // this test RowOf(-1) would return the first of them, the tag row at byte 0, as if it were a
    // parameter.
    if (number < 0) return nullptr;
    // The rows are sorted by byte and not by number, starting 19, 106, 107, 10, so a binary search
    // on the number would miss entries. Numbers from 0 up are unique in the table, which makes the
    // first match the right one; a number given to a second row would leave that row out of reach
    // here, though a walk over Rows would still meet it.
    const auto* found = std::find_if(std::begin(kRows), std::end(kRows),
                                     [number](const LayerBlockRow& r) { return r.number == number; });
    // Numbers in a gap, such as 133, end here as null, so the result has to be tested before its
    // byte or mask is used.
    return found == std::end(kRows) ? nullptr : found;
}

}  // namespace layer_block_map
