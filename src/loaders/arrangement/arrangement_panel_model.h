#pragma once
// The arrangement panel of the program loader (ProgCont) and of the Multi loader (SetProgCont)
// without Qt: one model for both kinds, the differences as data (arrangement_panel_layout.h).
//
// The panel owns the arrangement it shows (SA): every fill builds a new one, from the editor's store
// (Internal_Load: ImpType false) or from the text of an arrangement file (Load_Arrangement, then
// External_Load: ImpType true). The window (a Host) shows what the model holds: the dependency list
// (SA->DepList, shown while it is visible), the LCD display's captions and the Options button; the
// model tells it when to show them again. Clicks of the list, the buttons and the Options menu come
// back as calls. Commands answer the problem that stopped them, for the window to show.
//
// The model never writes the editor's store: a send stores each object only once the instrument
// has saved it (Arrangement::SendProgramArr, SendSetupArr).

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editing/arrangement/setup_arrange.h"
#include "files/opening/loader_write_targets.h"
#include "loaders/arrangement/arrangement_panel_layout.h"
#include "loaders/load_all/load_choices.h"
#include "platform/dialogs/dialogs.h"
#include "platform/dialogs/problem.h"

class ZR5ProgClass;

namespace ArrangementPanel {

// The buttons of the loader window by index.
enum Button : int { kImport = 0, kLoad = 1, kSave = 2, kSend = 3, kAudition = 4 };

// The Options menu's tags.
using LoadChoices::OptionTag;
using LoadChoices::kClearNewIds;
using LoadChoices::kAssignEmpty;
using LoadChoices::kSelectAll;
using LoadChoices::kDeselectAll;
// Its entries in menu order (both panels): clear, assign, a separator, select all, deselect all.
const std::vector<platform::MenuItem>& OptionsEntries();

// The texts the panel tells.
inline constexpr const char* kSelectRowText = "Select an object from the list!";

// What the window does for the model. The write dialogs and the pop-up have defaults that use the
// editor's windows; the rest is the window's.
class Host {
public:
    virtual ~Host() = default;
    // The Write Program / Write Setup dialog in the loader windows' mode (987), modal; a confirmed
    // destination reaches the panel's arrangement through Loader_Targets::Arrangements, attached
    // while the dialog is open. By default through the window openers.
    virtual void WritePRG_ShowMe(int id, const std::string& name, int category);
    virtual void WriteSTP_ShowMe(int id, const std::string& name);
    // The Options pop-up under the Options button: the tag chosen, none when dismissed. By default
    // platform::dialogs().popupMenu.
    virtual std::optional<int> OptionsPopUp(const std::vector<platform::MenuItem>& entries);
    // The selection of the program written, once the instrument has saved the whole transfer. By
    // default CommandModule::Select_Program with the organ flag off.
    virtual platform::Outcome Select_Program(int channel, int id);
    // The Options button is shown or hidden.
    virtual void OptionsButtonVisible(bool visible) = 0;
    // The dependency list or the display changed: show them again from the model.
    virtual void PanelChanged() = 0;
};

// The requests of the instrument a fill and a reload make; by default the arrangement's
// (editing/arrangement/arrangement_requests.h). Tests put recorders in their place.
struct Requests {
    std::function<platform::Outcome(int id)> RequestProgram;
    std::function<platform::Outcome(int id)> RequestSetup;
    std::function<platform::Outcome(int channel)> RequestProgramInEdit;
    std::function<platform::Outcome(int kind, int id)> ReloadObj;
    static Requests Instrument();
};

// The LCD display's texts: the name caption and the caption lines (program: five, Multi: one).
struct Lcd {
    std::string nameCap;
    std::vector<std::string> lines;
    bool visible = true;
};

// The result of a load or a save: done (a file was read into a fill, or written) and the problem to
// tell, if any. A cancelled dialog is not done and no problem.
struct FileResult {
    bool done = false;
    platform::Outcome outcome;
};

class Model {
public:
    Model(Kind kind, Host& host);
    ~Model();
    Model(const Model&) = delete;
    Model& operator=(const Model&) = delete;

    Kind kind() const { return kind_; }

