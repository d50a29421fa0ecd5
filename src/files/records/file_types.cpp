/*
 * Keeps the file types in two constant tables and gives them out by reference. The named functions
 * each return a fixed row, FileTypeOfKind maps a dialog's kind code to one of those rows, and
 * CheckExtensions tries a text against the extension of every code.
 */
#include "files/records/file_types.h"

#include <array>

#include "platform/data/text_case.h"

namespace {

// The functions below pick rows by number, so a row inserted or moved here changes what they
// return unless their indexes change with it.
constexpr std::array<FileType, 16> kZR5Types{{
    {"ZR5 All Data", ".vz5"},
    {"ZR5 Program Bank", ".5pb"},
    {"ZR5 Program", ".5pr"},
    {"ZR5 Algorithm Bank", ".5ab"},
    {"ZR5 FX Chain Bank", ".5xb"},
    {"ZR5 FX Chain", ".5fx"},
    {"ZR5 Setup Bank", ".5sb"},
    {"ZR5 Setup", ".5ss"},
    {"ZR5 Algorithm", ".5ag"},
    {"ZR5 FX Preset Bank ", ".5xf"},
    {"ZR5 QH7 Program", ".qh7"},
    {"ZR5 Program Layer", ".5ly"},
    {"ZR5 Program Library", ".5prl"},
    {"ZR5 Mixer Library", ".5mix"},
    {"ZR5 Setup Arrangement", ".5stp"},
    {"ZR5 Program Arrangement", ".5prg"},
}};

// The same tie between row and index holds here, but this order is not that of the kind codes.
constexpr std::array<FileType, 6> kObjectTypes{{
    {"Key Map Bank Data", ".vmap"},
    {"Song Bank Data", ".vsng"},
    {"Shift Pattern Bank Data", ".vspb"},
    {"Velocity Pattern Bank Data", ".vvsb"},
    {"Intonation Bank Data", ".vint"},
    {"Sample Bank Data", ".vsmp"},
}};

bool sameLetters(std::string_view a, std::string_view b) {
    return platform::equalsIgnoringCase(a, b);
}

}  // namespace

namespace FileTypes_ZR5 {

// References point into the constant table, so they stay valid for the whole run and callers may
// keep them.
const FileType& ApplicationVelmarinvz5() { return kZR5Types[0]; }
const FileType& ApplicationVelmarin5pb() { return kZR5Types[1]; }
const FileType& ApplicationVelmarin5pr() { return kZR5Types[2]; }
const FileType& ApplicationVelmarin5ab() { return kZR5Types[3]; }
const FileType& ApplicationVelmarin5xb() { return kZR5Types[4]; }
const FileType& ApplicationVelmarin5fx() { return kZR5Types[5]; }
const FileType& ApplicationVelmarin5sb() { return kZR5Types[6]; }
const FileType& ApplicationVelmarin5ss() { return kZR5Types[7]; }
const FileType& ApplicationVelmarin5ag() { return kZR5Types[8]; }
const FileType& ApplicationVelmarin5xf() { return kZR5Types[9]; }
const FileType& ApplicationVelmarinQh7() { return kZR5Types[10]; }
const FileType& ApplicationVelmarin5ly() { return kZR5Types[11]; }
const FileType& ApplicationVelmarin5prl() { return kZR5Types[12]; }
const FileType& ZR5MixerLibrary5mix() { return kZR5Types[13]; }
const FileType& ZR5SetupArrangement() { return kZR5Types[14]; }
const FileType& ZR5ProgramArrangement() { return kZR5Types[15]; }

std::span<const FileType> all() { return kZR5Types; }

}  // namespace FileTypes_ZR5

namespace FileTypesObj {

const FileType& KeyMapBankData() { return kObjectTypes[0]; }
const FileType& SongBankData() { return kObjectTypes[1]; }
const FileType& ShiftPatternBankData() { return kObjectTypes[2]; }
const FileType& VelocityPatternBankData() { return kObjectTypes[3]; }
const FileType& IntonationBankData() { return kObjectTypes[4]; }
const FileType& SampleBankData() { return kObjectTypes[5]; }

std::span<const FileType> all() { return kObjectTypes; }

}  // namespace FileTypesObj

namespace QSR_FileM_Module {

// Code 10 reads entry 9, the program bank with ".5pb". Code 18 reads entry 17, the intonation
// bank, although the second row of the object table is the song bank.
const FileType* FileTypeOfKind(int code) {
    // Codes 1 to 22 in order; 17 to 22 do not follow the order of FileTypesObj.
    static const std::array<const FileType*, kLastFileKind> kKinds{
        &FileTypes_ZR5::ApplicationVelmarin5ab(),  &FileTypes_ZR5::ApplicationVelmarin5ag(),
        &FileTypes_ZR5::ApplicationVelmarin5xb(),  &FileTypes_ZR5::ApplicationVelmarin5xf(),
        &FileTypes_ZR5::ApplicationVelmarin5fx(),  &FileTypes_ZR5::ApplicationVelmarinQh7(),
        &FileTypes_ZR5::ApplicationVelmarinvz5(),  &FileTypes_ZR5::ZR5MixerLibrary5mix(),
        &FileTypes_ZR5::ZR5ProgramArrangement(),   &FileTypes_ZR5::ApplicationVelmarin5pb(),
        &FileTypes_ZR5::ApplicationVelmarin5ly(),  &FileTypes_ZR5::ApplicationVelmarin5prl(),
        &FileTypes_ZR5::ApplicationVelmarin5pr(),  &FileTypes_ZR5::ZR5SetupArrangement(),
        &FileTypes_ZR5::ApplicationVelmarin5sb(),  &FileTypes_ZR5::ApplicationVelmarin5ss(),
        &FileTypesObj::KeyMapBankData(),           &FileTypesObj::IntonationBankData(),
        &FileTypesObj::ShiftPatternBankData(),     &FileTypesObj::VelocityPatternBankData(),
        &FileTypesObj::SongBankData(),             &FileTypesObj::SampleBankData(),
    };
    // Must come before the subtraction: code 0 would give -1, which turns into a huge index when
    // cast to an unsigned type.
    if (code < kFirstFileKind || code > kLastFileKind) return nullptr;
    return kKinds[static_cast<std::size_t>(code - kFirstFileKind)];
}

// The whole text is compared, dot included: ".5PB" matches, while "5pb" and "Bank.5pb" do not, so
// a caller has to pass the extension alone.
bool CheckExtensions(std::string_view text) {
    for (int code = kFirstFileKind; code <= kLastFileKind; ++code) {
        // The pointer needs no null test, because the loop stays within the codes that have a
        // type.
        if (sameLetters(text, FileTypeOfKind(code)->extension)) return true;
    }
    return false;
}

}  // namespace QSR_FileM_Module
