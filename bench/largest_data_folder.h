#pragma once
// The largest data folder the program accepts: every id of every kind that the data folder holds
// (programs, Multis, algorithms, songs, the three pattern kinds and effect presets 1 to 2560,
// effect chains 1 to 7000, key maps and samples 1 to 5120), each object a renamed copy of one of
// the factory objects of its kind. Programs get a mix of 1 to 32 layers and Multis a mix of 1 to
// 16 zones. The folder is written by the program's own save code, as a quit and the receipt of
// every small kind write it.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class ZR5Class;

namespace bench {

// How many of every 100 objects have a given size.
struct SizeShare {
    int count;  // layers of a program, zones of a Multi
    int per100;
};

// Most programs have few layers; a few use all 32.
inline constexpr SizeShare kProgramLayerMix[] = {{1, 20}, {2, 20}, {3, 10}, {4, 15}, {6, 10},
                                                 {8, 10}, {12, 5}, {16, 5}, {24, 3}, {32, 2}};
inline constexpr SizeShare kSetupZoneMix[] = {{1, 25}, {2, 25}, {4, 20}, {8, 15}, {12, 5}, {16, 10}};

struct DataFolderFiles {
    std::filesystem::path folder;             // "<preferences>/ZR5N Data"
    std::vector<std::filesystem::path> files;  // every file written
    std::uintmax_t bytes = 0;                 // their total size
};

// Fills every id the data folder holds, in a store that holds the factory objects.
void fillLargestStore(ZR5Class& store);

// The largest data folder in the run's private preferences folder, generated on the first call.
const DataFolderFiles& largestDataFolder();

// The files of a data folder and their total size, as they are now.
DataFolderFiles filesOf(const std::filesystem::path& folder);

// Every file the start-up's load of the folder reads: the folder's files, then the factory
// resources it puts into their fixed ids (Preset_Module::Load_Extras: programs, algorithms,
// Multis), from the resources folder beside the benchmark.
std::vector<std::string> filesTheLoadReads(const DataFolderFiles& folder);

}  // namespace bench
