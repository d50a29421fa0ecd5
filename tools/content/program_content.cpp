#include "program_content.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

#include "factory_ids.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/programs_in_edit/program_common_block.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/parameters/layer_block_map.h"
#include "model/parameters/layer_parameter_description.h"

// Holds the key to the program's writers (model/core/value_write_keys.h): the generator builds the
// factory programs value by value.
class value_writers::ContentPrograms {
public:
    static value_write_keys::ProgramInEdit key() { return {}; }
    static value_write_keys::LayerValues layerKey() { return {}; }
    static value_write_keys::ProgramBlocks blockKey() { return {}; }
};

namespace content {

namespace {

using platform::ByteBuffer;
namespace lbm = layer_block_map;

struct LayerPlan {
    std::string_view name;
    int keyMap;
    int algorithm;
    int level;      // dB
    int pan;        // -64..64
    int transpose;  // semitones
    int auxSend;    // 0..120, both sends
};

struct ProgramPlan {
    int id;
    std::string_view name;
    int category;
    bool organ;
    std::vector<LayerPlan> layers;
    int insertChain;
    int aux1Chain;
    int aux2Chain;
};

// Layer parameter numbers the plans set.
constexpr int kKeyMap1 = 0;
constexpr int kKeyMap2 = 1;
constexpr int kTranspose = 2;
constexpr int kHiVelocity = 10;
constexpr int kAlgorithmId = 300;
constexpr int kLevel = 76;
constexpr int kPan1 = 79;
constexpr int kAux1Send = 278;
constexpr int kAux2Send = 279;
constexpr int kHighestVelocityZone = 7;  // "fff"

// The amplitude envelope: full level at once, held, and a short release.
constexpr std::array<std::pair<int, int>, 6> kAmpEnvelope{{
    {35, 100}, {36, 100}, {37, 100}, {38, 100},  // attack 1-3 and decay levels, %
    {32, 20},                                    // release 1 time
    {39, 0},                                     // release 1 level
}};

// Common elements the plans set.
constexpr int kSong = 8;
constexpr int kBendUp = 37;
constexpr int kBendDown = 53;
constexpr int kInsertChain = 84;
constexpr int kAux1Chain = 96;
constexpr int kAux2Chain = 108;
constexpr int kBendRange = 2;
constexpr int kFactorySong = 1;

constexpr std::size_t kInfoHead = 4;
constexpr std::size_t kArpLength = 34;
constexpr std::size_t kPadLength = 22;

// The organ-mode block: its first byte is the organ marker, drawbars 16', 5 1/3' and 8' out.
constexpr int kFirstDrawbar = 72;
constexpr std::array<int, 9> kDrawbars{8, 8, 8, 0, 0, 0, 0, 0, 0};

const std::vector<ProgramPlan>& programPlans() {
    static const std::vector<ProgramPlan> kPlans = {
        {1, "Concert Piano", 1, false,
         {{"Grand", ids::kPianoKeyMap, ids::algorithm(0, false), 0, 0, 0, 40}},
         0, ids::kHallChain, ids::kRoomChain},
        {2, "Tine Keys", 2, false,
         {{"Tines", ids::kElectricPianoKeyMap, ids::algorithm(1, false), 0, -10, 0, 30},
          {"Bark", ids::kClavierKeyMap, ids::algorithm(2, false), -12, 10, 0, 20}},
         0, ids::kChorusChain, ids::kRoomChain},
        {3, "Warm Strings", 9, false,
         {{"Section", ids::kStringsKeyMap, ids::algorithm(2, true), 0, -20, 0, 60},
          {"Saw Pad", ids::kSawKeyMap, ids::algorithm(5, true), -10, 20, 12, 60}},
         0, ids::kHallChain, ids::kChorusChain},
        {4, "Brass Section", 10, false,
         {{"Trumpets", ids::kTrumpetKeyMap, ids::algorithm(3, false), 0, -15, 0, 40},
          {"Tenor", ids::kSaxKeyMap, ids::algorithm(4, false), -6, 15, -12, 40}},
         0, ids::kRoomChain, ids::kDelayChain},
        {5, "Rock Guitar", 13, false,
         {{"Nylon Drive", ids::kGuitarKeyMap, ids::algorithm(6, false), 0, 0, 0, 30}},
         ids::kGuitarChain, ids::kRoomChain, ids::kDelayChain},
        {6, "Finger Bass", 14, false,
         {{"Bass", ids::kBassKeyMap, ids::algorithm(7, false), 0, 0, 0, 10}},
         ids::kDynamicsChain, ids::kRoomChain, ids::kHallChain},
        {7, "Studio Kit", 15, false,
         {{"Kit", ids::kDrumKitKeyMap, ids::algorithm(0, true), 0, 0, 0, 30},
          {"Kick", ids::kKickKeyMap, ids::algorithm(1, true), -3, 0, 0, 0},
          {"Conga", ids::kCongaKeyMap, ids::algorithm(3, true), -9, 30, 0, 40}},
         0, ids::kRoomChain, ids::kFilterChain},
        {ids::kOrganProgram, "Tonewheel Organ", 4, true,
         {{"Tonewheels", ids::kOrganKeyMap, ids::algorithm(0, false), 0, 0, 0, 30}},
         0, ids::kOrganChain, ids::kRoomChain},
        {ids::kInitialProgram, "INITIAL", 0, false,
         {{"Layer 1", ids::kSineKeyMap, ids::algorithm(0, false), 0, 0, 0, 0}},
         0, ids::kHallChain, ids::kRoomChain},
        {ids::kExtraProgramsLow, "Stage Piano", 1, false,
         {{"Stage", ids::kPianoKeyMap, ids::algorithm(1, true), 0, 0, 0, 30}},
         0, ids::kHallChain, ids::kPitchChain},
        {ids::kExtraProgramsLow + 1, "Partial Bells", 18, false,
         {{"Partials", ids::kPartialKeyMap, ids::algorithm(5, false), 0, 0, 12, 50}},
         0, ids::kTextureChain, ids::kHallChain},
        {ids::kExtraProgramsMid, "Upright Keys", 1, false,
         {{"Upright", ids::kPianoKeyMap, ids::algorithm(2, false), -3, 0, 0, 30}},
         0, ids::kRoomChain, ids::kHallChain},
        {ids::kExtraProgramsHigh, "Glass Pad", 6, false,
         {{"Glass", ids::kSawKeyMap, ids::algorithm(6, true), 0, -30, 0, 70},
          {"Air", ids::kPartialKeyMap, ids::algorithm(7, true), -12, 30, 12, 70}},
         0, ids::kTextureChain, ids::kRackChain},
        {ids::kExtraProgramsHigh + 1, "Saw Lead", 5, false,
         {{"Lead", ids::kSawKeyMap, ids::algorithm(4, true), 0, 0, 0, 20}},
         ids::kFilterChain, ids::kDelayChain, ids::kHallChain},
    };
    return kPlans;
}

const ProgramPlan& planOf(int id) {
    for (const ProgramPlan& plan : programPlans()) {
        if (plan.id == id) return plan;
    }
    return programPlans().front();
}

// Every parameter with a catalogue range at 0, or at the bound of its range nearest to 0.
void setNeutralValues(LayerIntClass& layer) {
    for (const lbm::LayerBlockRow& row : lbm::Rows()) {
        if (row.number < 0 || !row.hasRange()) continue;
        layer.DAT_L.write(value_writers::ContentPrograms::layerKey())[static_cast<std::size_t>(row.number)] = std::clamp(0, row.min, row.max);
    }
}

void buildLayer(ZR5ProgClass& program, int index, const LayerPlan& plan) {
    LayerIntClass& layer = *program.LAY_X[static_cast<std::size_t>(index)];
    layer.SETLayer(value_writers::ContentPrograms::layerKey(), index, ByteBuffer(static_cast<std::size_t>(LayerIntClass::kBlockSize)));
    setNeutralValues(layer);
    auto set = [&layer](int number, int value) { layer.DAT_L.write(value_writers::ContentPrograms::layerKey())[static_cast<std::size_t>(number)] = value; };
    set(kKeyMap1, plan.keyMap);
    set(kKeyMap2, ids::kSilenceKeyMap);
    set(kTranspose, plan.transpose);
    set(kHiVelocity, kHighestVelocityZone);
    // Every layer plays the whole keyboard, as a new layer does (and the template program's layer
    // is the one a new layer copies).
    set(layer_parameters::kKeyZoneLow, layer_parameters::kNewLayerLowKey);
    set(layer_parameters::kKeyZoneHigh, layer_parameters::kNewLayerHighKey);
    set(kAlgorithmId, plan.algorithm);
    set(kLevel, plan.level);
    set(kPan1, plan.pan);
    set(kAux1Send, plan.auxSend);
    set(kAux2Send, plan.auxSend);
    for (const auto& [number, value] : kAmpEnvelope) set(number, value);
    layer.Collect_Layer(index);
    if (!layer.RenameLayer(value_writers::ContentPrograms::layerKey(), std::string(plan.name))) throw std::logic_error("layer name refused: " + std::string(plan.name));
    program.Set_LayerDataEXP(index);
}

void buildCommon(ZR5ProgClass& program, const ProgramPlan& plan) {
    program.CopyFrom_Common(value_writers::ContentPrograms::key(), program.pName, ByteBuffer(ObjProgramClass::kCommonLength));
    program.SetLayerCount(value_writers::ContentPrograms::blockKey(), static_cast<int>(plan.layers.size()));
    program.SetCategory(value_writers::ContentPrograms::blockKey(), plan.category);
    program.SetCommonElement(value_writers::ContentPrograms::key(), kSong, kFactorySong);
    program.SetCommonElement(value_writers::ContentPrograms::key(), kBendUp, kBendRange);
    program.SetCommonElement(value_writers::ContentPrograms::key(), kBendDown, kBendRange);
    program.SetCommonElement(value_writers::ContentPrograms::key(), kInsertChain, plan.insertChain);
    program.SetCommonElement(value_writers::ContentPrograms::key(), kAux1Chain, plan.aux1Chain);
    program.SetCommonElement(value_writers::ContentPrograms::key(), kAux2Chain, plan.aux2Chain);
    program.CollectCommon();
    if (plan.organ) {
        ByteBuffer common = program.DAT_C;
        common.setU8(ProgramCommonBlock::kOrganMarkerByte, ProgramCommonBlock::kOrganMarker);
        program.CopyFrom_Common(value_writers::ContentPrograms::key(), program.pName, common);
    }
}

void buildOrganBlock(ZR5ProgClass& program) {
    ByteBuffer organ(ObjProgramClass::kQH7Length);
    organ.setU8(0, ProgramCommonBlock::kOrganMarker);
    program.CopyFrom_QH7(value_writers::ContentPrograms::key(), organ);
    for (std::size_t i = 0; i < kDrawbars.size(); ++i) {
        program.SetQH7(value_writers::ContentPrograms::key(), kFirstDrawbar + static_cast<int>(i), kDrawbars[i]);
    }
}

// The program in edit of a plan, with every block of a whole program.
void buildProgram(ZR5ProgClass& program, const ProgramPlan& plan) {
    program.Rename(value_writers::ContentPrograms::blockKey(), std::string(plan.name));
    buildCommon(program, plan);
    if (plan.organ) buildOrganBlock(program);
    for (std::size_t n = 0; n < plan.layers.size(); ++n) buildLayer(program, static_cast<int>(n), plan.layers[n]);
    program.CopyFrom_Info(value_writers::ContentPrograms::blockKey(), ByteBuffer(kInfoHead));
    program.CopyFrom_VPS(value_writers::ContentPrograms::blockKey(), ByteBuffer(kInfoHead));
    program.CopyFrom_ARP(value_writers::ContentPrograms::blockKey(), ByteBuffer(kArpLength));
    program.CopyFrom_PAD(value_writers::ContentPrograms::blockKey(), ByteBuffer(kPadLength));
}

ObjProgramClass storedProgram(const ProgramPlan& plan) {
    ZR5ProgClass program;
    buildProgram(program, plan);
    ObjProgramClass stored;
    stored.CopyFrom(program.Render_Obj());
    stored.Stamp_Version();
    stored.Stamp_Version_Info();
    return stored;
}

// The single-program file of a factory program under a name of its own: the stored program taken
// into a program in edit.
std::string programFile(int id, std::string_view name) {
    ProgramPlan plan = planOf(id);
    plan.name = name;
    ZR5ProgClass program;
    if (!program.CopyFrom_Obj(value_writers::ContentPrograms::blockKey(), storedProgram(plan))) throw std::logic_error("program refused: " + std::string(name));
    return program.Format_PRG(0);
}

}  // namespace

std::vector<std::pair<int, ObjProgramClass>> factoryPrograms() {
    std::vector<std::pair<int, ObjProgramClass>> programs;
    for (const ProgramPlan& plan : programPlans()) programs.emplace_back(plan.id, storedProgram(plan));
    return programs;
}

std::string initialProgramFile() { return programFile(ids::kInitialProgram, "INITIAL"); }

std::string initialOrganProgramFile() { return programFile(ids::kOrganProgram, "INITIAL QH7"); }

}  // namespace content
