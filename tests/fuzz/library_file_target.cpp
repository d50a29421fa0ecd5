// Fuzz target: the files that fill the program library.
//
// Input: the form (byte 0, modulo 3), then the file's bytes:
//   0  a library file, read into an empty library;
//   1  the autosave file, read as the library's first use reads it, and saved again at quit;
//   2  a program bank file imported into an empty library; byte 1 answers the question whether to
//      sort the programs into their categories (even: sort), the file's bytes follow it.
// Whatever library a form gives is written as a library file and read into another empty library:
// it must be read whole and write the same text again. A library file or autosave file read whole
// in the present form is written with the bytes of every program it held (the written records,
// sorted into their categories, hold the same program bytes). A damaged autosave file must be kept
// as it is at quit; a sound one, saved at quit, must read back whole into the same library.
//
// The program records in the block form are checked as block_form_check.h says: those of a bank
// imported, and the record bodies of a library or autosave file in the older form, which hold
// program records.

#include <cstddef>
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "block_form_check.h"
#include "codec/record_tags.h"
#include "files/banks/program_bank_import.h"
#include "files/banks/program_library_file.h"
#include "files/opening/file_manager.h"
#include "files/records/file_state.h"
#include "fuzz_support.h"
#include "platform/data/folders.h"
#include "platform/dialogs/dialogs.h"

