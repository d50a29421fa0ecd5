/*
 * Drives a dialog that copies a layer or a zone from a stored program or setup into the one in
 * edit. ShowMeP or ShowMeS fixes the destination and lists the sources, ButtonGet fetches the
 * chosen one, and PasteMeP or PasteMeS checks the size of the data and sends it. ModeTyp ("L" or
 * "Z") and TypeX ("P" or "A") steer the later steps, so a ShowMe method has to run first. Data
 * kept from the destination lets ExitC_Action put it back, and closing goes through a timer that
 * first refreshes the matching window.
 */
#include "access/roz_paste_model.h"

#include <cstddef>

#include "access/roz_class.h"
#include "access/vims_module.h"
#include "codec/object_kinds.h"
#include "codec/sysex_frame.h"
#include "editing/core/instrument_link.h"
#include "editing/core/section_requests.h"
#include "editing/files/object_lists.h"
#include "editing/layer/layer_paste.h"
#include "editing/layer/layer_paste_dialog.h"
#include "editing/setup/zone/zone_copy_dialog.h"
#include "editing/setup/zone/zone_paste.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/objects/store/object_store.h"
#include "model/setup/setup_in_edit.h"
#include "model/setup/setup_parameter_description.h"

namespace RozPaste {

namespace {

using ObjectKinds::kEditBuffer;
constexpr int kProgramKind = LayerPasteDialog::kProgramKind;

}  // namespace

// Only prepares the timer; it is StartClose that sets it going. The action captures this object,
// so the model has to stay at the same address while the timer can fire.
WinCopyROZModel::WinCopyROZModel(Window* window) : window_(window), timer_(platform::makeTimer()) {
    timer_->setPeriod(kCloseDelayMs);
    timer_->setAction([this] { Timer1_Action(); });
}

// Id 12 with the name "Strings" gives "12 Strings".
std::string WinCopyROZModel::SourceRow(int id, const std::string& name) { return std::to_string(id) + " " + name; }

// Fills two parallel lists, the row text in SearC and the id in SC. Without an object store both
// stay as they were.
void WinCopyROZModel::addSources(int kind) {
    const ZR5Class* store = editState().ZR5OBJ;
    if (store == nullptr) return;
    for (const CommandModule::WorkRow& row : CommandModule::objectRows(kind, *store, false)) {
        // Skipped before either list grows, so a row's position in SearC is also its position in
        // SC.
        if (row.id < 1 || row.id > ObjectKinds::kListedLastId) continue;
        SearC.push_back(SourceRow(row.id, row.name));
        SC.push_back(row.id);
    }
}

// The destination is stored first because the request for the layer in edit below is made from it.
void WinCopyROZModel::ShowMeP(const std::string& mode, int channel, int layer) {
    ToC = channel;
    ToL = layer;
    ModeTyp = "L";
    addSources(kProgramKind);
    if (mode == "P") {
        title = "Paste Layer From...";
        getback = true;
        if (!InstrumentLink::OnLine()) tellOffLine();
        (void)SectionRequests::AskProgramLayer(kEditBuffer, ToC, ToL);  // sent at once; the frame is not kept
    } else if (mode == "A") {
        title = "Import Layer From...";
        cancelVisible = false;
        getback = false;
    }
    TypeX = mode;
}

void WinCopyROZModel::ShowMeS(const std::string& mode, int zone) {
    ModeTyp = "Z";
    addSources(ObjectKinds::kKindSetup);
    ToL = zone;
    TypeX = mode;
    if (mode == "P") {
        title = "Paste Zone From...";
        getback = true;
        if (!InstrumentLink::OnLine()) tellOffLine();
        (void)SectionRequests::AskSetupZone(kEditBuffer, ToL);  // sent at once; the frame is not kept
    } else if (mode == "A") {
        title = "Import Zone From...";
        cancelVisible = false;
        getback = false;
    }
}

void WinCopyROZModel::SearC_Change(int row) {
    searCRow = row;
    searLVisible = false;
}

void WinCopyROZModel::SearC_Tab(bool shift) {
    if (!shift) ButtonGet();
}

// Tab forward applies the paste; shift with Tab sends nothing and returns a default outcome.
platform::Outcome WinCopyROZModel::SearL_Tab(bool shift) {
    if (shift) return {};
    return ButtonApply();
}

void WinCopyROZModel::ButtonGet() {
    // The selection is a list position, not an object id, and a negative or too large one is
    // ignored. If row 2 shows object 15, SC[2] gives 15.
    if (searCRow < 0 || searCRow >= static_cast<int>(SC.size())) return;
    const int id = SC[static_cast<std::size_t>(searCRow)];
    if (ModeTyp == "L") GridActionP(id);
    if (ModeTyp == "Z") GridActionS(id);
}

// Keeps the destination layer as it was before the first paste. Once LyrD is filled it is left
// alone, so after several pastes ExitC_Action still restores the original and not an earlier
// paste.
void WinCopyROZModel::keepDestinationLayer() {
    if (TypeX != "P" || !LyrD.empty()) return;
    if (ToC < 0 || ToC >= static_cast<int>(editState().ZR5EDIT.size())) return;
    ZR5ProgClass* program = editState().ZR5EDIT[static_cast<std::size_t>(ToC)].get();
    if (program == nullptr || ToL < 0 || ToL >= program->ProgramLayerNo || ToL >= LayerPasteDialog::kButtons) return;
    LayerIntClass& layer = *program->LAY_X[static_cast<std::size_t>(ToL)];
    // A layer without its full block is not kept, and ExitC_Action then has nothing to send back.
    if (layer.MLbL.size() != static_cast<std::size_t>(LayerIntClass::kBlockSize)) return;
    LyrD = layer.Collect_Layer(ToL);
}

platform::Outcome WinCopyROZModel::PasteMeP(const platform::ByteBuffer& bytes) {
    // A layer has to match the block size exactly, while a zone only has to reach a least size.
    if (bytes.size() != static_cast<std::size_t>(LayerIntClass::kBlockSize)) {
        return platform::Outcome::failed("The layer data is not a whole layer (" + std::to_string(bytes.size()) +
                                         " bytes); nothing was pasted.");
    }
    // Has to come before the paste, or the copy would hold the new layer.
    keepDestinationLayer();
    return Paste_Module_Layer::Paste_Layer_Fun_One(ToC, ToL, DumpFrame::kStatusEdit, bytes);
}

platform::Outcome WinCopyROZModel::PasteMeS(const platform::ByteBuffer& bytes) {
    if (bytes.size() < ZoneCopyModel::kLeastZone) {
        return platform::Outcome::failed("The zone data is not a whole zone (" + std::to_string(bytes.size()) +
                                         " bytes); nothing was pasted.");
    }
    // The display that follows this send shows the pasted zone, never the zone as it was; a reply
    // still on its way is taken when it comes.
    const bool waiting = getback;
    getback = false;
    platform::Outcome sent = Paste_Module_Zone::Paste_Zone_Fun_One(ToL, 1, bytes.u8(setup_parameters::kChannelByte), bytes);
    getback = waiting;
    // The acknowledgement comes back through the event loop, after this returns; a refused paste
    // sent nothing and arms nothing.
    if (sent && TypeX == "P") Paste_Module_Zone::ArmZoneChannel(ToL, editState().MSC_channel);
    return sent;
}

platform::Outcome WinCopyROZModel::ExitC_Action() {
    if (ModeTyp == "L" && !LyrD.empty()) {
        const platform::ByteBuffer earlier = LyrD;
        // Emptied before sending, so a second call does not send the layer again. The send
        // bypasses PasteMeP, which would find LyrD empty and keep the pasted layer as if it were
        // the original.
        LyrD = {};
        return Paste_Module_Layer::Paste_Layer_Fun_One(ToC, ToL, DumpFrame::kStatusEdit, earlier);
    }
    if (ModeTyp == "Z" && !ZoneM.empty()) {
        const platform::ByteBuffer earlier = ZoneM;
        ZoneM = {};
        return PasteMeS(earlier);
    }
    return {};
}

Refresh WinCopyROZModel::RefreshOnClose() const {
    if (ModeTyp == "L") return Refresh::Program;
    if (ModeTyp == "Z") return Refresh::Setup;
    return Refresh::None;
}

void WinCopyROZModel::StartClose() { timer_->setMode(platform::Timer::Mode::Single); }

void WinCopyROZModel::Timer1_Action() {
    // The refresh is asked for while the dialog is still open; closing comes last, and no member
    // is used after it.
    switch (RefreshOnClose()) {
        case Refresh::Program: VIMS_Module::VIMC().Poke_ProgCom(); break;
        case Refresh::Setup: VIMS_Module::VIMC().Poke_SetupWin(); break;
        case Refresh::None: break;
    }
    if (window_ != nullptr) window_->CloseWindow();
}

bool WinCopyROZModel::Event_KeyDown(const std::string& key) {
    // Escape only starts the close timer, so this handler returns before the window goes.
    if (key == "\x1b") StartClose();
    return false;
}

}  // namespace RozPaste
