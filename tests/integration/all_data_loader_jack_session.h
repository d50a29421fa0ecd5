#pragma once
// What the two programs of the JACK all-data loader test share: the editor's client name, the
// all-data file the editor writes and the instrument reads back, and the objects it holds (their
// records are found in it as jack_arrangement_files.h tells).
//
// The editor program writes a small all-data file: user program 1030, whose insert and Aux1 chains
// are the user chains 1100 and 1101 and whose layer plays the user algorithm 1200, another user
// program, the two chains and the algorithm. It opens the file through the main window's
// load-all-data command (the file dialog answered with its path), chooses "Custom" in the load-mode
// dialog, lists the programs, clicks program 1030 (its dependency rows come up ticked), presses
// "Send Selected" and writes to the program's own id in the program write dialog. Once that
// transfer is done it chooses Send Objects > "Send All User Data" in the loader window, which
// sends only what differs from the editor's store, program 1031, and again once that one is done,
// which sends nothing and says so. The instrument program holds back the acknowledgement of every
// save for a second, during which nothing more may come, and then checks, from the file's own
// records, that it stores each of the five objects byte for byte and that they came in the order
// they are queued: the program, its insert and Aux1 chains, its layer's algorithm; then program
// 1031; each written whole (prepared, sent, saved) before the next began.

#include <vector>

#include "jack_arrangement_files.h"

namespace all_data_loader_jack {

inline constexpr const char* kEditorClient = "zr5-all-data-loader-editor";
inline constexpr const char* kFilePath = "/tmp/all_data_loader_jack.vz5";

inline constexpr int kProgramId = 1030;
inline constexpr int kOtherProgramId = 1031;
inline constexpr int kInsertChainId = 1100;
inline constexpr int kAux1ChainId = 1101;
inline constexpr int kAlgorithmId = 1200;

using jack_arrangement::Expected;
using jack_arrangement::id4;
using jack_arrangement::readFile;
using jack_arrangement::recordBytes;

inline constexpr jack_arrangement::ProgramIds kProgramUsed{kProgramId, kInsertChainId, kAux1ChainId, kAlgorithmId};

// Program 1031, the one object of the file that Send Selected does not send.
inline Expected otherProgram() {
    return {jack_arrangement::kKindProgram, kOtherProgramId, "Prog*Dat*>" + id4(kOtherProgramId) + "Prog_Dat*>",
            "<Prog_Dat*"};
}

// Every object of the file: the programs, the chains, the algorithm (the file holds no Multi).
inline std::vector<Expected> fileObjects() {
    std::vector<Expected> objects = jack_arrangement::programWithItsObjects(kProgramUsed, kProgramUsed);
    objects.insert(objects.begin() + 1, otherProgram());
    return objects;
}

// In the order the sends queue them: program 1030 with its objects (Send Selected), then what the
// first "Send All User Data" finds changed, program 1031; the second finds nothing.
inline std::vector<Expected> expectedOrder() {
    std::vector<Expected> objects = jack_arrangement::programWithItsObjects(kProgramUsed, kProgramUsed);
    objects.push_back(otherProgram());
    return objects;
}

// What the loader window says when "Send All User Data" finds nothing to send.
inline constexpr const char* kNothingChanged =
    "Nothing was sent: no object of the file differs from the editor's copy.";

}  // namespace all_data_loader_jack
