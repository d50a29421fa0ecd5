#include "editors/program/info/info_window_model.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <memory>

#include "codec/object_kinds.h"
#include "editing/core/instrument/instrument_sends.h"
#include "editing/core/section_requests.h"
#include "editing/core/state/editing_state.h"
#include "editing/program/commands/stored_object_commands.h"
#include "editing/program/info_window_place.h"
#include "editing/program/organ/virtual_parameter_entries_in_store.h"
#include "editing/program/commands/info_window_sends.h"
#include "editors/program/info/info_window_receive.h"
#include "model/core/change_hub.h"
#include "model/core/shown_name.h"
#include "model/core/window_views.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/objects/store/object_store.h"
#include "model/objects/store/stored_program.h"
#include "model/parameters/program_common_description.h"
#include "model/views/receive_display.h"
#include "params/control/parameter_control.h"
#include "params/labels/menus/virtual_parameter_choosers.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/program/info_page_holders.h"
#include "platform/dialogs/dialogs.h"
#include "platform/notices/notices.h"

// Holds the key to the program's info pages (model/core/value_write_keys.h): the window takes the
// received info sections itself while open, into its own copy or the program in edit.
class value_writers::InfoWindow {
public:
    static value_write_keys::ProgramBlocks key() { return {}; }
};

namespace VinfoP_Module {

namespace {

using VP_Module::VPTClass;

using program_common_parameters::kFirstEntryControl;
using VP_Module::kNothingChosen;
constexpr int kFieldController = 2;

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

int currentChannel() { return editState().CUR_CHANNEL; }

bool validCell(int row) { return row >= 0 && row < VP_Module::kCells; }

// Whether an entry of the table has the control of the page.
bool describesAnEntry(const VPTClass& h, int page) {
    const int control = h.ip_Cnt_No[static_cast<std::size_t>(page)];
    for (int entry = 0; entry < std::min(h.Item_Count_VP, VP_Module::kCells); ++entry) {
        if (h.vp_control_id[static_cast<std::size_t>(entry)] == control) return true;
    }
    return false;
}

// A page without an entry has no subsystem, controller or value: its row names its control and
// shows its description.
std::string loosePageCaption(const VPTClass& h, int page, int column) {
    const int control = h.ip_Cnt_No[static_cast<std::size_t>(page)];
    switch (column) {
        case kColId: return std::to_string(control);
        case kColDescription: return h.ip_String[static_cast<std::size_t>(page)];
        case kColAssigned: return VPTClass::Description_Control(control);
        default: return {};
    }
}

void tell(const platform::Outcome& outcome) {
    if (!outcome.ok()) platform::dialogs().message(outcome.text());
}

}  // namespace

Layout LayoutFor(int width, int height) {
    const int barTop = height - kBarFromBottom;
    return {{width - kDBarWidth, barTop, kDBarWidth, kBarHeight},
            {0, barTop, kFBarWidth, kBarHeight},
            {kGridLeft, kGridTop, kGridWidth, height - kGridTop - kGridBelow}};
}

GridSetUp IPT_Open() {
    constexpr std::array<int, kColumns> kWidths{0, 40, 360, 85, 100, 50, 200, 0, 0};
    GridSetUp setUp;
    for (int c = 0; c < kColumns; ++c) setUp.columns[static_cast<std::size_t>(c)].width = kWidths[static_cast<std::size_t>(c)];
    setUp.columns[0].back = 0x404040;
    setUp.columns[kColDescription].centred = false;
    setUp.columns[kColAssigned].centred = false;
    setUp.columns[kColSubsystem].fore = 0x818181;
    setUp.columns[kColSubsystem].foreSelected = 0x818181;
    return setUp;
}

VinfoPModel::VinfoPModel(InfoWindowScreen& screen)
    : screen_(screen),
      receive_(std::make_unique<InfoWindowReceive>(*this)) {}

VinfoPModel::~VinfoPModel() { closed(); }

ReceiveDisplay& VinfoPModel::receiveDisplay() { return *receive_; }

void VinfoPModel::opened() {
    if (open_) return;
    open_ = true;
    entriesHeard_ = changeHub().subscribe({Subject::VirtualParameterEntry},
                                          [this](const Change& c) { EntryValueEdited(c.channel, c.parameter); });
    WindowViews<VinfoPModel>::opened(*this);
}

void VinfoPModel::closed() {
    if (!open_) return;
    open_ = false;
    entriesHeard_.reset();
    WindowViews<VinfoPModel>::closed(*this);
}

VPTClass* VinfoPModel::holder() {
    const int channel = currentChannel();
    if (channel < 0 || channel >= VP_Module::kHolders) return nullptr;
    return parameterState().INFOVP[static_cast<std::size_t>(channel)].get();
}

ZR5ProgClass* VinfoPModel::PRGp() const {
    if (ownProgram_) return ownProgram_.get();
    return showsEditBuffer_ && Typex == 0 ? editBufferOf(CHN) : nullptr;
}

ZR5ProgClass& VinfoPModel::freshProgram() {
    ownProgram_ = std::make_unique<ZR5ProgClass>();
    return *ownProgram_;
}

// A received common section becomes the window's program, and the title names the program that
// arrived; a section the program refuses is told and the program the window had stays.
void VinfoPModel::takeCommon(const platform::ByteBuffer& section) {
    answer_.Arrived();
    platform::Outcome taken;
    std::unique_ptr<ZR5ProgClass> program = ZR5ProgClass::WithCommonSection(section, taken);
    if (!taken) return tell(taken);
    ownProgram_ = std::move(program);
    const std::string name = ownProgram_->ProgramName();
    screen_.SetTitle(Typex == 1 ? TitleOfStored(PNO, name) : TitleOfProgram(name));
}

ZR5ProgClass* VinfoPModel::editBufferOf(int channel) const {
    const auto& programs = editState().ZR5EDIT;
    if (channel < 0 || static_cast<std::size_t>(channel) >= programs.size()) return nullptr;
    return programs[static_cast<std::size_t>(channel)].get();
}

// ---- opening -----------------------------------------------------------------------------------

std::string VinfoPModel::TitleOfProgram(const std::string& name) {
    return std::string(kTitleHead) + trimmed(ShownName::of(name)) + ")";
}

std::string VinfoPModel::TitleOfStored(int id, const std::string& name) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%04d", id);
    return std::string(kTitleHead) + digits + " " + trimmed(ShownName::of(name)) + ")";
}

