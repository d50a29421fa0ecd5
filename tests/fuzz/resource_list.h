#pragma once
// The files of the resources folder that the resource files target reads, by the input's first
// byte, and what reads each; the seed generator writes a seed of each under the same byte.

#include <string_view>

#include "codec/object_kinds.h"

namespace fuzz {

enum class ResourceUse { Factory, EffectNames, EffectParameters, ProgramRecord, AlgorithmTemplate };

struct ResourceFile {
    std::string_view name;
    ResourceUse use;
    ObjectKinds::Kind kind = ObjectKinds::Kind::Program;  // the kind of a factory text
};

// Each factory text and the factory effect presets, the effect tables, the two initial programs, and
// one template of each of the template buttons' two sets (all templates are read alike).
inline constexpr ResourceFile kResourceFiles[] = {
    {"ZR5N_ProgramData.dat", ResourceUse::Factory, ObjectKinds::Kind::Program},
    {"ZR5N_SetupData.dat", ResourceUse::Factory, ObjectKinds::Kind::Setup},
    {"ZR5N_AlgData.dat", ResourceUse::Factory, ObjectKinds::Kind::Alg},
    {"ZR5N_FXChainData.dat", ResourceUse::Factory, ObjectKinds::Kind::FXChain},
    {"ZR5N_SongData.dat", ResourceUse::Factory, ObjectKinds::Kind::Song},
    {"ZR5N_KeyMapData.dat", ResourceUse::Factory, ObjectKinds::Kind::KeyMap},
    {"ZR5N_PatVelData.dat", ResourceUse::Factory, ObjectKinds::Kind::PatVel},
    {"ZR5N_PatShiftData.dat", ResourceUse::Factory, ObjectKinds::Kind::PatShift},
    {"ZR5N_PatIntData.dat", ResourceUse::Factory, ObjectKinds::Kind::PatInt},
    {"FXPresetData.dat", ResourceUse::Factory, ObjectKinds::Kind::FXPreset},
    {"FXAlgNameCDat.dat", ResourceUse::EffectNames},
    {"FXAlgParDat.dat", ResourceUse::EffectParameters},
    {"Initial Program.5pr", ResourceUse::ProgramRecord},
    {"Initial QH7.qh7", ResourceUse::ProgramRecord},
    {"algtempN0.5ag", ResourceUse::AlgorithmTemplate},
    {"algtempS7.5ag", ResourceUse::AlgorithmTemplate},
};

}  // namespace fuzz
