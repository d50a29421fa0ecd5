#pragma once
// Shared builders of the arrangement tests: an image to gather from, a hand-made factory set, and
// programs, chains, algorithms and Multis built from the stored formats.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "codec/object_kinds.h"
#include "editing/arrangement/setup_arrange.h"
#include "files/records/file_state.h"
#include "model/objects/store/object_store.h"
#include "model/stored_program_fixtures.h"
#include "model/stored_setup_fixture.h"
#include "support/write_seam.h"

namespace arrangement_fixture {

using platform::ByteBuffer;

// What one layer of a program uses.
struct LayerUse {
    int fxMode = 0;  // layer byte 280
    int chain = 0;   // layer bytes 276-277
    int alg = 0;     // layer bytes 158 and 160
};

struct ProgramUse {
    std::string name = "Program";
    int insert = 0;
    int aux1 = 0;
    int aux2 = 0;
    std::vector<LayerUse> layers = {};
};

inline ByteBuffer programBytes(const ProgramUse& use) {
    const int layers = static_cast<int>(use.layers.size());
    ObjProgramClass program;
    program.CopyFrom(stored_program_fixtures::wholeProgram({.name = use.name, .layers = layers}));
    program.Change_Insert(use.insert);
    program.Change_AUX1(use.aux1);
    program.Change_AUX2(use.aux2);
    for (int k = 0; k < layers; ++k) {
        const LayerUse& layer = use.layers[static_cast<std::size_t>(k)];
        program.Change_LayInsert(k, layer.chain);
        program.Change_LayAlg(k, layer.alg);
        program.DATA.setU8(ObjProgramClass::OF_Layer(k) + 280, static_cast<std::uint8_t>(layer.fxMode));
    }
    return program.DATA;
}

// A chain of the least length whose body is `fill` after the name.
inline ByteBuffer chainBytes(const std::string& name, char fill) {
    std::string data = name;
    data.resize(20, '\0');
    return ByteBuffer::fromString(data + std::string(ObjFXChainClass::kLeastLength - 20, fill));
}

inline ByteBuffer algBytes(std::uint8_t fill) {
    ByteBuffer bytes(ObjAlgClass::kLength);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes.setU8(i, static_cast<std::uint8_t>(fill + i));
    return bytes;
}

// An image and a factory set of the test's own, put in place of the run's factory set.
class ArrangementTest : public ::testing::Test {
protected:
    ArrangementTest() {
        fileState().rom_OBJECT = std::make_unique<ZR5Class>();
        fileState().rom_OBJECT_intialized = true;
    }

    ZR5Class& factory() { return *fileState().rom_OBJECT; }
    void putProgram(int id, const ProgramUse& use) { image->Program.write(test_seam::key, id).CopyFrom(programBytes(use)); }
    void putChain(int id, const std::string& name, char fill) { image->FXXChain.write(test_seam::key, id).CopyFrom(chainBytes(name, fill)); }
    void putAlg(int id, std::uint8_t fill) { image->Alg.write(test_seam::key, id).DATA = algBytes(fill); }

    // The host's gathering of a Multi: every zone of the Multi through Ad__Zone.
    void gatherMulti(const ObjSetupClass& multi) {
        record.Reset();
        for (int zone = 0; zone < std::min(multi.FUN_Zone_Count(), ObjectKinds::kZones); ++zone) {
            record.Ad__Zone(*image, zone, multi.FUN_Zone_Program(zone));
        }
        record.DepList.visible = true;
    }

    std::unique_ptr<ZR5Class> image = std::make_unique<ZR5Class>();
    SetupArrangeClass record;
};

// One row as the test tables write it: the five text columns after the box, the tags, the tick.
struct RowText {
    std::string label, id, newId, name, origin, tag;
    int zone = 0;
    int layer = 0;
    bool checked = false;
    bool operator==(const RowText&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const RowText& row) {
    return out << "{" << row.label << "|" << row.id << "|" << row.newId << "|" << row.name << "|" << row.origin << "|"
               << row.tag << "|" << row.zone << "|" << row.layer << "|" << (row.checked ? "x" : "-") << "}";
}

inline std::vector<RowText> rowTexts(const SetupArrangeClass& record) {
    using Arrangement::DependencyRow;
    std::vector<RowText> out;
    for (const DependencyRow& row : record.DepList.rows) {
        out.push_back({row.cell(DependencyRow::kLabel), row.cell(DependencyRow::kSourceId),
                       row.cell(DependencyRow::kNewId), row.cell(DependencyRow::kName),
                       row.cell(DependencyRow::kOrigin), row.tag, row.zone, row.layer, row.checked});
    }
    return out;
}

}  // namespace arrangement_fixture
