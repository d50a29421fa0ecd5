#pragma once
// The bank and the number in its bank of a stored object's id (id = bank * 128 + number), as the
// windows show it.

namespace ObjectIds {

[[nodiscard]] int Bank(int id);
[[nodiscard]] int NumberInBank(int id);

}  // namespace ObjectIds
