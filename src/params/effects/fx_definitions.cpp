#include "params/effects/fx_definitions.h"

#include <algorithm>

#include "model/core/resource_texts.h"
#include "params/effects/effects_state.h"

namespace FX_Module {

namespace {

constexpr std::string_view kParameterFile = "FXAlgParDat.dat";
constexpr std::string_view kStartMarker = "<FXP";
constexpr std::string_view kEndMarker = ">FXP";
constexpr std::size_t kShortIdDigits = 3;   // ids below 1000, with leading zeros
constexpr std::size_t kLongestId = 5;       // as many digits as a name table id can have

constexpr std::size_t kName = 2;            // 0-based starts of the record's fields
constexpr std::size_t kParameterNameLength = 20;
constexpr std::size_t kValueSet = 22;
constexpr std::size_t kDepthSet = 32;
constexpr int kSignedLimit = 32767;         // a minimum above this is negative: raw - 65536 (two's complement)

using State = FXDefinitionState;

State& state() { return effectsState().FXDefinitions; }

void cutTables(State& s, const std::string& parameters) {
    s.blocks = parseParameterBlocks(parameters);
    s.cut = true;
}

const State& tables() {
    State& s = state();
    if (s.installed) return s;
    if (!s.cut || s.generation != Resource_Texts::generation()) {
        cutTables(s, Resource_Texts::text(kParameterFile));
        s.generation = Resource_Texts::generation();
    }
    return s;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t digitRun(std::string_view text, std::size_t from) {
    std::size_t to = from;
    while (to < text.size() && isDigit(text[to])) ++to;
    return to - from;
}

// The first end marker of `id` at or after `from` that is not followed by a further digit.
std::size_t findEndMarker(std::string_view text, std::string_view id, std::size_t from) {
    const std::string marker = std::string(kEndMarker) + std::string(id);
    for (std::size_t at = text.find(marker, from); at != std::string_view::npos; at = text.find(marker, at + 1)) {
        const std::size_t after = at + marker.size();
        if (after >= text.size() || !isDigit(text[after])) return at;
    }
    return std::string_view::npos;
}

// The block whose start marker stands at `start`: its id and the span of its body. The id is read
// with three digits, or with more when the first is not 0 and only the longer id has an end marker
// before the next start marker; the bytes after the id belong to the body even when they are digits.
struct Block {
    std::int64_t id;
    std::size_t body;
    std::size_t end;       // the end marker
    std::size_t next;      // the first byte after the end marker
};

std::optional<Block> readBlock(std::string_view text, std::size_t start) {
    const std::size_t digits = start + kStartMarker.size();
    const std::size_t run = std::min(digitRun(text, digits), kLongestId);
    const std::size_t nextStart = text.find(kStartMarker, digits);
    for (std::size_t width = kShortIdDigits; width <= run; ++width) {
        if (width > kShortIdDigits && text[digits] == '0') break;
        const std::string_view id = text.substr(digits, width);
        const std::size_t body = digits + width;
        const std::size_t end = findEndMarker(text, id, body);
        if (end == std::string_view::npos || end > nextStart) continue;
        return Block{std::stoll(std::string(id)), body, end, end + kEndMarker.size() + width};
    }
    return std::nullopt;
}

int be16(std::string_view record, std::size_t at) {
    return static_cast<unsigned char>(record[at]) * 256 + static_cast<unsigned char>(record[at + 1]);
}

FXValueSet readValueSet(std::string_view record, std::size_t at) {
    const int rawMin = be16(record, at);
    return FXValueSet{rawMin > kSignedLimit ? rawMin - 65536 : rawMin, be16(record, at + 2), be16(record, at + 4),
                      be16(record, at + 6)};
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

std::string trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return std::string(text);
}

}  // namespace

std::optional<FXParameterRecord> readParameterRecord(std::string_view record) {
    if (record.size() < kParameterRecordLength) return std::nullopt;
    FXParameterRecord fields;
    fields.text = std::string(record.substr(0, kParameterRecordLength));
    fields.name = trimmed(record.substr(kName, kParameterNameLength));
    fields.value = readValueSet(record, kValueSet);
    fields.depth = readValueSet(record, kDepthSet);
    return fields;
}

ParameterBlocks parseParameterBlocks(std::string_view text) {
    ParameterBlocks blocks;
    std::size_t from = 0;
    for (std::size_t start = text.find(kStartMarker); start != std::string_view::npos;
         start = text.find(kStartMarker, from)) {
        const std::optional<Block> block = readBlock(text, start);
        if (!block) {
            from = start + kStartMarker.size();
            continue;
        }
        blocks.try_emplace(block->id, text.substr(block->body, block->end - block->body));
        from = block->next;
    }
    return blocks;
}

std::string GETFXPAR(std::int64_t id, std::int64_t n) {
    const ParameterBlocks& blocks = tables().blocks;
    const auto found = blocks.find(id);
    if (found == blocks.end() || n < 0) return {};
    const std::string& body = found->second;
    const auto record = static_cast<std::uint64_t>(n);
    if (record >= body.size() / kParameterRecordLength) return {};
    return body.substr(static_cast<std::size_t>(record) * kParameterRecordLength, kParameterRecordLength);
}

std::optional<FXParameterRecord> parameterRecord(std::int64_t id, std::int64_t n) {
    return readParameterRecord(GETFXPAR(id, n));
}

int parameterRecordCount(std::int64_t id) {
    const ParameterBlocks& blocks = tables().blocks;
    const auto found = blocks.find(id);
    return found == blocks.end() ? 0 : static_cast<int>(found->second.size() / kParameterRecordLength);
}

void installDefinitions(const std::string& nameTable, const std::string& parameterTable) {
    installEffectNames(nameTable);
    State& s = state();
    s.installed = true;
    cutTables(s, parameterTable);
}

void resetDefinitions() {
    resetEffectNames();
    state() = State();
}

}  // namespace FX_Module
