/*
 * Builds an arrangement from the editor's store or from file text, then lets the user edit, save
 * and send it. A fill runs in a fixed order: startFill hides the Options button, the object is
 * copied in, the dependency rows are added, present shows the result, and the host is told to
 * redraw. A store fill replaces SA before it knows whether the object exists, while a file fill
 * replaces it only after the record was read. Sending depends on the modal write dialog, whose
 * answer comes back through a WriteTarget into the same SA. Problems are collected in an Outcome
 * and returned to the caller.
 */
#include "loaders/arrangement/arrangement_panel_model.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <utility>

#include "codec/object_kinds.h"
#include "editing/arrangement/arrangement_destinations.h"
#include "editing/arrangement/arrangement_import.h"
#include "editing/arrangement/arrangement_requests.h"
#include "editing/arrangement/arrangement_send.h"
#include "editing/arrangement/arrangement_text.h"
#include "editing/core/instrument/transfer_status.h"
#include "editing/core/spool_control.h"
#include "editing/program/commands/navigation_commands.h"
#include "editing/program/commands/stored_object_commands.h"
#include "files/opening/file_manager.h"
#include "files/opening/file_open_save.h"
#include "files/records/file_state.h"
#include "model/core/shown_name.h"
#include "model/core/window_openers.h"
#include "model/core/window_views.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "model/program/program_categories.h"
#include "platform/data/folders.h"

namespace ArrangementPanel {

namespace {

using Arrangement::DependencyRow;
using platform::Outcome;

// One program slot for each channel: this bound is checked before mCHAN indexes ObjPrg, ZR5EDIT or
// CUR_Prg.
constexpr int kChannels = ObjectKinds::kZones;

// The editor's store; an empty one in a run without one, so a fill finds nothing.
const ZR5Class& editorStore() {
    // Static because the function returns a reference, which must stay valid after the call.
    static const ZR5Class kEmpty;
    const ZR5Class* store = editState().ZR5OBJ;
    return store != nullptr ? *store : kEmpty;
}

// The number a cell text begins with, truncated to an integer; 0 when it begins with none.
int leadingNumber(std::string_view text) {
    // Only blanks and one sign may stand before the digits: "  12 x" gives 12, "-5" gives -5, and
    // "x12" gives 0.
    std::size_t at = 0;
    while (at < text.size() && text[at] == ' ') ++at;
    bool negative = false;
    // The index moves past the sign in either case; a plus sign only leaves the number positive.
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) negative = text[at++] == '-';
    long value = 0;
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at) {
        // Capping after every digit keeps a long run of digits from overflowing: "12345678" stays
        // at 1000000 however many digits follow.
        value = std::min(value * 10 + (text[at] - '0'), 1000000L);
    }
    return static_cast<int>(negative ? -value : value);
}

// Runs `action` once the instrument has acknowledged the last message of the current transfer.
void whenAllSaved(std::function<void()> action) { SpoolControl::WhenAllAcknowledged(std::move(action)); }

// Channels count from 0 in the code and from 1 in the message, so channel 16 is told as 17.
Outcome noChannel(int channel) {
    return Outcome::failed("There is no MIDI channel " + std::to_string(channel + 1) + ".");
}

// Answers nullptr for a missing record, a negative row or a row past the end. The pointer leads
// into the record's own rows, so it must not be used after a fill has replaced SA.
const DependencyRow* rowAt(const SetupArrangeClass* record, int row) {
    if (record == nullptr || row < 0 || row >= static_cast<int>(record->DepList.rows.size())) return nullptr;
    return &record->DepList.rows[static_cast<std::size_t>(row)];
}

}  // namespace

const std::vector<platform::MenuItem>& OptionsEntries() {
    static const std::vector<platform::MenuItem> entries{
        {"Clear All New Destination IDs", kClearNewIds},
        {"Assign IDs to Empty Locations", kAssignEmpty},
        {"-", 0},
        {"Select All", kSelectAll},
        {"Deselect All", kDeselectAll},
    };
    return entries;
}

// The order must follow the fields of Requests: the first three take one int each, so swapped
// entries would still compile and ask for the wrong object.
Requests Requests::Instrument() {
    return {Arrangement::RequestProgram, Arrangement::RequestSetup, Arrangement::RequestProgramInEdit,
            Arrangement::ReloadObj};
}

// --- the host's defaults ---

void Host::WritePRG_ShowMe(int id, const std::string& name, int category) {
    openWindows(&WindowOpeners::WritePRG_ShowMe, id, Loader_Targets::kLoaderWindow, name, category);
}

