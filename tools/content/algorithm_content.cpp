#include "algorithm_content.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "codec/midi_codec.h"
#include "factory_ids.h"
#include "model/algorithm/algorithm_connections.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/small_objects/small_objects_base.h"

// Holds the key of the layers' values (model/core/value_write_keys.h): the generator's algorithms,
// wired in a layer's working copy.
class value_writers::ContentAlgorithms {
public:
    static value_write_keys::LayerValues key() { return {}; }
};

namespace content {

namespace {

using platform::ByteBuffer;

constexpr int kBlocks = 4;
constexpr int kOutputRow = 4;
constexpr int kLayerInput = 1;       // the source that feeds the first stage
constexpr int kFirstStageOutput = 2; // sequential number of the first output that leaves a stage

// The algorithm's working copy in a layer object, wired as the header says.
LayerIntClass wired(int structure, bool twoOutputs) {
    LayerIntClass layer;
    layer.AlgType.write(value_writers::ContentAlgorithms::key()) = structure;
    const int ends = algorithm_connections::StageEnds(structure);
    int stage = 0;
    bool stageStarts = true;
    for (int block = 0; block < kBlocks; ++block) {
        if (stageStarts) {
            layer.ConnectIN.write(value_writers::ContentAlgorithms::key())[static_cast<std::size_t>(block)][0] =
                stage == 0 ? kLayerInput : kFirstStageOutput + stage - 1;
        }
        stageStarts = (ends & (1 << block)) != 0;
        if (stageStarts) ++stage;
    }
    // Every stage but the last shows one output; the last block always shows A and B.
    const int lastA = kFirstStageOutput + stage - 1;
    layer.ConnectIN.write(value_writers::ContentAlgorithms::key())[kOutputRow][0] = lastA;
    if (twoOutputs) {
        layer.NoIns.write(value_writers::ContentAlgorithms::key())[kOutputRow] = 1;
        layer.ConnectIN.write(value_writers::ContentAlgorithms::key())[kOutputRow][1] = lastA + 1;
    }
    return layer;
}

// The algorithm bytes of the wired working copy. A layer's own bytes name algorithm input 0 (10) in
// the input B byte of a point that has one input; a stored algorithm names no source there (0),
// since whoever draws it reads a B byte other than 0 as the point's second input.
void buildBytes(LayerIntClass& layer) {
    (void)layer.PackAlg(value_writers::ContentAlgorithms::key());
    for (std::size_t j = 0; j < layer.NoIns.size(); ++j) {
        if (layer.NoIns[j] == 0) layer.A.write(value_writers::ContentAlgorithms::key())[6 + 2 * j] = 0;
    }
}

constexpr char kFunctionStart[] = "AlgFnData>";
constexpr char kFunctionEnd[] = "<AlgFnData";
constexpr std::size_t kModulationSources = 4 * 15;

}  // namespace

ByteBuffer algorithmBytes(int structure, bool twoOutputs) {
    LayerIntClass layer = wired(structure, twoOutputs);
    buildBytes(layer);
    ByteBuffer bytes(static_cast<std::size_t>(LayerIntClass::kAlgorithmSize));
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes.setU8(i, static_cast<std::uint8_t>(layer.A[i]));
    return bytes;
}

std::string algorithmTemplate(int structure, bool twoOutputs) {
    LayerIntClass layer = wired(structure, twoOutputs);
    buildBytes(layer);
    const ByteBuffer section = MIDI_codec_Module::Data_EnCode(std::vector<int>(layer.A.begin(), layer.A.end()),
                                                              LayerIntClass::kPackedAlgorithmSize);
    return SmallObjectRecord::format(kAlgTags, 0, section) + kFunctionStart + std::string(kModulationSources, '\0') +
           kFunctionEnd;
}

// An algorithm of the factory content; its bytes are made here, so a refusal is a fault of this tool.
ObjAlgClass algorithmOf(const ByteBuffer& bytes) {
    ObjAlgClass algorithm;
    if (!algorithm.CopyFrom(bytes)) throw std::logic_error("algorithm refused: " + std::to_string(bytes.size()) + " bytes");
    return algorithm;
}

std::vector<std::pair<int, ObjAlgClass>> factoryAlgorithms() {
    std::vector<std::pair<int, ObjAlgClass>> algorithms;
    for (bool twoOutputs : {false, true}) {
        for (int structure = 0; structure < ids::kStructures; ++structure) {
            algorithms.emplace_back(ids::algorithm(structure, twoOutputs), algorithmOf(algorithmBytes(structure, twoOutputs)));
        }
    }
    algorithms.emplace_back(ids::kExtraAlgorithm, algorithmOf(algorithmBytes(ids::kStructures - 1, true)));
    return algorithms;
}

}  // namespace content
