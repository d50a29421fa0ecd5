#pragma once
// The copy buffers of the small object kinds, kept in the editing state; the small objects' edit
// menu (banks/object_popup_menus.h) fills and reads them.

#include <optional>

#include "model/objects/store/stored_effect_chain.h"
#include "model/small_objects/small_objects.h"
#include "model/small_objects/small_objects_song.h"

namespace ObjectSelect_Module {

// One copy buffer per kind; each empty until the first Copy of its kind.
struct CopyBuffers {
    std::optional<ObjPatIntClass> Copy_PatInt;
    std::optional<ObjSongClass> Copy_Song;
    std::optional<ObjKeyMapClass> Copy_KeyMap;
    std::optional<ObjFXChainClass> Copy_FXCR;
    std::optional<ObjSampleClass> Copy_Sample;
    std::optional<ObjPatShiftClass> Copy_PatShift;
    std::optional<ObjPatVelClass> Copy_PatVel;
};

}  // namespace ObjectSelect_Module
