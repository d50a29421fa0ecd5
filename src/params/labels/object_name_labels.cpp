#include "params/labels/object_name_labels.h"

#include <optional>

#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "params/text/label_formatting.h"

namespace ZR5_Labels_Module {

namespace {

constexpr const char* kNoChain = "---------------";
constexpr const char* kNone = "NONE";
constexpr const char* kTwoBlanks = "  ";
constexpr const char* kOneBlank = " ";
constexpr std::int64_t kFirstNoSong = 60000;

// The name of the object of that id in the main store, or nothing when the store has no cell for
// the id (ids come from instrument data and files, so they are checked before the lookup).
template <class Object>
std::optional<std::string> storedName(ObjectArray<Object> ZR5Class::*array, std::int64_t id) {
    const ZR5Class* store = editState().ZR5OBJ;
    if (!store) return std::nullopt;
    const ObjectArray<Object>& objects = store->*array;
    if (id < 0 || id > objects.lastId()) return std::nullopt;
    return objects[static_cast<int>(id)].Name();
}

template <class Object>
std::string displayText(ObjectArray<Object> ZR5Class::*array, std::int64_t id, const char* separator) {
    return LabelFormatting::decimal(id) + separator + storedName(array, id).value_or("");
}

// A picker lists only objects whose name is not empty and does not begin with a blank.
template <class Object>
std::string pickerText(ObjectArray<Object> ZR5Class::*array, std::int64_t id, const char* separator) {
    const std::optional<std::string> name = storedName(array, id);
    if (!name || name->empty() || name->front() == ' ') return "";
    return LabelFormatting::decimal(id) + separator + *name;
}

}  // namespace

std::string PEPINSERT(std::int64_t id) {
    return id == 0 ? kNoChain : displayText(&ZR5Class::FXXChain, id, kTwoBlanks);
}

std::string PEPFXCHAIN(std::int64_t id) { return PEPINSERT(id); }

std::string PEPINSERTclean(std::int64_t id) {
    return id == 0 ? kNone : pickerText(&ZR5Class::FXXChain, id, kTwoBlanks);
}

std::string PEPFXCHAINclean(std::int64_t id) { return PEPINSERTclean(id); }

std::string PEPSONGNAME(std::int64_t id) {
    return id >= kFirstNoSong ? kNone : displayText(&ZR5Class::Song, id, kTwoBlanks);
}

std::string PEPSONGNAMEclean(std::int64_t id) {
    return id >= kFirstNoSong ? kNone : pickerText(&ZR5Class::Song, id, kTwoBlanks);
}

std::string PEPSETUPNAMEclean(std::int64_t id) { return pickerText(&ZR5Class::Setup, id, kOneBlank); }

std::string MSF_Inton(std::int64_t id) {
    return id == 0 ? kNone : displayText(&ZR5Class::Patt_Int, id, kTwoBlanks);
}

std::string SEP_ShiftPat(std::int64_t id) {
    return id == 0 ? kNone : displayText(&ZR5Class::Patt_Shift, id, kTwoBlanks);
}

std::string SEP_VelPat(std::int64_t id) {
    return id == 0 ? kNone : displayText(&ZR5Class::Patt_Vel, id, kTwoBlanks);
}

}  // namespace ZR5_Labels_Module
