#pragma once
// The effect definition tables: the parameter definitions of every effect algorithm
// ("FXAlgParDat.dat") and the algorithm name table ("FXAlgNameCDat.dat", see effect_names.h), both
// in the resources folder. Each table is read and cut into entries by id once; lookups answer from
// those maps and a missing id or record answers "not found".
//
// Parameter table: a block per algorithm, "<FXP" + the id + the body + ">FXP" + the same id, where
// the id has three digits with leading zeros below 1000 and all its digits from 1000 on. The body
// holds the algorithm's 45-byte parameter records back to back, record 0 first. Text outside the
// blocks is not read; a block without its end marker is not taken; the first block of an id wins.
//
// Parameter record (bytes counted from 1; BE16 is an unsigned 16-bit number, high byte first):
// 3-22 the name; 23-24 minimum (BE16 read as two's complement: a raw value above 32767 stands
// for raw - 65536); 25-26 maximum (BE16, 0 to 65535); 27-28 display type; 29-30 unit type; 33-40
// the depth set, laid out as 23-30. The other bytes are not read.

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "model/objects/effect_names/effect_names.h"

namespace FX_Module {

inline constexpr std::size_t kParameterRecordLength = 45;

// Range and label codes of a value: the parameter's own value, or the depth with which a
// modulation row moves it.
struct FXValueSet {
    int min = 0;
    int max = 0;
    int displayType = 0;
    int unitType = 0;
};

struct FXParameterRecord {
    std::string text;  // the whole 45-byte record, as GETFXPAR returns it
    std::string name;  // bytes 3-22 without the white space at both ends
    FXValueSet value;  // bytes 23-30
    FXValueSet depth;  // bytes 33-40
};

// The fields of a record; nothing when it is shorter than 45 bytes.
[[nodiscard]] std::optional<FXParameterRecord> readParameterRecord(std::string_view record);

// The bodies of the blocks of a parameter table text, by algorithm id.
using ParameterBlocks = std::map<std::int64_t, std::string>;
ParameterBlocks parseParameterBlocks(std::string_view text);

// The parameter table in use, kept in the parameter state (ParameterState::FXDefinitions). Taken
// from the resource texts, it is cut once and again only after the resource texts were reset (they
// are then read again). The name table is kept beside the effect names (model/objects/effect_names/effect_names.h).
struct FXDefinitionState {
    bool installed = false;
    bool cut = false;
    int generation = 0;
    ParameterBlocks blocks;
};

// Record n (from 0) of algorithm `id`: the whole 45 bytes, or the empty text when the table has no
// block of that id or the block no whole record n.
std::string GETFXPAR(std::int64_t id, std::int64_t n);
std::optional<FXParameterRecord> parameterRecord(std::int64_t id, std::int64_t n);
// The number of whole records in the block of algorithm `id`; 0 when there is no block.
int parameterRecordCount(std::int64_t id);

// Tests: use these two texts in place of the resource files until the next reset.
void installDefinitions(const std::string& nameTable, const std::string& parameterTable);
// Back to the start-up state: the tables come from the resource texts again (Resource_Texts reads
// the files; reset it as well to read files that have changed).
void resetDefinitions();

}  // namespace FX_Module
