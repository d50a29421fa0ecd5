#pragma once
// "Send Selected" of the all-data loader: writes objects of the image to the instrument.
//
// Several rows selected: each selected object goes to its own id on one new send spool with the
// small progress window, without its dependencies (factory Multis and algorithms never; an object
// equal to the editor's store goes too, since the store tells only what the editor last sent).
//
// One row or none: the object opened last goes to a destination the user confirms in the write
// dialog of its kind in the loader's modes (988 for a Multi or a program, 997 for an FX chain or an
// algorithm). A Multi or program goes with the dependency rows ticked, through its arrangement's
// send (Arrangement::SendSetupArr, SendProgramArr: they refuse a ticked missing object and ask
// before writing over other objects); once the instrument has acknowledged the whole transfer, the
// written Multi or program is selected, and when the transfer has started the dependency list is
// built again from the image at once. An FX chain or an algorithm goes alone.
//
// Nothing is sent, and the answer says why: off line; for a Multi or program destination outside the
// user ids (1024 to 2047, so a factory id too), an FX chain destination outside 1 to 7000 or an
// algorithm one outside 1 to 2560, and a chain or algorithm destination the editor's store flags as
// a factory object; when the arrangement refuses (a ticked missing object). Before objects go over
// other bytes the editor's store holds at their ids the user is asked once; any answer but Yes
// sends nothing (the arrangement's sends ask for their own objects). Nothing is selected and the
// list is not built again when nothing was sent. The editor's store takes each object only when
// the instrument has saved it, so a cancelled or failed transfer leaves it as it was and the
// progress window says how far the transfer came. The image never changes.

#include <optional>
#include <string>
#include <vector>

#include "files/opening/loader_write_targets.h"
#include "loaders/arrangement/loader_view_state.h"
#include "platform/dialogs/problem.h"

class ZR5Class;

namespace LoaderSendSelected {

// The write dialogs, which live in other window folders: the application wires them. The host
// outlives the transfers SendSelected starts (the selection runs when the last one is saved).
class Host {
public:
    virtual ~Host() = default;
    // The Write Multi and Write Program dialogs in the all-data loader's mode (988), modal. A
    // confirmed destination reaches the arrangement through Loader_Targets::Arrangements, which
    // SendSelected attaches while the dialog is open.
    virtual void WriteSetup(int proposedId, const std::string& name) = 0;
    virtual void WriteProgram(int proposedId, const std::string& name, int category) = 0;
    // The Write FX Chain and Write Algorithm dialogs in the loader's mode (997), modal: the
    // destination chosen, none when cancelled.
    virtual std::optional<int> WriteChain(int proposedId, const std::string& name) = 0;
    virtual std::optional<int> WriteAlgorithm(int proposedId) = 0;
    // The selection of the object written (by default CommandModule::Select_Setup and
    // Select_Program with the organ flag off), once the instrument has it.
    virtual platform::Outcome Select_Setup(int id);
    virtual platform::Outcome Select_Program(int channel, int id);
};

// The arrangement of a loader state as the write dialogs of mode 988 confirm it: WriteON, the name
// (20 bytes, NUL padded) and SetNo; a program's main category. Other targets change nothing.
class ArrangementTarget : public Loader_Targets::Arrangements {
public:
    explicit ArrangementTarget(LoaderView::State& state) : state_(state) {}
    void ConfirmProgram(int target, int id, const std::string& name) override;
    void ProgramCategory(int target, int category) override;
    void ConfirmSetup(int target, int id, const std::string& name) override;

private:
    LoaderView::State& state_;
};

// Sends what the selection says. `selectedRows` are the indices of the selected rows of ListObj.
// Answers the problem to show (nothing sent, and why), or success.
platform::Outcome SendSelected(LoaderView::State& state, const ZR5Class& image, const std::vector<int>& selectedRows,
                               Host& host);

}  // namespace LoaderSendSelected