void VinfoPModel::ShowMePrg(int channel, ZR5ProgClass* program) {
    PNO = 0;
    CHN = channel;
    Typex = 0;
    showsEditBuffer_ = program != nullptr;
    ownProgram_.reset();
    PRGo = nullptr;
    answer_.Expect();  // on line; the common block taken ends the wait
    (void)SectionRequests::AskProgramCommon(0, CHN);
    screen_.SetTitle(TitleOfProgram(program != nullptr ? program->ProgramName() : std::string{}));
    if (program != nullptr) Get_Program_FX_Prg(currentChannel(), *program);
    // The table shows what the holder has until the sections arrive: never rows it does not hold
    // (off line, or with a silent instrument, they would not arrive at all).
    screen_.SetGridRows(TableRows());
    screen_.ShowModal();
}

// The holder takes the stored program's own blocks and the window's program object the program's
// common block with them, so that the table, the title and a write all name the same program.
void VinfoPModel::ShowMeObj(int id, const ObjProgramClass& program) {
    PNO = id;
    CHN = currentChannel();
    Typex = 1;
    PRGo = &program;
    showsEditBuffer_ = false;
    storedRepliesTaken_ = false;
    const platform::ByteBuffer info = program.GET_Info();
    const platform::ByteBuffer table = program.GET_VPS();
    ownProgram_ = program.OK() ? ZR5ProgClass::WithCommon(program.Name(), program.GET_Common())
                               : std::make_unique<ZR5ProgClass>();
    ZR5ProgClass& own = *ownProgram_;
    own.CopyFrom_Info(value_writers::InfoWindow::key(), info);
    own.CopyFrom_VPS(value_writers::InfoWindow::key(), table);
    if (VPTClass* h = holder()) {
        tell(h->Decode_IP(info));
        Display_IP_FromDump();
        tell(h->Decode_VP(table));
        Display_VP_FromDump();
    }
    answer_.Expect();
    (void)SectionRequests::AskProgramCommon(PNO, 0);
    screen_.SetTitle(TitleOfStored(id, program.Name()));
    Get_Program_FX_obj(currentChannel(), program);
    const EditingState& state = editingState();
    if (state.VinfoP_L > 0) screen_.SetPlace(state.VinfoP_L, state.VinfoP_T, state.VinfoP_W, state.VinfoP_H);
    PRGo = nullptr;  // the store may change while the window is open
    screen_.ShowModal();
}