void Host::WriteSTP_ShowMe(int id, const std::string& name) {
    // A Multi has no category, so the opener shared with the program dialog gets 0 in its place.
    openWindows(&WindowOpeners::WriteSTP_ShowMe, id, Loader_Targets::kLoaderWindow, name, 0);
}

std::optional<int> Host::OptionsPopUp(const std::vector<platform::MenuItem>& entries) {
    return platform::dialogs().popupMenu(entries);
}

Outcome Host::Select_Program(int channel, int id) { return CommandModule::Select_Program(channel, id, false); }

// --- the write dialogs' target of the loader windows (987) ---

// The panel's arrangement as the write dialogs confirm it while the panel's Send shows one.
class Model::WriteTarget : public Loader_Targets::Arrangements {
public:
    // Lives in a block around the host's dialog call, so confirmations can reach this panel only
    // while its own dialog is open.
    explicit WriteTarget(Model& model) : model_(model), attached_(*this) {}

    void ConfirmProgram(int target, int id, const std::string& name) override {
        SetupArrangeClass* record = mine(target, Kind::Program);
        if (record == nullptr) return;
        // This flag is how the send learns that the user confirmed; it was cleared before the
        // dialog, so a cancel leaves it false.
        record->WriteON = true;
        Arrangement::RenamePrg(*record, name);
        record->SetNo = id;
    }
    void ProgramCategory(int target, int category) override {
        // Changes the category in the arrangement's copy at once, but leaves WriteON alone: a
        // category without a confirmation sends nothing.
        if (SetupArrangeClass* record = mine(target, Kind::Program)) programOf(*record).ReCatM(category);
    }
    void ConfirmSetup(int target, int id, const std::string& name) override {
        SetupArrangeClass* record = mine(target, Kind::Multi);
        if (record == nullptr) return;
        record->WriteON = true;
        Arrangement::RenameSet(*record, name);
        record->SetNo = id;
    }

private:
    // Filters the confirmations: one for another target or for the other kind gets nullptr and is
    // dropped, as is one that arrives while there is no arrangement.
    SetupArrangeClass* mine(int target, Kind kind) const {
        if (target != Loader_Targets::kLoaderWindow || model_.kind() != kind) return nullptr;
        return model_.SA.get();
    }
    static ObjProgramClass& programOf(SetupArrangeClass& record) {
        // The clamp keeps the index inside the array, because a reference has to be returned even
        // for a channel out of range.
        return record.ObjPrg[static_cast<std::size_t>(std::clamp(record.mCHAN, 0, kChannels - 1))];
    }

    Model& model_;
    OpenViews<WriteTarget> attached_;
};

Loader_Targets::Arrangements& Model::arrangementsOf(WriteTarget& target) { return target; }

// --- the model ---

Model::Model(Kind kind, Host& host) : kind_(kind), host_(host), hostAlive_(std::make_shared<Host*>(&host)) {
    // The same line counts that showProgramCaptions and showSetupCaptions set later, so the number
    // of lines does not change with the first fill.
    LCD.lines.assign(kind == Kind::Program ? 5 : 1, std::string());
}

// Destroying the model releases hostAlive_, so a program selection still waiting for the
// instrument finds its weak pointer expired and does not touch the host.
Model::~Model() = default;

void Model::showProgramCaptions(const ObjProgramClass& program) {
    const std::string name = ShownName::of(program.Name());
    // A program with three layers shows "Layers:3"; with QH7 on, that text stands in place of the
    // count.
    const std::string layers =
        program.QH7on() ? std::string("QH7") : "Layers:" + std::to_string(program.FUN_Layer_Count());
    LCD.nameCap = name;
    LCD.lines = {name, Program_Banks_Module::CategoryPrg_M(program.CatM()), "", layers, ""};
}

void Model::showSetupCaptions(const ObjSetupClass& setup) {
    LCD.nameCap = ShownName::of(setup.Name());
    LCD.lines = {LCD.nameCap};
    LCD.visible = true;
}

// First half of a fill. Callers set the ids and the file text before this call, so Reset has to
// leave those alone. The button stays hidden if the fill ends without an object, since only
// present shows it again.
void Model::startFill(SetupArrangeClass& record) {
    record.Reset();
    optionsVisible = false;
    host_.OptionsButtonVisible(false);
}

