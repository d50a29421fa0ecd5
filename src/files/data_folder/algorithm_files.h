#pragma once
// Algorithm files and layer files, and the algorithm record the algorithm copy buffer shares.
//
// Algorithm record: "Alg**Data>0000", the algorithm section (28 bytes of 7-bit data and F7),
// "<Alg**Data0000", then "AlgFnData>", the modulation sources of DSP blocks A to D, slots 0 to 14,
// one byte each (a value's low eight bits), and "<AlgFnData".
// Layer record: "Layer*Dat>", the layer as three digits, the packed layer section, "<Layer*Dat" and
// the digits again.
//
// What a file gives is checked before it may reach the instrument: checkAlgSection,
// checkLayerPacked and checkLayerBlock answer why it cannot.

#include <array>
#include <string>
#include <string_view>

#include "files/opening/file_open_save.h"
#include "model/parameters/program_sections.h"
#include "platform/data/byte_buffer.h"

class ZR5ProgClass;

namespace ZR5_File_Module {

inline constexpr int kModSlots = 15;
using ModSources = std::array<int, kModSlots>;

inline constexpr std::size_t kAlgSectionLength = 29;  // 28 data bytes and F7
using ProgramSections::kLayerBlockLength;

std::string S_Format_zR5_AlgFun(const platform::ByteBuffer& section, const ModSources& A, const ModSources& B,
                                const ModSources& C, const ModSources& D);
// The section of the first algorithm record without its id, and the four arrays (bytes 0..255; a
// byte the function block does not hold reads 0). No record: an empty section.
void U_Format_ZR5_AlgFun(std::string_view text, platform::ByteBuffer& section, ModSources& A, ModSources& B,
                         ModSources& C, ModSources& D);
// The section only: a 33-byte payload gives its last 29 bytes, a 24-byte one is taken whole, any
// other leaves `section` as it was.
void U_Format_ZR5_Alg(std::string_view text, platform::ByteBuffer& section);
// The payload of the algorithm record of `id`; empty when the text has none.
std::string U_Format_ZR5_Alg_One(std::string_view text, int id);

// The section of a program in edit's layer and its modulation sources (of the current channel's
// tables), saved as an algorithm file.
FileResult Save_Single_Alg(const platform::ByteBuffer& section, const ModSources& A, const ModSources& B,
                           const ModSources& C, const ModSources& D, bool withDialog, const std::string& name);

std::string S_Format_ZR5_Layer(ZR5ProgClass& program, int layer);
// With a negative layer the payload of the first layer record without its number; else the payload
// of the record of that layer.
std::string U_Format_ZR5_Layer(std::string_view text, int layer);
FileResult Save_Single_Layer(ZR5ProgClass& program, int layer, bool withDialog, const std::string& name);

// Whether a section may be sent as an algorithm: 29 bytes, 28 of them 0..127, then F7.
platform::Outcome checkAlgSection(const platform::ByteBuffer& section);
// Whether a layer file's packed bytes may be unpacked: each carries 7 bits, but for a last F7 (a
// byte with bit 7 set holds a bit that no data byte takes, or that is added into the one before).
platform::Outcome checkLayerPacked(const platform::ByteBuffer& packed);
// Whether unpacked bytes may become a layer: exactly one layer block.
platform::Outcome checkLayerBlock(const platform::ByteBuffer& block);

}  // namespace ZR5_File_Module
