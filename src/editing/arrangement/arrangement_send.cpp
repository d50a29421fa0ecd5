/*
 * Sends a gathered arrangement to the instrument as stored objects. The record is verified and
 * copied with its new ids written in, and the ticked objects of the copy are collected into a plan
 * that keeps the queueing order and drops repeats. One common end then checks the line, asks
 * before other bytes are written over, opens a new spool, queues the plan and starts it. The audit
 * takes a shorter way, sending the program alone to the current channel without plan or question.
 * The renames change the record's own copies, which a later send picks up.
 */
#include "editing/arrangement/arrangement_send.h"

#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "codec/decimal_text.h"
#include "codec/object_kinds.h"
#include "editing/arrangement/arrangement_destinations.h"
#include "editing/arrangement/setup_arrange.h"
#include "editing/banks/user_bank_listing.h"
#include "editing/files/stored_object_sending.h"
#include "midi/ports/midi_send.h"
#include "midi/ports/midi_status.h"
#include "midi/transfer/sections/section_sends.h"
#include "midi/transfer/spool/send_spool.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "platform/dialogs/message_window.h"

namespace Arrangement {

namespace {

using Object = std::variant<const ObjSetupClass*, const ObjProgramClass*, const ObjFXChainClass*, const ObjAlgClass*>;

// One object to queue and the id it goes out under.
struct Planned {
    // Points into the renumbered record, which must therefore outlive the plan and stay where it
    // is until the plan has been queued.
    Object object;
    int id = 0;
};

bool userProgramId(int id) {
    return id >= Loader_declar::Bank_USER_Prg_start() && id <= Loader_declar::Bank_USER_Prg_end();
}

// The editor store's object of the object's kind at id; none beyond the store.
template <class Stored>
const Stored* storeObject(const Stored& /*kind*/, int id) {
    const ZR5Class* store = editState().ZR5OBJ;
    if (store == nullptr) return nullptr;
    // The four arrays differ in element type, so the choice is made at compile time; exactly one
    // branch applies to each kind an Object can point to.
    const ObjectArray<Stored>* array = nullptr;
    if constexpr (std::is_same_v<Stored, ObjSetupClass>) array = &store->Setup;
    if constexpr (std::is_same_v<Stored, ObjProgramClass>) array = &store->Program;
    if constexpr (std::is_same_v<Stored, ObjFXChainClass>) array = &store->FXXChain;
    if constexpr (std::is_same_v<Stored, ObjAlgClass>) array = &store->Alg;
    return array->contains(id) ? &(*array)[id] : nullptr;
}

// Whether the editor's store holds these bytes at id / other bytes at id.
template <class Stored>
bool sameAsStore(const Stored& object, int id) {
    // A missing store, an id beyond the array or a cell that is not OK answers false here and in
    // otherInStore, so such a place counts neither as unchanged nor as occupied: its object is
    // queued without a question.
    const Stored* stored = storeObject(object, id);
    return stored != nullptr && stored->OK() && stored->DATA == object.DATA;
}
template <class Stored>
bool otherInStore(const Stored& object, int id) {
    const Stored* stored = storeObject(object, id);
    return stored != nullptr && stored->OK() && !(stored->DATA == object.DATA);
}

// The objects of a renumbered record in the order they are queued, each once.
class Plan {
public:
    explicit Plan(bool skipUnchanged) : skipUnchanged_(skipUnchanged) {}

