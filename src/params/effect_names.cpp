/*
 * Finds an effect's entry by text search instead of parsing.
 */
#include "params/effect_names.h"

#include "files/decimal_text.h"
#include "files/resource_texts.h"

namespace FX_Module {

std::string GETFXNAME(int code) {
    constexpr std::size_t kEntryLength = 34;
    const std::string& names = Resource_Texts::FXAlgNameCDat();
    // Code 7 is searched for as "00007"; the first match anywhere wins.
    const std::size_t at = names.find(DecimalText::padded(code, 5));
    if (at == std::string::npos) return {};
    return names.substr(at, kEntryLength);
}

}  // namespace FX_Module
