#include "params/tables/value_tables/program/layer_parameter_table.h"

#include <stdexcept>
#include <string>

#include "codec/object_kinds.h"
#include "model/parameters/layer_parameter_description.h"
#include "params/control/parameter_domains.h"
#include "params/tables/value_tables/program/program_tables_state.h"

namespace New_ProgramModule {

namespace {

using namespace ProgramTables;
using P = DirectProperty;

constexpr ElementRun kCreated[] = {{0, 340}, {400, 413}, {500, 513}, {600, 613}, {700, 713}};

// The sections, in the order they are defined: the elements of each in row order, and the
// properties stored directly after it.
constexpr ElementRun kLayerCommon[] = {{12, 27}};
constexpr ElementRun kOutputLevel[] = {{302, 302}};
constexpr ElementRun kOutput[] = {{79, 80}, {83, 85}, {320, 320}};
constexpr ElementRun kKeyMap[] = {{0, 9}};
constexpr ElementRun kAsr[] = {{86, 95}};
constexpr ElementRun kAlgorithm[] = {{300, 301}};
constexpr ElementRun kAmpEnvelope[] = {{28, 43}};
constexpr ElementRun kAmpEnvelopeLevel7[] = {{144, 144}};
constexpr ElementRun kEnvelope2[] = {{44, 59}};
constexpr ElementRun kEnvelope3[] = {{60, 75}};
constexpr ElementRun kLfo1[] = {{96, 100}};
constexpr ElementRun kLfo2[] = {{101, 105}};
constexpr ElementRun kZones[] = {{10, 11}, {106, 107}};
constexpr ElementRun kFunctions[] = {{112, 123}};
constexpr ElementRun kEnvelopeControls[] = {{124, 143}};
constexpr ElementRun kLayerFx[] = {{277, 283}, {290, 291}, {323, 323}, {325, 326}, {275, 275}, {292, 293}};
constexpr ElementRun kLevel[] = {{76, 76}};
constexpr ElementRun kDspControl[] = {{210, 228}};
constexpr ElementRun kBlock0[] = {{400, 410}, {413, 413}};
constexpr ElementRun kBlock1[] = {{500, 510}, {513, 513}};
constexpr ElementRun kBlock2[] = {{600, 610}, {613, 613}};
constexpr ElementRun kBlock3[] = {{700, 710}, {713, 713}};

constexpr DirectStore kOutputStores[] = {{79, P::KnobType, 2}, {80, P::KnobType, 2}};
constexpr DirectStore kLfo1Stores[] = {{96, P::KnobType, 1}, {97, P::KnobType, 1}};
constexpr DirectStore kLfo2Stores[] = {{101, P::KnobType, 1}, {102, P::KnobType, 1}};
constexpr DirectStore kLayerFxStores[] = {
    {278, P::KnobType, 1}, {279, P::KnobType, 1}, {323, P::KnobType, 1}, {326, P::KnobType, 2}};

constexpr DescriptorSection kSections[] = {
    {kLayerCommon, {}},     {kOutputLevel, {}},       {kOutput, kOutputStores}, {kKeyMap, {}},
    {kAsr, {}},             {kAlgorithm, {}},         {kAmpEnvelope, {}},       {kAmpEnvelopeLevel7, {}},
    {kEnvelope2, {}},       {kEnvelope3, {}},         {kLfo1, kLfo1Stores},     {kLfo2, kLfo2Stores},
    {kZones, {}},           {kFunctions, {}},         {kEnvelopeControls, {}},  {kLayerFx, kLayerFxStores},
    {kLevel, {}},           {kDspControl, {}},        {kBlock0, {}},            {kBlock1, {}},
    {kBlock2, {}},          {kBlock3, {}},
};

// The parameters that hold the DSP function of the four block slots of the layer's algorithm: a
// redraw request for one of them renames its slot in the algorithm drawing.
constexpr DirectStore kFunctionSlotCodes[] = {
    {185, P::Group, 303}, {201, P::Group, 305}, {233, P::Group, 307}, {249, P::Group, 309}};

// Where the DSP block sections start in kSections (block 0, then blocks 1 to 3); every row of
// block b reports its edits as block b.
constexpr int kFirstBlockSection = 18;
constexpr int kBlocks = ObjectKinds::kDspBlocks;


using RowIndex = std::array<const DescriptorRow*, kLayerControlSlots>;

RowIndex indexRows() {
    RowIndex index{};
    for (const DescriptorRow& row : layerParameterRows()) {
        if (!layerControl(row.element)) {
            throw std::logic_error("layer row for an element that does not exist: " + std::to_string(row.element));
        }
        index[static_cast<std::size_t>(row.element)] = &row;
    }
    return index;
}

void createControls() {
    for (auto& slot : programTablesState().STSLAY) slot.reset();
    for (const ElementRun& run : kCreated) {
        for (int element = run.first; element <= run.last; ++element) {
            programTablesState().STSLAY[static_cast<std::size_t>(element)] = std::make_unique<StSVirPRGCont>();
        }
    }
}

void numberBlocks() {
    for (int block = 1; block < kBlocks; ++block) {
        for (const ElementRun& run : kSections[kFirstBlockSection + block].elements) {
            for (int element = run.first; element <= run.last; ++element) layerControl(element)->MixP = block;
        }
    }
}

// Every cell, layer 32 included, starts from the ranges of the rows, so that no control is shown or
// edited against a range that nothing has set yet. The coarse pitch starts where a timbre shift of 0
// puts it, on the transposition's whole range: its row's own 0..127 would refuse a negative pitch
// until a shift had been stored.
void seedBounds(const RowIndex& rows) {
    // The rows whose ranges the layer bounds start from.
    const DescriptorRow& xpose = *rows[layer_parameters::kXPose];
    const int aux1Max = rows[layer_parameters::kAux1Send]->max;
    const int aux2Max = rows[layer_parameters::kAux2Send]->max;
    for (int channel = 0; channel < kChannels; ++channel) {
        for (int layer = 0; layer < kLayerCells; ++layer) {
            programTablesState().PRG_LAY_MIN_218[channel][layer] = xpose.min;
            programTablesState().PRG_LAY_MAX_218[channel][layer] = xpose.max;
            programTablesState().PRG_LAY_MAX_278[channel][layer] = aux1Max;
            programTablesState().PRG_LAY_MAX_279[channel][layer] = aux2Max;
            programTablesState().PRG_LAY_MIN_2[channel][layer] = xpose.min;
            programTablesState().PRG_LAY_MAX_2[channel][layer] = xpose.max;
        }
    }
}

}  // namespace

StSVirPRGCont* layerControl(int element) {
    if (element < 0 || element >= kLayerControlSlots) return nullptr;
    return programTablesState().STSLAY[static_cast<std::size_t>(element)].get();
}

void Initialize_STSLAY() {
    programTablesState().Initialize_STSLAY_STD_OK = true;
    programTablesState().Initialize_STSLAY_QH7_OK = false;
    createControls();
    const RowIndex rows = indexRows();
    const auto rowAt = [&rows](int element) { return rows[static_cast<std::size_t>(element)]; };
    for (const DescriptorSection& section : kSections) {
        defineSection(section, layerControl, rowAt, ParameterDomains::kLayer);
    }
    for (const DirectStore& store : kFunctionSlotCodes) applyStore(*layerControl(store.element), store);
    numberBlocks();
    seedBounds(rows);
}

std::span<const ElementRun> layerControlRuns() { return kCreated; }
std::span<const DescriptorSection> layerSections() { return kSections; }

}  // namespace New_ProgramModule
