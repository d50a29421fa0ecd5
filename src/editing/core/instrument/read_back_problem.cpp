#include "editing/core/instrument/read_back_problem.h"

#include <array>

#include "codec/object_kinds.h"

namespace ReadBack {

namespace {

// The kinds a write reads back: what the musician calls one, and the item of MIDI > Receive Data
// that receives them.
struct ReadBackKind {
    int objectKind;
    const char* what;
    const char* receiveItem;
};

constexpr std::array kKinds{
    ReadBackKind{ObjectKinds::kKindProgram, "Program", "Programs"},
    ReadBackKind{ObjectKinds::kKindSetup, "Multi", "Setups"},
    ReadBackKind{ObjectKinds::kKindEffectChain, "FX Chain", "FX Chains"},
};

const ReadBackKind* find(int objectKind) {
    for (const ReadBackKind& kind : kKinds)
        if (kind.objectKind == objectKind) return &kind;
    return nullptr;
}

// The reason as one clause: without its own full stop, so that the sentence ends once.
std::string clause(std::string why) {
    while (!why.empty() && (why.back() == '.' || why.back() == ' ')) why.pop_back();
    return why.empty() ? std::string("no reason was given") : why;
}

}  // namespace

std::string StoredButNotReadText(int objectKind, int id, const std::string& why) {
    const ReadBackKind* kind = find(objectKind);
    const std::string what = kind != nullptr ? kind->what : "object";
    std::string text = "The " + what + " is stored on the instrument under ID# " + std::to_string(id) +
                       ", but reading it back failed: " + clause(why) + ". Receive it again to see it here";
    if (kind != nullptr) text += std::string(" (MIDI > Receive Data > ") + kind->receiveItem + ")";
    return text + ".";
}

}  // namespace ReadBack