    void add(Object object, int id) {
        // The key is the kind and the target id, so program 1024 and chain 1024 both go, while
        // chain 300 used by zones 2 and 5 goes once, with the bytes of zone 2. The insertion must
        // stay behind the id test, or ids below 1 would be recorded.
        if (id < 1 || !seen_.insert({object.index(), id}).second) return;
        // Skipping here keeps unchanged objects out of the plan altogether; when all are unchanged
        // the plan is empty and the send ends quietly.
        if (skipUnchanged_ && std::visit([&](auto* o) { return sameAsStore(*o, id); }, object)) return;
        items_.push_back({object, id});
    }
    // The ticked objects of zone slot z.
    void addZone(const SetupArrangeClass& work, int zone, bool withProgram) {
        const auto z = static_cast<std::size_t>(zone);
        const int program = TargetId(work.IDP_PN[z], work.nIDP_PN[z]);
        // The range is tested on the target id, not the source: program 300 renumbered to 1100 is
        // planned, program 300 without a new id is not. Leaving the program out does not hold back
        // the chains and algorithms below.
        if (withProgram && work.IDP_PN[z] > 0 && work.okIDP_PN[z] && userProgramId(program)) {
            add(&work.ObjPrg[z], program);
        }
        addChain(work.ObjFXins[z], work.IDP_Ins[z], work.nIDP_Ins[z], work.okIDP_Ins[z]);
        addChain(work.ObjFXaux1[z], work.IDP_Aux1[z], work.nIDP_Aux1[z], work.okIDP_Aux1[z]);
        addChain(work.ObjFXaux2[z], work.IDP_Aux2[z], work.nIDP_Aux2[z], work.okIDP_Aux2[z]);
        for (std::size_t l = 0; l < static_cast<std::size_t>(ObjectKinds::kLayers); ++l) {
            addChain(work.ObjFXinsLR[z][l], work.IDL_Ins[z][l], work.nIDL_Ins[z][l], work.okIDL_Ins[z][l]);
            const ObjAlgClass& alg = work.Obj_Alg[z][l];
            if (work.IDL_Alg[z][l] > 0 && work.okIDL_Alg[z][l] && !alg.ROM) {
                add(&alg, TargetId(work.IDL_Alg[z][l], work.nIDL_Alg[z][l]));
            }
        }
    }

    const std::vector<Planned>& items() const { return items_; }

private:
    // A source id of 0 means that the slot names no chain. Source 300 goes out as 300 while its
    // new id is 0, and as 812 once its new id is 812.
    void addChain(const ObjFXChainClass& chain, int source, int newId, bool ticked) {
        if (source > 0 && ticked && !chain.ROM) add(&chain, TargetId(source, newId));
    }