namespace {

using Lib_Prg_Module::ProgramLibrary;
namespace File = ProgramLibraryFile;

enum Form { kLibraryFile, kAutosave, kBankImport, kForms };

struct Session {
    Session() { platform::setDialogs(&dialogs); }
    platform::ScriptedDialogs dialogs;
};

Session& session() {
    static Session made;
    return made;
}

std::string problemsOf(const File::LibraryRead& read) { return read.taken.problems.text(); }

// The programs of the categories a library file holds (an import may fill rows beyond them).
int writtenCount(const ProgramLibrary& library) {
    int count = 0;
    for (int category = 0; category < Lib_Prg_Module::kCategories; ++category) count += library.LIB_PRG_SIZE(category);
    return count;
}

// The library written as a library file reads back whole into an empty library and writes the same
// text. A library whose text had to leave a program out (its bytes hold the end tag of the index it
// would get) is not compared: the programs after it take other indices, and so other tags.
void checkWrittenBack(const ProgramLibrary& library) {
    const File::CollectedLibrary written = File::F_Collect_Library_Program(library);
    if (written.text.empty() || !written.leftOut.ok()) return;
    ProgramLibrary again;
    const File::LibraryRead read = File::F_Load_Library_Program(again, written.text);
    fuzz::check(read.taken.taken && read.whole, "a written library file was not read whole: " + problemsOf(read));
    fuzz::check(read.added == writtenCount(library), "a written library file gave another number of programs");
    fuzz::check(File::F_Collect_Library_Program(again).text == written.text,
                "a written library file read back writes another text");
}

constexpr std::size_t kIndexDigits = 5;

// The program bytes of a library text in the present form, its records back to back (each ends
// at the first end tag with its index); nothing for a text that is not such records.
std::optional<std::vector<std::string_view>> programBytesOf(std::string_view text) {
    const RecordTags::TagPair& tags = RecordTags::kProgramLibrary;
    std::vector<std::string_view> programs;
    for (std::size_t at = 0; at < text.size();) {
        if (text.substr(at, tags.start.size()) != tags.start) return std::nullopt;
        const std::size_t body = at + tags.start.size() + kIndexDigits;
        if (body > text.size()) return std::nullopt;
        const std::string end = std::string(tags.end) + std::string(text.substr(at + tags.start.size(), kIndexDigits));
        const std::size_t stop = text.find(end, body);
        if (stop == std::string_view::npos) return std::nullopt;
        programs.push_back(text.substr(body, stop - body));
        at = stop + end.size();
    }
    std::sort(programs.begin(), programs.end());
    return programs;
}

// A text read whole in the present form is written with the bytes of each of its programs.
void checkProgramsKept(std::string_view text, bool whole, const ProgramLibrary& library) {
    if (!whole || !text.starts_with(RecordTags::kProgramLibrary.start)) return;
    const std::optional<std::vector<std::string_view>> before = programBytesOf(text);
    fuzz::check(before.has_value(), "a library text read whole holds bytes outside its records");
    const File::CollectedLibrary written = File::F_Collect_Library_Program(library);
    if (!written.leftOut.ok()) return;
    fuzz::check(programBytesOf(written.text) == before,
                "a library text read whole is written with other program bytes");
}

// The older form of the library file, whose record bodies are program records.
constexpr std::string_view kOlderStart = "<ZR5PrgLib";
constexpr std::string_view kOlderEnd = "ZR5PrgLib>";

// Each body of a text in the older form is checked as a program record, wherever a record stands:
// from a start tag and its index to the first end tag with that index behind it.
void checkOlderFormBodies(std::string_view text) {
    if (!text.starts_with(kOlderStart)) return;
    for (std::size_t at = text.find(kOlderStart); at != std::string_view::npos; at = text.find(kOlderStart, at + 1)) {
        const std::size_t body = at + kOlderStart.size() + kIndexDigits;
        if (body > text.size()) break;
        const std::string end = std::string(kOlderEnd) + std::string(text.substr(at + kOlderStart.size(), kIndexDigits));
        const std::size_t stop = text.find(end, body);
        if (stop == std::string_view::npos) continue;
        (void)fuzz::checkBlockForm(fuzz::RecordKind::Program, text.substr(body, stop - body));
        at = stop + end.size() - 1;
    }
}

void readLibraryFile(const std::string& text) {
    checkOlderFormBodies(text);
    ProgramLibrary library;
    const File::LibraryRead read = File::F_Load_Library_Program(library, text);
    if (!read.taken.taken) {
        fuzz::check(library.programCount() == 0 && !library.LIB_PRG_On, "a refused library file changed the library");
        return;
    }
    checkProgramsKept(text, read.whole, library);
    checkWrittenBack(library);
}

void readAutosave(const std::string& text) {
    checkOlderFormBodies(text);
    const std::string path = File::autosavePath();
    fuzz::check(MacModule::Save_File(path, text).ok(), "the autosave file was not written");
    ProgramLibrary library;
    const platform::Outcome loaded = File::loadAutosaveWhenNeeded(library);
    const std::string atQuit = File::saveAutosaveAtQuit(library);
    if (library.AutosaveDamaged) {
        fuzz::check(!loaded.ok(), "a damaged autosave file was not told");
        fuzz::check(platform::readWholeFile(path) == text, "a damaged autosave file was saved over");
        return;
    }
    fuzz::check(loaded.ok(), "an autosave file read whole was told as a problem: " + loaded.text());
    checkProgramsKept(text, library.LIB_PRG_On, library);
    checkWrittenBack(library);
    if (!atQuit.empty()) return;  // saved without a program whose bytes hold its end tag
    ProgramLibrary again;
    const platform::Outcome reloaded = File::loadAutosaveWhenNeeded(again);
    fuzz::check(reloaded.ok() && !again.AutosaveDamaged, "a saved autosave file was not read whole: " + reloaded.text());
    fuzz::check(File::F_Collect_Library_Program(again).text == File::F_Collect_Library_Program(library).text,
                "a saved autosave file read back holds another library");
}

void importBank(Session& s, fuzz::Input& input) {
    s.dialogs.questionAnswers.push_back(input.byte() % 2);
    fileState().FILEMANData = input.rest();
    fuzz::checkBlockForms(fuzz::RecordKind::Program, fileState().FILEMANData);
    const ZR5_File_Module::FileResult imported = ZR5_File_Module::LoadTo_Bank_Program_Data_To_Lib();
    const ProgramLibrary& library = ZR5_File_Module::programLibrary();
    if (!imported.done) {
        fuzz::check(library.programCount() == 0, "a refused program bank changed the library");
        return;
    }
    checkWrittenBack(library);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::usePrivateFolders();
    session();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input input(data, size);
    Session& s = session();
    switch (input.byte() % kForms) {
        case kLibraryFile: readLibraryFile(input.rest()); break;
        case kAutosave: readAutosave(input.rest()); break;
        default: importBank(s, input); break;
    }
    resetFileState();
    s.dialogs.messages.clear();
    s.dialogs.questions.clear();
    s.dialogs.questionAnswers.clear();
    return 0;
}
