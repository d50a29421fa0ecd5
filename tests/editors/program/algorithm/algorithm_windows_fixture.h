#pragma once
// What the algorithm bank and write-algorithm tests share: the current channel's program in edit
// with four layers, layer k using algorithm 40 + k; a main store holding algorithms 1 to 5 and 40
// to 43; a factory set holding algorithms 1 to 3 (so 6 is the first free user id); stored programs
// whose layers use some of them (`objects`); scripted message boxes; the sent MIDI recorded.

#include <memory>
#include <string>
#include <vector>

#include "editors/program/layer_rows_window_fixture.h"
#include "files/records/file_state.h"
#include "model/objects/store/object_store.h"
#include "model/stored_program_fixtures.h"
#include "platform/dialogs/dialogs.h"
#include "support/byte_literals.h"
#include "support/write_seam.h"

namespace algorithm_windows_fixture {

inline constexpr int kChannel = 3;
inline constexpr int kFirstLayerAlgorithm = 40;  // layer k uses 40 + k
inline constexpr int kFirstFreeId = 6;

// 24 algorithm bytes: block structure 0, its five stages unconnected, and a byte that tells them apart.
inline platform::ByteBuffer algorithmBytes(int variant) {
    platform::ByteBuffer bytes = test_support::repeated(24, 0);
    for (std::size_t i = 5; i <= 14; ++i) bytes.setU8(i, 10);
    bytes.setU8(20, static_cast<std::uint8_t>(variant));
    return bytes;
}

class AlgorithmWindowsTest : public layer_rows_window_fixture::LayerRowsWindowTest<kChannel> {
protected:
    AlgorithmWindowsTest() : LayerRowsWindowTest(&useAlgorithms) {
        editState().ZR5OBJ = objects.get();
        for (const int id : {1, 2, 3, 4, 5, 40, 41, 42, 43}) objects->Alg.write(test_seam::key, id).DATA = algorithmBytes(id);
        fileState().rom_OBJECT = std::make_unique<ZR5Class>();
        fileState().rom_OBJECT_intialized = true;
        for (const int id : {1, 2, 3}) fileState().rom_OBJECT->Alg.write(test_seam::key, id).DATA = algorithmBytes(id);
        platform::setDialogs(&dialogs);
    }
    ~AlgorithmWindowsTest() override {
        platform::setDialogs(nullptr);
        editState().ZR5OBJ = nullptr;
    }

    static void useAlgorithms(int layer) { store(layer, 300, kFirstLayerAlgorithm + layer); }

    // A stored program whose layer k uses algorithms[k].
    void putProgram(int id, const std::string& name, const std::vector<int>& algorithms) {
        stored_program_fixtures::ProgramSpec spec;
        spec.name = name;
        spec.layers = static_cast<int>(algorithms.size());
        ObjProgramClass p = stored_program_fixtures::programOf(stored_program_fixtures::wholeProgram(spec));
        for (std::size_t k = 0; k < algorithms.size(); ++k) {
            const std::size_t at = ObjProgramClass::OF_Layer(static_cast<int>(k));
            p.DATA.setU8(at + 158, static_cast<std::uint8_t>(algorithms[k] / 256));
            p.DATA.setU8(at + 160, static_cast<std::uint8_t>(algorithms[k] % 256));
        }
        objects->Program.write(test_seam::key, id) = p;
    }
    static int layerAlgorithm(int layer) { return stored(layer, 300); }

    std::unique_ptr<ZR5Class> objects = std::make_unique<ZR5Class>();
    platform::ScriptedDialogs dialogs;
};

}  // namespace algorithm_windows_fixture
