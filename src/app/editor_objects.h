#pragma once
// The instrument objects that live for the whole run and that every editor works on, made by the
// editor start-up: the 501 effect chain models, the object store, the 16 programs in edit, the
// master object and the setup in edit.

namespace ZR5_Program_Setup_Module {

// In this order: a new effect chain model in every slot, a new object store (then
// editState().ZR5OBJ), a new program in edit on each channel 0..15 with its current program
// id 1, the current setup id 1, a new master object (editState().ZR5MASTER) and a new setup
// in edit. A second run replaces every object by a new empty one.
void InitializeZR5Class();

// Releases the store and the master object and empties the edit programs (tests).
void resetEditorObjects();

}  // namespace ZR5_Program_Setup_Module
