/*
 * Words the closing notice of a receive from two id lists: the ids taken are folded into runs, the
 * empty ones are counted, or named when there is just one. ReceivedText picks the sentence and the
 * helpers supply its pieces. Nothing is kept between calls.
 */
#include "midi/protocol/exchange/notices/received_words.h"

#include <algorithm>

namespace ReceivedWords {

namespace {

// "programs" -> "program", "FX chains" -> "FX chain": the kinds' names are plain plurals.
std::string one(std::string_view objects) {
    std::string noun(objects);
    if (!noun.empty() && noun.back() == 's') noun.pop_back();
    return noun;
}

std::string emptyIds(const std::vector<int>& empty) {
    if (empty.empty()) return {};
    if (empty.size() == 1) return "ID# " + std::to_string(empty.front()) + " is empty on the instrument.";
    return std::to_string(empty.size()) + " IDs are empty on the instrument.";
}

// Ids as runs: "1025-1032, 1034, 1036".
std::string idRuns(const std::vector<int>& ids) {
    // A sorted copy, since runs need ascending ids and the caller's list stays in the order
    // received.
    std::vector<int> sorted = ids;
    std::sort(sorted.begin(), sorted.end());
    // std::unique drops only neighbours, so the sort has to come first; with a duplicate left in,
    // 5, 5, 6 would read "5, 5-6".
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    std::string text;
    for (std::size_t i = 0; i < sorted.size();) {
        std::size_t end = i;
        while (end + 1 < sorted.size() && sorted[end + 1] == sorted[end] + 1) ++end;
        if (!text.empty()) text += ", ";
        text += std::to_string(sorted[i]);
        if (end > i) text += "-" + std::to_string(sorted[end]);
        // Continues behind the run: for 7, 8, 10 the first pass writes "7-8" and the second starts
        // at 10.
        i = end + 1;
    }
    return text;
}

}  // namespace

std::string ReceivedText(std::string_view objects, const std::vector<int>& taken, const std::vector<int>& empty) {
    // Tested before the general case, which would say "No programs were received." ahead of the
    // single empty id.
    if (taken.empty() && empty.size() == 1) {
        return "Object ID# " + std::to_string(empty.front()) + " is empty on the instrument.";
    }
    const std::string empties = emptyIds(empty);
    if (taken.empty()) return "No " + std::string(objects) + " were received." + (empties.empty() ? "" : " " + empties);
    const std::string noun = taken.size() == 1 ? one(objects) : std::string(objects);
    return "Received " + std::to_string(taken.size()) + " " + noun + ": " + idRuns(taken) + "." +
           (empties.empty() ? "" : " " + empties);
}

}  // namespace ReceivedWords
