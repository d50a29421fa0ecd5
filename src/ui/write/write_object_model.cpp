/*
 * Decides where an object goes and carries out the write. ShowMe stores the bytes, name and id,
 * and Set_O_Type derives the title and the listed names from them. The list and the typed id both
 * settle on pnx_, with gonX_ ending the calls they make to each other. WriteBut arms the timer,
 * and WriteComn then passes through writeKind, write and send, where the link state picks the
 * store or the instrument.
 */
#include "ui/write/write_object_model.h"

#include <array>
#include <type_traits>

#include "codec/decimal_text.h"
#include "codec/object_kinds.h"
#include "editing/core/instrument/instrument_sends.h"
#include "editing/core/instrument/transfer_status.h"
#include "editing/core/instrument_link.h"
#include "editing/core/object_saves.h"
#include "editing/core/spool_control.h"
#include "editing/core/views/pattern_editor_views.h"
#include "editing/files/stored_object_sending.h"
#include "model/core/change_hub.h"
#include "model/core/name_fields.h"
#include "model/core/shown_name.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "model/views/spool_progress.h"
#include "platform/dialogs/dialogs.h"
#include "platform/events/timer.h"

// Holds the key to the store's cells (model/core/value_write_keys.h): an object written off line from its write dialog.
class value_writers::WriteObjectModel {
public:
    static value_write_keys::StoredObjects key() { return {}; }
};

using platform::ByteBuffer;

