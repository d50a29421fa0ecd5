/*
 * Drives one loader window through its host, while the panel does the gathering, loading, saving
 * and sending. The entry points first set the target, then gather from the instrument data or read
 * a file, and they decide whether the window stays open. Problems go through tell, which needs to
 * run before Close if they are to appear in a box. Buttons and named commands are passed to the
 * same panel, so they work on the arrangement the entry points left there.
 */
#include "loaders/arrangement/arrangement_loader_model.h"

#include "codec/object_kinds.h"
#include "codec/tagged_records.h"
#include "editing/core/views/window_keys.h"
#include "model/core/shown_name.h"
#include "model/objects/edit_state.h"
#include "platform/notices/notices.h"

namespace ArrangementLoader {

namespace {

using ArrangementPanel::FileResult;

constexpr std::string_view kBlanks = " \t\r\n\v\f";

// Once a first non-blank is found, a last one must exist too. For two blanks, "Piano" and one
// blank, first is 2, last is 6 and 5 characters are kept.
std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string::npos) return {};
    const std::size_t last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

// Guards indexing by channel: the valid range is 0 to kZones - 1.
bool inChannels(int channel) { return channel >= 0 && channel < ObjectKinds::kZones; }

}  // namespace

std::string_view SavedIdTag(Kind kind) { return kind == Kind::Program ? "Prog*Dat*>" : "Set**Dat*>"; }

int SavedId(Kind kind, std::string_view fileText) { return ZR5_File_Module::Get_ID_Nu_File(fileText, SavedIdTag(kind)); }

// Program accepts 0 and Multi does not: 0 stays 0 for Program but becomes 1 for Multi, and -1
// becomes 1 for both.
int ShowMeXId(Kind kind, int id) {
    const int lowest = kind == Kind::Program ? 0 : 1;
    return id < lowest ? 1 : id;
}

// An id of 0 gives "(0)" after the name, an id of 12 gives "( Org ID 12 )". The name is not
// trimmed here, unlike in MultiCaption.
std::string ProgramCaption(const std::string& name, int savedId) {
    const std::string id = std::to_string(savedId);
    return ShownName::of(name) + (savedId < 1 ? "     (" + id + ")" : "     ( Org ID " + id + " )");
}

std::string MultiCaption(const std::string& name, int savedId) {
    const std::string id = std::to_string(savedId);
    std::string suffix = "     ( ID# " + id + " )";
    // Both ranges include their ends, and ROM is tested first; an id outside both keeps the plain
    // suffix.
    if (savedId >= Loader_declar::Bank_ROM_Mlt_start() && savedId <= Loader_declar::Bank_ROM_Mlt_end()) {
        suffix = "     ( ROM ID# " + id + " )";
    } else if (savedId >= Loader_declar::Bank_USER_Mlt_start() && savedId <= Loader_declar::Bank_USER_Mlt_end()) {
        suffix = "     ( USER ID# " + id + " )";
    }
    return trimmed(ShownName::of(name)) + suffix;
}

std::string LoadCaption(Kind kind, const std::string& name, int savedId) {
    return kind == Kind::Program ? ProgramCaption(name, savedId) : MultiCaption(name, savedId);
}

Model::Model(Kind kind, Host& host, ArrangementPanel::Host& panelHost)
    : kind_(kind), host_(host), panel_(kind, panelHost) {}

// --- entry points ---

void Model::ShowMeX(int channel, int id) { show(channel, id); }
// The forms without a channel pass the panel's own, so a Program target keeps its channel; for
// Multi, setTarget ignores it.
void Model::ShowMeX(int id) { show(panel_.mCHAN, id); }
void Model::LoadProgram(int id, int channel) { load(id, channel); }
void Model::SaveProgram(int id, int channel) { save(id, channel); }
void Model::LoadSetup(int id) { load(id, panel_.mCHAN); }
void Model::SaveSetup(int id) { save(id, panel_.mCHAN); }

// Only this path corrects the id through ShowMeXId; load and save use theirs as given.
void Model::show(int channel, int id) {
    host_.ShowAndRaise();
    setTarget(channel, ShowMeXId(kind_, id));
    gatherAnew();
}

