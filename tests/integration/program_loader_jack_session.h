#pragma once
// What the two programs of the JACK Program loader test share: the editor's client name, the
// program arrangement file the editor writes and the instrument reads back, the ids before and
// after the load, and where a stored program names its chains and its layer's algorithm.
//
// The editor program writes a program arrangement file: user program 1030, whose insert and Aux1
// chains are the user chains 1100 and 1101 and whose one layer plays the user algorithm 1200, and
// the records of the two chains and the algorithm. It opens the file through the bank menu's
// "Load/Write Program from File" command (the file dialog answered with its path), chooses
// "Custom" in the load-mode chooser, gives every dependency a new id with the Options entry
// "Assign IDs to Empty Locations" (the instrument holds no user object, so the chains go to the
// first free user ids 1025 and 1026 and the algorithm to 1025), then moves the algorithm to 1300 in
// the destination chooser window (a click in its New ID cell, 1300 typed, Select), presses "Send"
// and writes to user program 1500 in the program write dialog. The instrument program then checks
// that it holds program 1500 naming the new ids, the chains and the algorithm at the new ids byte
// for byte, each written whole before the next, and nothing at the file's own ids.

#include <cstddef>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace program_loader_jack {

inline constexpr const char* kEditorClient = "zr5-program-loader-editor";
inline constexpr const char* kFilePath = "/tmp/program_loader_jack.5prg";

// The ids the file saves the objects under.
inline constexpr int kProgramId = 1030;
inline constexpr int kInsertChainId = 1100;
inline constexpr int kAux1ChainId = 1101;
inline constexpr int kAlgorithmId = 1200;

// The ids the objects are to be stored under.
inline constexpr int kNewProgramId = 1500;
inline constexpr int kNewInsertChainId = 1025;
inline constexpr int kNewAux1ChainId = 1026;
inline constexpr int kAssignedAlgorithmId = 1025;  // what "Assign IDs to Empty Locations" gives it
inline constexpr int kNewAlgorithmId = 1300;       // where the destination chooser then moves it

inline constexpr int kKindProgram = 138;
inline constexpr int kKindChain = 156;
inline constexpr int kKindAlgorithm = 149;

// Where a program's bytes (name field included) name its chains and its first layer's algorithm:
// two bytes each, high byte first; the algorithm's high and low bytes lie apart.
inline constexpr std::size_t kInsertAt = 109;
inline constexpr std::size_t kAux1At = 121;
inline constexpr std::size_t kLayerAt = 249;
inline constexpr std::size_t kLayerAlgHighAt = kLayerAt + 158;
inline constexpr std::size_t kLayerAlgLowAt = kLayerAt + 160;

// One object as it must reach the instrument: its kind, the id it is stored under and the tags of
// its record in the file (under the file's id).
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
        {kKindProgram, kNewProgramId, "Prog*Dat*>" + id4(kProgramId) + "Prog_Dat*>", "<Prog_Dat*"},
        {kKindChain, kNewInsertChainId, "FX***Data>" + id4(kInsertChainId) + "FX*-*Data>", "<FX*-*Data"},
        {kKindChain, kNewAux1ChainId, "FX***Data>" + id4(kAux1ChainId) + "FX*-*Data>", "<FX*-*Data"},
        {kKindAlgorithm, kNewAlgorithmId, "Alg**Data>" + id4(kAlgorithmId), "<Alg**Data" + id4(kAlgorithmId)},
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

// The program's bytes with its references renumbered as the load must store it.
inline std::string renumberedProgram(std::string bytes) {
    const auto setWord = [&bytes](std::size_t at, int id) {
        if (at + 1 >= bytes.size()) return;
        bytes[at] = static_cast<char>((id >> 8) & 0xFF);
        bytes[at + 1] = static_cast<char>(id & 0xFF);
    };
    setWord(kInsertAt, kNewInsertChainId);
    setWord(kAux1At, kNewAux1ChainId);
    if (kLayerAlgLowAt < bytes.size()) {
        bytes[kLayerAlgHighAt] = static_cast<char>((kNewAlgorithmId >> 8) & 0xFF);
        bytes[kLayerAlgLowAt] = static_cast<char>(kNewAlgorithmId & 0xFF);
    }
    return bytes;
}

inline int wordAt(const std::string& bytes, std::size_t high, std::size_t low) {
    if (low >= bytes.size()) return -1;
    return (static_cast<unsigned char>(bytes[high]) << 8) | static_cast<unsigned char>(bytes[low]);
}

}  // namespace program_loader_jack
