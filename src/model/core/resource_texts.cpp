/*
 * Loads resource files on demand and keeps their texts in one map keyed by file name. The named
 * accessors are thin calls of text(), which looks in the map first and goes to the disk only on a
 * miss. A failed read is cached as an empty text and noted in a second list. Callers get
 * references into the map, so these hold until reset() empties it.
 */
#include "model/core/resource_texts.h"

#include <array>
#include <map>
#include <optional>

#include "platform/data/folders.h"

namespace Resource_Texts {

namespace {

// The map is built on the first call, so it exists even when a static initializer elsewhere asks
// for a text. Its nodes do not move when others are added, which keeps references handed out
// earlier valid. The transparent comparison lets find take a string_view without building a
// string.
std::map<std::string, std::string, std::less<>>& cache() {
    static std::map<std::string, std::string, std::less<>> texts;
    return texts;
}

std::vector<std::string>& missingNames() {
    static std::vector<std::string> names;
    return names;
}

constexpr int kTemplateButtons = 8;

using Accessor = const std::string& (*)();
// The tables hold functions, not texts, so building them reads no file. The position in each table
// is the button number.
constexpr std::array<Accessor, kTemplateButtons> kTemplatesN{&algtempN0, &algtempN1, &algtempN2, &algtempN3,
                                                             &algtempN4, &algtempN5, &algtempN6, &algtempN7};
constexpr std::array<Accessor, kTemplateButtons> kTemplatesS{&algtempS0, &algtempS1, &algtempS2, &algtempS3,
                                                             &algtempS4, &algtempS5, &algtempS6, &algtempS7};

}  // namespace

const std::string& text(std::string_view fileName) {
    auto& texts = cache();
    const auto found = texts.find(fileName);
    if (found != texts.end()) return found->second;
    const std::string name(fileName);
    std::optional<std::string> bytes = platform::readWholeFile(platform::resourcesFolder() / name);
    // The empty text cached below answers later requests for this name, so a name enters the list
    // once between resets. Only an absent result counts here; a file read as empty text is not
    // listed.
    if (!bytes) missingNames().push_back(name);
    return texts.emplace(name, std::move(bytes).value_or(std::string())).first->second;
}

const std::string& ZR5N_ProgramData() { return text("ZR5N_ProgramData.dat"); }
const std::string& ZR5N_SetupData() { return text("ZR5N_SetupData.dat"); }
const std::string& ZR5N_AlgData() { return text("ZR5N_AlgData.dat"); }
const std::string& ZR5N_FXChainData() { return text("ZR5N_FXChainData.dat"); }
const std::string& ZR5N_SongData() { return text("ZR5N_SongData.dat"); }
const std::string& ZR5N_KeyMapData() { return text("ZR5N_KeyMapData.dat"); }
const std::string& ZR5N_PatVelData() { return text("ZR5N_PatVelData.dat"); }
const std::string& ZR5N_PatShiftData() { return text("ZR5N_PatShiftData.dat"); }
const std::string& ZR5N_PatIntData() { return text("ZR5N_PatIntData.dat"); }
const std::string& FXAlgNameCDat() { return text("FXAlgNameCDat.dat"); }
const std::string& FXAlgParDat() { return text("FXAlgParDat.dat"); }
const std::string& FXPresetData() { return text("FXPresetData.dat"); }

const std::string& algtempN0() { return text("algtempN0.5ag"); }
const std::string& algtempN1() { return text("algtempN1.5ag"); }
const std::string& algtempN2() { return text("algtempN2.5ag"); }
const std::string& algtempN3() { return text("algtempN3.5ag"); }
const std::string& algtempN4() { return text("algtempN4.5ag"); }
const std::string& algtempN5() { return text("algtempN5.5ag"); }
const std::string& algtempN6() { return text("algtempN6.5ag"); }
const std::string& algtempN7() { return text("algtempN7.5ag"); }
const std::string& algtempS0() { return text("algtempS0.5ag"); }
const std::string& algtempS1() { return text("algtempS1.5ag"); }
const std::string& algtempS2() { return text("algtempS2.5ag"); }
const std::string& algtempS3() { return text("algtempS3.5ag"); }
const std::string& algtempS4() { return text("algtempS4.5ag"); }
const std::string& algtempS5() { return text("algtempS5.5ag"); }
const std::string& algtempS6() { return text("algtempS6.5ag"); }
const std::string& algtempS7() { return text("algtempS7.5ag"); }

// The result is a reference, so the empty text must be a static that outlives the call.
// AlgTemplate(true, 3) calls algtempS3, and only that file is read.
const std::string& AlgTemplate(bool sSet, int button) {
    static const std::string kNone;
    if (button < 0 || button >= kTemplateButtons) return kNone;
    return (sSet ? kTemplatesS : kTemplatesN)[static_cast<std::size_t>(button)]();
}

const std::string& InitialProgram() { return text("Initial Program.5pr"); }
const std::string& InitialQH7() { return text("Initial QH7.qh7"); }

// This is the live list: it grows as later reads fail, and reset empties it.
const std::vector<std::string>& missing() { return missingNames(); }

namespace {
int resets = 0;
}  // namespace

// Clearing the map destroys the strings, so a reference taken before this call must not be used
// after it; call the accessor again.
void reset() {
    cache().clear();
    missingNames().clear();
    ++resets;
}

int generation() { return resets; }

}  // namespace Resource_Texts