// Second half of a fill, to be called once the rows are in place, so that the selection covers
// them.
void Model::present(SetupArrangeClass& record, bool fromStore) {
    record.EditSelectAll(true);
    if (fromStore) sendColumnRight = true;
    optionsVisible = true;
    host_.OptionsButtonVisible(true);
    record.DepList.visible = true;
}

Outcome Model::Internal_Load(bool ask) {
    return kind_ == Kind::Program ? Internal_Load_Prg_Arr(ask) : Internal_Load_Set_Arr(ask);
}

Outcome Model::Internal_Load_Prg_Arr(bool ask) {
    if (kind_ != Kind::Program) return {};
    // Checked before SA is replaced: a bad channel leaves the arrangement on show as it was.
    if (mCHAN < 0 || mCHAN >= kChannels) return noChannel(mCHAN);
    Outcome outcome;
    // The request goes first because the fill below reads what the instrument's answer may have
    // changed. A failed request does not stop the fill; its problem is kept and the fill goes on
    // with the data at hand.
    if (ask) outcome += mPrgID < 1 ? requests.RequestProgramInEdit(mCHAN) : requests.RequestProgram(mPrgID);
    SA = std::make_unique<SetupArrangeClass>();
    SA->SetNo = std::max(0, mPrgID);  // the program in edit proposes no id of its own
    SA->PrgId = mPrgID;
    SA->mCHAN = mCHAN;
    startFill(*SA);
    ObjProgramClass& program = SA->ObjPrg[static_cast<std::size_t>(mCHAN)];
    const ZR5Class& store = editorStore();
    if (mPrgID < 1) {
        // A channel without a program in edit leaves the new program empty, just as an id missing
        // from the store does below; the OK test then skips the rows.
        if (const auto& edit = editState().ZR5EDIT[static_cast<std::size_t>(mCHAN)]) outcome += program.Convert(*edit);
    } else if (store.Program.contains(mPrgID)) {
        program.CopyFrom(store.Program[mPrgID].DATA);
    }
    if (program.OK()) {
        ImpType = false;
        showProgramCaptions(program);
        SA->Ad__ProgramEdit(store, mCHAN);
        present(*SA, true);
    }
    // Told also when no object was found, so that the window stops showing the old list.
    host_.PanelChanged();
    return outcome;
}

Outcome Model::Internal_Load_Set_Arr(bool ask) {
    if (kind_ != Kind::Multi) return {};
    Outcome outcome;
    // The Multi in edit is taken from the editor's own state, so id 0 sends no request even with
    // ask.
    if (ask && mSetID != 0) outcome += requests.RequestSetup(mSetID);
    SA = std::make_unique<SetupArrangeClass>();
    SA->SetID = mSetID;
    startFill(*SA);
    const ZR5Class& store = editorStore();
    if (mSetID != 0) {
        if (store.Setup.contains(mSetID)) SA->ObjSet.CopyFrom(store.Setup[mSetID].DATA);
    } else {
        outcome += SA->ObjSet.Convert(editState().ZR5SET);
    }
    if (SA->ObjSet.OK()) {
        ImpType = false;
        showSetupCaptions(SA->ObjSet);
        // The zone count comes from the Multi's data, so it is limited to the zones the
        // arrangement has room for.
        const int zones = std::min(SA->ObjSet.FUN_Zone_Count(), ObjectKinds::kZones);
        for (int zone = 0; zone < zones; ++zone) SA->Ad__Zone(store, zone, SA->ObjSet.FUN_Zone_Program(zone));
        present(*SA, true);
    }
    host_.PanelChanged();
    return outcome;
}

