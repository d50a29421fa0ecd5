/*
 * Builds, once per process, the messages that benchmarks feed to the receive side as if the
 * instrument had sent them, and sets that side up to take them. The largest data folder is loaded
 * into a store held here, an object of the wanted size is picked from it, and its packed parts are
 * framed as dumps. Frames and store are function-local statics, so the first call pays for the
 * loading and packing and later calls return the same objects. A caller runs prepareReceiveSide
 * before it passes frames to the inbound filter.
 */
#include "instrument_messages.h"

#include <memory>
#include <stdexcept>

#include "app/main_window/composition_root.h"
#include "bench_support.h"
#include "codec/sysex_frame.h"
#include "files/data_folder/data_folder.h"
#include "files/records/file_state.h"
#include "largest_data_folder.h"
#include "program_frames.h"
#include "midi/protocol/inbound/receive_declarations.h"
#include "midi/protocol/receivers/object_receive_buffers.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "params/tables/value_tables/program/layer_parameter_table.h"
#include "params/tables/value_tables/program/program_common_table.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"

namespace bench {

namespace {

constexpr int kEditBuffer = 0;  // the id of a frame for an edit buffer

// The largest data folder loaded into a store of the benchmarks' own (the main store is set back).
const ZR5Class& largestStore() {
    // The folder comes first: making it leaves editState().ZR5OBJ null, so the pointer saved
    // below, and put back after the load, is the one in force after that step.
    static const std::unique_ptr<ZR5Class> store = [] {
        largestDataFolder();
        privatePreferences();
        printDialogs();
        auto loaded = std::make_unique<ZR5Class>();
        ZR5Class* main = editState().ZR5OBJ;
        editState().ZR5OBJ = loaded.get();
        resetFileState();
        require(ZR5_File_Module::Load_ALL_ZR5(""));
        editState().ZR5OBJ = main;
        return loaded;
    }();
    return *store;
}

// Ids run from 1 to lastId() inclusive, and the lowest match wins. The result refers into the
// cells, so they must outlive it; with no match it throws rather than let a smaller object be
// measured.
template <class Array, class Count>
const auto& firstWith(const Array& cells, Count count, int wanted) {
    for (int id = 1; id <= cells.lastId(); ++id) {
        if (count(cells[id]) == wanted) return cells[id];
    }
    throw std::runtime_error("the largest data folder holds no object of that size");
}

platform::ByteBuffer frame(int domain, int mode, int segment, int instance, const platform::ByteBuffer& payload) {
    return Model_Module::Dump_Print(kEditBuffer, domain, mode, segment, instance, payload, DumpFrame::kStatusData);
}

}  // namespace

const Messages& programReadFrames(int channel) {
    static const Messages frames = programFrames(firstProgramWithLayers(largestStore(), ObjectKinds::kLayers), channel);
    return frames;
}

const Messages& setupReadFrames() {
    using namespace ObjectReceiveBuffers;
    static const Messages frames = [] {
        const ObjSetupClass& setup = firstWith(
            largestStore().Setup, [](const ObjSetupClass& s) { return s.FUN_Zone_Count(); }, ObjectKinds::kZones);
        Messages made{frame(DumpFrame::kDomainSetup, 0, kSetupBase, 0, setup.PACK_Base()),
                      frame(DumpFrame::kDomainSetup, 0, kSetupEffects, 0, setup.PACK_FX())};
        // Zone indexes start at 0 and go out as the frame's instance; 16 zones give 18 messages
        // with the base and effects.
        for (int zone = 0; zone < setup.FUN_Zone_Count(); ++zone) {
            made.push_back(frame(DumpFrame::kDomainSetup, 0, kZone, zone, setup.PACK_Zone(zone)));
        }
        return made;
    }();
    return frames;
}

std::size_t byteCount(const Messages& messages) {
    std::size_t bytes = 0;
    for (const platform::ByteBuffer& message : messages) bytes += message.size();
    return bytes;
}

void prepareReceiveSide() {
    printDialogs();
    app::bindParameterDomains();  // as the start-up does, before any edit
    Program_Banks_Module::MakeEditPrograms();
    ZR5_MIDI_Declarations_Module::Reset_FIFO();
    New_ProgramModule::Initialize_STSCOM_zr5();
    New_ProgramModule::Initialize_STSLAY();
    New_SetupModule::Initialize_STSSTP();
}

}  // namespace bench
