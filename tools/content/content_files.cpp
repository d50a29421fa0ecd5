#include "content_files.h"

#include "algorithm_content.h"
#include "effect_algorithms.h"
#include "effect_content.h"
#include "factory_ids.h"
#include "factory_text.h"
#include "codec/record_tags.h"
#include "program_content.h"
#include "setup_content.h"
#include "small_object_content.h"

namespace content {

namespace {

namespace tags = RecordTags;

template <class Object>
std::string smallObjectText(const std::vector<std::pair<int, Object>>& objects, const tags::TagPair& recordTags) {
    return factoryText(recordsOf(objects, [](const Object& o, int id) { return o.Format_ME(id); }), recordTags);
}

std::vector<std::pair<std::string, std::string>> factoryObjectTexts() {
    return {
        {"ZR5N_ProgramData.dat",
         factoryText(recordsOf(factoryPrograms(), [](const ObjProgramClass& p, int id) { return p.Format_PRG(id); }),
                     tags::kProgram)},
        {"ZR5N_SetupData.dat",
         factoryText(recordsOf(factorySetups(), [](const ObjSetupClass& s, int id) { return s.Format_STP(id); }),
                     tags::kSetup)},
        {"ZR5N_FXChainData.dat",
         factoryText(
             recordsOf(factoryEffectChains(), [](const ObjFXChainClass& c, int id) { return c.Format_FXC(id); }),
             tags::kFXChain)},
        {"ZR5N_AlgData.dat",
         factoryText(recordsOf(factoryAlgorithms(), [](const ObjAlgClass& a, int id) { return a.Format_Alg(id); }),
                     tags::kAlg)},
        {"ZR5N_SongData.dat", smallObjectText(factorySongs(), tags::kSong)},
        {"ZR5N_KeyMapData.dat", smallObjectText(factoryKeyMaps(), tags::kKeyMap)},
        {"ZR5N_PatIntData.dat", smallObjectText(factoryIntonationTables(), tags::kPatInt)},
        {"ZR5N_PatShiftData.dat", smallObjectText(factoryShiftPatterns(), tags::kPatShift)},
        {"ZR5N_PatVelData.dat", smallObjectText(factoryVelocityPatterns(), tags::kPatVel)},
    };
}

std::vector<std::pair<std::string, std::string>> effectTexts() {
    const auto presets =
        recordsOf(factoryEffectPresets(), [](const ObjFXPresetClass& p, int id) { return p.Format_ME(id); });
    return {
        {"FXAlgNameCDat.dat", effectNameTable()},
        {"FXAlgParDat.dat", effectParameterTable()},
        {"FXPresetData.dat", wrappedText(presets, tags::kFXPreset, tags::kFXPresetBank)},
    };
}

std::vector<std::pair<std::string, std::string>> algorithmTemplates() {
    std::vector<std::pair<std::string, std::string>> files;
    for (bool twoOutputs : {false, true}) {
        for (int structure = 0; structure < ids::kStructures; ++structure) {
            files.emplace_back(std::string("algtemp") + (twoOutputs ? "S" : "N") + std::to_string(structure) + ".5ag",
                               algorithmTemplate(structure, twoOutputs));
        }
    }
    return files;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> resourceFiles() {
    std::vector<std::pair<std::string, std::string>> files = factoryObjectTexts();
    for (auto& file : effectTexts()) files.push_back(std::move(file));
    for (auto& file : algorithmTemplates()) files.push_back(std::move(file));
    files.emplace_back("Initial Program.5pr", initialProgramFile());
    files.emplace_back("Initial QH7.qh7", initialOrganProgramFile());
    return files;
}

}  // namespace content