// Works on a record of its own, whose ArrData must already hold the text. Each early return drops
// that record and leaves SA, the captions and ImpType unchanged. A result can be done and still
// carry a problem, for example about bytes that belong to no record.
FileResult Model::externalFill(std::unique_ptr<SetupArrangeClass> fresh) {
    const std::string& text = fresh->ArrData;
    const Differences& panel = DifferencesOf(kind_);
    // Bytes in no record may be a record whose tag is damaged: its object is missing from the rows.
    const Outcome stray = Arrangement::LeftOutOf(text);
    if (kind_ == Kind::Program) {
        if (mCHAN < 0 || mCHAN >= kChannels) return {false, noChannel(mCHAN)};
        // Text that is no program record is damaged or no record at all: to the user, no program.
        // The program is its record alone: the chain and algorithm records behind it are no part of it.
        const ObjProgramClass read = Arrangement::FirstProgramRecordOf(text);
        if (!read.OK()) return {false, Outcome::failed(std::string(panel.noRecordText))};
        fresh->SetNo = std::max(0, mPrgID);
        fresh->PrgId = mPrgID;
        fresh->mCHAN = mCHAN;
        startFill(*fresh);
        fresh->ObjPrg[static_cast<std::size_t>(mCHAN)].CopyFrom(read.DATA);
        ImpType = true;
        // From here on the old arrangement is gone; every check that can refuse the file has
        // passed.
        SA = std::move(fresh);
        showProgramCaptions(SA->ObjPrg[static_cast<std::size_t>(mCHAN)]);
        // Unlike Ad__ProgramEdit in the store fill, this gets no store: the rows come from the
        // arrangement itself.
        Arrangement::Im__ProgramEdit(*SA, mCHAN);
        present(*SA, false);
        host_.PanelChanged();
        return {true, stray};
    }
    ObjSetupClass read;
    Taken taken = Arrangement::FirstMultiRecordOf(text, read);
    // Both tests are needed: the text may hold no Multi record, or one that does not give a usable
    // object. The general text comes first, then the reader's own problems.
    if (!taken || !read.OK()) {
        Outcome why = Outcome::failed(std::string(panel.noRecordText));
        why += taken.problems;
        return {false, std::move(why)};
    }
    fresh->SetID = mSetID;
    startFill(*fresh);
    fresh->ObjSet.CopyFrom(read.DATA);
    ImpType = true;
    SA = std::move(fresh);
    showSetupCaptions(SA->ObjSet);
    const int zones = std::min(SA->ObjSet.FUN_Zone_Count(), ObjectKinds::kZones);
    for (int zone = 0; zone < zones; ++zone) Arrangement::Im__Zone(*SA, zone, SA->ObjSet.FUN_Zone_Program(zone));
    present(*SA, false);
    host_.PanelChanged();
    taken.problems += stray;
    return {true, std::move(taken.problems)};
}

Outcome Model::External_Load() {
    if (!SA || SA->ArrData.empty()) return {};
    auto fresh = std::make_unique<SetupArrangeClass>();
    // Copied, not moved: if the text is refused, the current arrangement must still hold it.
    fresh->ArrData = SA->ArrData;
    return externalFill(std::move(fresh)).outcome;
}

FileResult Model::Load_Arrangement(bool ask, const std::string& path) {
    const int fileKind = DifferencesOf(kind_).fileKind;
    std::string text;
    if (ask || path.empty()) {
        QSR_FileM_Module::FileDialResult chosen =
            QSR_FileM_Module::SetFileDial(fileKind, QSR_FileM_Module::kModeOpen, path);
        if (!chosen.done) return {false, std::move(chosen.outcome)};
        // The open dialog leaves the file's content in the shared file state; it is copied at
        // once, before another file operation can replace it.
        text = fileState().FILEMANData;
    } else {
        std::optional<std::string> read = ZR5_File_Module::readFile(path);
        if (!read) return {false, Outcome::failed("The file \"" + path + "\" cannot be read: nothing was loaded.")};
        text = std::move(*read);
    }
    // Empty text is refused here because External_Load takes an empty ArrData to mean that there
    // is no file.
    if (text.empty()) return {false, Outcome::failed("The file is empty: nothing was loaded.")};
    auto fresh = std::make_unique<SetupArrangeClass>();
    fresh->ArrData = std::move(text);
    return externalFill(std::move(fresh));
}

FileResult Model::Save_Arrangement(bool ask, const std::string& name) {
    if (!SA) return {};
    Arrangement::RenderedText rendered;
    if (kind_ == Kind::Program) {
        if (SA->mCHAN < 0 || SA->mCHAN >= kChannels || !SA->ObjPrg[static_cast<std::size_t>(SA->mCHAN)].OK()) return {};
        rendered = Arrangement::RenderPRG(*SA, mPrgID);
    } else {
        if (!SA->ObjSet.OK()) return {};
        rendered = Arrangement::RenderSTP(*SA, mSetID);
    }
    // Without text no dialog opens and no file is touched; the renderer's problem is the whole
    // answer.
    if (rendered.text.empty()) return {false, std::move(rendered.outcome)};
    QSR_FileM_Module::FileDialResult saved = ZR5_File_Module::saveFile(DifferencesOf(kind_).fileKind, rendered.text, ask, name);
    return {saved.done, std::move(saved.outcome)};
}

