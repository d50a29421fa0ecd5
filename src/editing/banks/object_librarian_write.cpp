/*
 * Writes one object of a bank image into the instrument's bank of the same kind, under another id.
 * Send_Obj turns the kind code into a member of ZR5Class, writeFrom checks both ids against that
 * member's arrays, and write does the rest for all eight kinds. Off line, write changes the store
 * and saves the data file before it returns. On line it returns once the spool is started, and the
 * data file is saved later, from the acknowledgement callback.
 */
#include "editing/banks/object_librarian_write.h"

#include <type_traits>
#include <utility>

#include "codec/decimal_text.h"
#include "editing/files/stored_object_sending.h"
#include "files/data_folder/data_folder.h"
#include "midi/ports/midi_send.h"
#include "midi/ports/midi_status.h"
#include "midi/transfer/spool/send_spool.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "platform/dialogs/message_window.h"

// Holds the key to the store's cells (model/core/value_write_keys.h): a librarian object written off line.
class value_writers::ObjectLibrarianWrites {
public:
    static value_write_keys::StoredObjects key() { return {}; }
};

namespace ObjectLibrarianWrite {

namespace {

// The data file once the instrument bank may have changed (its grids follow the store).
platform::Outcome bankChanged(int kind) { return ZR5_File_Module::FILE_OBJ_SAVE(kind); }

// Whether the object holds what a write sends: data, and for a song more than 100 bytes.
template <class Object>
bool sendable(const Object& object) {
    // The branch is picked at compile time by whether the type has an OKD method. OKD's answer
    // counts as sendable when it is empty, the reverse of the DATA test below.
    if constexpr (requires { object.OKD(); }) {
        return object.OKD().empty();
    } else {
        return !object.DATA.empty();
    }
}

std::string shownId(int id) { return DecimalText::padded(id, 4); }

// Queues the object for the destination: the small kinds answer whether they were queued, the
// effect chain its problem.
template <class Object>
platform::Outcome queue(const Object& object, int destination) {
    // The effect chain's Spool_Object answers an Outcome and the others something tested as a
    // bool, so the choice has to be made at compile time.
    if constexpr (std::is_same_v<Object, ObjFXChainClass>) {
        return StoredObjectSending::Spool_Object(object, destination, false);
    } else {
        if (StoredObjectSending::Spool_Object(object, destination, false)) return {};
        return platform::Outcome::failed("Cannot send an object to ID# " + std::to_string(destination) + "!");
    }
}

template <class Object>
platform::Outcome write(int kind, const Object& object, ObjectArray<Object>& bank, int destination) {
    // An object without data ends here, ahead of the factory check and the question, but the data
    // file is still saved.
    if (!sendable(object)) return bankChanged(kind);
    const Object& current = std::as_const(bank)[destination];
    // The factory flag marks the instrument's own objects (the loader sets it); the small kinds have
    // no fixed factory range, so the flag alone decides.
    if (current.ROM) return platform::Outcome::failed(factoryText(destination));
    // An empty destination is filled without a question. An answer other than Yes gives an empty
    // outcome, the same as a write that went well.
    if (!current.DATA.empty()) {
        const std::string question = "Write " + object.Name() + " over ID# " + shownId(destination) + "   " +
                                     current.Name() + " in the instrument's bank?";
        if (MsgWin::Ask(question) != MsgWin::kYes) return {};
    }
    if (!MIDI_Module::OnLine()) {
        // For algorithms CopyFrom answers whether it took the bytes; a false ends the write before
        // the data file is saved.
        if constexpr (std::is_same_v<Object, ObjAlgClass>) {
            if (!bank.write(value_writers::ObjectLibrarianWrites::key(), destination).CopyFrom(object.DATA)) {
                return platform::Outcome::failed("The algorithm is damaged: nothing was written.");
            }
        } else {
            bank.write(value_writers::ObjectLibrarianWrites::key(), destination).CopyFrom(object.DATA);
        }
        // The failed outcome only carries the off-line note: the store has taken the bytes by now.
        // A problem in saving the data file is added to it.
        platform::Outcome written = platform::Outcome::failed(offLineText(destination));
        written += bankChanged(kind);
        return written;
    }
    if (platform::Outcome fresh = Write_Module::NewSpool(); !fresh) return fresh;
    if (platform::Outcome queued = queue(object, destination); !queued) return queued;
    SpoolClass& spool = Write_Module::CurrentSpool();
    // The object just queued is the last entry, hence Count() - 1, which is 0 for a single entry.
    // The callback is attached before Start so that no answer can come ahead of it. It captures
    // kind by value because it can run after this function has returned, and for the same reason
    // its problem goes to notify.
    spool.OnAcknowledged(spool.Count() - 1, [kind] { platform::notify(bankChanged(kind)); });
    spool.Start(SpoolClass::kStartSmall);
    return {};
}

template <class Object>
platform::Outcome writeFrom(int kind, ObjectArray<Object> ZR5Class::*array, const ZR5Class& image, ZR5Class& store,
                            int source, int destination) {
    // One member pointer selects the array in both banks, so source and destination are bound to
    // be of the same kind.
    const ObjectArray<Object>& from = image.*array;
    ObjectArray<Object>& bank = store.*array;
    if (!from.contains(source) || !bank.contains(destination)) {
        return platform::Outcome::failed("Cannot send an object to ID# " + std::to_string(destination) + "!");
    }
    return write(kind, from[source], bank, destination);
}

}  // namespace

// These are the codes that the switch in Send_Obj handles; a kind added to one list has to be
// added to the other.
bool writesKind(int kind) {
    switch (kind) {
        case 133:
        case 103:
        case 156:
        case 163:
        case 164:
        case 112:
        case 149:
        case 158: return true;
        default: return false;
    }
}

std::string offLineText(int destination) {
    return MIDI_OSX_Module::offLineText("ID# " + shownId(destination) + " was written into the editor's bank only.");
}

std::string factoryText(int destination) {
    return "ID# " + shownId(destination) + " is a factory object: the librarian does not write over it.";
}

platform::Outcome Send_Obj(int kind, const ZR5Class& image, int source, int destination) {
    // This return and the one for a null store come before the switch, so in both cases the data
    // file is not saved either.
    if (source < 1 || destination < 1) return {};
    ZR5Class* store = editState().ZR5OBJ;
    if (store == nullptr) return {};
    switch (kind) {
        case 133: return writeFrom(kind, &ZR5Class::KeyMap, image, *store, source, destination);
        case 103: return writeFrom(kind, &ZR5Class::Patt_Int, image, *store, source, destination);
        case 156: return writeFrom(kind, &ZR5Class::FXXChain, image, *store, source, destination);
        case 163: return writeFrom(kind, &ZR5Class::Patt_Shift, image, *store, source, destination);
        case 164: return writeFrom(kind, &ZR5Class::Patt_Vel, image, *store, source, destination);
        case 112: return writeFrom(kind, &ZR5Class::Song, image, *store, source, destination);
        case 149: return writeFrom(kind, &ZR5Class::Alg, image, *store, source, destination);
        case 158: return writeFrom(kind, &ZR5Class::Sample, image, *store, source, destination);
        default: return bankChanged(kind);  // programs, setups and other kinds are not written
    }
}

}  // namespace ObjectLibrarianWrite
