#pragma once
// The data folder: the editor's copy of its object store on disk, so that what the user received
// or loaded is there again at the next start.
//
// The folder "ZR5N Data" lies in the user's preferences folder and holds one file per object kind
// with that kind's bank text. Programs, setups, effect chains and algorithms are written when the
// application closes; songs, key maps, samples, the three pattern kinds and effect presets as soon
// as objects of their kind have been received. Each kind is read back over the same ids it is
// written with (bank_texts.h).
//
// Every write is atomic, and every failure is answered to the caller, which tells the user. A file
// that could not be read at start (unreadable, not a data file of its kind, or holding bytes the
// load did not take: damaged records, records of ids outside its range or given twice, bytes
// outside its records, an algorithm's bytes behind the F7 of its packed form) is never saved over
// during that run, so that a save loses none of them: the user is told at start, and again when a
// save leaves it alone.

#include <filesystem>
#include <string>

#include "codec/object_kinds.h"
#include "platform/dialogs/problem.h"

namespace ZR5_File_Module {

// "ZR5N Data".
std::string Get_Active_folder();
// The data folder in the user's preferences folder.
std::filesystem::path DataFolder();

// With an empty name: writes the files of programs, algorithms, effect chains and setups (each
// only when its text holds records) and answers the records left out of their texts (bank_texts.h)
// and what could not be written, one file per line under a heading (the empty text when all were
// written). With any other name: writes
// nothing and answers the all-data text, the bank texts of all programs, setups, effect chains,
// algorithms, songs, shift, velocity and intonation patterns, key maps and samples, one after
// another.
std::string Save_ALL_ZR5(const std::string& name);
// The application's close: Save_ALL_ZR5(""), its failures as the problem.
platform::Outcome PreSave_App();
// Writes the file of one small object kind, named by its object-message kind code (103 intonation,
// 112 song, 133 key map, 151 effect preset, 158 sample, 163 shift pattern, 164 velocity pattern);
// other codes do nothing. Answers the records left out of its text and the problem when the file
// could not be written.
platform::Outcome FILE_OBJ_SAVE(int kind);

// Start-up: Load_ALL_ZR5(""), then the edition's extra factory objects; answers the problems of both.
platform::Outcome PreLoad_ZR5();
// Loads the data folder into the main store, kind by kind. A kind whose file is missing or empty
// gets its factory set; so does a kind whose file cannot be read or is no data file of its kind.
// A file with bytes the load did not take gives its kind the records it could take. Answers what
// the factory sets could not load, then the files that could not be read completely, one per
// line, as the problem.
platform::Outcome Load_ALL_ZR5(const std::string& name);
// Loads the one file of `kind` into the main store as Load_ALL_ZR5 loads it (the factory set in
// place of a missing or empty file), leaving the other kinds as they are; answers as Load_ALL_ZR5.
platform::Outcome Load_ZR5_File(ObjectKinds::Kind kind);

}  // namespace ZR5_File_Module
