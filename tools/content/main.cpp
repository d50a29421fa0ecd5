// Writes the data files of the program's resources folder: the factory objects, the effect
// definitions and presets, the algorithm templates and the initial programs.
//
//     zr5n-content <folder>
//
// Every file is written whole (atomically); a message that the object writers raise while the
// content is built, or a failed write, ends the run with exit code 1 and the files already written.

#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "content_files.h"
#include "platform/data/folders.h"
#include "platform/dialogs/dialogs.h"

namespace {

// Messages are failures here: the content must build without any.
class CollectedMessages : public platform::Dialogs {
public:
    void message(const std::string& text) override { texts.push_back(text); }
    int question(const std::string& text, const std::vector<std::string>& /*buttons*/) override {
        texts.push_back(text);
        return 0;
    }
    std::optional<int> popupMenu(const std::vector<platform::MenuItem>& /*items*/) override { return std::nullopt; }

    std::vector<std::string> texts;
};

int writeAll(const std::filesystem::path& folder) {
    CollectedMessages messages;
    platform::setDialogs(&messages);
    const auto files = content::resourceFiles();
    platform::setDialogs(nullptr);
    for (const std::string& text : messages.texts) std::cerr << "zr5n-content: " << text << '\n';
    if (!messages.texts.empty()) return 1;

    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::cerr << "zr5n-content: cannot make " << folder << ": " << error.message() << '\n';
        return 1;
    }
    for (const auto& [name, text] : files) {
        const std::string problem = platform::writeFileAtomic(folder / name, text);
        if (!problem.empty()) {
            std::cerr << "zr5n-content: " << problem << '\n';
            return 1;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: zr5n-content <resources folder>\n";
        return 2;
    }
    try {
        return writeAll(argv[1]);
    } catch (const std::exception& failure) {
        std::cerr << "zr5n-content: " << failure.what() << '\n';
        return 1;
    }
}
