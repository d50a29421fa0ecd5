/*
 * Shows a channel's program in edit once its data has arrived or been loaded, and asks for the
 * section that follows. Display_Common copies the common values and captions into the shared edit
 * state, then splits by QH7on: an organ-mode program asks for its section, which Display_QH7
 * applies before asking for layer 0 on the current channel. Bring_Program runs the same steps in a
 * row off line. The ProgramReceiveDisplay methods at the end are the entry for received data and
 * forward to these and the mixer and master functions.
 */
#include "editing/program/display/program_display.h"

#include <algorithm>

#include "codec/decimal_text.h"
#include "editing/core/views/mixer_views.h"
#include "editing/core/views/navigation_views.h"
#include "editing/program/display/layer_display.h"
#include "editing/program/display/mixer_channel_read.h"
#include "editing/program/display/program_on_channel.h"
#include "editing/setup/master/master_receive.h"
#include "midi/ports/midi_send.h"
#include "midi/protocol/exchange/dump_requests.h"
#include "model/core/change_hub.h"
#include "model/core/shown_name.h"
#include "model/core/window_openers.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/layer_summary_view.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/parameters/parameter_keys.h"
#include "model/parameters/parameter_store.h"
#include "model/program/program_categories.h"
#include "params/labels/bank_number_text.h"
#include "params/parameter_state.h"
#include "params/tables/pages/received_program_sections.h"
#include "params/tables/value_tables/program/info_page_holders.h"

// Holds the keys to the program values' and the program in edit's block writers
// (model/core/value_write_keys.h).
class value_writers::ProgramDisplay {
public:
    static value_write_keys::ProgramValues key() { return {}; }
    static value_write_keys::ProgramBlocks blockKey() { return {}; }
};

