#pragma once
// Shared fixture of the bulk-send tests (send all data, sends with dependencies, dependency
// listings): an object store, an image to send from, builders of the image's objects, and a bar
// that records what it showed.

#include <memory>
#include <string>
#include <vector>

#include "editing/core/instrument/walk_progress.h"
#include "editing/files/stored_object_sending.h"
#include "midi/send_spool_fixture.h"
#include "midi/transport.h"
#include "model/core/change_hub.h"
#include "model/objects/store/object_store.h"
#include "model/stored_program_fixtures.h"
#include "model/stored_setup_fixture.h"
#include "support/fakes/bank_grids.h"
#include "support/spool_objects.h"
#include "support/write_seam.h"

namespace bulk_send_test {

using platform::ByteBuffer;

// A bar that records its calls ("show", "hide", "value n" for the first and last values only) and
// cancels once it has shown `cancelAfter`.
class RecordingBar : public PBarClass {
public:
    void SetVisible(bool visible) override {
        calls.push_back(visible ? "show" : "hide");
        spoolRunningAtHide = !visible && transport().SendSpoolON;
    }
    void SetValue(int value) override {
        if (values.empty()) calls.push_back("value " + std::to_string(value));
        values.push_back(value);
    }
    bool Cancelled() const override { return cancelAfter > 0 && !values.empty() && values.back() >= cancelAfter; }

    std::vector<std::string> calls;
    std::vector<int> values;
    bool spoolRunningAtHide = false;
    int cancelAfter = 0;
};

inline ByteBuffer named(const std::string& name, std::size_t bodyLength, char fill) {
    std::string data = name;
    data.resize(20, '\0');
    return ByteBuffer::fromString(data + std::string(bodyLength, fill));
}

// What a program depends on: its three chains, and per layer its chain and algorithm.
struct ProgramUses {
    int insert = 0;
    int aux1 = 0;
    int aux2 = 0;
    std::vector<int> layerChains;
    std::vector<int> layerAlgorithms;
};

inline void putProgram(ZR5Class& image, int id, const std::string& name, const ProgramUses& uses = {}) {
    const int layers = static_cast<int>(uses.layerChains.size());
    ObjProgramClass& program = image.Program.write(test_seam::key, id);
    program.CopyFrom(stored_program_fixtures::wholeProgram({.name = name, .layers = layers, .seed = static_cast<unsigned>(id)}));
    program.Change_Insert(uses.insert);
    program.Change_AUX1(uses.aux1);
    program.Change_AUX2(uses.aux2);
    for (int k = 0; k < layers; ++k) {
        program.Change_LayInsert(k, uses.layerChains[static_cast<std::size_t>(k)]);
        program.Change_LayAlg(k, uses.layerAlgorithms[static_cast<std::size_t>(k)]);
    }
}

inline void putSetup(ZR5Class& image, int id, const std::string& name, const std::vector<int>& zonePrograms,
                     int count = -1) {
    std::vector<ByteBuffer> zones;
    for (const int program : zonePrograms) zones.push_back(stored_setup_fixture::makeZone({.program = program}));
    image.Setup.write(test_seam::key, id).CopyFrom(stored_setup_fixture::makeSetup(name, zones, count));
}

inline void putChain(ZR5Class& image, int id, const std::string& name) {
    image.FXXChain.write(test_seam::key, id).CopyFrom(named(name, ObjFXChainClass::kLeastLength - 20, 'c'));
}

inline void putAlg(ZR5Class& image, int id) { image.Alg.write(test_seam::key, id).DATA = ByteBuffer(24); }

class BulkSendTest : public spool_test::SpoolTest {
protected:
    void SetUp() override {
        SpoolTest::SetUp();
        store = std::make_unique<ZR5Class>();
        image = std::make_unique<ZR5Class>();
        editState().ZR5OBJ = store.get();
    }
    void TearDown() override {
        editState().ZR5OBJ = nullptr;
        SpoolTest::TearDown();
    }
    SpoolClass& spool() { return *transport().SendSpool; }

    // The captions of the objects on the spool, one per object, in spool order.
    std::vector<std::string> objects() { return test_support::spooledObjects(spool()); }
    void acknowledgeAll() { test_support::acknowledgeAll(sent, clock); }

    std::unique_ptr<ZR5Class> store;
    std::unique_ptr<ZR5Class> image;
    test_support::CountingBankGrids grids;
    RecordingBar bar;
};

}  // namespace bulk_send_test
