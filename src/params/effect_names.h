#pragma once
// Names of the effect algorithms, from the effect names text of the resources folder.

#include <string>

namespace FX_Module {

// The 34-byte entry of the effect algorithm with that code: the bytes of the effect names text from
// the first occurrence of the code written as five digits ("00000") on, fewer where the text ends
// first. A code that the text does not hold gives the empty text.
std::string GETFXNAME(int code);

}  // namespace FX_Module
