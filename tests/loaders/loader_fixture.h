#pragma once
// Shared builders of the loader's model tests: an all-data image with objects made from the stored
// formats, a factory set of the test's own, and the loader's state.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "editing/arrangement/arrangement_fixture.h"
#include "files/records/file_state.h"
#include "loaders/arrangement/loader_view_state.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "model/stored_setup_fixture.h"
#include "support/write_seam.h"

namespace loader_fixture {

using arrangement_fixture::algBytes;
using arrangement_fixture::chainBytes;
using arrangement_fixture::LayerUse;
using arrangement_fixture::programBytes;
using arrangement_fixture::ProgramUse;
using platform::ByteBuffer;

// A Multi whose zones play the given programs.
inline ByteBuffer multiBytes(const std::string& name, const std::vector<int>& programs, int count = -1) {
    std::vector<ByteBuffer> zones;
    for (const int program : programs) zones.push_back(stored_setup_fixture::makeZone({.program = program}));
    return stored_setup_fixture::makeSetup(name, zones, count);
}

// A 20-byte name field holding exactly these bytes.
inline std::string nameField(const std::string& name) {
    std::string field = name;
    field.resize(20, '\0');
    return field;
}

class LoaderImage {
public:
    LoaderImage() {
        fileState().rom_OBJECT = std::make_unique<ZR5Class>();
        fileState().rom_OBJECT_intialized = true;
    }

    void putProgram(int id, const ProgramUse& use) { image->Program.write(test_seam::key, id).CopyFrom(programBytes(use)); }
    void putChain(int id, const std::string& name, char fill) { image->FXXChain.write(test_seam::key, id).CopyFrom(chainBytes(name, fill)); }
    void putAlg(int id, std::uint8_t fill) { image->Alg.write(test_seam::key, id).DATA = algBytes(fill); }
    void putMulti(int id, const std::string& name, const std::vector<int>& programs, int count = -1) {
        image->Setup.write(test_seam::key, id).CopyFrom(multiBytes(name, programs, count));
    }

    std::unique_ptr<ZR5Class> image = std::make_unique<ZR5Class>();
    LoaderView::State state;
};

}  // namespace loader_fixture
