// The spoken paste window's source: choosing it and one of its layers or zones. On line each choice
// asks the instrument and its reply does the rest; off line nothing is asked and the window's
// status place says that the editor is off line, in the words every transfer uses.

#include <cstddef>
#include <string>
#include <utility>

#include "access/roz_paste_model.h"
#include "codec/object_kinds.h"
#include "editing/core/instrument_link.h"
#include "editing/core/section_requests.h"
#include "model/core/shown_name.h"
#include "model/objects/store/stored_program.h"
#include "model/program/stored_object_lookup.h"

namespace RozPaste {

namespace {

constexpr int kStoredOnly = 0;  // the channel of a request for a stored program

// A part's row: its number from 1, a blank and its name as names show.
std::string partRow(int index, const std::string& name) { return std::to_string(index + 1) + " " + ShownName::of(name); }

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
    FromPN = id;
    if (!InstrumentLink::OnLine()) return tellOffLine("The layers of program " + std::to_string(id) + " are not listed.");
    askSummary(id);
    (void)SectionRequests::AskProgramSummary(id, kStoredOnly);  // the reply lists the layers
}

void WinCopyROZModel::GridActionS(int id) {
    if (id < 1) return;
    FromPN = id;
    if (!InstrumentLink::OnLine()) return tellOffLine("The zones of setup " + std::to_string(id) + " are not listed.");
    askSummary(id);
    (void)SectionRequests::AskSetupSummary(id);  // the reply lists the zones
}

platform::Outcome WinCopyROZModel::ButtonApply() {
    if (searLRow < 0 || searLRow >= static_cast<int>(SearL.size())) return {};
    const bool layers = ModeTyp == "L";
    if (!layers && ModeTyp != "Z") return {};
    if (FromPN == 0) return platform::Outcome::failed(layers ? kSelectProgram : kSelectSetup);
    if (!InstrumentLink::OnLine()) {
        tellOffLine(kNothingPasted);
        return {};
    }
    askPart();
    if (layers) {
        (void)SectionRequests::AskProgramLayer(FromPN, kStoredOnly, searLRow);  // the reply is pasted
    } else {
        (void)SectionRequests::AskSetupZone(FromPN, searLRow);  // the reply is pasted
    }
    return {};
}

void WinCopyROZModel::tellOffLine(const std::string& consequence) {
    offLineTold_ = true;
    place_.SetText(InstrumentLink::OffLineText(consequence));
}

void WinCopyROZModel::takeBackOffLine() {
    if (!offLineTold_) return;
    offLineTold_ = false;
    place_.SetText("");
}

void WinCopyROZModel::askSummary(int id) {
    takeBackOffLine();
    summaryAsked_ = id;
    summaryWait_.Expect();  // before the request, however fast its reply comes
}

void WinCopyROZModel::askPart() {
    takeBackOffLine();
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

}  // namespace RozPaste
