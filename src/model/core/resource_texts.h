#pragma once
// The fixed data texts of the application's resources folder.
//
// Each accessor returns the whole text of its file, byte for byte (no conversion of encoding or
// line ends). A file is read on its first use and the same text is returned for the rest of the
// run, whether the file changes, appears or goes away meanwhile. A missing or unreadable file gives
// the empty text, and its name is kept in the list of missing files, which start-up reports.

#include <string>
#include <string_view>
#include <vector>

namespace Resource_Texts {

// The cached text of any file of the resources folder.
const std::string& text(std::string_view fileName);

// Factory object texts, one per kind: tagged records of that kind whose last four bytes give the
// highest id to read.
const std::string& ZR5N_ProgramData();
const std::string& ZR5N_SetupData();
const std::string& ZR5N_AlgData();
const std::string& ZR5N_FXChainData();
const std::string& ZR5N_SongData();
const std::string& ZR5N_KeyMapData();
const std::string& ZR5N_PatVelData();
const std::string& ZR5N_PatShiftData();
const std::string& ZR5N_PatIntData();

// The effect names: an entry per effect algorithm that begins with its code as five digits.
const std::string& FXAlgNameCDat();
// The effect parameter definitions: per effect algorithm a block from "<FXP" to ">FXP", each tag
// followed by the code as three digits, holding one 45-byte record per parameter.
const std::string& FXAlgParDat();
// The factory effect presets: an effect-preset bank block.
const std::string& FXPresetData();

// The algorithm templates of the algorithm window's template buttons 0 to 7: set N ("algtempN0.5ag"
// ...) and set S ("algtempS0.5ag" ...), each one algorithm record.
const std::string& algtempN0();
const std::string& algtempN1();
const std::string& algtempN2();
const std::string& algtempN3();
const std::string& algtempN4();
const std::string& algtempN5();
const std::string& algtempN6();
const std::string& algtempN7();
const std::string& algtempS0();
const std::string& algtempS1();
const std::string& algtempS2();
const std::string& algtempS3();
const std::string& algtempS4();
const std::string& algtempS5();
const std::string& algtempS6();
const std::string& algtempS7();
// Template `button` (0 to 7) of set S when sSet, else of set N; the empty text for another button.
const std::string& AlgTemplate(bool sSet, int button);

// A program and an organ-mode program, each one program record.
const std::string& InitialProgram();
const std::string& InitialQH7();

// The names of the files asked for so far that could not be read, in the order first asked.
const std::vector<std::string>& missing();

// Forgets every cached text, so the next use reads the files again (tests).
void reset();
// Counts the resets, so readers that keep tables cut from these texts know when to cut them again.
int generation();

}  // namespace Resource_Texts
