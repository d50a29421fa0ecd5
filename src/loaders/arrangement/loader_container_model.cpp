/*
 * Holds the loader container's logic apart from any widgets: column widths, list sizes on a
 * resize, the options menu and its commands, the Send boxes and saving. The functions keep nothing
 * between calls; those that act on an arrangement receive the LoaderView::State and work on its
 * SAX, doing nothing when that is null. Menu tags from OptionsMenu come back through RunOption.
 */
#include "loaders/arrangement/loader_container_model.h"

#include <algorithm>
#include <charconv>

#include "editing/arrangement/arrangement_destinations.h"
#include "editing/arrangement/arrangement_text.h"
#include "editing/arrangement/dependency_rows.h"
#include "files/opening/file_manager.h"
#include "files/opening/file_open_save.h"

namespace LoaderContainer {

namespace {

constexpr int kSetupArrangementKind = 14;

// One entry of a comma-separated list as pixels; none for an empty entry.
std::optional<int> entryPixels(std::string_view entry) {
    while (!entry.empty() && entry.front() == ' ') entry.remove_prefix(1);
    while (!entry.empty() && entry.back() == ' ') entry.remove_suffix(1);
    // Empty and unreadable entries differ: "" or "  " gives none and shares the spare width, while
    // "abc" leaves value at 0 and makes a column of 0 pixels. "-5" is also raised to 0.
    if (entry.empty()) return std::nullopt;
    int value = 0;
    std::from_chars(entry.data(), entry.data() + entry.size(), value);
    return std::max(0, value);
}

}  // namespace

std::vector<int> ColumnPixels(std::string_view list, int width) {
    std::vector<std::optional<int>> entries;
    for (std::size_t start = 0;;) {
        const std::size_t comma = list.find(',', start);
        // The last entry has no comma after it, and npos as the count takes the rest. An empty
        // list therefore counts as one open entry, which gets the full width.
        entries.push_back(entryPixels(list.substr(start, comma == std::string_view::npos ? comma : comma - start)));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    int fixed = 0;
    int open = 0;
    for (const auto& e : entries) e ? fixed += *e : ++open;
    // For "40,,60" in 261 pixels, fixed is 100 and open is 1, so the columns become 40, 161 and
    // 60. Several open entries share equally, and the division drops any remainder. Fixed columns
    // are not shrunk when width is too small.
    const int share = open > 0 ? std::max(0, width - fixed) / open : 0;
    std::vector<int> pixels;
    for (const auto& e : entries) pixels.push_back(e ? *e : share);
    return pixels;
}

Lists ResizeMe(int w, int h) {
    Lists lists{kListObj, kDependList, kDisList};
    lists.DependList.height = std::max(0, h - kDependList.top);
    lists.DisList.height = std::max(0, h - kDisList.top);
    // The right edge stays 5 pixels inside the container: for w = 1000 the width is 1000 - 278 - 5
    // = 717. Heights run to the bottom without a margin.
    lists.DisList.width = std::max(0, w - kDisList.left - 5);
    lists.DependList.width = std::max(0, w - kDependList.left - 5);
    lists.ListObj.height = std::max(0, h - kListObj.top);
    return lists;
}

const std::vector<platform::MenuItem>& OptionsMenu() {
    static const std::vector<platform::MenuItem> items{
        {"Clear All New Destination IDs", kClearNewIds},
        {"Assign IDs to Empty Locations", kAssignEmpty},
        {"-", 0},
        {"Select All", kSelectAll},
        {"Deselect All", kDeselectAll},
    };
    return items;
}

void RunOption(LoaderView::State& state, std::optional<int> tag) {
    if (!state.SAX || !tag) return;
    SetupArrangeClass& record = *state.SAX;
    switch (*tag) {
        case kClearNewIds:
            Arrangement::ClearAllnewdest(record);
            break;
        case kAssignEmpty:
            for (std::string_view family : {Arrangement::kTagProgram, Arrangement::kTagInsert, Arrangement::kTagLayerAlg}) {
                Arrangement::AssignUnused(record, family);
            }
            break;
        case kSelectAll:
            record.EditSelectAll(true);
            break;
        case kDeselectAll:
            record.EditSelectAll(false);
            break;
        default:
            break;
    }
}

void DependList_CellAction(LoaderView::State& state, int row, int column, bool checked) {
    if (!state.SAX || column != Arrangement::DependencyRow::kSend) return;
    auto& rows = state.SAX->DepList.rows;
    if (row < 0 || row >= static_cast<int>(rows.size())) return;
    Arrangement::DependencyRow& r = rows[static_cast<std::size_t>(row)];
    // The row and the arrangement both record the state, so the list and the objects to send
    // agree.
    r.checked = checked;
    state.SAX->ObjEnable(r.tag, r.zone, r.layer, checked);
}

SaveResult Save_Setup_Arrangements(const LoaderView::State& state, bool showDialog, const std::string& path) {
    if (!state.SAX || !state.SAX->ObjSet.OK()) return {};
    Arrangement::RenderedText rendered = Arrangement::RenderSTP(*state.SAX, state.mSetID);
    const std::string& text = rendered.text;
    // Rendering comes before any dialog, so a failure returns its problem without asking for a
    // path.
    if (text.empty()) return {false, std::move(rendered.outcome)};
    QSR_FileM_Module::FileDialResult saved = ZR5_File_Module::saveFile(kSetupArrangementKind, text, showDialog, path);
    return {saved.done, std::move(saved.outcome)};
}

}  // namespace LoaderContainer
