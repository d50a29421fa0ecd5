#pragma once
// A stored song (store array Song). Unlike the other small objects it has two presence tests, and
// renaming an empty song makes a song of just its name.

#include <string>

#include "model/small_objects/small_objects_base.h"

class ObjSongClass : public TaggedSmallObject<kSongTags> {
public:
    bool ROM = false;  // factory flag; no operation of this class reads or sets it

    // The empty text when DATA holds at least one byte, else "Bad".
    std::string OKN() const;
    // The empty text when DATA holds more than 100 bytes (song data), else "Bad". The send gate.
    std::string OKD() const;
    // As for the other kinds, but an empty song first becomes 20 zero bytes.
    void ReName(const platform::ByteBuffer& name);

private:
    using SmallObject::OK;  // songs answer OKN and OKD instead
};
