#pragma once
// Shared fixture of the tests of an arrangement's destination ids, text and sends: an image to
// gather from, the editor's store, a factory set of the test's own, the send spool with recorded
// output, a recording progress window and scripted message boxes, on line.

#include <memory>
#include <string>
#include <vector>

#include "codec/decimal_text.h"
#include "editing/arrangement/arrangement_fixture.h"
#include "editing/arrangement/setup_arrange.h"
#include "files/records/file_state.h"
#include "midi/ports/midi_send.h"
#include "midi/send_spool_fixture.h"
#include "midi/transport.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "support/spool_objects.h"
#include "support/store_fixtures.h"
#include "support/write_seam.h"

namespace arrangement_send_test {

using arrangement_fixture::algBytes;
using arrangement_fixture::chainBytes;
using arrangement_fixture::programBytes;
using arrangement_fixture::ProgramUse;
using platform::ByteBuffer;

class ArrangementSendTest : public spool_test::SpoolTest {
protected:
    void SetUp() override {
        SpoolTest::SetUp();
        fileState().rom_OBJECT = std::make_unique<ZR5Class>();
        fileState().rom_OBJECT_intialized = true;
        editState().ZR5OBJ = store.get();
        MIDI_Module::Set_OnOffLine(true);
    }
    void TearDown() override {
        editState().ZR5OBJ = nullptr;
        SpoolTest::TearDown();
    }

    ZR5Class& factory() { return *fileState().rom_OBJECT; }
    SpoolClass& spool() { return Write_Module::CurrentSpool(); }

    // The host's gathering of a Multi from the image: its bytes into ObjSet, every zone through
    // Ad__Zone, the list shown and every row ticked that may be.
    void gatherMulti(int id, const std::vector<int>& zonePrograms) {
        std::vector<ByteBuffer> zones;
        for (const int program : zonePrograms) zones.push_back(stored_setup_fixture::makeZone({.program = program}));
        image->Setup.write(test_seam::key, id).CopyFrom(stored_setup_fixture::makeSetup("Split", zones));
        record.Reset();
        record.SetID = id;
        record.ObjSet.CopyFrom(image->Setup(id).DATA);
        for (int zone = 0; zone < static_cast<int>(zonePrograms.size()); ++zone) {
            record.Ad__Zone(*image, zone, zonePrograms[static_cast<std::size_t>(zone)]);
        }
        record.DepList.visible = true;
        record.EditSelectAll(true);
    }
    // The host's gathering of program `id` into slot `slot`.
    void gatherProgram(int id, int slot) {
        record.Reset();
        record.mCHAN = slot;
        record.PrgId = id;
        record.ObjPrg[static_cast<std::size_t>(slot)].CopyFrom(image->Program(id).DATA);
        record.Ad__ProgramEdit(*image, slot);
        record.DepList.visible = true;
        record.EditSelectAll(true);
    }

    // The captions of the objects on the spool, one per object, in spool order.
    std::vector<std::string> objects() { return test_support::spooledObjects(spool()); }
    void acknowledgeAll() { test_support::acknowledgeAll(sent, clock); }

    std::unique_ptr<ZR5Class> store = std::make_unique<ZR5Class>();
    std::unique_ptr<ZR5Class> image = std::make_unique<ZR5Class>();
    SetupArrangeClass record;
};

inline std::string id4(int id) { return DecimalText::padded(id, 4); }

}  // namespace arrangement_send_test