    std::unique_ptr<SetupArrangeClass> SA;  // none until the first fill
    bool ImpType = false;                   // the arrangement came from a file
    int mCHAN = 0;                          // program panel: the channel 0-15 of the program
    int mPrgID = 0;                         // program panel: the stored program; below 1 the one in edit
    int mSetID = 0;                         // Multi panel: the stored Multi; 0 the one in edit
    Lcd LCD;
    bool optionsVisible = false;
    Requests requests = Requests::Instrument();
    // The list is shown: an arrangement whose list was presented.
    bool listVisible() const { return SA && SA->DepList.visible; }
    // After a fill from the store column 0 is right-aligned; a file's fill keeps it as it was.
    bool sendColumnRight = false;

    // --- filling (the arrangement from the store or from a file) ---
    // With ask the instrument is asked for the program (or Multi) first. Program panel: the program
    // in edit of channel mCHAN when mPrgID is below 1, else the stored program mPrgID; Multi panel:
    // the Multi in edit when mSetID is 0, else the stored Multi. An empty object stops the fill with
    // the list hidden.
    platform::Outcome Internal_Load(bool ask);
    platform::Outcome Internal_Load_Prg_Arr(bool ask);
    platform::Outcome Internal_Load_Set_Arr(bool ask);
    // Builds the arrangement again from the text of the current arrangement's file (its ArrData).
    platform::Outcome External_Load();
    // Reads an arrangement file: through the open dialog when asked to or without a path, else the
    // file at the path. Not done when cancelled, when the file is missing or empty, and when it
    // holds no program (Multi) record: then the user is told and the panel keeps what it had.
    FileResult Load_Arrangement(bool ask, const std::string& path);
    // Writes the arrangement's text: through the save dialog (name proposed) when asked to or
    // without a name, else to the path `name`. Not done without an arrangement or when the text
    // cannot be rendered (the renderer's problem) or written.
    FileResult Save_Arrangement(bool ask, const std::string& name);
    // Asks the instrument again for the program (Multi) and every user or missing object listed,
    // then fills again from the store; nothing for an arrangement read from a file. The Multi panel
    // asks once for each kind and id.
    platform::Outcome ReloadAll();
    // The program in edit handed over by the wait window: the panel keeps nothing of it.
    platform::Outcome ReceivePrgEdit(const ZR5ProgClass& program);

    // --- commands ---
    // Import, Load, Save, Send, Audition (program panel only); another index does nothing.
    platform::Outcome ButtFunctions(int index);
    // Pops the Options menu up through the host and runs the entry chosen.
    platform::Outcome OptionMenu();
    // Runs the Options entry of the tag; none or another tag, or no arrangement, changes nothing.
    platform::Outcome RunOption(std::optional<int> tag);
    // The destination chooser for the selected row (none: no row selected).
    platform::Outcome SelectDestinationID(std::optional<int> selectedRow);

    // --- the list's events ---
    // A Send box was toggled (column 0): the arrangement takes the row's new state.
    void DepList_CellAction(int row, int column, bool ticked);
    // A click: column 5 of an arrangement from the store asks for the row's object again and fills
    // again from the store; column 3 of an arrangement from a file opens the destination chooser.
    // The list goes on with its own handling in every case.
    platform::Outcome DepList_CellClick(int row, int column);

    // The panel's arrangement as the write dialogs confirm it while the panel's Send shows one:
    // the Loader_Targets::Arrangements for the time of the dialog.
    class WriteTarget;
    static Loader_Targets::Arrangements& arrangementsOf(WriteTarget& target);

private:
    platform::Outcome sendProgram();
    platform::Outcome sendSetup();
    platform::Outcome chooseDestination(int row);
    void showProgramCaptions(const ObjProgramClass& program);
    void showSetupCaptions(const ObjSetupClass& setup);
    void startFill(SetupArrangeClass& record);
    void present(SetupArrangeClass& record, bool fromStore);
    FileResult externalFill(std::unique_ptr<SetupArrangeClass> fresh);

    Kind kind_;
    Host& host_;
    // Held while the model lives: a selection made after a transfer finds out whether it may still
    // reach the host.
    std::shared_ptr<Host*> hostAlive_;
};

}  // namespace ArrangementPanel
