#include "devtools/sysex/sysex_request_builder_rows.h"

#include <array>
#include <cstdio>

#include "codec/sysex_frame.h"

namespace SysexBuilderRows {

namespace {

constexpr std::array<const char*, 15> kNamedDomains = {
    "domain_prog_select= 1", "domain_prog_edit= 2",  "domain_system= 3",       "domain_master= 4",
    "domain_alg= 5",         "domain_MIDI= 6",       "domain_qa= 7",           "domain_song= 8",
    "domain_effects= 9",     "domain_storage= 10",   "domain_setup= 11",       "domain_large= 12",
    "domain_chain_edit= 13", "domain_preset_edit= 14", "domain_qh7_edit= 15",
};

constexpr int kChannelEditRows = 16;
constexpr int kStoredModeRow = 32;

// The named rows of a domain's segment and instance fields. An instance row n reads its prefix,
// n + 1 and "= n".
struct NamedAddressRows {
    int domain;
    std::vector<const char*> segments;
    const char* instancePrefix;
    int instances;
};

// The domains whose frames these rows name: the program frames (type 2) address their common
// block, layer, organ-mode section and layer summary by segment 0 to 3 and the layer by the
// instance; the effect chain frames (type 13) their base by segment 0. Domain 1 carries no frame of
// the editor's, and 12 is the effect preset's type. The box rows keep their own texts; the
// editor's own box requests address box b as segment 16 + b.
const std::array<NamedAddressRows, 2>& namedAddressRows() {
    static const std::array<NamedAddressRows, 2> rows{{
        {DumpFrame::kDomainProgram,
         {"Program Setup= 0", "Standard Layer= 1", "QH7 Layer= 2", "Layer summary= 3"},
         "Layer ",
         32},
        {DumpFrame::kDomainEffectChain, {"ChainBase = 0", "EffectBox=1"}, "FX BOX ", 13},
    }};
    return rows;
}

void complete(std::vector<std::string>& rows) {
    for (std::string& row : ByteRowsFrom(static_cast<int>(rows.size()))) rows.push_back(std::move(row));
}

}  // namespace

std::string ByteRow(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%03d  (%X)", n, static_cast<unsigned>(n));
    return text;
}

std::vector<std::string> ByteRowsFrom(int first) {
    std::vector<std::string> rows;
    for (int n = first < 0 ? 0 : first; n < kRows; ++n) rows.push_back(ByteRow(n));
    return rows;
}

std::vector<std::string> ByteList() { return ByteRowsFrom(0); }

std::vector<std::string> DomainList() {
    std::vector<std::string> rows{"000"};
    rows.insert(rows.end(), kNamedDomains.begin(), kNamedDomains.end());
    complete(rows);
    return rows;
}

std::vector<std::string> ModeRows() {
    std::vector<std::string> rows;
    for (int n = 0; n < kChannelEditRows; ++n) rows.push_back("Channel Edit= " + std::to_string(n));
    for (int n = kChannelEditRows; n < kStoredModeRow; ++n) rows.push_back(ByteRow(n));
    rows.emplace_back("ROM=32");
    complete(rows);
    return rows;
}

AddressRows AddressRowsFor(int domain) {
    AddressRows rows;
    for (const NamedAddressRows& named : namedAddressRows()) {
        if (named.domain != domain) continue;
        rows.segment.assign(named.segments.begin(), named.segments.end());
        for (int n = 0; n < named.instances; ++n) {
            rows.instance.push_back(named.instancePrefix + std::to_string(n + 1) + "= " + std::to_string(n));
        }
    }
    complete(rows.instance);
    complete(rows.segment);
    return rows;
}

}  // namespace SysexBuilderRows