namespace ProgramDisplay {

namespace {

constexpr int kLeastCommonBlock = 10;  // a program that holds fewer bytes has none loaded

// Null both for a channel out of range and for one without a program in edit, so callers need just
// this one check before they index by channel.
ZR5ProgClass* editProgram(int channel) {
    if (channel < 0 || channel >= Program_Banks_Module::kEditChannels) return nullptr;
    return editState().ZR5EDIT[static_cast<std::size_t>(channel)].get();
}

std::string programTitle(const ZR5ProgClass& program, int channel) {
    return ZR5_Program_Setup_Module::BANKNOPROGNO(editState().CUR_Prg[static_cast<std::size_t>(channel)]) +
           ShownName::of(program.ProgramName());
}

void closeStandardPages() {
    ChangeHub& hub = changeHub();
    if (auto* page = hub.view<CommonPage>()) page->Close();
    if (auto* layerPage = hub.view<LayerPage>()) layerPage->Close();
}

// An organ-mode program closes the standard pages and asks for its organ-mode section. The common
// page open on the current channel was the program editor the user asked for before the program
// was known to be organ-mode: the organ-mode editor opens in its place, and asks for nothing when
// it becomes active, since this common block and the sections it asks for are the program it shows.
void showOrganProgram(int channel) {
    ChangeHub& hub = changeHub();
    // Read before closeStandardPages, which closes the very page that isOpen asks about.
    const bool editorAskedFor = channel == editState().CUR_CHANNEL && hub.isOpen<CommonPage>();
    closeStandardPages();
    (void)DumpReq_Module::ASK_PROGRAM_QH7(0, channel);  // the request is sent at once; its frame is not needed
    if (!editorAskedFor) return;
    editState().CUR_LAYER = 0;
    openWindows(&WindowOpeners::ShowEditor, EditorWindowKind::OrganModeShown, channel, 0);
}

void showStandardProgram(const ZR5ProgClass& program, int channel) {
    ChangeHub& hub = changeHub();
    if (auto* organ = hub.view<OrganEditor>()) organ->Close();
    if (!hub.isOpen<CommonPage>() || channel != editState().CUR_CHANNEL) return;
    // One less than the layer count: a program with 4 layers passes 3.
    if (auto* summary = hub.view<LayerSummary::View>()) summary->Set_BLayers(program.ProgramLayerNo - 1);
}

// False for a channel other than the current one; at most one of CommonPageShows and
// OrganEditorShows is true, and neither without a program.
bool currentProgramOfKind(int channel, bool organ) {
    const ZR5ProgClass* program = editProgram(channel);
    return program != nullptr && channel == editState().CUR_CHANNEL && program->QH7on == organ;
}

}  // namespace

const ZR5ProgClass* CurrentProgramInEdit() { return editProgram(editState().CUR_CHANNEL); }

bool CommonPageShows(int channel) { return currentProgramOfKind(channel, false); }
bool OrganEditorShows(int channel) { return currentProgramOfKind(channel, true); }

LcdCaptions ProgramLcd(int channel) {
    const ZR5ProgClass* program = editProgram(channel);
    if (program == nullptr) return {};
    const std::string name = ShownName::of(program->ProgramName());
    // -1 makes CommonCaptions leave the layers line empty; 0 would still print "Layers:0".
    const int layers = program->QH7on ? -1 : program->ProgramLayerNo;
    return {name, CommonCaptions(name, program->ProgramCatM, program->ProgramCatS, layers)};
}

void SetChannelCaption(int channel, const std::string& title) {
    if (channel < 0 || channel >= Program_Banks_Module::kEditChannels) return;
    // Channel 0 with the title X becomes "01:  X".
    editState().ChanCaption[static_cast<std::size_t>(channel)] = DecimalText::padded(channel + 1, 2) + ":  " + title;
    changeHub().notify({Subject::ChannelCaption, channel});
}

// Stores the bare title, where SetChannelCaption adds the number; each raises its own subject, so
// a title change has to call both.
void ChanName(int channel, const std::string& title) {
    if (channel < 0 || channel >= Program_Banks_Module::kEditChannels) return;
    editState().ChanTitle[static_cast<std::size_t>(channel)] = title;
    changeHub().notify({Subject::SpokenChannel, channel});
}

// The list keeps five entries whatever is left out, so each caption stays at its position.
std::vector<std::string> CommonCaptions(const std::string& name, int mainCategory, int subCategory, int layers) {
    return {name, Program_Banks_Module::CategoryPrg_M(mainCategory),
            Program_Banks_Module::CategoryPrg_S(mainCategory, subCategory),
            layers >= 0 ? "Layers:" + std::to_string(layers) : std::string(), std::string()};
}

void Display_Common(int channel) {
    ZR5ProgClass* program = editProgram(channel);
    if (program == nullptr) return;
    ProgramInEditShown(channel);
    const std::string title = programTitle(*program, channel);
    ChanName(channel, title);
    SetChannelCaption(channel, title);
    // The organ mark and the common values are stored before pages open and ProgramShown goes out,
    // so whoever reacts finds this program's state and not the previous one's.
    editState().QH7_MODE[static_cast<std::size_t>(channel)] = program->QH7on;
    New_ProgramModule::APL_PrgCom(value_writers::ProgramDisplay::key(), channel, program->CMN_E);
    if (program->QH7on) {
        showOrganProgram(channel);
    } else {
        showStandardProgram(*program, channel);
    }
    changeHub().notify({Subject::ProgramShown, channel});
    Mix_Module::ShowStrip(channel);
}

// Takes a common block into the program without the page handling of Display_Common: it neither
// closes nor opens pages, asks for no further section, and announces just the values that differ.
// Without a program in edit it returns the same result as on success.
platform::Outcome TakeCommonSection(int channel, const platform::ByteBuffer& section) {
    ZR5ProgClass* program = editProgram(channel);
    if (program == nullptr) return {};
    const auto& values = parameterState().PRG_COM[static_cast<std::size_t>(channel)];
    // A copy, whereas values stays a reference to the live row that APL_PrgCom rewrites; the loop
    // below compares the two.
    const auto before = values;
    // A refused section returns here, before the mark, the editor's values and the captions are
    // touched.
    if (platform::Outcome taken = program->Unpack_Common(value_writers::ProgramDisplay::blockKey(), section); !taken) return taken;
    editState().QH7_MODE[static_cast<std::size_t>(channel)] = program->QH7on;
    New_ProgramModule::APL_PrgCom(value_writers::ProgramDisplay::key(), channel, program->CMN_E);
    for (std::size_t n = 0; n < values.size(); ++n) {
        // Announced rather than set: the value is stored already, and set would write it again and
        // send it to the instrument.
        if (values[n] != before[n]) parameter_store::parameterStore().announce(parameter_keys::commonKey(channel, static_cast<int>(n)));
    }
    const std::string title = programTitle(*program, channel);
    ChanName(channel, title);
    SetChannelCaption(channel, title);
    changeHub().notify({Subject::ProgramShown, channel});
    return {};
}

void Display_QH7(int channel) {
    const ZR5ProgClass* program = editProgram(channel);
    if (program == nullptr) return;
    // A section too short to read is reported once and not shown; the chain goes on with the next
    // section all the same. No section at all (none received or loaded yet) is nothing to report.
    if (!program->DAT_K.empty()) (void)platform::notify(New_ProgramModule::APL_QH7Layer(channel, program->DAT_K));
    // Other channels stop here, so a section that arrives for a background channel starts no
    // further request.
    if (channel == editState().CUR_CHANNEL) (void)DumpReq_Module::ASK_PROGRAM_LAYER(0, channel, 0);  // sent at once
}

// Works from the same DAT_K that Display_QH7 reads, then announces the layer; a program that is
// not organ-mode is left alone.
void Display_VPT(int channel) {
    const ZR5ProgClass* program = editProgram(channel);
    if (program == nullptr || !program->QH7on) return;
    (void)platform::notify(New_ProgramModule::APL_QH7Layer_VP(channel, program->DAT_K));
    changeHub().notify({Subject::OrganLayerShown, channel});
}

void Bring_Program(int channel) {
    const ZR5ProgClass* program = editProgram(channel);
    // On line the editor that opens asks for the program, and the answers show it: shown from the
    // program in edit as well, each display would ask for the next section a second time.
    if (MIDI_Module::OnLine() || program == nullptr) return;
    if (program->DAT_C.size() < static_cast<std::size_t>(kLeastCommonBlock)) return;
    // Comes before the layers, since it settles the organ mark and which pages stay open.
    Display_Common(channel);
    if (program->QH7on) {
        Display_QH7(channel);
        Display_Layer(channel, 0);
        return;
    }
    // Bounded by the slots a program has: a count above kLayerSlots shows kLayerSlots layers, and
    // a count of 0 shows none.
    const int layers = std::min(program->ProgramLayerNo, ZR5ProgClass::kLayerSlots);
    for (int n = 0; n < layers; ++n) Display_Layer(channel, n);
}

// Renames all channels from what ProgramOnChannel reports, with the bank and number text ahead of
// the name, as programTitle does for a program in edit.
void Display_Channels() {
    for (int channel = 0; channel < Program_Banks_Module::kEditChannels; ++channel) {
        const ShownProgram program = ProgramOnChannel(channel);
        const std::string title = ZR5_Program_Setup_Module::BANKNOPROGNO(program.id) + program.name;
        ChanName(channel, title);
        SetChannelCaption(channel, title);
    }
}

// The namespace is spelled out here and below because inside the member the bare name would find
// the member itself and recurse without end.
void ProgramReceiveDisplay::Display_Common(int channel) { ProgramDisplay::Display_Common(channel); }
void ProgramReceiveDisplay::Display_Layer(int channel, int layer) { ProgramDisplay::Display_Layer(channel, layer); }
void ProgramReceiveDisplay::Display_QH7(int channel) { ProgramDisplay::Display_QH7(channel); }
void ProgramReceiveDisplay::Display_VPT(int channel) { ProgramDisplay::Display_VPT(channel); }
void ProgramReceiveDisplay::Decode_IP(int channel, const platform::ByteBuffer& block) {
    if (channel < 0 || channel >= VP_Module::kHolders) return;
    // Tests the holder as well as binding it: a channel whose holder has not been made ignores the
    // block.
    if (auto& holder = parameterState().INFOVP[static_cast<std::size_t>(channel)]) {
        platform::notify(holder->Decode_IP(block));
    }
}
void ProgramReceiveDisplay::Decode_VP(int channel, const platform::ByteBuffer& block) {
    if (channel < 0 || channel >= VP_Module::kHolders) return;
    if (auto& holder = parameterState().INFOVP[static_cast<std::size_t>(channel)]) {
        platform::notify(holder->Decode_VP(block));
    }
}
void ProgramReceiveDisplay::Master_MIDI_Taken() { New_MasterModule::MasterMidiSectionTaken(); }
void ProgramReceiveDisplay::Master_FX_Taken() { New_MasterModule::MasterEffectsSectionTaken(); }
void ProgramReceiveDisplay::Master_VOLP_Taken() {
    Display_Channels();
    Mix_Module::ShowPrograms();
}
// Does nothing while no mixer read runs, so replies to other editors' requests may pass through
// here.
void ProgramReceiveDisplay::Request_Mixer(int channel) { Mix_Module::Request_Mixer(channel); }
void ProgramReceiveDisplay::Receive_ROM_Prog_Comm_Cur(int id, const platform::ByteBuffer& /*section*/) {
    ProgramDisplay::Receive_ROM_Prog_Comm_Cur(id);
}

}  // namespace ProgramDisplay
