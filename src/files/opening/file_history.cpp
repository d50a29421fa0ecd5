#include "files/opening/file_history.h"

#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>
#include <unordered_set>
#include <vector>

#include "files/records/text_lines.h"
#include "model/objects/edit_state.h"
#include "platform/data/folders.h"

namespace MacModule {

namespace {

namespace fs = std::filesystem;

// Appends the non-empty lines of one list file, leaving out those in `skip`, until the list holds
// kFileHistoryLimit entries; answers what went wrong, or "".
std::string readList(const fs::path& file, const std::unordered_set<std::string>& skip) {
    std::error_code error;
    if (!fs::exists(file, error) && !error) return {};
    const std::optional<std::string> bytes = platform::readWholeFile(file);
    if (!bytes) return "The recent-files list \"" + file.string() + "\" could not be read.";
    std::vector<std::string>& list = editState().ZR5_File_Hist;
    // Lines are read only until the list is full: a long file costs no more than a full list.
    TextLines::forEach(*bytes, [&](std::string_view line) {
        if (list.size() >= kFileHistoryLimit) return false;
        if (line.empty()) return true;
        std::string entry(line);
        if (skip.count(entry) == 0) list.push_back(std::move(entry));
        return true;
    });
    return {};
}

}  // namespace

std::string FileHistory(const std::string& mode) {
    if (mode != "R" && mode != "r") return {};
    editState().ZR5_File_Hist.clear();
    const fs::path folder = platform::preferencesFolder();
    const std::string name(kFileHistoryName);
    std::string problems = readList(folder / (name + '\r'), {});
    const std::vector<std::string>& first = editState().ZR5_File_Hist;
    const std::string plain = readList(folder / name, std::unordered_set<std::string>(first.begin(), first.end()));
    if (!plain.empty()) problems += (problems.empty() ? "" : "\n") + plain;
    return problems;
}

}  // namespace MacModule
