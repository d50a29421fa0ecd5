// The off-line rule: an edit made while no instrument answers (editState().offline false) changes
// the editor's own copy and sends nothing. Each edit of the table runs off line, then again from
// the same start on line, where it must send: so the table tells a kept rule from a dead path.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editing/core/state/editing_state.h"
#include "editing/layer/dsp_dispatch.h"
#include "editing/layer/layer_dispatch.h"
#include "editing/layer/layer_solo_mute.h"
#include "editing/program/commands/stored_program_edit.h"
#include "editing/program/organ/organ_edit_sending.h"
#include "editing/program/pages/program_category_change.h"
#include "editing/setup/base/setup_in_edit_dispatch.h"
#include "editing/setup/base/stored_setup_sending.h"
#include "editing/setup/master/master_dispatch.h"
#include "editing/setup/zone/setup_zone_editing.h"
#include "midi/protocol/exchange/command_messages.h"
#include "midi/send_spool_fixture.h"
#include "midi/transfer/objects/object_writes.h"
#include "midi/transfer/sections/program_in_edit_sends.h"
#include "midi/transfer/sections/section_sends.h"
#include "midi/transfer/sections/setup_in_edit_sends.h"
#include "midi/transfer/spool/edit_buffer_sends.h"
#include "model/objects/programs_in_edit/dsp_modulation_tables.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/objects/store/object_store.h"
#include "model/objects/store/stored_program.h"
#include "model/setup/stored_setup.h"
#include "model/setup_fields/master_object.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"
#include "support/instrument_objects.h"
#include "support/instrument_samples.h"
#include "support/setup_in_edit_fixture.h"
#include "support/write_seam.h"

namespace spool_test {
namespace {

// Runs a table of edits to setups, masters, programs and layers twice each, off line and on line,
// and compares the editor's copy and the sent messages. Before each run start() rebuilds the
// objects, then the flag is set, the row's edit is called and its localChanged is asked. Off line
// the copy must change at once with nothing sent; on line acknowledgeAll first plays the
// instrument's part, since a spooled section reaches the copy after its acknowledgement. The rows
// work on shared global state, so they depend on start() to undo what the row before them did.
ObjProgramClass storedProgram(int seed, int layers) {
    ObjProgramClass program;
    program.CopyFrom(sim::ProgramMemory(sim::sampleProgram(seed, layers)).bytes());
    return program;
}

// The 20-byte name field of a layer block.
std::string layerName(const LayerIntClass& layer) {
    // The field covers bytes 290 to 309. A block too short to hold it gives an empty name instead
    // of a read past its end.
    constexpr std::size_t kNameAt = 290;
    if (layer.MLbL.size() < kNameAt + 20) return {};
    std::string name;
    // Reading stops at the first zero byte or after 20 characters, so "Bell" followed by a zero
    // gives four characters, and a name that fills the field needs no terminator.
    for (std::size_t i = kNameAt; i < kNameAt + 20 && layer.MLbL.get().u8(i) != 0; ++i) name += static_cast<char>(layer.MLbL.get().u8(i));
    return name;
}

// Holds the objects that the rows edit and rebuilds them between runs. The three programs come
// from different seeds and layer counts (stored 20 with one layer, source 3 with two, channel 3
// from 40 with three), so a copy that matches the source can't have matched before the edit.
class OfflineEditsTest : public SpoolTest {
protected:
    // The start of every run: a setup in edit of two zones, a master, a stored program and setup
    // in the store, and channel 3's program in edit holding another program.
    void start() {
        // A spool left by the run before is ended first and the message list cleared after it, so
        // nothing from that run counts in this one.
        if (transport().SendSpool) transport().SendSpool->Finish();
        sent.messages.clear();
        store = std::make_unique<ZR5Class>();
        // The edit state holds the store by plain pointer, and the assignment above has just
        // destroyed the old store, so the new address must be set before anything uses it.
        editState().ZR5OBJ = store.get();
        store->Program.write(test_seam::key, 1030).CopyFrom(storedProgram(20, 1).DATA);
        store->Setup.write(test_seam::key, 9).CopyFrom(sim::SetupMemory(sim::sampleSetup(2, 2)).bytes());
        // The setup starts as "Split" with two zones; the rows that insert, delete or send rely on
        // that count, expecting 3, 1 and 2.
        setup_in_edit_fixture::fill(editState().ZR5SET, "Split", {setup_in_edit_fixture::zone(1), setup_in_edit_fixture::zone(2)});
        master = std::make_unique<MasterClass>();
        program = storedProgram(3, 2);
        (void)editState().ZR5EDIT[3]->CopyFrom_Obj(test_seam::key, storedProgram(40, 3));
    }
    // The instrument acknowledges each spooled section as it arrives; a message that waits for
    // another kind of answer (a whole stored object) is left waiting.
    void acknowledgeAll() {
        // A copy of the shared pointer keeps this spool alive through the loop, even if an
        // acknowledgement leads to another spool being put in its place.
        const std::shared_ptr<SpoolClass> spool = transport().SendSpool;
        while (spool && spool->Running() && spool->InFlight()) {
            const int item = *spool->InFlight();
            spool->Acknowledge(ackOf(spool->Item(item)));
            // If the same item is still in flight after its acknowledgement, it waits for another
            // kind of answer; without this return the loop would never end.
            if (spool->Running() && spool->InFlight() == item) return;
        }
    }
    ZR5SetupClass& setup() { return editState().ZR5SET; }
    ZR5ProgClass& channel3() { return *editState().ZR5EDIT[3]; }
    LayerIntClass& layerOf3(int layer) { return *channel3().LAY_X[static_cast<std::size_t>(layer)]; }

