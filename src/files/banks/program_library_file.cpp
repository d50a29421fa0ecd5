/*
 * Converts the program library to and from its file text and ties that text to the autosave file.
 * Collecting numbers the programs that can be read back; loading tells the form by the first tag,
 * scans the text into bodies by index, and appends each program to its category. Two flags of the
 * library steer the autosave: LIB_PRG_On means there is something loaded that may be written at
 * quit, and AutosaveDamaged blocks both another load and the write, so that a file read only in
 * part is not replaced by what was left of it.
 */
#include "files/banks/program_library_file.h"

#include <filesystem>
#include <map>
#include <optional>
#include <system_error>
#include <utility>

#include "codec/decimal_text.h"
#include "codec/record_tags.h"
#include "files/opening/file_manager.h"
#include "files/records/tag_places.h"
#include "model/core/change_hub.h"
#include "model/program/program_categories.h"
#include "platform/data/folders.h"

namespace ProgramLibraryFile {

namespace {

using Lib_Prg_Module::ProgramLibrary;

// The start and end tags of both forms are ten characters long, so the same offsets serve both.
constexpr std::size_t kTagLength = 10;
constexpr std::size_t kDigits = ObjProgramClass::kLibraryIndexDigits;
// Distance from a start tag to the record's body: ten tag characters and five index digits, 15
// bytes.
constexpr std::size_t kHeadLength = kTagLength + kDigits;
constexpr std::string_view kOldStart = "<ZR5PrgLib";
constexpr std::string_view kOldEnd = "ZR5PrgLib>";

// The tag pair a scan looks for; old also tells programOf that the bodies must be unpacked first.
struct Form {
    std::string_view start;
    std::string_view end;
    bool old;
};

constexpr Form kNewForm{RecordTags::kProgramLibrary.start, RecordTags::kProgramLibrary.end, false};
constexpr Form kOldForm{kOldStart, kOldEnd, true};

// What the scan of a text found: the record bodies by index (the first of an index counts) and
// what it could not read.
struct Scan {
    // The bodies are views into the scanned text, which must outlive the scan. The map's order
    // gives the loader its index order and puts the highest index last.
    std::map<int, std::string_view> bodies;
    int damaged = 0;     // records cut short, without their end tag or with a bad index
    int twice = 0;       // records whose index was given before
    bool stray = false;  // bytes that belong to no record
};

// One pass from the first byte: each record's body ends at the first end tag with the record's own
// index behind it, and the next record starts right after; where that fails the scan goes on at the
// next start tag, so that one damaged record costs only itself. The end tags are all found first.
Scan scan(std::string_view text, const Form& form) {
    Scan found;
    const TagPlaces ends(text, form.end, kDigits);
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = text.find(form.start, pos);
        if (start == std::string_view::npos) {
            found.stray = true;
            break;
        }
        // A damaged record sets this too when its leftover bytes lie between pos and the next
        // start tag.
        if (start != pos) found.stray = true;
        const std::optional<int> index = TagPlaces::numberAt(text, start + kTagLength, kDigits);
        if (!index) {
            ++found.damaged;
            // Only the tag is skipped, not the digits: what stands there is no index, and the next
            // start tag may begin within it.
            pos = start + kTagLength;
            continue;
        }
        // Searching for the record's own index lets a body contain the end tag followed by a
        // different number without being cut there.
        const std::optional<std::size_t> end = ends.first(start + kHeadLength, text.size(), *index);
        if (!end) {
            ++found.damaged;
            pos = start + kHeadLength;
            continue;
        }
        // For a record at byte 0 whose end tag is at 165, the body is the 150 bytes from 15.
        // emplace leaves an existing entry alone, so the first record of an index stays and the
        // later one is only counted.
        if (!found.bodies.emplace(*index, text.substr(start + kHeadLength, *end - start - kHeadLength)).second) {
            ++found.twice;
        }
        pos = *end + ends.length();
    }
    return found;
}

// The tag must be at the very first byte. One form holds for the whole text, so scan does not
// recognise records of the other form behind it.
std::optional<Form> formOf(std::string_view text) {
    if (text.starts_with(kNewForm.start)) return kNewForm;
    if (text.starts_with(kOldForm.start)) return kOldForm;
    return std::nullopt;
}

// The program of one record body; none when it holds no program of at least 100 bytes.
std::optional<ObjProgramClass> programOf(std::string_view body, bool old) {
    ObjProgramClass program;
    if (old) {
        if (!program.U_Format_PRG(body)) return std::nullopt;
    } else {
        program.CopyFrom(platform::ByteBuffer::fromString(body));
    }
    // The same lower limit is applied when collecting, so no record is written that would be
    // turned away here for its length.
    if (program.DATA.size() < Lib_Prg_Module::kLeastProgramBytes) return std::nullopt;
    return program;
}

std::string counted(int count, const std::string& one, const std::string& many) {
    return count == 1 ? "1 " + one : std::to_string(count) + " " + many;
}

// A count of zero adds nothing, so the problems stay ok when every count is zero;
// F_Load_Library_Program derives whole from that.
void tell(platform::Outcome& problems, int count, const std::string& one, const std::string& many) {
    if (count > 0) problems += platform::Outcome::failed(counted(count, one, many) + ".");
}

// Why the program cannot be a record of the library file at that index.
std::string whyLeftOut(const ObjProgramClass& program, int category, std::size_t place, int index) {
    const std::string which = "The program \"" + program.Name() + "\" (" + Program_Banks_Module::CategoryPrg_M(category) +
                              ", number " + std::to_string(place + 1) + " there)";
    if (program.DATA.size() < Lib_Prg_Module::kLeastProgramBytes) {
        return which + " holds only " + std::to_string(program.DATA.size()) + " bytes, fewer than the " +
               std::to_string(Lib_Prg_Module::kLeastProgramBytes) + " a library file takes back.";
    }
    return which + " holds \"" + std::string(kNewForm.end) + DecimalText::padded(index, kDigits) +
           "\" in its bytes, the tag that would end its record in the library file early; at another place in "
           "the library it takes another record number.";
}

void redrawOpenWindow(const ProgramLibrary& library) {
    Lib_Prg_Module::ShowLibraryCounts();
    Lib_Prg_Module::ShowLibraryCategory(library.Cur_LPrgCat);
}

}  // namespace