// Reads the file before showing the window, which comes up only if the user picks Custom. Original
// sends straight away and closes, and any other answer just closes.
void Model::load(int id, int channel) {
    setTarget(channel, id);
    const FileResult loaded = panel_.Load_Arrangement(true, "");
    // Not loaded (cancelled, unreadable, or no record of the kind): the chooser is never offered
    // for an arrangement that is not this file's.
    if (!loaded.done || !panel_.SA || !panel_.ImpType) {
        // Told before Close, since tell sends the problems of a closed window to the notice
        // channel instead of a box.
        tell(loaded.outcome);
        host_.Close();
        return;
    }
    // A load that is done can still carry a problem; it is told before the chooser opens.
    tell(loaded.outcome);
    const int savedId = SavedId(kind_, panel_.SA->ArrData);
    switch (host_.SelectMode(0, LoadCaption(kind_, arrangedName(), savedId))) {
        case kCustom: host_.ShowAndRaise(); return;
        case kOriginal: {
            // The id saved in the file has to be in place before the send runs.
            panel_.SA->SetNo = savedId;
            const platform::Outcome sent = panel_.ButtFunctions(ArrangementPanel::kSend);
            tell(sent);
            host_.Close();
            return;
        }
        default: host_.Close(); return;
    }
}

void Model::save(int id, int channel) {
    host_.ShowAndRaise();
    setTarget(channel, id);
    gatherAnew();
    // The window can have been closed while gathering; nothing is saved then.
    if (host_.Closed()) return;
    const FileResult saved = panel_.Save_Arrangement(true, arrangedName());
    if (!saved.done) {
        tell(saved.outcome);
        // The window stays with the gathered arrangement: in front again, over the window the save
        // dialog handed the focus back to.
        host_.ShowAndRaise();
        return;
    }
    tell(saved.outcome);
    // Only the Program loader confirms a finished save; the Multi loader closes without a box.
    if (kind_ == Kind::Program) host_.Message(kSavedText);
    host_.Close();
}

// For Multi the channel is dropped and mCHAN keeps its value.
void Model::setTarget(int channel, int id) {
    if (kind_ == Kind::Program) {
        panel_.mCHAN = channel;
        panel_.mPrgID = id;
    } else {
        panel_.mSetID = id;
    }
}

// ReloadAll keeps an arrangement read from a file; an entry point that gathers replaces it.
void Model::gatherAnew() {
    panel_.ImpType = false;
    tell(panel_.ReloadAll());
}

// The channel is checked before the cast, as a negative one would turn into a huge index. The
// pointer leads into the panel's arrangement, so use it before that is replaced.
const ObjProgramClass* Model::ArrangedProgram() const {
    if (kind_ != Kind::Program || !panel_.SA || !inChannels(panel_.mCHAN)) return nullptr;
    const ObjProgramClass& program = panel_.SA->ObjPrg[static_cast<std::size_t>(panel_.mCHAN)];
    return program.OK() ? &program : nullptr;
}

const ObjSetupClass* Model::ArrangedSetup() const {
    if (kind_ != Kind::Multi || !panel_.SA) return nullptr;
    return panel_.SA->ObjSet.OK() ? &panel_.SA->ObjSet : nullptr;
}

// Each lookup tests the kind, so at most one of them can answer; with nothing valid arranged the
// name is empty.
std::string Model::arrangedName() const {
    if (const ObjProgramClass* program = ArrangedProgram()) return program->Name();
    if (const ObjSetupClass* setup = ArrangedSetup()) return setup->Name();
    return {};
}

// A window closed meanwhile opens no box: its problem goes to the notice channel.
bool Model::tell(const platform::Outcome& outcome) {
    if (outcome.ok()) return true;
    if (host_.Closed()) {
        platform::notices().add(outcome.text());
    } else {
        host_.Message(outcome.text());
    }
    return false;
}

// --- the window's controls ---

void Model::ButtF_Click(int index) { tell(panel_.ButtFunctions(index)); }