    bool skipUnchanged_;
    std::set<std::pair<std::size_t, int>> seen_;
    std::vector<Planned> items_;
};

std::string kindWord(const Object& object) {
    // The numbers are the places of the alternatives in Object, so reordering that variant means
    // changing these cases with it.
    switch (object.index()) {
        case 0: return "Multi";
        case 1: return "Program";
        case 2: return "FX Chain";
        default: return "Alg";
    }
}

// The planned objects that would go over other bytes the editor's store holds at their id.
std::string occupied(const Plan& plan) {
    // Stays empty when nothing would be overwritten, which send takes as no need to ask. Two hits
    // read "Program ID# 1024, FX Chain ID# 0300".
    std::string list;
    for (const Planned& item : plan.items()) {
        if (!std::visit([&](auto* object) { return otherInStore(*object, item.id); }, item.object)) continue;
        if (!list.empty()) list += ", ";
        list += kindWord(item.object) + " ID# " + DecimalText::padded(item.id, 4);
    }
    return list;
}

platform::Outcome queue(const Planned& item, bool skipUnchanged) {
    struct Queue {
        int id;
        bool skip;
        platform::Outcome operator()(const ObjSetupClass* o) const { return StoredObjectSending::Spool_Object(*o, id, skip); }
        platform::Outcome operator()(const ObjProgramClass* o) const {
            return StoredObjectSending::Spool_Object(*o, id, skip);
        }
        platform::Outcome operator()(const ObjFXChainClass* o) const { return StoredObjectSending::Spool_Object(*o, id, skip); }
        platform::Outcome operator()(const ObjAlgClass* o) const {
            // An algorithm is queued or skipped (empty or unchanged); it is never refused.
            (void)StoredObjectSending::Spool_Object(*o, id, skip);
            return {};
        }
    };
    // The visit picks the overload by the pointer type held, so a new alternative in Object does
    // not compile until Queue has an operator for it.
    return std::visit(Queue{item.id, skipUnchanged}, item.object);
}

// Checks, asks, queues and starts: the common end of both sends.
SendResult send(const Plan& plan, bool skipUnchanged) {
    if (!MIDI_Module::OnLine()) return {false, platform::Outcome::failed(MIDI_OSX_Module::offLineText())};
    if (plan.items().empty()) return {};
    if (const std::string ids = occupied(plan); !ids.empty()) {
        // The question comes before the new spool is made, so any answer but yes ends the send
        // with nothing queued and no problem to tell.
        if (MsgWin::Ask(OverwriteQuestion(ids)) != MsgWin::kYes) return {};
    }
    if (platform::Outcome fresh = Write_Module::NewSpool(); !fresh) return {false, std::move(fresh)};
    platform::Outcome outcome;
    // A refused object adds its problem to the outcome and the loop goes on, so the rest of the
    // plan is still queued.
    for (const Planned& item : plan.items()) outcome += queue(item, skipUnchanged);
    SpoolClass& spool = Write_Module::CurrentSpool();
    // With nothing queued there is nothing to start, and the Count() - 1 below would name no
    // entry.
    if (spool.Count() == 0) return {false, std::move(outcome)};
    spool.Start(SpoolClass::kStartSmall);
    // The user lists show the new objects once the store holds them: after the last save.
    spool.OnAcknowledged(spool.Count() - 1, [] { UserBankListing::UpdateUserLists(); });
    // Started does not mean complete: the outcome may still carry the problems of objects that
    // were refused.
    return {true, std::move(outcome)};
}

// Guards the casts of mCHAN to std::size_t, where -1 would become a huge index.
bool slotHeld(int slot) { return slot >= 0 && slot < ObjectKinds::kZones; }

}  // namespace

std::string OverwriteQuestion(const std::string& occupied) {
    return "The instrument holds other objects at " + occupied + ". Write over them?";
}

SendResult SendSetupArr(const SetupArrangeClass& record, bool skipUnchanged) {
    Verification verified = Verify_Me(record);
    if (!verified.ok) return {false, std::move(verified.problem)};
    if (record.SetNo < 1 || record.SetNo > Loader_declar::OBJrange_Stp()) {
        return {false, platform::Outcome::failed("Cannot send the Multi to ID# " + std::to_string(record.SetNo) + "!")};
    }
    // Lives until send has returned, as the plan's pointers need; the record itself keeps its
    // source ids.
    const SetupArrangeClass work = Renumbered(record);
    Plan plan(skipUnchanged);
    // The Multi is planned first and under SetNo, the id chosen for the whole record; the zones
    // follow in order, so on a shared id the lowest zone wins.
    plan.add(&work.ObjSet, record.SetNo);
    for (int z = 0; z < ObjectKinds::kZones; ++z) plan.addZone(work, z, true);
    return send(plan, skipUnchanged);
}

SendResult SendProgramArr(const SetupArrangeClass& record, bool skipUnchanged) {
    Verification verified = Verify_Program(record);
    if (!verified.ok) return {false, std::move(verified.problem)};
    if (!userProgramId(record.SetNo)) {
        return {false, platform::Outcome::failed("Cannot send the program to ID# " + std::to_string(record.SetNo) +
                                                 ": a program goes to a user ID# from 1024 to 2047.")};
    }
    if (!slotHeld(record.mCHAN)) return {};
    const SetupArrangeClass work = Renumbered(record);
    Plan plan(skipUnchanged);
    plan.add(&work.ObjPrg[static_cast<std::size_t>(record.mCHAN)], record.SetNo);
    // The program is already planned under SetNo; passing true would plan it a second time
    // whenever its target id is another user id.
    plan.addZone(work, record.mCHAN, false);
    return send(plan, skipUnchanged);
}

SendResult SendProgramAudit(const SetupArrangeClass& record) {
    Verification verified = Verify_Program(record);
    if (!verified.ok) return {false, std::move(verified.problem)};
    if (!slotHeld(record.mCHAN)) return {};
    if (!MIDI_Module::OnLine()) return {false, platform::Outcome::failed(MIDI_OSX_Module::offLineText())};
    // Taken from the record as gathered, not from a renumbered copy, so the program goes out with
    // the chain and algorithm ids it came with and new ids have no effect here.
    const ObjProgramClass& program = record.ObjPrg[static_cast<std::size_t>(record.mCHAN)];
    platform::Outcome sent = SectionSends::Send_EDIT(program, editState().CUR_CHANNEL);
    // An accepted send alone is not reported as started; the current spool must also be running.
    const bool started = sent.ok() && Write_Module::CurrentSpool().Running();
    return {started, std::move(sent)};
}

void RenameSet(SetupArrangeClass& record, const std::string& name) {
    // An empty Multi is left alone, and the caller is not told.
    if (record.ObjSet.OK()) record.ObjSet.ReName(platform::ByteBuffer::fromString(name));
}

void RenamePrg(SetupArrangeClass& record, const std::string& name) {
    if (!slotHeld(record.mCHAN)) return;
    ObjProgramClass& program = record.ObjPrg[static_cast<std::size_t>(record.mCHAN)];
    if (program.OK()) program.ReName(platform::ByteBuffer::fromString(name));
}

}  // namespace Arrangement