// ---- what arrives --------------------------------------------------------------------------------

void VinfoPModel::CommonFromEditBuffer(int channel, const platform::ByteBuffer& section) {
    if (Typex == 0 && channel == CHN) takeCommon(section);
}

void VinfoPModel::CommonFromStored(int id, const platform::ByteBuffer& section) {
    storedRepliesTaken_ = Typex == 1 && id == PNO;
    if (storedRepliesTaken_) takeCommon(section);
}

void VinfoPModel::InfoFromEditBuffer(int channel) {
    const ZR5ProgClass* edit = editBufferOf(channel);
    // The window's own copy takes the program in edit's block; the program in edit itself holds it.
    if (Typex == 0 && channel == CHN && edit != nullptr && ownProgram_) {
        ownProgram_->CopyFrom_Info(value_writers::InfoWindow::key(), edit->DAT_I);
    } else if (Typex == 1 && channel == currentChannel() && PRGp() != nullptr) {
        // The current channel's edit buffer replaced the table shown: the stored program's comes back.
        if (VPTClass* h = holder()) tell(h->Decode_IP(PRGp()->DAT_I));
    }
    Display_IP_FromDump();
}

void VinfoPModel::TableFromEditBuffer(int channel) {
    const ZR5ProgClass* edit = editBufferOf(channel);
    if (Typex == 0 && channel == CHN && edit != nullptr && ownProgram_) {
        ownProgram_->CopyFrom_VPS(value_writers::InfoWindow::key(), edit->DAT_VPS);
    } else if (Typex == 1 && channel == currentChannel() && PRGp() != nullptr) {
        if (VPTClass* h = holder()) tell(h->Decode_VP(PRGp()->DAT_VPS));
    }
    Display_VP_FromDump();
}

void VinfoPModel::InfoFromStored(const platform::ByteBuffer& section) {
    if (!storedRepliesTaken_ || PRGp() == nullptr) return;
    if (platform::Outcome taken = PRGp()->Unpack_Info(value_writers::InfoWindow::key(), section); !taken) return tell(taken);
    if (VPTClass* h = holder()) tell(h->Decode_IP(PRGp()->DAT_I));
    Display_IP_FromDump();
}

void VinfoPModel::TableFromStored(const platform::ByteBuffer& section) {
    if (!storedRepliesTaken_ || PRGp() == nullptr) return;
    if (platform::Outcome taken = PRGp()->Unpack_VPTB(value_writers::InfoWindow::key(), section); !taken) return tell(taken);
    if (VPTClass* h = holder()) tell(h->Decode_VP(PRGp()->DAT_VPS));
    Display_VP_FromDump();
}

void VinfoPModel::Display_IP_FromDump() { screen_.ReDrawGrid(); }

void VinfoPModel::Display_VP_FromDump() {
    screen_.SetGridRows(TableRows());
    screen_.ReDrawGrid();
}

// ---- window events -------------------------------------------------------------------------------

void VinfoPModel::Event_Open() {
    InfoWindowPlace::SetOpen(true);
    opened();
    ResizeMe();
}

// A stored program's blocks were decoded into the holder of the program in edit: on close the holder
// takes the program in edit's own blocks again, so that what shows and plays that program's table
// (the common page, the organ-mode editor) finds its own entries.
void VinfoPModel::Event_Close() {
    InfoWindowPlace::SetOpen(false);
    answer_.Cancel();
    closed();
    if (Typex != 1 || CHN < 0 || CHN >= VP_Module::kHolders) return;
    const ZR5ProgClass* edit = editBufferOf(CHN);
    VPTClass* h = parameterState().INFOVP[static_cast<std::size_t>(CHN)].get();
    if (edit == nullptr || h == nullptr) return;
    (void)h->Decode_IP(edit->DAT_I);
    (void)h->Decode_VP(edit->DAT_VPS);
    Get_Program_FX_Prg(CHN, *edit);
    Typex = 0;
}

void VinfoPModel::Event_Activate() {
    (void)SectionRequests::AskAlgorithm(0, currentChannel(), editState().CUR_LAYER);
}

