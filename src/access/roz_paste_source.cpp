// The spoken paste window's source: choosing it and one of its layers or zones. On line each choice
// asks the instrument and its reply does the rest; off line the store's copy serves at once.

#include <cstddef>
#include <utility>

#include "access/roz_paste_model.h"
#include "codec/object_kinds.h"
#include "editing/core/instrument_link.h"
#include "editing/core/section_requests.h"
#include "editing/layer/layer_paste_dialog.h"
#include "editing/setup/zone/zone_copy_dialog.h"
#include "model/objects/stored_program.h"
#include "model/program/stored_object_lookup.h"
#include "model/setup/stored_setup.h"

namespace RozPaste {

namespace {

constexpr int kStoredOnly = 0;  // the channel of a request for a stored program

std::string partRow(int index, const std::string& name) { return std::to_string(index + 1) + " " + name; }

// A zone's row names the program it plays, as the editor's store names it.
std::vector<std::string> zoneRows(const std::vector<int>& programs) {
    std::vector<std::string> rows;
    for (std::size_t z = 0; z < programs.size(); ++z) {
        const ObjProgramClass* program = StoredObjects::wholeProgram(programs[z]);
        rows.push_back(partRow(static_cast<int>(z), program != nullptr ? program->Name() : std::string()));
    }
    return rows;
}

}  // namespace

void WinCopyROZModel::GridActionP(int id) {
    if (id < 1) return;
    if (!InstrumentLink::OnLine()) return listStoredLayers(id);
    askSummary(id);
    (void)SectionRequests::AskProgramSummary(id, kStoredOnly);  // the reply lists the layers
}

void WinCopyROZModel::GridActionS(int id) {
    if (id < 1) return;
    if (!InstrumentLink::OnLine()) return listStoredZones(id);
    askSummary(id);
    (void)SectionRequests::AskSetupSummary(id);  // the reply lists the zones
}

platform::Outcome WinCopyROZModel::ButtonApply() {
    if (searLRow < 0 || searLRow >= static_cast<int>(SearL.size())) return {};
    if (ModeTyp == "L") {
        if (FromPN == 0) return platform::Outcome::failed(kSelectProgram);
        if (!InstrumentLink::OnLine()) return pasteStoredLayer();
        askPart();
        (void)SectionRequests::AskProgramLayer(FromPN, kStoredOnly, searLRow);  // the reply is pasted
    }
    if (ModeTyp == "Z") {
        if (FromPN == 0) return platform::Outcome::failed(kSelectSetup);
        if (!InstrumentLink::OnLine()) return pasteStoredZone();
        askPart();
        (void)SectionRequests::AskSetupZone(FromPN, searLRow);  // the reply is pasted
    }
    return {};
}

void WinCopyROZModel::askSummary(int id) {
    FromPN = id;
    summaryAsked_ = id;
    summaryWait_.Expect();  // before the request, however fast its reply comes
}

void WinCopyROZModel::askPart() {
    partAsked_ = Part{FromPN, searLRow};
    partWait_.Expect();
}

void WinCopyROZModel::StoredLayerNames(int id, const std::vector<std::string>& names) {
    if (ModeTyp != "L" || id != summaryAsked_) return;
    summaryAsked_ = 0;
    summaryWait_.Arrived();
    std::vector<std::string> rows;
    for (std::size_t k = 0; k < names.size(); ++k) rows.push_back(partRow(static_cast<int>(k), names[k]));
    listParts(std::move(rows));
}

void WinCopyROZModel::StoredZonePrograms(int id, const std::vector<int>& programs) {
    if (ModeTyp != "Z" || id != summaryAsked_) return;
    summaryAsked_ = 0;
    summaryWait_.Arrived();
    listParts(zoneRows(programs));
}

bool WinCopyROZModel::takesPart(int id, int index) {
    if (!partAsked_ || partAsked_->id != id || partAsked_->index != index) return false;
    partAsked_.reset();
    partWait_.Arrived();
    return true;
}

platform::Outcome WinCopyROZModel::StoredLayer(int id, int layer, const platform::ByteBuffer& block) {
    if (ModeTyp != "L" || !takesPart(id, layer)) return {};
    return PasteMeP(block);
}

platform::Outcome WinCopyROZModel::StoredZone(int id, int zone, const platform::ByteBuffer& block) {
    if (ModeTyp != "Z" || !takesPart(id, zone)) return {};
    return PasteMeS(block);
}

void WinCopyROZModel::listParts(std::vector<std::string> rows) {
    SearL = std::move(rows);
    searLRow = kNoRow;
    searLVisible = true;
    if (window_ != nullptr) window_->PartsListed();
}

void WinCopyROZModel::listStoredLayers(int id) {
    const ObjProgramClass* program = StoredObjects::wholeProgram(id);
    if (program == nullptr) return;
    FromPN = id;
    std::vector<std::string> rows;
    const int layers = LayerPasteDialog::WinCopyLayerModel::OfferedLayers(id);
    for (int k = 0; k < layers; ++k) rows.push_back(partRow(k, program->Name_Layer(k)));
    listParts(std::move(rows));
}

void WinCopyROZModel::listStoredZones(int id) {
    const ObjSetupClass* setup = StoredObjects::wholeSetup(id);
    if (setup == nullptr) return;
    FromPN = id;
    std::vector<int> programs;
    const int zones = ZoneCopyModel::WinCopyZoneModel::OfferedZones(id);
    for (int z = 0; z < zones; ++z) programs.push_back(setup->FUN_Zone_Program(z));
    listParts(zoneRows(programs));
}

platform::Outcome WinCopyROZModel::pasteStoredLayer() {
    const ObjProgramClass* program = StoredObjects::wholeProgram(FromPN);
    const bool held = program != nullptr && searLRow < LayerPasteDialog::WinCopyLayerModel::OfferedLayers(FromPN);
    if (!held) return notHeld("Program", "layer");
    return PasteMeP(program->GET_Layer(searLRow));
}

platform::Outcome WinCopyROZModel::pasteStoredZone() {
    const ObjSetupClass* setup = StoredObjects::wholeSetup(FromPN);
    const bool held = setup != nullptr && searLRow < ZoneCopyModel::WinCopyZoneModel::OfferedZones(FromPN);
    if (!held) return notHeld("Setup", "zone");
    return PasteMeS(setup->GET_ZONE(searLRow));
}

platform::Outcome WinCopyROZModel::notHeld(const std::string& object, const std::string& part) const {
    return platform::Outcome::failed(object + " " + std::to_string(FromPN) + " holds no " + part + " " +
                                     std::to_string(searLRow + 1) + "; nothing was pasted.");
}

}  // namespace RozPaste
