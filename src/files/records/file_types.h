#pragma once
// The file types of the editor's documents and the file kinds of its file dialogs.
//
// A file type has a display name (which titles and filters the dialogs) and exactly one extension.
// FileTypes_ZR5 holds the sixteen document types, FileTypesObj the six bank types of the small
// object kinds. Every file dialog names its kind by a code from 1 to 22; each code has one file
// type, and the kind's default extension is that type's extension.

#include <span>
#include <string_view>

struct FileType {
    std::string_view displayName;
    std::string_view extension;  // with its dot
};

namespace FileTypes_ZR5 {

const FileType& ApplicationVelmarinvz5();   // "ZR5 All Data" ".vz5"
const FileType& ApplicationVelmarin5pb();   // "ZR5 Program Bank" ".5pb"
const FileType& ApplicationVelmarin5pr();   // "ZR5 Program" ".5pr"
const FileType& ApplicationVelmarin5ab();   // "ZR5 Algorithm Bank" ".5ab"
const FileType& ApplicationVelmarin5xb();   // "ZR5 FX Chain Bank" ".5xb"
const FileType& ApplicationVelmarin5fx();   // "ZR5 FX Chain" ".5fx"
const FileType& ApplicationVelmarin5sb();   // "ZR5 Setup Bank" ".5sb"
const FileType& ApplicationVelmarin5ss();   // "ZR5 Setup" ".5ss"
const FileType& ApplicationVelmarin5ag();   // "ZR5 Algorithm" ".5ag"
const FileType& ApplicationVelmarin5xf();   // "ZR5 FX Preset Bank " (ends in a blank) ".5xf"
const FileType& ApplicationVelmarinQh7();   // "ZR5 QH7 Program" ".qh7"
const FileType& ApplicationVelmarin5ly();   // "ZR5 Program Layer" ".5ly"
const FileType& ApplicationVelmarin5prl();  // "ZR5 Program Library" ".5prl"
const FileType& ZR5MixerLibrary5mix();      // "ZR5 Mixer Library" ".5mix"
const FileType& ZR5SetupArrangement();      // "ZR5 Setup Arrangement" ".5stp"
const FileType& ZR5ProgramArrangement();    // "ZR5 Program Arrangement" ".5prg"

// The sixteen types in the order above.
std::span<const FileType> all();

}  // namespace FileTypes_ZR5

namespace FileTypesObj {

const FileType& KeyMapBankData();           // "Key Map Bank Data" ".vmap"
const FileType& SongBankData();             // "Song Bank Data" ".vsng"
const FileType& ShiftPatternBankData();     // "Shift Pattern Bank Data" ".vspb"
const FileType& VelocityPatternBankData();  // "Velocity Pattern Bank Data" ".vvsb"
const FileType& IntonationBankData();       // "Intonation Bank Data" ".vint"
const FileType& SampleBankData();           // "Sample Bank Data" ".vsmp"

// The six types in the order above.
std::span<const FileType> all();

}  // namespace FileTypesObj

namespace QSR_FileM_Module {

constexpr int kFirstFileKind = 1;
constexpr int kLastFileKind = 22;

// The file type of a file kind code; nullptr for a code outside 1 to 22.
const FileType* FileTypeOfKind(int code);

// True when the text is the default extension of one of the 22 kinds. Letter case is ignored, so
// that a name the user typed as "Bank.5PB" keeps its extension.
bool CheckExtensions(std::string_view text);

}  // namespace QSR_FileM_Module