namespace WriteObject {

namespace {

// A further kind needs a row here and a case in writeKind. Without the row its list stays blank
// and the caption is not set; without the case writeKind returns a default Outcome and writes
// nothing.
constexpr std::array<KindRow, 6> kKinds{{
    {112, "Song"},
    {133, "Keymap"},
    {158, "Sample data"},
    {163, "Shift Pattern"},
    {164, "Velocity Pattern"},
    {103, "Intonation Table"},
}};

// The open editor of a pattern kind refills its grid and selects the written id; the other kinds
// have no editor to refresh.
template <class Editor>
void refreshEditor(int id) {
    if (auto* editor = changeHub().view<Editor>()) {
        editor->GridShowType(PatternEditors::kSortedView);
        editor->SelectObject(id);
    }
}

using Refresh = void (*)(int id);

template <class Object>
bool holdsData(const Object& object) {
    if constexpr (std::is_same_v<Object, ObjSongClass>) {
        return object.OKD().empty();  // a song of 100 bytes or fewer holds no song data
    } else {
        return object.OK();
    }
}

// Writes the object to id: off line into the store at once; on line by itself on a new spool with
// the small progress window, the store taking it (and the editor refreshing) once the instrument
// has acknowledged the save.
template <class Object>
platform::Outcome send(const Object& object, ObjectArray<Object> ZR5Class::*array, int id, Refresh refresh) {
    // An object that fails the check ends here with a default Outcome, before the store or a spool
    // is touched.
    if (!holdsData(object)) return {};
    if (!InstrumentLink::OnLine()) {
        // With no store, or an id that the array does not contain, nothing is copied, yet the
        // refresh below still runs.
        if (ZR5Class* store = editState().ZR5OBJ; store != nullptr && (store->*array).contains(id)) {
            (store->*array).write(value_writers::WriteObjectModel::key(), id).CopyFrom(object.DATA);
        }
        if (refresh != nullptr) refresh(id);
        return {};
    }
    if (auto fresh = SpoolControl::New(); !fresh) return fresh;
    if (!StoredObjectSending::Spool_Object(object, id, false)) {
        return platform::Outcome::failed("Cannot send an object to ID# " + std::to_string(id) + "!");
    }
    // Registered before Start, so that no acknowledgement can come ahead of it. The function
    // pointer and the id are captured by value because send has returned by the time the action
    // runs.
    if (refresh != nullptr) SpoolControl::WhenAllAcknowledged([refresh, id] { refresh(id); });
    SpoolControl::Start(SpoolStart::kSmall);
    return {};
}

// A new object of the class with the bytes and the name, written to id.
template <class Object>
platform::Outcome write(ObjectArray<Object> ZR5Class::*array, const ByteBuffer& data, const std::string& name, int id,
                        Refresh refresh = nullptr) {
    Object object;
    // The bytes go in before the name, since copying them afterwards would put the old name back.
    // The object is a local one, so the caller's bytes keep their own name.
    object.CopyFrom(data);
    object.ReName(ByteBuffer::fromString(name));
    return send(object, array, id, refresh);
}

// Turns the kind code known at run time into a member pointer, from which the templates deduce the
// object class. Song, key map and sample pass no refresh, so for them send skips that step.
platform::Outcome writeKind(int kind, const ByteBuffer& data, const std::string& name, int id) {
    using PatternEditors::PatIntEdit;
    using PatternEditors::PatShiftEdit;
    using PatternEditors::PatVelEdit;
    switch (kind) {
        case ObjectKinds::kKindSong: return write(&ZR5Class::Song, data, name, id);
        case ObjectKinds::kKindKeyMap: return write(&ZR5Class::KeyMap, data, name, id);
        case ObjectKinds::kKindSample: return write(&ZR5Class::Sample, data, name, id);
        case ObjectKinds::kKindShiftPattern: return write(&ZR5Class::Patt_Shift, data, name, id, &refreshEditor<PatShiftEdit>);
        case ObjectKinds::kKindVelocityPattern: return write(&ZR5Class::Patt_Vel, data, name, id, &refreshEditor<PatVelEdit>);
        case ObjectKinds::kKindIntonation: return write(&ZR5Class::Patt_Int, data, name, id, &refreshEditor<PatIntEdit>);
        default: return {};
    }
}

// The names of the stored objects of the kind, ids 1 to 2560.
std::vector<std::string> storedNames(int kind) {
    // Sized in full at the start, so the early return below still gives one blank row per id and
    // the destination can be picked without any names.
    std::vector<std::string> names(ObjectKinds::kListedLastId);
    const ZR5Class* store = editState().ZR5OBJ;
    const auto storeKind = ObjectKinds::kindOfObjectCode(kind);
    if (store == nullptr || !storeKind || FindKind(kind) == nullptr) return names;
    visitArray(*store, *storeKind, [&names](const auto& array) {
        for (int id = 1; id <= ObjectKinds::kListedLastId; ++id) {
            // Ids start at 1 and the vector at 0: id 1 fills element 0 and id 2560 fills element
            // 2559.
            names[static_cast<std::size_t>(id - 1)] = ShownName::of(array(id).Name());
        }
        return 0;
    });
    return names;
}

}  // namespace

const KindRow* FindKind(int code) {
    for (const KindRow& row : kKinds) {
        if (row.code == code) return &row;
    }
    return nullptr;
}

std::string Title(const std::string& caption) { return "Save " + caption + " to the ZR5"; }

std::string ObjectName(const std::string& text) {
    // Converted first and cut second: with one byte per character the cut cannot split a UTF-8
    // sequence. A typed name of 25 ASCII letters keeps its first 20.
    std::string name = ObjectSaves::TypedName(text);
    if (name.size() > static_cast<std::size_t>(ObjectKinds::kNameLength)) name.resize(ObjectKinds::kNameLength);
    return name;
}

Dialog::Dialog(View& view) : view_(view), timerStart_(platform::makeTimer()) {
    timerStart_->setPeriod(kStartDelayMs);
    timerStart_->setMode(platform::Timer::Mode::Off);
    timerStart_->setAction([this] { TimerStart_Action(); });
}

// Defined here because the header only declares Timer, and unique_ptr needs the complete type to
// delete it.
Dialog::~Dialog() = default;

void Dialog::ShowMe(int id, int kind, int target, const ByteBuffer& data, const std::string& name) {
    oTypeX_ = kind;
    typeX_ = target;
    pnx_ = id;
    name_.Give(name);
    dataX_ = data;
    Set_O_Type();
}

void Dialog::Set_O_Type() {
    selectedRow_.reset();
    const KindRow* row = FindKind(oTypeX_);
    // For an unknown kind the earlier caption stays in oName_.
    if (row != nullptr) oName_ = row->caption;
    rowNames_ = storedNames(oTypeX_);
    title_ = Title(oName_);
    // An id of 0 becomes 1. A negative id is kept, and WriteBut then refuses it.
    if (pnx_ == 0) pnx_ = 1;
    showDestination();
    view_.Refresh();
}

void Dialog::showDestination() { destID_ = "As ID# " + std::to_string(pnx_); }

void Dialog::BankList_Change(int row) {
    if (row < 0 || row >= ObjectKinds::kListedLastId) return;
    selectedRow_ = row;
    pnx_ = row + 1;
    showDestination();
    // Row 41 gives id 42 and puts "42" into the typed field. EFT_TextChange calls back here with
    // gonX_ set, which skips this line and so ends the recursion.
    if (!gonX_) EFT_TextChange(std::to_string(pnx_));
    view_.Refresh();
}

void Dialog::EFT_TextChange(const std::string& text) {
    eft_ = text;
    const double typed = DecimalText::leadingNumber(text);
    // A refused text stays in eft_ while the destination keeps its last value. A number of 2560.9
    // passes and is cut to 2560, row 2559; 2561 is refused.
    if (!(typed >= 1 && typed < ObjectKinds::kListedLastId + 1)) return;  // also refuses what is no number
    gonX_ = true;
    BankList_Change(static_cast<int>(typed) - 1);
    gonX_ = false;
}

void Dialog::WriteBut() {
    if (pnx_ < 1 || pnx_ > ObjectKinds::kListedLastId) return;
    // The id and name are read when the timer fires, so a change made during the delay still
    // counts.
    timerStart_->setMode(platform::Timer::Mode::Single);
}

bool Dialog::WriteArmed() const { return timerStart_->mode() != platform::Timer::Mode::Off; }

void Dialog::TimerStart_Action() { WriteComn(); }

std::string Dialog::writtenName() const {
    if (name_.Edited()) return ObjectName(name_.Shown());
    return name_.Given().substr(0, ObjectKinds::kNameLength);
}

void Dialog::WriteComn() {
    if (pnx_ < 1) return;
    const platform::Outcome written = writeKind(oTypeX_, dataX_, writtenName(), pnx_);
    platform::show(written);
    // Closing comes last and follows a failed write too, once its message was shown. The window
    // owns this object and is deleted on closing, so no member should be used after this call.
    view_.CloseWindow();
}

}  // namespace WriteObject
