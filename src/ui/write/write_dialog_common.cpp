/*
 * Turns what is typed in a write dialog into a destination id and a fixed-length name, and asks
 * before a factory bank is written. NameField holds the given bytes apart from the shown text, so
 * that displaying a name does not alter what is stored.
 */
#include "ui/write/write_dialog_common.h"

#include "codec/decimal_text.h"
#include "codec/object_kinds.h"
#include "editing/core/instrument/instrument_sends.h"
#include "editing/core/object_saves.h"
#include "model/core/name_fields.h"
#include "model/core/shown_name.h"
#include "params/labels/bank_number_text.h"

namespace WriteDialogCommon {

namespace {

constexpr int kFirstUserBank = 8;   // "User A"
constexpr int kLastUserBank = 20;   // "User M"

std::string trimmed(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

}  // namespace

std::optional<int> TypedId(const std::string& text, int last) {
    const double number = DecimalText::leadingNumber(text);
    // Written as a negation so that NaN fails too. With last = 128, 128.9 gives 128, while 129 and
    // 0.9 give nothing; the range is checked before the cast because converting a double that does
    // not fit an int is undefined.
    if (!(number >= 1) || number >= static_cast<double>(last) + 1) return std::nullopt;
    return static_cast<int>(number);
}

std::string StoredName(const std::string& typed) {
    std::string name = ObjectSaves::TypedName(typed);
    MacModule::NameStrN(name, ObjectKinds::kNameLength);
    return name;
}

void NameField::Give(const std::string& bytes) {
    given_ = bytes;
    shown_ = ShownName::of(bytes);
    // A newly given name drops the earlier edit, so Stored() uses the given bytes again.
    edited_ = false;
}

void NameField::Edit(const std::string& typed) {
    shown_ = typed;
    edited_ = true;
}

std::string NameField::Stored() const {
    if (edited_) return StoredName(shown_);
    std::string name = given_;
    MacModule::NameStrN(name, ObjectKinds::kNameLength);
    return name;
}

bool IsUserId(int id) {
    const int bank = ZR5_Program_Setup_Module::BankOfId(id);
    // Both end banks count as user banks; an id below 1 is no user id, whatever bank is worked out
    // for it.
    return id >= 1 && bank >= kFirstUserBank && bank <= kLastUserBank;
}

bool ConfirmFactoryWrite(const std::string& what, int id) {
    if (IsUserId(id)) return true;
    const std::string place = trimmed(ZR5_Program_Setup_Module::BANKNOPROGNO(id));
    const std::string text = "ID# " + std::to_string(id) + " (" + place + ") is in a factory bank.\rWrite the " + what +
                             " over the factory " + what + " there?";
    return ObjectSaves::ConfirmWrite(text);
}

}  // namespace WriteDialogCommon