void VinfoPModel::ResizeMe() {
    const int w = screen_.Width();
    const int h = screen_.Height();
    screen_.ApplyLayout(LayoutFor(w, h));
    if (screen_.ModEditVisible()) screen_.ModEditShowMe(kOverlayKind, 0, 0, w, h, kModEditDimmer);
    if (screen_.AddVisible()) screen_.AddShowMe(kOverlayKind, 0, 0, w, h);
    if (screen_.RenameVisible()) {
        screen_.RenameShowMe(kOverlayKind, RenameText(Cur_R), 0, 0, w, h, Cur_R, kRenameBarWidth);
    }
}

void VinfoPModel::set_LTWH(int left, int top, int width, int height) {
    InfoWindowPlace::Remember(left, top, width, height);
}

// ---- the table -----------------------------------------------------------------------------------

// The entries' rows first, then one row for each info page that no entry's control has, in page
// order: a page added for a controller without an entry shows as a row of its own.
int VinfoPModel::TableRows() const {
    const VPTClass* h = holder();
    if (h == nullptr) return 0;
    int rows = std::clamp(h->Item_Count_VP, 0, VP_Module::kCells);
    for (int page = 0; page < std::min(h->Item_Count_IP, VP_Module::kCells); ++page) {
        if (!describesAnEntry(*h, page)) ++rows;
    }
    return rows;
}

int VinfoPModel::loosePage(int row) const {
    const VPTClass* h = holder();
    if (h == nullptr || row < std::max(h->Item_Count_VP, 0)) return -1;
    int wanted = row - h->Item_Count_VP;
    for (int page = 0; page < std::min(h->Item_Count_IP, VP_Module::kCells); ++page) {
        if (!describesAnEntry(*h, page) && wanted-- == 0) return page;
    }
    return -1;
}

std::string VinfoPModel::IPT_GetCaption(int row, int column) const {
    const VPTClass* h = holder();
    if (h == nullptr || !validCell(row)) return {};
    if (const int page = loosePage(row); page >= 0) return loosePageCaption(*h, page, column);
    if (row >= h->Item_Count_VP) return {};
    const auto r = static_cast<std::size_t>(row);
    switch (column) {
        case kColId: return std::to_string(h->vp_control_id[r]);
        case kColDescription: return h->Description_Info(row);
        case kColSubsystem: return h->Get_SubSystem(row);
        case kColAssigned: return h->Description(row);
        case kColController: return "# " + std::to_string(h->vp_midi_cc[r]);
        default: return {};
    }
}

// Only the entries 0..100 have an entry control; rows past the table's entries have none.
int VinfoPModel::entryRow(int row) const {
    const VPTClass* h = holder();
    if (h == nullptr || row < 0 || row >= h->Item_Count_VP || row >= VP_Module::kEntryControls) return -1;
    return row;
}

bool VinfoPModel::SliderShown(int row) const { return entryRow(row) >= 0; }

std::string VinfoPModel::SliderText(int row) const {
    const VPTClass* h = holder();
    return h != nullptr && entryRow(row) >= 0 ? h->Get_vpValue(row) : std::string{};
}

StSVirPRGCont* VinfoPModel::EntryControl(int row) const {
    if (entryRow(row) < 0) return nullptr;
    return &parameterState().STSCOM[static_cast<std::size_t>(kFirstEntryControl + row)];
}

int VinfoPModel::pageOfRow(int row) const {
    const VPTClass* h = holder();
    if (const int page = loosePage(row); page >= 0) return page;
    if (h == nullptr || entryRow(row) < 0) return -1;
    const int control = h->vp_control_id[static_cast<std::size_t>(row)];
    for (int page = 0; page < h->Item_Count_IP && page < VP_Module::kCells; ++page) {
        if (h->ip_Cnt_No[static_cast<std::size_t>(page)] == control) return page;
    }
    return -1;
}

std::string VinfoPModel::RenameText(int row) const {
    const VPTClass* h = holder();
    if (h == nullptr) return {};
    const int page = pageOfRow(row);
    return page >= 0 ? h->ip_String[static_cast<std::size_t>(page)] : h->Description_Info(row);
}

void VinfoPModel::IPT_PopCell(int row, int column) {
    VPTClass* h = holder();
    if (h == nullptr || h->Item_Count_IP == 0) return;
    if (column == kColDescription) {
        if (row < 0 || (row >= h->Item_Count_VP && loosePage(row) < 0)) return;
        Cur_R = row;
        screen_.RenameShowMe(kOverlayKind, RenameText(row), 0, 0, screen_.Width(), screen_.Height(), Cur_R,
                             kRenameBarWidth);
    } else if (column == kColController) {
        if (row < 0 || row >= h->Item_Count_VP || !validCell(row)) return;
        const int cc = VP_Module::Pop_MidiCC_VP(*h);
        if (cc == kNothingChosen) return;
        h->vp_midi_cc[static_cast<std::size_t>(row)] = cc;
        InfoWindowSends::SendEntryChange(*h, currentChannel(), kFirstEntryControl + row, cc, kFieldController);
        screen_.ReDrawGrid();
    }
}

