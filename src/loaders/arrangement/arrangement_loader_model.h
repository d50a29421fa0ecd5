#pragma once
// The Program loader and the Multi loader without Qt: one model for both kinds, which owns the
// window's arrangement panel (ArrangementPanel::Model) and runs the window's entry points, its menu
// commands, its buttons and its key rule. What the window itself does (show, close, ask the
// load-mode chooser, tell the user something) is a Host; the panel's own needs are its
// ArrangementPanel::Host, which the window implements too.
//
// Entry points:
//   ShowMeX      shows the window and gathers the program (Multi) from the editor's store.
//   LoadProgram  reads an arrangement file; the load-mode chooser then answers: "Cancel" closes the
//   LoadSetup    window, "Custom" shows it on the file's arrangement, "Send to original
//                locations" sends it through the write dialog, proposed at the id it was saved
//                from, and closes the window whether the user wrote or not; a chooser closed
//                in another way counts as "Cancel". A cancelled dialog
//                closes the window quietly; a file that could not be read, or that holds no
//                program (Multi) record, closes it without the chooser, the reason told.
//   SaveProgram  show the window, gather the stored program (Multi) and save it as an arrangement
//   SaveSetup    file; once saved the window closes (the Program loader first says so). A
//                cancelled or failed save leaves the window open on the gathered arrangement.
// The entry points that gather always gather anew from the store, also while the window shows an
// arrangement read from a file. A window closed while an entry point gathers (its transfer ended
// with it) stops the entry point there: no save dialog, no chooser, no showing again.
//
// Every problem a panel operation answers is told once, through the Host (on the notice channel
// once the window has closed).

#include <optional>
#include <string>
#include <string_view>

#include "loaders/arrangement/arrangement_loader_layout.h"
#include "loaders/arrangement/arrangement_panel_model.h"
#include "loaders/load_all/load_choices.h"

namespace Win_Manage_Module {
class KeyWindow;
}

namespace ArrangementLoader {

inline constexpr const char* kSavedText = "Program Arrangement saved!";

// The answers of the load-mode chooser (SelectLoad::SelectMode).
enum LoadMode : int {
    kCancel = LoadChoices::kCancel,
    kCustom = LoadChoices::kCustom,
    kOriginal = LoadChoices::kOriginal,
};

// --- what differs between the two kinds' entry points ---

// The tag whose four following digits are the id an arrangement file was saved from.
std::string_view SavedIdTag(Kind kind);
// The id the file was saved from: the number behind the first tag, 0 without one.
int SavedId(Kind kind, std::string_view fileText);
// The id ShowMeX gathers: a program id below 0 becomes 1 (0, the program in edit, stays); a Multi
// id below 1 becomes 1.
int ShowMeXId(Kind kind, int id);
// The load-mode chooser's caption, the name as it shows (ShownName::of). Program: the name, then "     (" + id + ")" for an id below 1,
// else "     ( Org ID " + id + " )". Multi: the name without leading and trailing blanks, then
// "     ( ROM ID# " + id + " )" for 1-1023, "     ( USER ID# " + id + " )" for 1024-2047, else
// "     ( ID# " + id + " )".
std::string ProgramCaption(const std::string& name, int savedId);
std::string MultiCaption(const std::string& name, int savedId);
std::string LoadCaption(Kind kind, const std::string& name, int savedId);

// What the window does for the model.
class Host {
public:
    virtual ~Host() = default;
    // Makes the window visible and brings it to the front.
    virtual void ShowAndRaise() = 0;
    // Closes the window; the window (and this model) may be gone once the entry point returns.
    virtual void Close() = 0;
    // The load-mode chooser, modal: the index of the button pressed (LoadMode).
    virtual int SelectMode(int mode, const std::string& caption) = 0;
    // A message box.
    virtual void Message(const std::string& text) = 0;
    // The row selected in the dependency list, none when no row is.
    virtual std::optional<int> SelectedRow() const = 0;
    // The window was closed while an entry point ran (a transfer of the entry point ended with it):
    // nothing more runs for it.
    virtual bool Closed() const { return false; }
};

class Model {
public:
    Model(Kind kind, Host& host, ArrangementPanel::Host& panelHost);
    Model(const Model&) = delete;
    Model& operator=(const Model&) = delete;

    Kind kind() const { return kind_; }
    const Layout& layout() const { return LayoutOf(kind_); }
    ArrangementPanel::Model& Panel() { return panel_; }
    const ArrangementPanel::Model& Panel() const { return panel_; }

    // --- entry points (the Program loader's and the Multi loader's; each runs by the model's kind,
    // a Multi ignoring the channel) ---
    void ShowMeX(int channel, int id);
    void ShowMeX(int id);
    void LoadProgram(int id, int channel);
    void SaveProgram(int id, int channel);
    void LoadSetup(int id);
    void SaveSetup(int id);

    // --- the window's controls ---
    // A click on ButtF(index): the panel's button command.
    void ButtF_Click(int index);
    // A click on the Options button: the panel's Options pop-up (the window places it with
    // OptionsPopUpAt).
    void ButtonO_Click();
    // A key pressed in the window: the Program loader hands it to the window key handler with the
    // current channel and layer (Esc and the close shortcut close `window`); the Multi loader leaves
    // every key to the framework. True when handled.
    bool KeyDown(Win_Manage_Module::KeyWindow& window, const std::string& key, bool closeShortcut);

    // --- the command table: runs the action bound to `name`; false when the kind binds none ---
    bool RunCommand(std::string_view name);

    // The actions, each answering true.
    bool _EditImportCurrentSetup_Action();
    bool _FileLoadSetup_Action();
    bool _FileSaveSetup_Action();
    bool _FileQuit_Action();
    bool _MIDIReloadAllSetupObjects_Action();
    bool _EditClearAllnewdestina_Action();
    bool _EditSelectAll_Action();    // Multi loader only
    bool _EditUnselectAll_Action();  // Multi loader only
    bool _OptionsAssignUnusedLocations_Action();  // Multi loader only
    bool _OptionsSelectDestinationID_Action();

    // The program (Multi) the arrangement holds; nullptr without an arrangement or data.
    const ObjProgramClass* ArrangedProgram() const;
    const ObjSetupClass* ArrangedSetup() const;

private:
    void show(int channel, int id);
    void load(int id, int channel);
    void save(int id, int channel);
    void setTarget(int channel, int id);
    void gatherAnew();
    std::string arrangedName() const;
    bool tell(const platform::Outcome& outcome);

    Kind kind_;
    Host& host_;
    ArrangementPanel::Model panel_;
};

}  // namespace ArrangementLoader