Outcome Model::ReloadAll() {
    if (ImpType) return {};
    // Asks for the program or Multi itself first, so the rows read below already belong to its
    // fresh state.
    Outcome outcome = Internal_Load(true);
    if (SA) {
        // The rows are read first: a reload may change what the store holds, never the rows.
        struct Wanted {
            int kind;
            int id;
            bool reload;
        };
        std::vector<Wanted> wanted;
        for (const DependencyRow& row : SA->DepList.rows) {
            const std::string& origin = row.cell(DependencyRow::kOrigin);
            // Only objects marked as user or missing are asked for again; rows of another origin
            // are noted but send no request.
            wanted.push_back({Arrangement::Det_Type(row.cell(DependencyRow::kLabel)),
                              leadingNumber(row.cell(DependencyRow::kSourceId)),
                              origin == Arrangement::kOriginUser || origin == Arrangement::kOriginMissing});
        }
        std::set<std::pair<int, int>> seen;
        for (const Wanted& each : wanted) {
            // Zones of a Multi can share an object: if two rows name the same kind and id 300, the
            // second insert fails and the row is skipped. The program panel does not test for this
            // and asks row by row.
            if (kind_ == Kind::Multi && !seen.insert({each.kind, each.id}).second) continue;
            if (each.reload) outcome += requests.ReloadObj(each.kind, each.id);
        }
    }
    // A second fill without requests shows what the reloads brought into the store. It replaces SA
    // and its rows, which is why the list above holds copies.
    outcome += Internal_Load(false);
    return outcome;
}

Outcome Model::ReceivePrgEdit(const ZR5ProgClass&) { return {}; }

// --- commands ---

Outcome Model::ButtFunctions(int index) {
    switch (index) {
        case kImport: return Internal_Load(true);
        case kLoad: {
            FileResult loaded = Load_Arrangement(true, "");
            // Only after a completed load: following a cancelled dialog, this would rebuild the
            // earlier file's arrangement.
            if (loaded.done) loaded.outcome += External_Load();
            return std::move(loaded.outcome);
        }
        case kSave: {
            if (!SA) return {};
            if (kind_ == Kind::Multi) {
                return SA->ObjSet.OK() ? Save_Arrangement(true, SA->ObjSet.Name()).outcome : Outcome();
            }
            if (mCHAN < 0 || mCHAN >= kChannels) return {};
            const ObjProgramClass& program = SA->ObjPrg[static_cast<std::size_t>(mCHAN)];
            return program.OK() ? Save_Arrangement(true, program.Name()).outcome : Outcome();
        }
        case kSend: return kind_ == Kind::Program ? sendProgram() : sendSetup();
        // Audition goes straight to the instrument, without the write dialog and without needing a
        // destination id.
        case kAudition: return kind_ == Kind::Program && SA ? Arrangement::SendProgramAudit(*SA).outcome : Outcome();
        default: return {};
    }
}

Outcome Model::sendProgram() {
    if (!SA || mCHAN < 0 || mCHAN >= kChannels) return {};
    SetupArrangeClass& record = *SA;
    ObjProgramClass& program = record.ObjPrg[static_cast<std::size_t>(mCHAN)];
    if (!program.OK()) return {};
    record.WriteON = false;
    // An arrangement of the program in edit has SetNo 0, so the dialog proposes the channel's
    // current program instead, or 1 if that is 0 too. A stored program 300 is proposed at 300.
    if (record.SetNo == 0) record.SetNo = editState().CUR_Prg[static_cast<std::size_t>(mCHAN)];
    if (record.SetNo == 0) record.SetNo = 1;
    {
        // The inner block ends the target's life as soon as the dialog returns, before anything is
        // sent.
        WriteTarget target(*this);
        host_.WritePRG_ShowMe(record.SetNo, program.Name(), program.CatM());
    }
    if (!record.WriteON) return {};
    Arrangement::SendResult sent = Arrangement::SendProgramArr(record, false);
    // A transfer that did not start must not schedule the selection, which would pick a program
    // that was never written.
    if (!sent.started) return std::move(sent.outcome);
    // The program is selected on the panel's channel once the instrument holds the whole transfer;
    // the problem goes to the notice channel, the command having long returned. A panel gone by
    // then leaves the selection to the default.
    const int channel = mCHAN;
    // Channel and id are copied because the callback runs later, when the panel may show another
    // program or be gone.
    const int id = record.SetNo;
    std::weak_ptr<Host*> host = hostAlive_;
    // Captures the weak pointer and not the model: a shared one would keep the token alive and
    // make a closed panel look open.
    whenAllSaved([host, channel, id] {
        const std::shared_ptr<Host*> alive = host.lock();
        (void)platform::notify(alive ? (*alive)->Select_Program(channel, id)
                                     : CommandModule::Select_Program(channel, id, false));
    });
    // Returns while the transfer may still be running; problems of the later selection cannot come
    // back this way.
    return std::move(sent.outcome);
}

