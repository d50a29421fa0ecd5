#pragma once
// The dependency list of an arrangement as plain data: one row per gathered object, with the six
// text cells a list control shows, the row's three cell tags and the state of its Send box. The
// record appends rows while it gathers; a host window shows them and hands ticks back.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Arrangement {

// Row tags (cell tag 0): the key by which a row names the record's tables it stands for.
inline constexpr std::string_view kTagProgram = "PROG_";
inline constexpr std::string_view kTagInsert = "INSRT";
inline constexpr std::string_view kTagAux1 = "AUX1";
inline constexpr std::string_view kTagAux2 = "AUX2";
inline constexpr std::string_view kTagLayerInsert = "Lr INS ";  // with its trailing blank
inline constexpr std::string_view kTagLayerAlg = "Lr ALG ";

// Origins (column 5).
inline constexpr std::string_view kOriginFactory = "ROM";
inline constexpr std::string_view kOriginUser = "USER";
inline constexpr std::string_view kOriginMissing = "!";

// What column 4 of a chain row puts before the chain's name: six blanks, a hyphen and a blank.
inline constexpr std::string_view kNameIndent = "      - ";

struct DependencyRow {
    static constexpr int kColumns = 6;
    enum Column { kSend = 0, kLabel = 1, kSourceId = 2, kNewId = 3, kName = 4, kOrigin = 5 };

    std::array<std::string, kColumns> cells;  // column 0 stays empty: it is the Send box
    bool checked = false;                     // the Send box: the object is to be sent
    bool bold = false;                        // column 4 in bold type (program rows)
    std::string tag;                          // cell tag 0: the row tag
    int zone = 0;                             // cell tag 1: zone slot 0-15
    int layer = 0;                            // cell tag 2: layer 0-31 (0 where the row sets none)

    const std::string& cell(Column column) const { return cells[static_cast<std::size_t>(column)]; }
    std::string& cell(Column column) { return cells[static_cast<std::size_t>(column)]; }
    bool missing() const { return cell(kOrigin) == kOriginMissing; }
};

struct DependencyList {
    std::vector<DependencyRow> rows;
    // Hidden from the record's Reset until the host shows the list again; a hidden or empty list
    // is nothing to send or render.
    bool visible = false;

    DependencyRow& append() { return rows.emplace_back(); }
    bool empty() const { return rows.empty(); }
};

}  // namespace Arrangement