CollectedLibrary F_Collect_Library_Program(const ProgramLibrary& library) {
    CollectedLibrary collected;
    int index = 0;
    for (int category = 0; category < Lib_Prg_Module::kCategories; ++category) {
        const std::vector<ObjProgramClass>& programs = library.LIB_PRG[static_cast<std::size_t>(category)];
        for (std::size_t place = 0; place < programs.size(); ++place) {
            const ObjProgramClass& program = programs[place];
            // Format_LIB gets the index the record would carry, since whether the bytes clash with
            // the end tag depends on that number. The index moves on only after a record is
            // written, so the file has no gaps, which the reader would report as missing records:
            // if the second of three programs is left out, the others get 0 and 1.
            const std::optional<std::string> record =
                program.DATA.size() < Lib_Prg_Module::kLeastProgramBytes ? std::nullopt : program.Format_LIB(index);
            if (record) {
                collected.text += *record;
                ++index;
            } else {
                collected.leftOut += platform::Outcome::failed(whyLeftOut(program, category, place, index));
            }
        }
    }
    return collected;
}

LibraryRead F_Load_Library_Program(ProgramLibrary& library, std::string_view text) {
    if (text.size() < Lib_Prg_Module::kLeastProgramBytes) {
        return {Taken::refused(platform::Outcome::failed("The text is too short to be a program library.")), 0, false};
    }
    const std::optional<Form> form = formOf(text);
    if (!form) return {Taken::refused(platform::Outcome::failed("The text is not a program library.")), 0, false};
    const Scan found = scan(text, *form);
    // Past this point there is at least one body, which the rbegin below relies on.
    if (found.bodies.empty()) {
        return {Taken::refused(platform::Outcome::failed("No program of the library can be read.")), 0, false};
    }

    int added = 0, unreadable = 0, recategorised = 0, leftOut = 0;
    for (const auto& [index, body] : found.bodies) {
        std::optional<ObjProgramClass> program = programOf(body, form->old);
        if (!program) {
            ++unreadable;
            continue;
        }
        int category = program->CatM();
        if (!Lib_Prg_Module::isCategory(category)) {
            category = 0;
            ++recategorised;
        }
        if (Lib_Prg_Module::appendCopy(library, *program, category) == Lib_Prg_Module::Added::Added) {
            ++added;
        } else {
            ++leftOut;
        }
    }
    const int last = found.bodies.rbegin()->first;
    // Indices start at 0, so a full sequence has last + 1 records: with 0, 1 and 4 read, 4 + 1 - 3
    // gives 2 missing. A damaged record inside the sequence is counted here as well, while one
    // lost after the highest index cannot be noticed here.
    const int missing = last + 1 - static_cast<int>(found.bodies.size());

    platform::Outcome problems;
    tell(problems, found.damaged, "record was cut short or damaged and is left out",
         "records were cut short or damaged and are left out");
    tell(problems, unreadable, "record holds no whole program and is left out",
         "records hold no whole program and are left out");
    tell(problems, found.twice, "record repeats an index and is left out", "records repeat an index and are left out");
    tell(problems, missing, "record of the numbered sequence is missing", "records of the numbered sequence are missing");
    tell(problems, recategorised, "program names no category and goes into category 0",
         "programs name no category and go into category 0");
    tell(problems, leftOut, "program is left out: its category is full", "programs are left out: their category is full");
    if (found.stray) problems += platform::Outcome::failed("Some bytes of the text belong to no record.");

    // Set for every taken read, even one with problems: it keeps loadAutosaveWhenNeeded from
    // appending the autosave file again and lets saveAutosaveAtQuit write.
    library.LIB_PRG_On = true;
    redrawOpenWindow(library);
    // Must be asked before problems is moved into the result.
    const bool whole = problems.ok();
    return {Taken::accepted(std::move(problems)), added, whole};
}

