// The factory object set: built once per run from the factory algorithm and effect-chain texts,
// every other kind left as a fresh store's empty objects.

#include "files/data_folder/factory_object_set.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codec/object_kinds.h"
#include "files/records/file_state.h"
#include "model/core/resource_texts.h"
#include "support/store_fixtures.h"
#include "support/write_seam.h"

namespace {

using namespace store_fixtures;
using ObjectKinds::Kind;

// Every algorithm record in this file is built with this one tag, so the texts rewritten inside
// the tests are found the same way as the first one.
constexpr const char* kAlgTag = "Alg**Data>";

// The constructor writes the factory texts before a test body starts, but builds no set. Each test
// calls Initialize_ROM_Obj itself, so it can look at the state before the call or replace a text
// first.
class FactoryObjectSet : public StoreTest {
protected:
    // Every kind has a factory text, so a set that took more than algorithms and chains shows it.
    FactoryObjectSet() {
        // Algorithm 40 lies beyond the id the text names last, 2561 beyond the set's walk.
        resources.write("ZR5N_AlgData.dat", smallRecord(kAlgTag, 1, bytesFor(1, 24)) +
                                                smallRecord(kAlgTag, 5, bytesFor(5, 24)) +
                                                smallRecord(kAlgTag, 40, bytesFor(40, 24)) +
                                                smallRecord(kAlgTag, 2561, bytesFor(2561, 24)) + "0005");
        // The text ends by naming chain 3, yet it also holds 5120, the last chain the walk
        // reaches, and 5121, the first one past it.
        resources.write("ZR5N_FXChainData.dat", chainRecord(3, bytesFor(3, 300)) + chainRecord(5120, bytesFor(5120, 300)) +
                                                    chainRecord(5121, bytesFor(5121, 300)) + "0003");
        // The records from here on must stay out of the set: a loaded record 1 would make that
        // cell differ from a fresh store's.
        resources.write("ZR5N_ProgramData.dat", programRecord(1, bytesFor(1, 300)) + "0001");
        resources.write("ZR5N_SetupData.dat", setupRecord(1, bytesFor(1, 400)) + "0001");
        // The first pair spells out std::pair so that the element type of the list can be deduced
        // from it; the braced pairs after it convert to that type.
        for (const auto& [file, tag] : {std::pair{"ZR5N_SongData.dat", "Song*Dat*>"}, {"ZR5N_KeyMapData.dat", "KeyM*Dat*>"},
                                        {"ZR5N_PatVelData.dat", "PatV*Dat*>"}, {"ZR5N_PatShiftData.dat", "PatS*Dat*>"},
                                        {"ZR5N_PatIntData.dat", "IntT*Dat*>"}}) {
            resources.write(file, smallRecord(tag, 1, bytesFor(1, 30)) + "0001");
        }
    }

    // Dereferences rom_OBJECT, so it may be called only after Initialize_ROM_Obj has built the
    // set. A reference taken from it does not outlive resetFileState.
    static const ZR5Class& set() { return *fileState().rom_OBJECT; }

