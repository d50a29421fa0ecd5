/*
 * Reads resource files on demand and keeps their texts in one map. The named accessors go through
 * text(), which looks the name up, reads the file only on a miss and returns a reference into the
 * map. reset() empties that map, so references taken before it must not be used after it.
 */
#include "files/resource_texts.h"

#include <map>

#include "platform/folders.h"

namespace Resource_Texts {

namespace {

// The std::less<> comparator lets find() take a string_view, so a hit builds no std::string.
std::map<std::string, std::string, std::less<>>& cache() {
    static std::map<std::string, std::string, std::less<>> texts;
    return texts;
}

}  // namespace

const std::string& text(std::string_view fileName) {
    auto& texts = cache();
    const auto found = texts.find(fileName);
    if (found != texts.end()) return found->second;
    const std::string name(fileName);
    std::string bytes = platform::readWholeFile(platform::resourcesFolder() / name).value_or(std::string());
    // A failed read is kept as an empty text and not tried again until reset(). Map nodes stay
    // where they are, so later insertions leave references already handed out valid.
    return texts.emplace(name, std::move(bytes)).first->second;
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

void reset() { cache().clear(); }

}  // namespace Resource_Texts
