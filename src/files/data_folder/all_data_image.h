#pragma once
// Reading an all-data file (".vz5", the whole store saved as banks of tagged records) into an image:
// an object store of its own, apart from the editor's. Four kinds are read, each from its bank
// block: programs and Multis (user ids 1024 to 2047; ids 1 to 1023 are marked factory and never
// read), effect chains (1 to 7000) and algorithms (1 to 2560). A chain or algorithm whose bytes equal
// the factory set's object of the same id is marked factory. Every other bank of the file is ignored.
//
// Each bank block is found by one forward pass that steps over whole records, so a tag string inside
// a record's body neither ends the block nor starts a record; the records of a block are then indexed
// in one pass by their ids (files/records/record_index.h), so records in any order are found.
//
// Every load starts from a fresh image: nothing of an earlier file stays, and no factory flag either.
// A file that is refused (500 bytes or less, no bank block of the four kinds, a bank block that never
// ends) leaves the image as it was and says why. Records that could not be taken are told with a
// load that went ahead, and so are records of the four kinds outside their bank (whose start tag is
// damaged) and bytes inside a bank that belong to no record. The editor's own store is never written.

#include <string>
#include <string_view>
#include <vector>

#include "platform/dialogs/problem.h"

class ZR5Class;

namespace Loader_Functions {

// The smallest file accepted is one byte longer than this.
inline constexpr std::size_t kLeastFileBytes = 500;

inline constexpr const char* kTooShortText = "The file is too short to be an all-data file.";
inline constexpr const char* kForeignText = "The file is not an all-data file.";
// Followed by the kind's objects ("programs") and ".".
inline constexpr const char* kCutShortText = "The file is damaged: it ends inside its bank of ";

// What a load came to: whether the image now holds the file, the problem (why it was refused, or what
// of the file could not be taken), and the path of the file read.
struct [[nodiscard]] AllDataLoad {
    bool loaded = false;
    platform::Outcome outcome;
    std::string path;
    bool cancelled() const { return !loaded && outcome.ok(); }
};

// Reads the all-data text into `image`, which starts afresh (every array emptied) when the text is
// accepted; a refused text leaves it as it was. `factory` is the factory set the chains and
// algorithms are compared with.
AllDataLoad Load_ALL_User(ZR5Class& image, std::string_view text, const ZR5Class& factory);

// Chooses and reads a file: with `showDialog` or an empty path the open dialog of file kind 7 ("Load
// ZR5 All Data"), else the file at `path`; then Load_ALL_User against the factory set
// (ROM_Obj_Module::Initialize_ROM_Obj builds it on first use). A cancelled dialog is no problem.
AllDataLoad LoadTo_ALLarr(ZR5Class& image, bool showDialog, const std::string& path);

// The kinds the image holds, by their object-message kind code.
inline constexpr int kMultis = 155;
inline constexpr int kPrograms = 138;
inline constexpr int kChains = 156;
inline constexpr int kAlgorithms = 149;

// A present user object: it holds bytes and is not marked factory.
// The ids of the present user objects of a kind (by kind code) in ascending order, over the kind's
// bulk range (Multis and programs 1 to 2048, chains 1 to 7000, algorithms 1 to 2560); none for
// another code.
std::vector<int> PresentUserIds(const ZR5Class& image, int kindCode);
int CountPresentUser(const ZR5Class& image, int kindCode);
// The name a list shows for a present object: its stored name as it shows (ShownName::of), for an
// algorithm "Alg " and the id in four digits.
std::string ShownName(const ZR5Class& image, int kindCode, int id);

}  // namespace Loader_Functions
