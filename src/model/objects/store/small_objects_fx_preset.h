#pragma once
// A stored effect preset (store array FXpreset): a named object whose bytes 22 and 23 hold the code
// of the effect algorithm it is for (high byte first). It has no factory flag, and its record
// reader takes texts from 25 bytes on.

#include <string>

#include "model/small_objects/small_objects_base.h"

class ObjFXPresetClass : public TaggedSmallObject<kFXPresetTags, 25> {
public:
    // The type of the preset's effect: bytes 31 to 34 of its effect names entry in upper case; the
    // empty text when they read as the number 5, and for an empty preset or one too short to hold
    // an effect code.
    std::string AlgType() const;
    // The name of the preset's effect: bytes 2 to 22 of its effect names entry; the empty text for
    // an empty preset or one too short to hold an effect code.
    std::string AlgName() const;

private:
    // The effect names entry of the preset's effect, or nothing without an effect code.
    bool effectEntry(std::string& entry) const;
};
