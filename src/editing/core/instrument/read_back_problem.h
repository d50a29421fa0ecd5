#pragma once
// What a write tells when the instrument stored the object (it acknowledged the store command) and
// only reading it back failed: the object is on the instrument under its id all the same, so the
// write counts as done; the musician learns why the read-back failed and how to see the object
// here. The kinds a write reads back are the program, the Multi (setup) and the effect chain.

#include <string>

namespace ReadBack {

// "The Multi is stored on the instrument under ID# 1025, but reading it back failed: <why>.
// Receive it again to see it here (MIDI > Receive Data > Setups)." for the object-message kind
// `objectKind`; a kind no write reads back is called "object" and names no menu item.
[[nodiscard]] std::string StoredButNotReadText(int objectKind, int id, const std::string& why);

}  // namespace ReadBack