void Model::ButtonO_Click() { tell(panel_.OptionMenu()); }

bool Model::KeyDown(Win_Manage_Module::KeyWindow& window, const std::string& key, bool closeShortcut) {
    // Multi has handlesKeys off, so its keys are reported as not handled here.
    if (!layout().handlesKeys) return false;
    return Win_Manage_Module::Win_Key_Down(window, editState().CUR_CHANNEL, editState().CUR_LAYER, key, closeShortcut);
}

// --- the command table ---

bool Model::RunCommand(std::string_view name) {
    struct Binding {
        std::string_view name;
        bool (Model::*action)();
    };
    static constexpr Binding kBindings[] = {
        {kImportCurrent, &Model::_EditImportCurrentSetup_Action},
        {kSave, &Model::_FileSaveSetup_Action},
        {kLoad, &Model::_FileLoadSetup_Action},
        {kQuit, &Model::_FileQuit_Action},
        {kReloadAll, &Model::_MIDIReloadAllSetupObjects_Action},
        {kClearAllNewDest, &Model::_EditClearAllnewdestina_Action},
        {kSelectAll, &Model::_EditSelectAll_Action},
        {kUnselectAll, &Model::_EditUnselectAll_Action},
        {kAssignUnused, &Model::_OptionsAssignUnusedLocations_Action},
        {kSelectDestination, &Model::_OptionsSelectDestinationID_Action},
    };
    bool bound = false;
    // The table below serves both kinds, so the kind's own list decides first: "EditSelectAll" has
    // a binding but returns false for Program.
    for (const std::string_view command : CommandNames(kind_)) bound = bound || command == name;
    if (!bound) return false;
    for (const Binding& binding : kBindings) {
        // The actions return true whatever their outcome, so true means the name was bound, not
        // that the operation succeeded.
        if (binding.name == name) return (this->*binding.action)();
    }
    return false;
}

// Retargets the panel before loading: Program moves to the current channel, and either kind sets
// its id to 0.
bool Model::_EditImportCurrentSetup_Action() {
    if (kind_ == Kind::Program) {
        panel_.mCHAN = editState().CUR_CHANNEL;
        panel_.mPrgID = 0;
    } else {
        panel_.mSetID = 0;
    }
    tell(panel_.Internal_Load(true));
    return true;
}

// Unlike load, this offers no chooser and leaves the window open, even when reading fails.
bool Model::_FileLoadSetup_Action() {
    tell(panel_.Load_Arrangement(true, "").outcome);
    return true;
}

bool Model::_FileSaveSetup_Action() {
    // With nothing valid arranged, no save is attempted, yet the command still counts as handled.
    // Unlike save, it neither gathers again nor closes the window.
    if (ArrangedProgram() || ArrangedSetup()) tell(panel_.Save_Arrangement(true, arrangedName()).outcome);
    return true;
}

bool Model::_FileQuit_Action() {
    host_.Close();
    return true;
}

bool Model::_MIDIReloadAllSetupObjects_Action() {
    tell(panel_.ReloadAll());
    return true;
}

bool Model::_EditClearAllnewdestina_Action() {
    tell(panel_.RunOption(ArrangementPanel::kClearNewIds));
    return true;
}

bool Model::_EditSelectAll_Action() {
    // RunCommand already refuses this name for Program; the test also covers direct calls, as it
    // does in the next two actions.
    if (kind_ == Kind::Multi) tell(panel_.RunOption(ArrangementPanel::kSelectAll));
    return true;
}

bool Model::_EditUnselectAll_Action() {
    if (kind_ == Kind::Multi) tell(panel_.RunOption(ArrangementPanel::kDeselectAll));
    return true;
}

bool Model::_OptionsAssignUnusedLocations_Action() {
    if (kind_ == Kind::Multi) tell(panel_.RunOption(ArrangementPanel::kAssignEmpty));
    return true;
}

bool Model::_OptionsSelectDestinationID_Action() {
    // Uses the row selected in the window at the moment the command runs.
    tell(panel_.SelectDestinationID(host_.SelectedRow()));
    return true;
}

}  // namespace ArrangementLoader