// Follows the same dialog steps as sendProgram, but proposes SetNo as it stands and schedules no
// selection after the transfer.
Outcome Model::sendSetup() {
    if (!SA || !SA->ObjSet.OK()) return {};
    SetupArrangeClass& record = *SA;
    record.WriteON = false;
    {
        WriteTarget target(*this);
        host_.WriteSTP_ShowMe(record.SetNo, record.ObjSet.Name());
    }
    if (!record.WriteON) return {};
    return Arrangement::SendSetupArr(record, false).outcome;
}

Outcome Model::OptionMenu() {
    // Tested before the pop-up opens, so that no menu appears when there is nothing to act on.
    if (!SA) return {};
    return RunOption(host_.OptionsPopUp(OptionsEntries()));
}

Outcome Model::RunOption(std::optional<int> tag) {
    if (!SA || !tag) return {};
    SetupArrangeClass& record = *SA;
    switch (*tag) {
        case kClearNewIds: Arrangement::ClearAllnewdest(record); break;
        case kAssignEmpty:
            // Free ids are assigned one family at a time, and only for these three; rows of other
            // families are not handed over.
            for (std::string_view family :
                 {Arrangement::kTagProgram, Arrangement::kTagInsert, Arrangement::kTagLayerAlg}) {
                Arrangement::AssignUnused(record, family);
            }
            break;
        case kSelectAll: record.EditSelectAll(true); break;
        case kDeselectAll: record.EditSelectAll(false); break;
        // Leaves before PanelChanged, so an unknown tag causes no redraw.
        default: return {};
    }
    host_.PanelChanged();
    return {};
}

Outcome Model::SelectDestinationID(std::optional<int> selectedRow) {
    if (!SA || SA->DepList.rows.empty()) return {};
    // An empty list is passed over in silence above, but a list with rows and no valid selection
    // is told to the user.
    if (!selectedRow || rowAt(SA.get(), *selectedRow) == nullptr) return Outcome::failed(kSelectRowText);
    return chooseDestination(*selectedRow);
}

Outcome Model::chooseDestination(int row) {
    const DependencyRow* r = rowAt(SA.get(), row);
    if (r == nullptr) return {};
    const std::string& newId = r->cell(DependencyRow::kNewId);
    // The chooser starts from the destination already set: New ID "310" with Curr ID "205" gives
    // 310, and an empty New ID gives 205.
    const int current = leadingNumber(newId.empty() ? r->cell(DependencyRow::kSourceId) : newId);
    Outcome outcome = Arrangement::DestObj(*SA, r->tag, current, r->zone, r->layer, r->cell(DependencyRow::kName));
    host_.PanelChanged();
    return outcome;
}

// --- the list's events ---

void Model::DepList_CellAction(int row, int column, bool ticked) {
    // Ticks in other columns are ignored, and the row is checked before it is used as an index
    // below.
    if (column != DependencyRow::kSend || rowAt(SA.get(), row) == nullptr) return;
    DependencyRow& r = SA->DepList.rows[static_cast<std::size_t>(row)];
    r.checked = ticked;
    // The tick is stored twice, in the row for the list and in the arrangement for its object;
    // both must change together, or the list would show a state the arrangement does not have.
    SA->ObjEnable(r.tag, r.zone, r.layer, ticked);
}

Outcome Model::DepList_CellClick(int row, int column) {
    const DependencyRow* r = rowAt(SA.get(), row);
    if (r == nullptr) return {};
    if (column == DependencyRow::kOrigin) {
        // The fill that follows a reload reads the store and would replace the arrangement read
        // from the file.
        if (ImpType) return {};
        const int kind = Arrangement::Det_Type(r->cell(DependencyRow::kLabel));
        // Kind and id are taken out as numbers first, because Internal_Load below destroys the row
        // that r points to.
        const int id = leadingNumber(r->cell(DependencyRow::kSourceId));
        Outcome outcome = requests.ReloadObj(kind, id);
        outcome += Internal_Load(false);
        return outcome;
    }
    if (column == DependencyRow::kNewId) {
        // A click changes a destination only in an arrangement read from a file;
        // SelectDestinationID has no such limit and works for both sources.
        if (!ImpType) return {};
        return chooseDestination(row);
    }
    return {};
}

}  // namespace ArrangementPanel
