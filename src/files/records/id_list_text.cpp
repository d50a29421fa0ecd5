/*
 * Builds the text in one pass over the ids as given, neither sorted nor freed of duplicates; no
 * ids give an empty text.
 */
#include "files/records/id_list_text.h"

namespace IdListText {

std::string listed(const std::vector<int>& ids) {
    std::string text;
    const std::size_t named = ids.size() < kMostNamed ? ids.size() : kMostNamed;
    for (std::size_t i = 0; i < named; ++i) text += (i == 0 ? "" : ", ") + std::to_string(ids[i]);
    if (ids.size() > named) text += " and " + std::to_string(ids.size() - named) + " more";
    return text;
}

}  // namespace IdListText
