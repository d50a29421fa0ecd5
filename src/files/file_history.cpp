#include "files/file_history.h"

#include <filesystem>
#include <optional>
#include <system_error>
#include <unordered_set>
#include <vector>

#include "files/text_lines.h"
#include "model/edit_state.h"
#include "platform/folders.h"

namespace MacModule {

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kAllLines = static_cast<std::size_t>(-1);

// Appends the non-empty lines of one list file, leaving out those in `skip`, until the list holds
// kFileHistoryLimit entries; answers what went wrong, or "".
std::string readList(const fs::path& file, const std::unordered_set<std::string>& skip) {
    std::error_code error;
    if (!fs::exists(file, error) && !error) return {};
    const std::optional<std::string> bytes = platform::readWholeFile(file);
    if (!bytes) return "The recent-files list \"" + file.string() + "\" could not be read.";
    std::vector<std::string>& list = editState().ZR5_File_Hist;
    for (std::string& line : TextLines::split(*bytes, kAllLines)) {
        if (list.size() >= kFileHistoryLimit) break;
        if (line.empty() || skip.count(line) != 0) continue;
        list.push_back(std::move(line));
    }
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