    std::unique_ptr<ZR5Class> store;
    std::unique_ptr<MasterClass> master;
    ObjProgramClass program;
};

TEST_F(OfflineEditsTest, AnEditOffLineChangesTheLocalCopyAndSendsNothing) {
    // The info pages come from seed 9 and not from the program being sent (seed 3), so finding
    // them afterwards shows that the passed pages were taken.
    const ByteBuffer info = storedProgram(9, 1).PACK_Info_Data();
    // One row of the table. The functions are called after start(), and those that capture by
    // reference look up store, master and program at that moment; building the table must not read
    // these members, as they are still empty then.
    struct Case {
        const char* what;
        std::function<bool()> edit;          // false: the edit was refused
        std::function<bool()> localChanged;  // the editor's copy holds the edit
    };
    // Rows whose last function just returns true make no statement about the local copy; they
    // check that the edit is accepted and whether it is sent.
    const std::vector<Case> cases{
        {"setup effects field", [] { return SetupInEditDispatch::UpdFX(2, 1); },
         [&] { return setup().DAT_F.u8(2) == 1; }},
        {"setup EQ field (gathered send)",
         [&] {
             // The result is kept before the clock moves on, because the send is gathered and goes
             // out by timer. Moving 200 ms lets it happen within the run: on line it must appear,
             // off line it must not. The value -12 is stored as the byte 256 - 12 = 244.
             const bool taken = SetupInEditDispatch::UpdFX(197, -12);
             clock.advance(200);
             return taken;
         },
         [&] { return setup().DAT_F.u8(197) == 244; }},
        {"setup base parameter", [] { return SetupInEditDispatch::UpdBase(5, 64); }, [] { return true; }},
        {"setup tempo", [] { return SetupInEditDispatch::UpdBase(444, 120); }, [] { return true; }},
        {"master MIDI parameter", [] { return MasterDispatch::UpdMM(43, 5); }, [] { return true; }},
        {"master effects field", [&] { return MasterDispatch::UpdFX(*master, 34, 5); },
         [&] { return master->DAT_F.u8(35) == 5; }},
        {"setup zone value",
         [] {
             New_SetupModule::Initialize_STSSTP();  // the zone controls' addresses
             // Zone index 1 is the second zone, and its parameter 17 is found in byte 18, one
             // place further on. The setup base value in a later row has no such shift: parameter
             // 5 is byte 5.
             return SetupInEditDispatch::ApplySetupZoneValue(1, 17, 40);
         },
         [&] { return setup().DAT_Z[1].u8(18) == 40; }},
        {"setup base value", [] { return SetupInEditDispatch::ApplySetupBaseValue(5, 64); },
         [&] { return setup().DAT_B.u8(5) == 64; }},
        {"master value", [] { return MasterDispatch::ApplyMasterValue(43, 5); },
         [] { return parameterState().MST_PAR[43] == 5; }},
        {"zone inserted", [] { return bool(SetupZoneEditing::Insert_Zone(setup_in_edit_fixture::zone(7))); },
         [&] { return setup().NoOfZones == 3; }},
        {"zone deleted", [] { return bool(SetupZoneEditing::Delete_Zone(0)); },
         [&] { return setup().NoOfZones == 1 && setup().DAT_Z[0] == setup_in_edit_fixture::zone(2); }},
        {"setup in edit renamed",
         [] {
             // The return value true is the row's own: this call's result isn't used, so the row
             // can't report a refusal. Other rows that end in a plain return true work the same
             // way.
             Write_Module::Change_SetupNameEdit("Layered");
             return true;
         },
         [&] { return setup().SetupName() == "Layered"; }},
        {"setup in edit sent to its edit buffer", [] { return bool(SetupInEditSends::Send(0, true)); },
         [&] { return setup().SetupName() == "Split" && setup().NoOfZones == 2; }},
        {"program in edit sent to channel 3",
         [&] {
             // This object is gone when the lambda returns, and on line the acknowledgements come
             // after that, so the send must not depend on it any longer. The check expects two
             // layers where channel 3 had three.
             ZR5ProgClass pasted;
             (void)pasted.CopyFrom_Obj(test_seam::key, program);
             return bool(ProgramInEditSends::Send(pasted, 3, 0, true));
         },
         [&] { return channel3().ProgramName() == program.Name() && channel3().ProgramLayerNo == 2; }},
        {"stored program into channel 3", [&] { return bool(SectionSends::Send_EDIT(program, 3)); },
         [&] { return channel3().DAT_C == program.GET_Common() && channel3().LAY_X[1]->MLbL == program.GET_Layer(1); }},
        {"common section into channel 3", [&] { return bool(SectionSends::Send_Edit_ProgCom(program, 3, 1, false)); },
         [&] { return channel3().DAT_C == program.GET_Common(); }},
        {"info pages into channel 3", [&] { return bool(SectionSends::Send_Edit_Prog_Info(program, 3, 3, info)); },
         [&] { return program.GET_Info() == storedProgram(9, 1).GET_Info() && !channel3().DAT_I.empty(); }},
        {"organ section written to 1030", [&] { return bool(SectionSends::Write_QH7(program, 1030, true)); },
         [&] { return store->Program(1030).GET_QH7() == program.GET_QH7(); }},
        {"info pages written to 1030", [&] { return bool(SectionSends::Write_Prog_Info(program, 1030, info)); },
         [&] { return store->Program(1030).GET_Info() == storedProgram(9, 1).GET_Info(); }},
        {"common section written to 1030", [&] { return bool(SectionSends::Write_ProgCom(program, 1030, true)); },
         [] { return true; }},
        {"setup effects written to 9",
         [&] { return bool(SectionSends::Write_SetupFX(store->Setup(9), 9)); }, [] { return true; }},
        {"stored program renamed", [] { return bool(Write_Module::Change_ProgNameRom(1030, "Night")); },
         [&] { return store->Program(1030).Name() == "Night"; }},
        {"stored setup renamed", [] { return bool(Write_Module::Change_SetupNameRom(9, "Duo")); },
         [&] { return store->Setup(9).Name() == "Duo"; }},
        {"stored program organ parameter",
         [&] {
             // The signed value -10 is kept as a byte, so the check reads 256 - 10 = 246.
             ObjProgramEditing::PAR_SET_QH7(program, 24, -10, true);
             return true;
         },
         [&] { return program.PAR_GET_QH7(24) == 246; }},
        {"channel program organ parameter",
         [&] {
             ZR5ProgEditing::UpDateQH7(test_seam::key, channel3(), 30, 5, true);
             return true;
         },
         [] { return true; }},
        {"program in edit renamed",
         [] {
             Write_Module::Change_ProgNameEdit(3, "Dusk");
             return true;
         },
         [&] { return channel3().ProgramName() == "Dusk"; }},
        {"program in edit category",
         [] {
             Write_Module::Change_ProgCatMEdit(3, 4);
             return true;
         },
         [&] { return channel3().ProgramCatM == 4; }},
        {"layer of the program in edit renamed", [] { return bool(Write_Module::Change_ProgLayerNameEdit(3, 1, "Bell")); },
         [&] { return layerName(layerOf3(1)) == "Bell"; }},
        {"layer section into channel 3", [&] { return bool(Sent_Module::Send_Edit_Layer(3, 0, program.GET_Layer(1), 1)); },
         [&] { return layerOf3(0).MLbL == program.GET_Layer(1); }},
        {"info pages of channel 3",
         [&] {
             Sent_Module::Send_Edit_Prog_Info(3, info, 1, false);
             return true;
         },
         [&] { return !channel3().DAT_I.empty(); }},
        {"algorithm of a layer of channel 3",
         [&] {
             // The section passed is empty, yet Alg_Data[0] must hold bytes afterwards, so the
             // check can't be met by storing the argument.
             Sent_Module::Send_Edit_Alg(3, 0, {}, 1, false);
             return true;
         },
         [&] { return !channel3().Alg_Data[0].empty(); }},
        {"setup in edit effects section", [] { return bool(Sent_Module::Send_Edit_SetupFX({}, 1, false)); },
         [] { return true; }},
        {"effect chain base, raw",
         [] {
             // The bytes are passed on as a finished section, so they include the closing 0xF7
             // themselves.
             Sent_Module::Send_Edit_FXBase_JS(5, ByteBuffer{1, 2, 3, 0xF7}, 1);
             return true;
         },
         [] { return true; }},
        {"layer parameter",
         [] {
             Layer_Module::LAY_Parameter(3, 0, 76, 5);
             return true;
         },
         [&] { return layerOf3(0).DAT_L[76] == 5; }},
        {"layer parameter without an address (the algorithm is asked for later)",
         [&] {
             Layer_Module::LAY_Parameter(3, 0, 340, 1);
             // The request for the algorithm is held back by a timer. Moving the clock by exactly
             // that delay brings it into this run, where the on-line half needs it as its message
             // and the off-line half would show it as a wrong one.
             clock.advance(Layer_Module::kAlgorithmRequestDelayMs);
             return true;
         },
         [&] { return layerOf3(0).DAT_L[340] == 1; }},
        {"DSP block parameter",
         [] {
             // The arguments are box 0, slot 1, channel 3, layer 0 and value 5, an order unlike
             // the other layer calls, where the channel comes first; the check finds the 5 in
             // Box[0][1] of channel 3, layer 0.
             Alg_Fun_Module::LAY_Mod_Parameter(0, 1, 3, 0, 5);
             return true;
         },
         [] { return ModToVP_module::Row(3, 0).Box[0][1] == 5; }},
        {"algorithm output mode of a layer",
         [] {
             Master_Module::AL_Out_Mode(3, 0, 1);
             return true;
         },
         [] { return true; }},
        {"layer solo",
         [] {
             Layer_Module::SoloLayer(3, 1, 1);
             return true;
         },
         [] { return editingState().SoloL_ON[3][1] == 1; }},
        {"layer mute",
         [] {
             // The last argument isn't the stored state: the call passes 2, and MuteL_ON holds 1
             // afterwards.
             Layer_Module::MuteLayer(3, 1, 2);
             return true;
         },
         [] { return editingState().MuteL_ON[3][1] == 1; }},
        {"stored program category", [] { return bool(Write_Module::Change_ProgCatMRom(1030, 4)); },
         [&] { return store->Program(1030).CatM() == 4; }},
        {"stored setup base parameter", [&] { return ObjSetupEditing::PAR_SET_BASE(store->Setup.write(test_seam::key, 9), 5, 64); },
         [] { return true; }},
    };
    for (const Case& c : cases) {
        // Adds the row's name to a failure message, which would otherwise give just a line shared
        // by the whole table.
        SCOPED_TRACE(c.what);
        start();
        editState().offline = false;
        // A refused edit ends the whole test here, because the checks below would say nothing
        // about an edit that wasn't made; the later rows then don't run.
        ASSERT_TRUE(c.edit());
        EXPECT_TRUE(c.localChanged());
        EXPECT_TRUE(sent.messages.empty()) << sent.messages.size() << " messages sent off line";

        // The start is made anew because the off-line run has already changed the copy, and
        // localChanged would be true without the second edit doing anything.
        start();
        editState().offline = true;
        ASSERT_TRUE(c.edit());
        acknowledgeAll();  // on line a spooled section is taken once the instrument has it
        EXPECT_TRUE(c.localChanged()) << "on line";
        EXPECT_FALSE(sent.messages.empty()) << "on line the edit is sent";
    }
}

}  // namespace
}  // namespace spool_test