std::string autosavePath() { return (platform::preferencesFolder() / kAutosaveName).string(); }

platform::Outcome loadAutosaveWhenNeeded(ProgramLibrary& library) {
    // Either flag ends the attempts for this run. A missing or empty file sets neither, so the
    // next call looks again.
    if (library.LIB_PRG_On || library.AutosaveDamaged) return {};
    const std::string path = autosavePath();
    // A save cut short by a crash leaves its temporary file beside the library: never the library.
    platform::removeLeftoverTemporaries(path);
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return {};
    const std::optional<std::string> text = platform::readWholeFile(path);
    // Returned before parsing, because the loader would refuse an empty text as too short and the
    // file would be marked damaged.
    if (text && text->empty()) return {};
    const std::string kept = " The file is kept as it is and the library is not saved to it when the program "
                             "closes: save the library to a library file to keep its changes.";
    if (!text) {
        library.AutosaveDamaged = true;
        return platform::Outcome::failed("The program library \"" + path + "\" cannot be read." + kept);
    }
    const LibraryRead read = F_Load_Library_Program(library, *text);
    // False for a refused read as well as a partial one. After a partial read the programs that
    // could be read stay in the library, and the mark set below protects the file from being saved
    // over with them.
    if (read.whole) return {};
    library.AutosaveDamaged = true;
    return platform::Outcome::failed("The program library \"" + path + "\" could not be read whole:\n" +
                                     read.taken.problems.text() + kept);
}

std::string saveAutosaveAtQuit(const ProgramLibrary& library) {
    // Comes before the damage test, so a run in which the library was never loaded or changed ends
    // without a message, even if the autosave file was refused.
    if (!library.LIB_PRG_On) return {};
    const std::string path = autosavePath();
    if (library.AutosaveDamaged) {
        return "The program library was not saved to \"" + path + "\": that file could not be read whole and is kept.";
    }
    std::error_code error;
    std::filesystem::create_directories(platform::preferencesFolder(), error);
    const CollectedLibrary collected = F_Collect_Library_Program(library);
    platform::Outcome saved = MacModule::Save_File(path, collected.text);
    // The programs left out are reported only once the file is written; if the write failed, its
    // own reason is the answer.
    if (saved.ok() && !collected.leftOut.ok()) {
        saved = platform::Outcome::failed("The program library was saved to \"" + path + "\" without these programs:\n" +
                                          collected.leftOut.text());
    }
    return saved.text();
}

platform::Outcome Add_Program_To_Lib(ProgramLibrary& library, const ObjProgramClass& program, int category) {
    // Loading first puts the stored programs ahead of the fetched one. A problem in loading does
    // not stop the addition; both reports go into one outcome.
    platform::Outcome outcome = loadAutosaveWhenNeeded(library);
    // An unknown category becomes 0, the same rule the file reader applies.
    const int target = Lib_Prg_Module::isCategory(category) ? category : 0;
    const Lib_Prg_Module::Added added = Lib_Prg_Module::addFetchedProgram(library, program, target);
    if (added == Lib_Prg_Module::Added::Full) {
        outcome += platform::Outcome::failed("The library category " + std::to_string(target) +
                                             " is full: the program was not added.");
    }
    outcome += Lib_Prg_Module::refusalOf(added, program);
    return outcome;
}

}  // namespace ProgramLibraryFile
