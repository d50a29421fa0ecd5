/*
 * Takes the bank text from the shared file state, lets readProgramBank judge it, and appends the
 * programs it yields to the library rows. The library is not written to until the whole text has
 * been accepted and the user has answered the sorting question, so a refusal leaves it as it was.
 * A program that cannot be kept or finds no room does not stop the loop; such cases are gathered
 * and join the reader's own outcome in the answer.
 */
#include "files/banks/program_bank_import.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "files/banks/program_bank_reading.h"
#include "files/records/file_state.h"
#include "files/records/id_list_text.h"
#include "model/core/change_hub.h"
#include "model/objects/store/object_store.h"
#include "platform/dialogs/dialogs.h"

namespace ZR5_File_Module {

namespace {

using Lib_Prg_Module::ProgramLibrary;

// The range is tested before the size, so LIB_PRG_SIZE is asked only about rows that exist,
// whatever category a program's bytes give.
bool rowHasRoom(const ProgramLibrary& library, int row) {
    return row >= 0 && row < Lib_Prg_Module::kRows && library.LIB_PRG_SIZE(row) < Lib_Prg_Module::kRowCapacity;
}

// The row a program goes into: its own category when sorting and that row has room, else the
// current category; none when that is full too.
std::optional<int> rowFor(const ProgramLibrary& library, int category, bool sorting) {
    if (sorting && rowHasRoom(library, category)) return category;
    if (rowHasRoom(library, library.Cur_LPrgCat)) return library.Cur_LPrgCat;
    return std::nullopt;
}

}  // namespace

Lib_Prg_Module::ProgramLibrary& programLibrary() { return fileState().Library; }

FileResult LoadTo_Bank_Program_Data_To_Lib() {
    if (fileState().FILEMANData.empty()) return {};
    ProgramBankRead read = readProgramBank(fileState().FILEMANData);
    if (!read.taken) return {false, std::move(read.outcome)};
    std::vector<std::pair<int, platform::ByteBuffer>> entries;  // (slot, bytes), in slot order
    for (const auto& [id, slot] : read.slots) {
        const platform::ByteBuffer& bytes = read.work->Program[id].DATA;
        if (!bytes.empty()) entries.emplace_back(slot, bytes);
    }
    // Answer 0 is the first button, OK. Cancel does not stop the import: it sends every program to
    // the current category.
    const bool sorting =
        platform::dialogs().question("Sort bank programs into corresponding library categories?", {"OK", "Cancel"}) == 0;
    ProgramLibrary& library = programLibrary();
    std::vector<int> leftOut;
    platform::Outcome refused;
    for (const auto& [slot, bytes] : entries) {
        ObjProgramClass program;
        program.CopyFrom(bytes);
        if (!Lib_Prg_Module::Keepable(program)) {
            refused += platform::Outcome::failed(Lib_Prg_Module::UnkeepableText(program));
            continue;
        }
        // Chosen anew for each program, because every append uses up room: if a row has one place
        // left, the first program takes it and the next goes to the current category.
        const std::optional<int> row = rowFor(library, program.CatM(), sorting);
        if (!row) {
            leftOut.push_back(slot);
            continue;
        }
        // Keeps a program's category equal to the row it lies in. A program of category 7 whose
        // row is full and that lands in current category 3 is recategorised to 3; one sorted into
        // its own row keeps its bytes.
        if (!sorting || *row != program.CatM()) program.ReCatM(*row);
        library.LIB_PRG[static_cast<std::size_t>(*row)].push_back(std::move(program));
    }
    if (sorting) Lib_Prg_Module::ShowLibraryCounts();
    Lib_Prg_Module::ShowLibraryCategory(library.Cur_LPrgCat);
    platform::Outcome outcome = std::move(read.outcome);
    outcome += refused;
    if (!leftOut.empty()) {
        outcome += platform::Outcome::failed("The library is full: the programs of slots " +
                                             IdListText::listed(leftOut) + " were not added.");
    }
    return {true, std::move(outcome)};
}

}  // namespace ZR5_File_Module
