#pragma once
// What a window stores on the instrument: the program, setup or algorithm in edit under an id, the
// renames of programs, layers and setups in edit or stored, a program's main category, and the
// name checks the write dialogs apply first. Each store answers the refusal of the id.

#include <string>

#include "platform/dialogs/problem.h"

namespace ObjectSaves {

// The start of the write dialogs' destination line, before the id.
inline const std::string kAsId = "As ID# ";

// The program in edit of `channel`, or the setup in edit, stored under `id` with `name`.
platform::Outcome WriteProgram(const std::string& name, int channel, int id);
platform::Outcome WriteSetup(const std::string& name, int id);
// The algorithm of `layer` on `channel` stored under `id`; off line the local store takes it.
platform::Outcome WriteAlgorithm(int channel, int layer, int id);

// The program in edit of `channel` gets the name or the main category; its common section follows.
void RenameProgramInEdit(int channel, const std::string& name);
void ChangeProgramCategoryInEdit(int channel, int category);
// A layer of the program in edit gets the name; answers the problem when the program refuses it.
platform::Outcome RenameLayerInEdit(int channel, int layer, const std::string& name);
// The setup in edit gets the name; its base section follows (not while off line).
void RenameSetupInEdit(const std::string& name);
// Stored program or setup `id` gets the name and its section is written; an id the instrument
// cannot store under is refused before anything changes.
platform::Outcome RenameStoredProgram(int id, const std::string& name);
platform::Outcome RenameStoredSetup(int id, const std::string& name);

// The name as typed, in the instrument's characters (WriteChecks::TypedName).
[[nodiscard]] std::string TypedName(const std::string& utf8);

// Asks `question` with the buttons "Cancel" and "Write"; true when the user writes.
[[nodiscard]] bool ConfirmWrite(const std::string& question);

}  // namespace ObjectSaves
