/*
 * Adds, moves and tests programs in the library's category rows, working on copies and answering
 * with a value that says what came of it. An adder runs its own tests first and then relies on
 * appendCopy, which checks category and room and writes byte 30. Both the duplicate test and the
 * move compare programs in their stored form, because the same program carries a different byte 30
 * in another category. Window refreshes go out through the change hub, and only after an append
 * has succeeded; moveToCategory sends none and leaves LIB_PRG_On as it was.
 */
#include "model/program/program_library.h"

#include <algorithm>
#include <optional>

#include "codec/object_kinds.h"
#include "model/core/change_hub.h"
#include "model/core/object_name_field.h"

namespace Lib_Prg_Module {

namespace {

// Counted from 0, so a program needs at least 31 bytes to carry a category; the size tests below
// therefore refuse a size equal to this value too.
constexpr std::size_t kCategoryByte = 30;

// Indexes without a range check, so callers test the category with isCategory first.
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

constexpr const char* kTagMeaning = ", the tag that ends a record of the library file";

// Only where the tag starts counts: one that begins in the name and runs on into the data is still
// told as a name problem.
bool inName(const ObjProgramClass::LibraryEndTag& tag) { return tag.at < ObjectKinds::kNameLength; }

}  // namespace

bool Keepable(const ObjProgramClass& program) { return !program.HeldLibraryEndTag(); }

std::string UnkeepableText(const ObjProgramClass& program) {
    const std::optional<ObjProgramClass::LibraryEndTag> tag = program.HeldLibraryEndTag();
    if (!tag) return {};
    const bool name = inName(*tag);
    return "The program \"" + program.Name() + "\" holds \"" + tag->text + "\" in its " + (name ? "name" : "data") +
           kTagMeaning + ", so the library file cannot keep it as it is: it was not added to the library. " +
           (name ? "Rename it and add it again, or keep it in a program bank file."
                 : "Keep it in a program bank file, or change the text that holds the tag (an info page or a "
                   "layer name) and add it again.");
}

// Duplicate, Full and Refused also come back as an outcome without a problem, so a caller that
// wants to report those must look at `added` itself.
platform::Outcome refusalOf(Added added, const ObjProgramClass& program) {
    if (added != Added::Unkeepable) return {};
    return platform::Outcome::failed(UnkeepableText(program));
}

platform::Outcome renameRefusal(const ObjProgramClass& program, const ObjProgramClass& renamed) {
    const std::optional<ObjProgramClass::LibraryEndTag> tag = renamed.HeldLibraryEndTag();
    // A tag that starts behind the name does not come from the new name, so it does not stop the
    // rename.
    if (!tag || !inName(*tag)) return {};
    return platform::Outcome::failed("The program \"" + program.Name() + "\" was not renamed \"" + renamed.Name() +
                                     "\": that name holds \"" + tag->text + "\"" + kTagMeaning +
                                     ", and the library file could not keep the program under it. Choose another name.");
}

int ProgramLibrary::programCount() const {
    int count = 0;
    // Counts all 26 rows, so programs in rows 20 and above, shown or not, use up the library's
    // total capacity as well.
    for (const auto& each : LIB_PRG) count += static_cast<int>(each.size());
    return count;
}

bool isCategory(int category) { return category >= 0 && category < kCategories; }

bool Already_In_Lib(const ProgramLibrary& library, const ObjProgramClass& program, int category) {
    // A category out of range answers "not there" rather than an error; the adders then get
    // Refused from appendCopy.
    if (!isCategory(category)) return false;
    const platform::ByteBuffer candidate = storedForm(program, category);
    const std::vector<ObjProgramClass>& programs = library.LIB_PRG[static_cast<std::size_t>(category)];
    return std::any_of(programs.begin(), programs.end(),
                       [&](const ObjProgramClass& each) { return each.DATA == candidate; });
}

Added appendCopy(ProgramLibrary& library, const ObjProgramClass& program, int category) {
    if (!isCategory(category) || program.DATA.size() <= kCategoryByte) return Added::Refused;
    // Must follow the category test, since LIB_PRG_SIZE throws for a row that does not exist. A
    // row of 32000 programs still takes one more, at position 32000; the next is answered Full.
    if (library.LIB_PRG_SIZE(category) >= kRowCapacity || library.programCount() >= kLibraryCapacity) {
        return Added::Full;
    }
    // The copy is finished before the row grows, so `program` may itself be an entry of that row.
    ObjProgramClass copy;
    copy.CopyFrom(program.DATA);
    copy.ReCatM(category);
    row(library, category).push_back(std::move(copy));
    return Added::Added;
}

CategoryMove moveToCategory(ProgramLibrary& library, int from, const std::vector<int>& rows, int to) {
    CategoryMove move;
    if (!isCategory(from) || !isCategory(to) || from == to) return move;
    std::vector<ObjProgramClass>& source = row(library, from);
    std::vector<ObjProgramClass>& target = row(library, to);
    // Marks the source rows that will go. It also filters repeats in `rows`: a row listed twice is
    // handled once.
    std::vector<bool> leaving(source.size(), false);
    std::vector<ObjProgramClass> arriving;
    for (int r : rows) {
        if (r < 0 || r >= static_cast<int>(source.size()) || leaving[static_cast<std::size_t>(r)]) continue;
        const ObjProgramClass& program = source[static_cast<std::size_t>(r)];
        // Returning in mid-loop changes nothing in the library, because up to here only the local
        // marks and copies have been touched.
        if (program.DATA.size() <= kCategoryByte) return move;
        // Marked before the duplicate test, so a program the target already holds leaves the
        // source as well. With rows {2, 5, 5} and program 5 already in the target, adding is 1,
        // the source loses 2 and the target gains 1.
        leaving[static_cast<std::size_t>(r)] = true;
        ObjProgramClass copy;
        copy.CopyFrom(storedForm(program, to));
        const auto same = [&](const ObjProgramClass& each) { return each.DATA == copy.DATA; };
        // The target is not changed until later, so equal programs within the same move have to be
        // looked for in `arriving` too.
        if (!Already_In_Lib(library, program, to) && std::none_of(arriving.begin(), arriving.end(), same)) {
            arriving.push_back(std::move(copy));
        }
    }
    move.adding = static_cast<int>(arriving.size());
    move.room = std::max(0, kRowCapacity - static_cast<int>(target.size()));
    // With 32000 programs in the target, room is 1 and two arrivals are answered Full, both
    // numbers staying in the answer. A move that adds nothing passes even when room is 0.
    if (move.adding > move.room) {
        move.answer = Added::Full;
        return move;
    }
    // From here on the move is carried out. Source and target are different rows, as from == to
    // was refused, so growing one leaves the reference to the other valid.
    for (ObjProgramClass& each : arriving) target.push_back(std::move(each));
    // Rebuilding the row keeps the remaining programs in order and lets the marks be used by their
    // old positions, which erasing one by one would shift.
    std::vector<ObjProgramClass> kept;
    for (std::size_t r = 0; r < source.size(); ++r) {
        if (!leaving[r]) kept.push_back(std::move(source[r]));
    }
    source = std::move(kept);
    move.answer = Added::Added;
    return move;
}

Added Libra_Program_AddItem(ProgramLibrary& library, const ObjProgramClass& program, int category) {
    if (program.DATA.size() < kLeastProgramBytes) return Added::Refused;
    if (!Keepable(program)) return Added::Unkeepable;
    if (Already_In_Lib(library, program, category)) return Added::Duplicate;
    const Added added = appendCopy(library, program, category);
    // Anything but a successful append leaves before the flag is set, so a refused program does
    // not mark the library as changed.
    if (added != Added::Added) return added;
    library.LIB_PRG_On = true;
    showAdded(library, category);
    return added;
}

Added AddPresetToLibLg(ProgramLibrary& library, const ObjProgramClass& program, int category) {
    if (!program.OK()) return Added::Refused;
    if (!Keepable(program)) return Added::Unkeepable;
    if (Already_In_Lib(library, program, category)) return Added::Duplicate;
    return appendCopy(library, program, category);
}

Added addFetchedProgram(ProgramLibrary& library, const ObjProgramClass& program, int category) {
    if (!program.OK()) return Added::Refused;
    if (!Keepable(program)) return Added::Unkeepable;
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

// Both ends are included; id 0 and negative ids do not count as factory programs.
bool is_ROM(int id) { return id >= 1 && id <= Loader_declar::Bank_ROM_Prg_end(); }

}  // namespace Lib_Prg_Module
