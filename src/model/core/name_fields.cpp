#include "model/core/name_fields.h"

#include <algorithm>

#include "codec/object_kinds.h"

namespace MacModule {

namespace {

void padOrCut(std::string& name, int n, char pad) { name.resize(n > 0 ? static_cast<std::size_t>(n) : 0, pad); }

}  // namespace

void NameStrN(std::string& name, int n) { padOrCut(name, n, '\0'); }

void NameStr(std::string& name, int n) { padOrCut(name, n, ' '); }

std::string FixName(const std::string& name) {
    std::string fixed = name.substr(0, ObjectKinds::kNameCharacters);
    NameStrN(fixed, 18);
    return fixed;
}

std::string WithoutFill(const std::string& name) {
    return name.substr(0, name.find_last_not_of(std::string(" \0", 2)) + 1);  // npos + 1 is 0: all fill
}

void MidStr(std::string& text, int start, int count, const std::string& replacement) {
    if (start < 1 || count < 0) return;
    const auto from = static_cast<std::size_t>(start - 1);
    const auto span = static_cast<std::size_t>(count);
    if (text.size() < replacement.size() || text.size() < static_cast<std::size_t>(start)) return;
    const std::size_t after = std::min(text.size(), from + span);
    text = text.substr(0, from) + replacement.substr(0, span) + text.substr(after);
}

}  // namespace MacModule
