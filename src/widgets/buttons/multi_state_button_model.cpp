/*
 * Looks everything up in one constant table indexed by kind and then by value. The range checks in
 * highestValue and hasChoice guard each access, and captions and picture names both go through
 * choiceOf.
 */
#include "widgets/buttons/multi_state_button_model.h"

#include <array>
#include <cstddef>

namespace MultiStateButton {
namespace {

struct Choice {
    const char* caption;
    const char* picture;  // the skin picture without its "up" / "dn" ending
};

constexpr Choice kMain{"Main", "ComMain"};
constexpr Choice kSub{"Sub", "ComSub"};
constexpr Choice kPost{"Post", "ComPost"};
constexpr Choice kPre{"Pre", "ComPre"};
constexpr Choice kAuto{"Auto", "ComAuto"};
constexpr Choice kProgram{"Program", "ComPrg"};

// Only the first `count` entries are choices; kinds with two repeat the last one to fill the
// array.
struct Kind {
    int count;
    std::array<Choice, 3> choices;
};

constexpr std::array<Kind, 4> kKinds{{
    {2, {kMain, kSub, kSub}},
    {2, {kPost, kPre, kPre}},
    {3, {kAuto, kMain, kSub}},
    {3, {kProgram, kPost, kPre}},
}};

// The check must precede the casts, which would turn a negative number into a huge index.
const Choice* choiceOf(int typeX, int value) {
    if (!hasChoice(typeX, value)) return nullptr;
    return &kKinds[static_cast<std::size_t>(typeX)].choices[static_cast<std::size_t>(value)];
}

}  // namespace

int highestValue(int typeX) {
    if (typeX < 0 || typeX >= static_cast<int>(kKinds.size())) return 0;
    return kKinds[static_cast<std::size_t>(typeX)].count - 1;
}

bool hasChoice(int typeX, int value) {
    if (typeX < 0 || typeX >= static_cast<int>(kKinds.size())) return false;
    return value >= 0 && value <= highestValue(typeX);
}

std::optional<std::string> caption(int typeX, int value) {
    const Choice* choice = choiceOf(typeX, value);
    if (choice == nullptr) return std::nullopt;
    return std::string(choice->caption);
}

std::optional<std::string> pictureName(int typeX, int value, bool pressed) {
    const Choice* choice = choiceOf(typeX, value);
    if (choice == nullptr) return std::nullopt;
    return std::string(choice->picture) + (pressed ? "dn" : "up");
}

int nextValue(int typeX, int value) {
    // For kind 2 the values run 0, 1, 2, 0; both -1 and 7 go to 0.
    if (value < 0 || value >= highestValue(typeX)) return 0;
    return value + 1;
}

bool releaseCounts(int x, int y, int w, int h) {
    // With w = 34, x = 34 counts and x = 35 does not.
    return x >= 0 && x <= w && y >= 0 && y <= h;
}

}  // namespace MultiStateButton
