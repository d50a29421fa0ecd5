#include "model/program/program_library.h"

#include <algorithm>

#include "codec/object_kinds.h"
#include "model/core/change_hub.h"

namespace Lib_Prg_Module {

namespace {

constexpr std::size_t kCategoryByte = 30;

std::vector<ObjProgramClass>& row(ProgramLibrary& library, int category) {
    return library.LIB_PRG[static_cast<std::size_t>(category)];
}

// The candidate's bytes as they stand in the category: byte 30 set to it.
platform::ByteBuffer storedForm(const ObjProgramClass& program, int category) {
    ObjProgramClass copy;
    copy.CopyFrom(program.DATA);
    copy.ReCatM(category);
    return copy.DATA;
}

}  // namespace

int ProgramLibrary::programCount() const {
    int count = 0;
    for (const auto& each : LIB_PRG) count += static_cast<int>(each.size());
    return count;
}

bool isCategory(int category) { return category >= 0 && category < kCategories; }

bool Already_In_Lib(const ProgramLibrary& library, const ObjProgramClass& program, int category) {
    if (!isCategory(category)) return false;
    const platform::ByteBuffer candidate = storedForm(program, category);
    const std::vector<ObjProgramClass>& programs = library.LIB_PRG[static_cast<std::size_t>(category)];
    return std::any_of(programs.begin(), programs.end(),
                       [&](const ObjProgramClass& each) { return each.DATA == candidate; });
}

Added appendCopy(ProgramLibrary& library, const ObjProgramClass& program, int category) {
    if (!isCategory(category) || program.DATA.size() <= kCategoryByte) return Added::Refused;
    if (library.LIB_PRG_SIZE(category) >= kRowCapacity || library.programCount() >= kLibraryCapacity) {
        return Added::Full;
    }
    ObjProgramClass copy;
    copy.CopyFrom(program.DATA);
    copy.ReCatM(category);
    row(library, category).push_back(std::move(copy));
    return Added::Added;
}

Added Libra_Program_AddItem(ProgramLibrary& library, const ObjProgramClass& program, int category) {
    if (program.DATA.size() < kLeastProgramBytes) return Added::Refused;
    if (Already_In_Lib(library, program, category)) return Added::Duplicate;
    const Added added = appendCopy(library, program, category);
    if (added != Added::Added) return added;
    library.LIB_PRG_On = true;
    showAdded(library, category);
    return added;
}

Added AddPresetToLibLg(ProgramLibrary& library, const ObjProgramClass& program, int category) {
    if (!program.OK()) return Added::Refused;
    if (Already_In_Lib(library, program, category)) return Added::Duplicate;
    return appendCopy(library, program, category);
}

Added addFetchedProgram(ProgramLibrary& library, const ObjProgramClass& program, int category) {
    if (!program.OK()) return Added::Refused;
    const Added added = appendCopy(library, program, category);
    if (added != Added::Added) return added;
    library.LIB_PRG_On = true;
    showAdded(library, category);
    return added;
}

void showAdded(const ProgramLibrary& library, int category) {
    if (category == library.Cur_LPrgCat) {
        ShowLibraryCategory(category);
    } else {
        ShowLibraryCounts();
    }
}

void ShowLibraryCounts() { changeHub().notify({Subject::LibraryCounts}); }

void ShowLibraryCategory(int category) { changeHub().notify({Subject::LibraryCategory, kAny, kAny, kAny, category}); }

bool is_ROM(int id) { return id >= 1 && id <= Loader_declar::Bank_ROM_Prg_end(); }

}  // namespace Lib_Prg_Module
