#pragma once
// The files layer's run state in one object: the text the record finders read, the content, name,
// dialog title and default extension of the last file dialog, the data files that failed at start,
// the program library and the factory object set.
//
// fileState() reaches the one instance (made on first use); resetFileState() brings it back to its
// start-up values and removes the bank grid views the record walks repaint.

#include <memory>
#include <set>
#include <string>

#include "files/records/record_readers.h"
#include "model/objects/store/object_store.h"
#include "model/program/program_library.h"

struct FileState {
    // The text being read by the record finders (1-based positions).
    std::string LoadedDATA;
    // Where the next record search of a finder starts; 0 = from the first byte.
    int GETINCX = 0;
    // Cut threshold of a finder walk: half the length of LoadedDATA.
    int HalfWay = 0;

    // The content of the last file saved or opened.
    std::string FILEMANData;
    // The name given to the last file call; the chosen file's absolute path once the user chose one
    // (after a save the path actually written, extension included).
    std::string FILEMANFileName;
    // The title of the file dialog about to be shown.
    std::string FILEMANDialogTitle;
    // The default extension, with its dot, of the file kind of the last call.
    std::string DefExt;

    // The data files that could not be read at start: never saved over in this run.
    std::set<Load_Obj_from_File_Module::RecordKind> FailedFiles;

    // The program library that bank imports append to.
    Lib_Prg_Module::ProgramLibrary Library;

    // The factory object set (ROM_Obj_Module): a store whose algorithms and effect chains hold the
    // factory objects and whose other cells are empty objects. None until Initialize_ROM_Obj (in
    // files/data_folder/factory_object_set.h) builds it; a store is large, so it is made only then.
    std::unique_ptr<ZR5Class> rom_OBJECT;
    // Whether rom_OBJECT has been built in this run.
    bool rom_OBJECT_intialized = false;
};

FileState& fileState();

void resetFileState();
