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
// "Assign IDs to Empty Locations" (the instrument holds no user object and the factory set holds
// chains 1 to 11 and algorithms 1 to 16, so the chains go to the first free ids 12 and 13 and the
// algorithm to 17), then moves the algorithm to 1300 in
// the destination chooser window (a click in its New ID cell, 1300 typed, Select), presses "Send"
// and writes to user program 1500 in the program write dialog. The instrument program then checks
// that it holds program 1500 naming the new ids, the chains and the algorithm at the new ids byte
// for byte, each written whole before the next, and nothing at the file's own ids.

#include <cstddef>
#include <string>
#include <vector>

#include "jack_arrangement_files.h"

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
inline constexpr int kNewInsertChainId = 12;
inline constexpr int kNewAux1ChainId = 13;
inline constexpr int kAssignedAlgorithmId = 17;  // what "Assign IDs to Empty Locations" gives it
inline constexpr int kNewAlgorithmId = 1300;       // where the destination chooser then moves it

using jack_arrangement::Expected;
using jack_arrangement::id4;
using jack_arrangement::kKindProgram;
using jack_arrangement::readFile;
using jack_arrangement::recordBytes;

inline constexpr jack_arrangement::ProgramIds kInFile{kProgramId, kInsertChainId, kAux1ChainId, kAlgorithmId};
inline constexpr jack_arrangement::ProgramIds kStoredAt{kNewProgramId, kNewInsertChainId, kNewAux1ChainId, kNewAlgorithmId};

// Where a program's bytes (name field included) name its chains and its first layer's algorithm:
// two bytes each, high byte first; the algorithm's high and low bytes lie apart.
inline constexpr std::size_t kInsertAt = 109;
inline constexpr std::size_t kAux1At = 121;
inline constexpr std::size_t kLayerAt = 249;
inline constexpr std::size_t kLayerAlgHighAt = kLayerAt + 158;
inline constexpr std::size_t kLayerAlgLowAt = kLayerAt + 160;

// In the order the send queues them, each under its new id.
inline std::vector<Expected> expectedOrder() { return jack_arrangement::programWithItsObjects(kInFile, kStoredAt); }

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
