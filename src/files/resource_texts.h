#pragma once
// The fixed data texts of the application's resources folder.
//
// Each accessor returns the whole text of its file, byte for byte. A file is read on its first use
// and the same text is returned for the rest of the run; a missing or unreadable file gives the
// empty text.

#include <string>
#include <string_view>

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

// Forgets every cached text, so the next use reads the files again (tests).
void reset();

}  // namespace Resource_Texts
