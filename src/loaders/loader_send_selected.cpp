#include "loaders/loader_send_selected.h"

#include <algorithm>
#include <array>
#include <set>

#include "codec/object_kinds.h"
#include "editing/arrangement/arrangement_send.h"
#include "editing/core/instrument/instrument_sends.h"
#include "editing/core/instrument/transfer_status.h"
#include "editing/core/instrument_link.h"
#include "editing/core/spool_control.h"
#include "editing/files/stored_object_sending.h"
#include "editing/program/commands/navigation_commands.h"
#include "loaders/loader_dependency_model.h"
#include "loaders/loader_object_list_model.h"
#include "model/core/window_views.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "model/views/spool_progress.h"
#include "platform/dialogs/message_window.h"

namespace LoaderSendSelected {

namespace {

using LoaderObjectList::IdText;
using LoaderView::State;
using platform::Outcome;

constexpr int kUserFirst = Loader_declar::Bank_USER_Prg_start();
constexpr int kUserLast = Loader_declar::Bank_USER_Prg_end();

// The editor's store, which mirrors what the instrument holds; none in a run without one.
const ZR5Class* editorStore() { return editState().ZR5OBJ; }

// True when the editor's store holds another object at the id: sending would write over it.
template <class Array, class Object>
bool overwrites(const Array& stored, int id, const Object& sent) {
    if (!stored.contains(id)) return false;
    const auto& current = stored[id];
    return current.OK() && !(current.DATA == sent.DATA);
}

// The factory flag of the editor's store at the id.
template <class Array>
bool factoryAt(const Array& stored, int id) {
    return stored.contains(id) && stored[id].ROM;
}

// The kind words of the overwrite question, by chooser row.
constexpr std::array<const char*, LoaderView::kKinds> kKindWords{"Multi", "Program", "FX Chain", "Alg"};

// Asks once before objects go over other bytes the editor's store holds at `occupied` (a list of
// "kind ID# nnnn"); true to go on.
bool mayWriteOver(const std::string& occupied) {
    return occupied.empty() || MsgWin::Ask(Arrangement::OverwriteQuestion(occupied)) == MsgWin::kYes;
}

std::string occupiedEntry(int kind, int id) {
    return std::string(kKindWords[static_cast<std::size_t>(kind)]) + " ID# " + IdText(id);
}

Outcome refusedUserId(int id) {
    if (id >= 1 && id < kUserFirst)
        return Outcome::failed("ID# " + IdText(id) + " is a factory location: nothing was sent.");
    return Outcome::failed("ID# " + IdText(id) + " is not a user location (" + IdText(kUserFirst) + " to " +
                           IdText(kUserLast) + "): nothing was sent.");
}

Outcome refusedRange(int id, int last, const char* objects) {
    return Outcome::failed("ID# " + IdText(id) + " lies outside the " + objects + " (0001 to " + IdText(last) +
                           "): nothing was sent.");
}

// Runs `action` once the instrument has acknowledged the last message of the current transfer.
void whenAllSaved(std::function<void()> action) { SpoolControl::WhenAllAcknowledged(std::move(action)); }

// --- several rows: each object to its own id ---

// The last id listed for a kind.
int lastIdOf(int kind) {
    switch (kind) {
        case LoaderView::kMulti: return Loader_declar::OBJrange_Stp();
        case LoaderView::kPrograms: return Loader_declar::OBJrange_Prg();
        case LoaderView::kFXChains: return Loader_declar::OBJrange_Fxc();
        default: return Loader_declar::OBJrange_alg();
    }
}

// Whether the object goes out at all (not a factory Multi or algorithm: the instrument has it),
// and whether it then writes over another one. An object equal to the editor's store goes too:
// the store tells what the editor last sent, not what the instrument holds now.
struct Plan {
    bool sends = false;
    bool overwrites = false;
};

template <class Array, class Object>
Plan plan(const Array* stored, int id, const Object& object) {
    if (!object.OK()) return {};
    return {true, stored != nullptr && overwrites(*stored, id, object)};
}

Plan planRow(const ZR5Class& image, int kind, int id) {
    const ZR5Class* stored = editorStore();
    switch (kind) {
        case LoaderView::kMulti:
            if (image.Setup[id].ROM) return {};
            return plan(stored ? &stored->Setup : nullptr, id, image.Setup[id]);
        case LoaderView::kPrograms: return plan(stored ? &stored->Program : nullptr, id, image.Program[id]);
        case LoaderView::kFXChains: return plan(stored ? &stored->FXXChain : nullptr, id, image.FXXChain[id]);
        default:
            if (image.Alg[id].ROM) return {};
            return plan(stored ? &stored->Alg : nullptr, id, image.Alg[id]);
    }
}

Outcome queueRow(const ZR5Class& image, int kind, int id) {
    switch (kind) {
        case LoaderView::kMulti: return StoredObjectSending::Spool_Object(image.Setup[id], id, false);
        case LoaderView::kPrograms: return StoredObjectSending::Spool_Object(image.Program[id], id, false);
        case LoaderView::kFXChains: return StoredObjectSending::Spool_Object(image.FXXChain[id], id, false);
        default:
            // A present algorithm within the store's ids is always queued; it is never refused.
            (void)StoredObjectSending::Spool_Object(image.Alg[id], id, false);
            return {};
    }
}

Outcome sendRows(const State& state, const ZR5Class& image, const std::vector<int>& selectedRows) {
    const int kind = state.ModeP;
    const std::set<int> rows(selectedRows.begin(), selectedRows.end());
    std::vector<int> ids;
    std::string occupied;
    for (const int row : rows) {
        if (row < 0 || row >= static_cast<int>(state.ListObj.size())) continue;
        const std::optional<int> id = LoaderObjectList::RowId(state.ListObj[static_cast<std::size_t>(row)]);
        if (!id || *id < 1 || *id > lastIdOf(kind)) continue;
        const Plan each = planRow(image, kind, *id);
        if (!each.sends) continue;
        ids.push_back(*id);
        if (each.overwrites) occupied += (occupied.empty() ? "" : ", ") + occupiedEntry(kind, *id);
    }
    if (ids.empty()) return {};
    if (!InstrumentLink::OnLine()) return Outcome::failed(InstrumentLink::OffLineText());
    if (!mayWriteOver(occupied)) return {};
    Outcome outcome = SpoolControl::New();
    if (!outcome) return outcome;
    for (const int id : ids) outcome += queueRow(image, kind, id);
    SpoolControl::Start(SpoolStart::kSmall);
    return outcome;
}

// --- one object to a destination the user confirms ---

// Opens a write dialog of mode 988 with the state's arrangement as its target.
template <class Open>
void confirmInDialog(State& state, Open&& open) {
    ArrangementTarget target(state);
    const OpenViews<ArrangementTarget> attached(target);
    open();
}

// A Multi or program goes only to a user id: a factory id, 0 or one beyond the user banks is
// refused with a message.
Outcome mayWriteArranged(int id) {
    if (id < kUserFirst || id > kUserLast) return refusedUserId(id);
    return {};
}

Outcome sendSetup(State& state, const ZR5Class& image, Host& host) {
    if (!state.SAX || !state.SAX->ObjSet.OK()) return {};
    SetupArrangeClass& arrangement = *state.SAX;
    arrangement.WriteON = false;
    const std::string name = arrangement.ObjSet.Name();
    confirmInDialog(state, [&] { host.WriteSetup(arrangement.SetNo, name); });
    if (!arrangement.WriteON) return {};
    const int id = arrangement.SetNo;
    if (Outcome allowed = mayWriteArranged(id); !allowed) return allowed;
    Arrangement::SendResult sent = Arrangement::SendSetupArr(arrangement, false);
    if (!sent.started) return std::move(sent.outcome);
    // The selection's problem goes to the notice channel: the loader's call has long returned.
    whenAllSaved([&host, id] { (void)platform::notify(host.Select_Setup(id)); });
    LoaderDependencies::Internal_Load_SETUP(state, image);
    return std::move(sent.outcome);
}

Outcome sendProgram(State& state, const ZR5Class& image, Host& host) {
    if (!state.SAX) return {};
    SetupArrangeClass& arrangement = *state.SAX;
    const int slot = std::clamp(arrangement.mCHAN, 0, ObjectKinds::kZones - 1);
    ObjProgramClass& program = arrangement.ObjPrg[static_cast<std::size_t>(slot)];
    if (!program.OK()) return {};
    arrangement.WriteON = false;
    const std::string name = program.Name();
    confirmInDialog(state, [&] { host.WriteProgram(arrangement.SetNo, name, program.CatM()); });
    if (!arrangement.WriteON) return {};
    const int id = arrangement.SetNo;
    if (Outcome allowed = mayWriteArranged(id); !allowed) return allowed;
    Arrangement::SendResult sent = Arrangement::SendProgramArr(arrangement, false);
    if (!sent.started) return std::move(sent.outcome);
    const int channel = editState().CUR_CHANNEL;
    // As for a Multi, the selection's problem goes to the notice channel.
    whenAllSaved([&host, channel, id] { (void)platform::notify(host.Select_Program(channel, id)); });
    LoaderDependencies::Internal_Load_PROGRAM(state, image);
    return std::move(sent.outcome);
}

// An FX chain or an algorithm to the destination its dialog chose.
template <class Array, class Object, class Queue>
Outcome sendAlone(const Array* stored, const Object& object, std::optional<int> destination, int kind, int last,
                  const char* objects, Queue&& queue) {
    if (!destination || *destination < 1) return {};
    const int id = *destination;
    if (id > last) return refusedRange(id, last, objects);
    if (stored && factoryAt(*stored, id))
        return Outcome::failed("ID# " + IdText(id) + " is a factory object: nothing was sent.");
    if (!InstrumentLink::OnLine()) return Outcome::failed(InstrumentLink::OffLineText());
    if (stored && overwrites(*stored, id, object) && !mayWriteOver(occupiedEntry(kind, id))) return {};
    Outcome outcome = SpoolControl::New();
    if (!outcome) return outcome;
    outcome += queue(id);
    SpoolControl::Start(SpoolStart::kSmall);
    return outcome;
}

Outcome sendChain(State& state, const ZR5Class& image, Host& host) {
    if (!image.FXXChain.contains(state.mFXcID)) return {};
    const ObjFXChainClass& chain = image.FXXChain[state.mFXcID];
    if (!chain.OK()) return {};
    state.FXcID_DST.reset();
    state.FXcID_DST = host.WriteChain(state.mFXcID, chain.Name());
    const ZR5Class* stored = editorStore();
    return sendAlone(stored ? &stored->FXXChain : nullptr, chain, state.FXcID_DST, LoaderView::kFXChains,
                     Loader_declar::OBJrange_Fxc(), "FX chains",
                     [&](int id) { return StoredObjectSending::Spool_Object(chain, id, false); });
}

Outcome sendAlgorithm(State& state, const ZR5Class& image, Host& host) {
    if (!image.Alg.contains(state.mAlgID)) return {};
    const ObjAlgClass& alg = image.Alg[state.mAlgID];
    if (!alg.OK()) return {};
    state.algcID_DST.reset();
    state.algcID_DST = host.WriteAlgorithm(state.mAlgID);
    const ZR5Class* stored = editorStore();
    return sendAlone(stored ? &stored->Alg : nullptr, alg, state.algcID_DST, LoaderView::kAlgorithms,
                     Loader_declar::OBJrange_alg(), "algorithms", [&](int id) {
                         // A present algorithm is always queued; it is never refused.
                         (void)StoredObjectSending::Spool_Object(alg, id, false);
                         return Outcome();
                     });
}

}  // namespace

Outcome Host::Select_Setup(int id) { return CommandModule::Select_Setup(id); }
Outcome Host::Select_Program(int channel, int id) { return CommandModule::Select_Program(channel, id, false); }

void ArrangementTarget::ConfirmProgram(int target, int id, const std::string& name) {
    if (target != Loader_Targets::kAllDataLoader || !state_.SAX) return;
    SetupArrangeClass& arrangement = *state_.SAX;
    const int slot = std::clamp(arrangement.mCHAN, 0, ObjectKinds::kZones - 1);
    arrangement.WriteON = true;
    arrangement.ObjPrg[static_cast<std::size_t>(slot)].ReName(platform::ByteBuffer::fromString(name));
    arrangement.SetNo = id;
}

void ArrangementTarget::ProgramCategory(int target, int category) {
    if (target != Loader_Targets::kAllDataLoader || !state_.SAX) return;
    SetupArrangeClass& arrangement = *state_.SAX;
    const int slot = std::clamp(arrangement.mCHAN, 0, ObjectKinds::kZones - 1);
    arrangement.ObjPrg[static_cast<std::size_t>(slot)].ReCatM(category);
}

void ArrangementTarget::ConfirmSetup(int target, int id, const std::string& name) {
    if (target != Loader_Targets::kAllDataLoader || !state_.SAX) return;
    state_.SAX->WriteON = true;
    state_.SAX->ObjSet.ReName(platform::ByteBuffer::fromString(name));
    state_.SAX->SetNo = id;
}

Outcome SendSelected(State& state, const ZR5Class& image, const std::vector<int>& selectedRows, Host& host) {
    if (state.ModeP < LoaderView::kMulti || state.ModeP > LoaderView::kAlgorithms) return {};
    if (selectedRows.size() > 1) return sendRows(state, image, selectedRows);
    switch (state.ModeP) {
        case LoaderView::kMulti: return sendSetup(state, image, host);
        case LoaderView::kPrograms: return sendProgram(state, image, host);
        case LoaderView::kFXChains: return sendChain(state, image, host);
        default: return sendAlgorithm(state, image, host);
    }
}

}  // namespace LoaderSendSelected
