#include "files/file_state.h"

#include "files/record_readers.h"

FileState& fileState() {
    static FileState state;
    return state;
}

void resetFileState() {
    fileState() = FileState{};
    Load_Obj_from_File_Module::setProgramGridView(nullptr);
    Load_Obj_from_File_Module::setSetupGridView(nullptr);
    Load_Obj_from_File_Module::setChainGridView(nullptr);
}