void VinfoPModel::IPT_Mouse_Down(int row, int /*column*/, int x, int y) {
    if (StSVirPRGCont* k = EntryControl(row)) (void)k->EH_MouseDown(currentChannel(), 0, x + kSliderOffset, y);
}

// The control compares the value under the pointer with nValue in the store's range (-1 for no
// value), so a slider held at its foot sends -1 once; the value it reports is the store's set of
// the entry's key, which keeps no value as 255 in the current channel's table.
void VinfoPModel::IPT_Mouse_Drag(int row, int /*column*/, int x, int y) {
    StSVirPRGCont* k = EntryControl(row);
    if (k == nullptr) return;
    k->EH_MouseDrag(currentChannel(), 0, x + kSliderOffset, y);
    k->nValue = k->mValue;
    screen_.RedrawSliderCell(row);
}

void VinfoPModel::IPT_Mouse_Up(int row, int /*column*/, int x, int y) {
    if (StSVirPRGCont* k = EntryControl(row)) k->EH_MouseUp(currentChannel(), 0, x + kSliderOffset, y);
}

void VinfoPModel::EntryValueEdited(int channel, int control) {
    const int row = control - kFirstEntryControl;
    if (channel != currentChannel() || entryRow(row) < 0) return;
    screen_.RedrawSliderCell(row);
}

// ---- overlays ------------------------------------------------------------------------------------

void VinfoPModel::hideAll() {
    screen_.SetBarsVisible(false);
    screen_.SetGridVisible(false);
}

void VinfoPModel::showAll() {
    screen_.SetBarsVisible(true);
    screen_.SetGridVisible(true);
}

// The description goes to the page of the row's entry control, which is the page the row shows;
// an entry without a page of its own gets one.
void VinfoPModel::RenameCon_RenameObj(const std::string& kind, int value, const std::string& text) {
    VPTClass* h = holder();
    if (kind != kOverlayKind || h == nullptr || (entryRow(value) < 0 && loosePage(value) < 0)) return;
    const int page = pageOfRow(value);
    if (page >= 0) {
        h->ip_String[static_cast<std::size_t>(page)] = text;
    } else {
        tell(h->Add_Parameter(text, h->vp_control_id[static_cast<std::size_t>(value)]));
    }
    screen_.ReDrawGrid();
}

// The new page shows at once (as its entry's description, or as a row of its own); the sections go
// to the edit buffer and the instrument is asked for them again.
void VinfoPModel::VPadd_AddVP(const std::string& text, int control) {
    if (VPTClass* h = holder()) tell(h->Add_Parameter(text, control));
    Display_VP_FromDump();
    Function_SendBuffer();
    (void)SectionRequests::AskProgramCommon(0, CHN);
}

// ---- buttons and commands ------------------------------------------------------------------------

void VinfoPModel::ButF_Click(int index) {
    switch (index) {
        case kButWrite: return Function_Write();
        case kButRemove: return Function_Remove();
        case kButDown: return Function_Down();
        case kButUp: return Function_Up();
        case kButAdd: return Function_Add();
        case kButEditMods: return Function_EditMods();
        default: return;
    }
}

void VinfoPModel::bReqGB_Click() const { (void)SectionRequests::AskProgramCommon(0, CHN); }

void VinfoPModel::bReqGR_Click() const { (void)SectionRequests::AskProgramCommon(PNO, 0); }

bool VinfoPModel::programUsable() {
    const ZR5ProgClass* program = PRGp();
    if (program != nullptr && program->DAT_C.size() >= static_cast<std::size_t>(kLeastCommonBlock)) return true;
    platform::dialogs().message(kCantUpdate);
    screen_.CloseWindow();
    return false;
}

