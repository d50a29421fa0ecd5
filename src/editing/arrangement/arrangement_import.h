#pragma once
// Importing an arrangement from the text of an arrangement file (the record's ArrData): the
// counterpart of the gathering from a store. The same steps fill the same tables and write rows of
// the same layout; only the objects come from the file's records, found by kind and id (the first
// record of an id wins; their order does not matter, and records no slot names are ignored).
//
// A record that is missing, damaged or too short to be its object leaves the object empty: its row
// shows "!", so the record cannot be sent or saved while that row is ticked. A chain or an algorithm
// is factory ("ROM") when its bytes equal those of the factory object of the same id. Counts and
// ids read from the file are bounded as the gathering bounds them: a program claiming more than 32
// layers has its first 32 read (its program row marked "!"), and a chain id beyond 7000 or an
// algorithm id beyond 5120 is a missing object. The import shows no message and leaves the
// object store alone.

#include <string_view>

#include "model/core/taken.h"
#include "model/objects/store/stored_program.h"
#include "model/setup/stored_setup.h"

class SetupArrangeClass;

namespace Arrangement {

// The program of the text's program record of `id`; empty when there is none or it does not read.
ObjProgramClass ProgramRecordOf(std::string_view text, int id);
// The program of a program arrangement file and the Multi of a Multi arrangement file: read from
// the text's first record of the kind alone, so that the records behind it are no part of it
// whatever their bytes hold. A text without a whole record of the kind is read as it stands when it
// holds no start tag of a program, chain, algorithm or Multi record either (the object's bytes
// between their own tags), and is damaged otherwise. The program is empty when it does not read;
// the Multi is read as U_Format_STP reads a record, and refused (unchanged) for a damaged text.
ObjProgramClass FirstProgramRecordOf(std::string_view text);
Taken FirstMultiRecordOf(std::string_view text, ObjSetupClass& multi);
// What an arrangement text spells that its import leaves out, in words: bytes that lie in no record
// (stray bytes, or a record whose tag is damaged, whose object the arrangement then lacks), and the
// bytes behind the F7 of an algorithm record in the older packed form. Success when it leaves out
// nothing.
platform::Outcome LeftOutOf(std::string_view text);

// Zone `zone` (0-15) of a Multi arrangement, whose program has id `programId`: the program from
// its record, its "PROG_" row, then its chains' and layers' objects and rows.
void Im__Zone(SetupArrangeClass& record, int zone, int programId);
// A program arrangement: everything the program the host put into ObjPrg(channel) depends on; no
// row for the program, and an empty layer insert copy for each of its layers first.
void Im__ProgramEdit(SetupArrangeClass& record, int channel);

// The steps, in the order the two above call them.
void Im_ProgInsert(SetupArrangeClass& record, int zone);
void Im_ProgAux1(SetupArrangeClass& record, int zone);
void Im_ProgAux2(SetupArrangeClass& record, int zone);
void Im_LayIns(SetupArrangeClass& record, int zone);
void Im_LayAlg(SetupArrangeClass& record, int zone);

}  // namespace Arrangement
