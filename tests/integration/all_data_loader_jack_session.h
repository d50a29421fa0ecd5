#pragma once
// What the two programs of the JACK all-data loader test share: the editor's client name, the
// all-data file the editor writes and the instrument reads back, the objects it holds, and how a
// record's object bytes are found in the file.
//
// The editor program writes a small all-data file: user program 1030, whose insert and Aux1 chains
// are the user chains 1100 and 1101 and whose layer plays the user algorithm 1200, another user
// program, the two chains and the algorithm. It opens the file through the main window's
// load-all-data command (the file dialog answered with its path), chooses "Custom" in the load-mode
// dialog, lists the programs, clicks program 1030 (its dependency rows come up ticked), presses
// "Send Selected" and writes to the program's own id in the program write dialog. The instrument
// program holds back the acknowledgement of every save for a second, during which nothing more may
// come, and then checks, from the file's own records, that it stores each of the four objects byte
// for byte and that they came in the order they are queued: the program, its insert and Aux1
// chains, its layer's algorithm, each written whole (prepared, sent, saved) before the next began.

#include <cstddef>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace all_data_loader_jack {

inline constexpr const char* kEditorClient = "zr5-all-data-loader-editor";
inline constexpr const char* kFilePath = "/tmp/all_data_loader_jack.vz5";

inline constexpr int kProgramId = 1030;
inline constexpr int kOtherProgramId = 1031;
inline constexpr int kInsertChainId = 1100;
inline constexpr int kAux1ChainId = 1101;
inline constexpr int kAlgorithmId = 1200;

inline constexpr int kKindProgram = 138;
inline constexpr int kKindChain = 156;
inline constexpr int kKindAlgorithm = 149;

// One object as it must reach the instrument: its kind, id and the tags of its record in the file.
struct Expected {
    int kind;
    int id;
    std::string start;  // the record's start tag, the four-digit id and (for the framed kinds) the inner tag
    std::string end;    // where its bytes end
};

inline std::string id4(int id) {
    std::string text = std::to_string(id);
    return std::string(text.size() < 4 ? 4 - text.size() : 0, '0') + text;
}

// In the order the send queues them.
inline std::vector<Expected> expectedOrder() {
    return {
        {kKindProgram, kProgramId, "Prog*Dat*>" + id4(kProgramId) + "Prog_Dat*>", "<Prog_Dat*"},
        {kKindChain, kInsertChainId, "FX***Data>" + id4(kInsertChainId) + "FX*-*Data>", "<FX*-*Data"},
        {kKindChain, kAux1ChainId, "FX***Data>" + id4(kAux1ChainId) + "FX*-*Data>", "<FX*-*Data"},
        {kKindAlgorithm, kAlgorithmId, "Alg**Data>" + id4(kAlgorithmId), "<Alg**Data" + id4(kAlgorithmId)},
    };
}

inline std::optional<std::string> readFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The object bytes of a record in the file's text, or nothing when the record is not there.
inline std::optional<std::string> recordBytes(const std::string& file, const Expected& object) {
    const std::size_t from = file.find(object.start);
    if (from == std::string::npos) return std::nullopt;
    const std::size_t begin = from + object.start.size();
    const std::size_t end = file.find(object.end, begin);
    if (end == std::string::npos) return std::nullopt;
    return file.substr(begin, end - begin);
}

}  // namespace all_data_loader_jack