// The program object takes the holder's blocks in place of its own; a block the holder cannot
// rebuild is told and nothing is taken.
bool VinfoPModel::collect() {
    VPTClass* h = holder();
    if (h == nullptr) return false;
    VPTClass::Collected info = h->Collect_IP();
    if (!info.outcome.ok()) {
        tell(info.outcome);
        return false;
    }
    VPTClass::Collected table = h->Collect_VP();
    if (!table.outcome.ok()) {
        tell(table.outcome);
        return false;
    }
    // The program in edit takes them by the core, beside its entries' values; the window's own
    // copy here.
    if (!ownProgram_) {
        VP_Module::TakeCollectedBlocks(value_writers::InfoWindow::key(), CHN, info.block, table.block);
        return true;
    }
    ownProgram_->CopyFrom_Info(value_writers::InfoWindow::key(), info.block);
    ownProgram_->CopyFrom_VPS(value_writers::InfoWindow::key(), table.block);
    return true;
}

// The program check, the collect step and the three edit-buffer sections; whether they went out.
bool VinfoPModel::sendBuffer() {
    if (!programUsable() || !collect()) return false;
    const platform::Outcome sent = InfoWindowSends::SendToEditBuffer(CHN, *PRGp());
    tell(sent);
    return sent.ok();
}

void VinfoPModel::Function_SendBuffer() { (void)sendBuffer(); }

// A program in edit only takes the edited blocks into the window's program object; a factory
// program goes to the channel's edit buffer and the Write Program dialog opens for it (a factory id
// is never written); a user program takes the info pages, the table and the common block of the
// window's program at once. The window stays open, and only a write that could not be made is told.
void VinfoPModel::Function_Write() {
    if (!programUsable() || !collect()) return;
    if (PNO < 1) return;
    if (PNO <= Loader_declar::Bank_ROM_Prg_end()) {
        if (sendBuffer()) Win_Manage_Module::Write_Program();
    } else {
        tell(InfoWindowSends::WriteToStoredProgram(PNO, *PRGp()));
    }
}

void VinfoPModel::Function_Add() { screen_.AddShowMe(kOverlayKind, 0, 0, screen_.Width(), screen_.Height()); }

void VinfoPModel::Function_EditMods() {
    screen_.ModEditShowMe(kOverlayKind, 0, 0, screen_.Width(), screen_.Height(), kModEditDimmer);
}

namespace {

// The info pages of the chain with that id into one family of the holder: a program without a
// chain there (id 0) leaves the family empty, and an id the store has no chain for is skipped.
template <class Decode>
void loadChainInfo(VPTClass& h, int id, Decode decode) {
    ZR5Class* store = editState().ZR5OBJ;
    if (id < 1) {
        (void)(h.*decode)(platform::ByteBuffer{});
        return;
    }
    if (store == nullptr) return;
    if (!store->FXXChain.contains(id)) {
        return platform::notices().add("The program names effect chain " + std::to_string(id) +
                                       ", beyond the chains the editor holds: its info pages are not shown.");
    }
    if (!store->FXXChain.made(id)) return;
    (void)(h.*decode)(ObjFXChainClass(store->FXXChain[id]).GET_INFO());  // a copy keeps the tables
}

void loadChains(int channel, int insert, int aux1, int aux2) {
    if (channel < 0 || channel >= VP_Module::kHolders) return;
    VPTClass* h = parameterState().INFOVP[static_cast<std::size_t>(channel)].get();
    if (h == nullptr) return;
    loadChainInfo(*h, insert, &VPTClass::Decode_FX_INS);
    loadChainInfo(*h, aux1, &VPTClass::Decode_FX_AUX1);
    loadChainInfo(*h, aux2, &VPTClass::Decode_FX_AUX2);
}

constexpr int kCommonInsert = 84, kCommonAux1 = 96, kCommonAux2 = 108;

}  // namespace

void VinfoPModel::Get_Program_FX_Prg(int channel, const ZR5ProgClass& program) {
    loadChains(channel, program.ID_Insert, program.ID_Aux1, program.ID_Aux2);
}

void VinfoPModel::Get_Program_FX_obj(int channel, const ObjProgramClass& program) {
    loadChains(channel, program.PAR_GET_Common(kCommonInsert), program.PAR_GET_Common(kCommonAux1),
               program.PAR_GET_Common(kCommonAux2));
}

// ---- openers -------------------------------------------------------------------------------------

InfoWindowOpener* opener() { return changeHub().view<InfoWindowOpener>(); }

void ShowProgramInEditAnew() {
    InfoWindowOpener* o = opener();
    if (o == nullptr) return;
    if (o->IsOpen()) o->Close();
    o->ShowMePrg(currentChannel());
}

}  // namespace VinfoP_Module
