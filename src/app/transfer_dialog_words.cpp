/*
 * Builds the receive and transmit sentences around one shared table lookup, so both name a kind
 * alike.
 */
#include "app/transfer_dialog_words.h"

#include <string_view>
#include <utility>

namespace app {

namespace {

// The words stand in mid-sentence after the verb, so they are plurals without a capital, "Multis"
// excepted.
constexpr std::pair<int, std::string_view> kKindWords[] = {
    {3, "program banks"},       {8, "Multis"},
    {13, "effect chains"},      {200, "algorithms"},
    {405, "songs"},             {455, "shift patterns"},
    {465, "velocity patterns"}, {475, "intonation tables"},
    {480, "key maps"},          {481, "samples"},
    {1313, "effect presets"},
};

}  // namespace

std::string transferKindWords(int kind) {
    for (const auto& [code, words] : kKindWords) {
        if (code == kind) return std::string(words);
    }
    // Code 7 has no entry: "Receiving objects of kind 7 is not there yet."
    return "objects of kind " + std::to_string(kind);
}

std::string receiveNotThereYet(int kind) { return "Receiving " + transferKindWords(kind) + " is not there yet."; }

std::string transmitNotThereYet(int kind) {
    return "Transmitting " + transferKindWords(kind) + " is not there yet.";
}

}  // namespace app