    ResourceFolder resources;
};

TEST_F(FactoryObjectSet, AlgorithmsAndEffectChainsHoldTheFactoryObjects) {
    EXPECT_EQ(fileState().rom_OBJECT, nullptr) << "no set before the first call";
    EXPECT_FALSE(fileState().rom_OBJECT_intialized);

    ROM_Obj_Module::Initialize_ROM_Obj();
    // An ASSERT, because set() dereferences this pointer in the table below.
    ASSERT_NE(fileState().rom_OBJECT, nullptr);
    EXPECT_TRUE(fileState().rom_OBJECT_intialized);

    // Exactly one of algs and chains is set in a row, and algs decides which array is read. Empty
    // bytes mean that the cell must hold nothing.
    struct Case {
        const char* what;
        const ObjectArray<ObjAlgClass>* algs;
        const ObjectArray<ObjFXChainClass>* chains;
        int id;
        std::string bytes;
    };
    // The algorithm text names 5 last, but 40 is still expected: the named id does not end the
    // walk. Records 2561 and 5121 are in the texts too, and their cells stay empty.
    const Case cases[] = {
        {"named by the text", &set().Alg, nullptr, 5, bytesFor(5, 24)},
        {"beyond the id the text names", &set().Alg, nullptr, 40, bytesFor(40, 24)},
        {"beyond the walk", &set().Alg, nullptr, 2561, ""},
        {"no record", &set().Alg, nullptr, 2, ""},
        {"named by the text", nullptr, &set().FXXChain, 3, bytesFor(3, 300)},
        {"the last chain walked", nullptr, &set().FXXChain, 5120, bytesFor(5120, 300)},
        {"beyond the walk", nullptr, &set().FXXChain, 5121, ""},
    };
    for (const Case& c : cases) {
        const std::string got = c.algs ? (*c.algs)[c.id].DATA.toString() : (*c.chains)[c.id].DATA.toString();
        EXPECT_EQ(got, c.bytes) << (c.algs ? "algorithm " : "chain ") << c.id << ", " << c.what;
    }
    // These are ids the set has just filled, so a loader writing to the main store would show
    // here.
    EXPECT_FALSE(store->Alg[5].OK()) << "the main store takes nothing";
    EXPECT_FALSE(store->FXXChain[3].OK());
    // The records past the end of the walk are passed over without a message.
    EXPECT_TRUE(dialogs.messages.empty()) << "nothing is reported";
}

// The bytes of every cell of a kind's array.
std::vector<platform::ByteBuffer> cellsOf(const ZR5Class& store, Kind kind) {
    // The lambda is generic because each kind's array has its own cell type. lastId() is inclusive
    // and cell 0 is taken too, so an index in the result equals the object's id.
    return visitArray(store, kind, [](const auto& cells) {
        std::vector<platform::ByteBuffer> data;
        for (int id = 0; id <= cells.lastId(); ++id) data.push_back(cells[id].DATA);
        return data;
    });
}

TEST_F(FactoryObjectSet, OtherKindsAreTheStoresEmptyObjects) {
    ROM_Obj_Module::Initialize_ROM_Obj();
    // Comparing with an untouched store, not with empty buffers, keeps the test right whatever
    // bytes an untouched cell holds.
    const ZR5Class fresh;
    // Alg and FXChain are left out, since those are the two kinds the set fills.
    for (Kind kind : {Kind::Program, Kind::Setup, Kind::Song, Kind::Sample, Kind::KeyMap, Kind::PatVel, Kind::PatShift,
                      Kind::PatInt, Kind::FXPreset}) {
        const std::vector<platform::ByteBuffer> got = cellsOf(set(), kind), empty = cellsOf(fresh, kind);
        // The loop indexes both lists by the size of the first, so the sizes must agree before it
        // starts.
        ASSERT_EQ(got.size(), empty.size());
        for (std::size_t id = 0; id < got.size(); ++id) {
            ASSERT_EQ(got[id], empty[id]) << ObjectKinds::row(kind).storeMember << " " << id;
        }
    }
}

TEST_F(FactoryObjectSet, ASecondCallLeavesTheSetAsTheFirstBuiltIt) {
    ROM_Obj_Module::Initialize_ROM_Obj();
    // The address is kept to show that the second call neither replaces nor rebuilds the object.
    const ZR5Class* built = fileState().rom_OBJECT.get();
    // Copied into a string, so the later comparison does not follow a change in the cell itself.
    const std::string factoryAlg = set().Alg[5].DATA.toString();

    // The main store and the factory texts change; the set does not follow.
    ASSERT_TRUE(store->Alg.write(test_seam::key, 5).CopyFrom(platform::ByteBuffer::fromString("user algorithm, 24 bytes")));
    store->FXXChain.write(test_seam::key, 3).CopyFrom(platform::ByteBuffer(300));
    // A rebuild would show twice: algorithm 5 would take the bytes made for 6, and algorithm 7
    // would appear.
    resources.write("ZR5N_AlgData.dat", smallRecord(kAlgTag, 5, bytesFor(6, 24)) + smallRecord(kAlgTag, 7, bytesFor(7, 24)) + "0007");
    Resource_Texts::reset();
    // A marker that must survive the second call.
    fileState().LoadedDATA = "untouched";

    ROM_Obj_Module::Initialize_ROM_Obj();
    EXPECT_EQ(fileState().rom_OBJECT.get(), built) << "the same set";
    EXPECT_EQ(set().Alg[5].DATA.toString(), factoryAlg);
    EXPECT_FALSE(set().Alg[7].OK());
    EXPECT_EQ(set().FXXChain[3].DATA.toString(), bytesFor(3, 300));
    EXPECT_EQ(fileState().LoadedDATA, "untouched") << "no text was read";
}

TEST_F(FactoryObjectSet, ABuildWithoutFactoryTextsStaysEmptyAndIsNotRepeated) {
    // Two ways of having no records: an empty text, and a text without a single tag.
    resources.write("ZR5N_AlgData.dat", "");
    resources.write("ZR5N_FXChainData.dat", "no records");
    ROM_Obj_Module::Initialize_ROM_Obj();
    // The flag is set although nothing was loaded, and the next call builds nothing because of it.
    ASSERT_TRUE(fileState().rom_OBJECT_intialized);
    EXPECT_FALSE(set().Alg[1].OK());
    EXPECT_FALSE(set().FXXChain[3].OK());

    // A usable text is now in place, so if cell 1 is still empty after the next call, the set was
    // not built again.
    resources.write("ZR5N_AlgData.dat", smallRecord(kAlgTag, 1, bytesFor(1, 24)) + "0001");
    Resource_Texts::reset();
    ROM_Obj_Module::Initialize_ROM_Obj();
    EXPECT_FALSE(set().Alg[1].OK()) << "the set is built once per run";

    // Drops the set together with its flag, so the next call builds again and finds the record
    // written above.
    resetFileState();
    EXPECT_EQ(fileState().rom_OBJECT, nullptr) << "a fresh run state has no set";
    ROM_Obj_Module::Initialize_ROM_Obj();
    EXPECT_EQ(set().Alg[1].DATA.toString(), bytesFor(1, 24));
}

}  // namespace
