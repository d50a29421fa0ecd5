#pragma once
// The plain stored small objects: shift, velocity and intonation patterns, sample settings and key
// maps. Songs, algorithms and effect presets differ more and have headers of their own.

#include "model/small_objects/small_objects_base.h"

// A shift pattern (store array Patt_Shift).
class ObjPatShiftClass : public TaggedSmallObject<kPatShiftTags> {
public:
    bool ROM = false;  // factory flag; no operation of this class reads or sets it

    // The pattern body for the editors, always a copy (see SmallObject::bodyCopy).
    platform::ByteBuffer Get_Data() const { return bodyCopy(); }
};

// A velocity pattern (store array Patt_Vel).
class ObjPatVelClass : public TaggedSmallObject<kPatVelTags> {
public:
    bool ROM = false;

    platform::ByteBuffer Get_Data() const { return bodyCopy(); }
};

// An intonation table (store array Patt_Int).
class ObjPatIntClass : public TaggedSmallObject<kPatIntTags> {
public:
    bool ROM = false;
};

// Sample settings (store array Sample).
class ObjSampleClass : public TaggedSmallObject<kSampleTags> {
public:
    bool ROM = false;
};

// A key map (store array KeyMap).
class ObjKeyMapClass : public TaggedSmallObject<kKeyMapTags> {
public:
    bool ROM = false;
};
