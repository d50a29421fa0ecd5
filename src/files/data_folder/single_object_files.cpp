#include "files/data_folder/single_object_files.h"

#include "files/data_folder/data_folder.h"
#include "files/opening/effect_chain_check.h"
#include "model/objects/chains_in_edit/effect_chain_model.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/objects/store/object_store.h"

namespace ZR5_File_Module {

namespace {

// Any name but the empty one makes Save_ALL_ZR5 answer the all-data text instead of writing.
constexpr const char* kAllDataTextOnly = "SSS";
// A program in edit whose record would read back otherwise.
constexpr const char* kProgramNotWhole =
    "The program cannot be written to a file whole: a part of it would not read back from the file as it is. "
    "Receive the program again.";
// A chain whose segments would read back otherwise (a box not as long as its data gives).
constexpr const char* kChainNotWhole = "The effect chain cannot be written to a file whole: receive it again.";

int programKind(bool organ) { return organ ? kOrganProgramFile : kProgramFile; }

FileResult noSuch(const char* what, int id) {
    return refused("There is no stored " + std::string(what) + " " + std::to_string(id) + ".");
}

}  // namespace

FileResult Save_Single_Program(ZR5ProgClass& program, int /*channel*/, int /*id*/, bool withDialog,
                               const std::string& name) {
    // A program that holds nothing yet is written as it is: there is nothing its reader could cut.
    if (!program.DAT_C.empty() && !program.RecordReadsBack()) return refused(kProgramNotWhole);
    return saveFile(programKind(program.QH7on), program.Format_PRG(0), withDialog, name);
}

FileResult Save_Single_Program_ROM(int id, bool withDialog, const std::string& name) {
    const ZR5Class& store = *editState().ZR5OBJ;
    if (!store.Program.contains(id)) return noSuch("program", id);
    const ObjProgramClass& program = store.Program[id];
    return saveFile(programKind(program.QH7on()), program.Format_PRG(id), withDialog, name);
}

FileResult Save_Single_Setup_ROM(int id, bool withDialog, const std::string& name) {
    const ZR5Class& store = *editState().ZR5OBJ;
    if (!store.Setup.contains(id)) return noSuch("multi", id);
    const ObjSetupClass& setup = store.Setup[id];
    if (!setup.OK()) return {};
    const std::string text = setup.Format_STP(id);
    if (text.empty()) return refused("Multi " + std::to_string(id) + " cannot be written to a file whole.");
    return saveFile(kSetupFile, text, withDialog, name);
}

FileResult Save_Single_FXChain(const FXChainClass* chain, int /*channel*/, int /*id*/, bool withDialog,
                               const std::string& name) {
    const std::string missing = Check_Obj_Module::Check_FXChain(chain);
    if (!missing.empty()) return refused(missing);
    if (!chain->RecordReadsBack()) return refused(kChainNotWhole);
    return saveFile(kChainFile, chain->Format_FXC(0), withDialog, name);
}

FileResult Save_All_As(bool withDialog, const std::string& name) {
    return saveFile(kAllDataFile, Save_ALL_ZR5(kAllDataTextOnly), withDialog, name);
}

}  // namespace ZR5_File_Module
