#pragma once
// What the receive and transmit menu items say while their dialogs are not built: one text per
// object kind of the transfer dialogs, such as "Receiving program banks is not there yet."

#include <string>

namespace app {

// The objects of a transfer kind code in a few words ("program banks", "Multis", "key maps");
// a code without words is named by its number.
std::string transferKindWords(int kind);

// "Receiving <words> is not there yet." and "Transmitting <words> is not there yet."
std::string receiveNotThereYet(int kind);
std::string transmitNotThereYet(int kind);

}  // namespace app
