/*
 * Splits an object id into a bank and a number within that bank and writes both as a short text.
 * BankOfId holds the rule for the split, and BANKNOPROGNO derives the number from its result, so
 * the two always agree.
 */
#include "params/labels/bank_number_text.h"

#include <string_view>

#include "codec/decimal_text.h"
#include "codec/object_kinds.h"
#include "params/text/label_formatting.h"

namespace Program_Banks_Module {
namespace {

// Banks 0..32; banks 21 to 24, 30 and 31 have no name.
constexpr std::string_view kShortNames[] = {
    "BS1", "BS2", "CKS", "ORH", "STR", "EX1", "EX2", "QH7", "U-A", "U-B", "U-C",
    "U-D", "U-E", "U-F", "U-G", "U-H", "U-I", "U-J", "U-K", "U-L", "U-M", "",
    "",    "",    "",    "VSA", "VSB", "VSC", "GP 1", "GP 2", "",   "",    "GM",
};

}  // namespace

std::string BankNameSM(int bank) { return LabelFormatting::listed(kShortNames, bank); }

}  // namespace Program_Banks_Module

namespace ZR5_Program_Setup_Module {
namespace {

using ObjectKinds::kBankSize;

}  // namespace

int BankOfId(int id) {
    // Keeps negative ids at bank 0 too; the division below would give -1 for -200.
    if (id <= kBankSize) return 0;
    // Subtracting 1 keeps the last number in its bank: 256 gives 255 / 128 = 1, hence number 128
    // of bank 1.
    if (id <= ObjectKinds::kListedLastId) return (id - 1) / kBankSize;
    // Here the number starts at 0: 4096 gives bank 32 and reads "GM: 000   ".
    return id / kBankSize;
}

std::string BANKNOPROGNO(int id) {
    const int bank = BankOfId(id);
    const int number = id - kBankSize * bank;
    return Program_Banks_Module::BankNameSM(bank) + ": " + DecimalText::padded(number, 3) + "   ";
}

}  // namespace ZR5_Program_Setup_Module
