#pragma once
// The stored programs and setups of the editor's store by id, for the places that read one: nullptr
// when there is no store or the id names no object; the "whole" forms also when the object does not
// hold a whole program or setup (OK()).

class ObjProgramClass;
class ObjSetupClass;

namespace StoredObjects {

const ObjProgramClass* program(int id);
const ObjProgramClass* wholeProgram(int id);
const ObjSetupClass* setup(int id);
const ObjSetupClass* wholeSetup(int id);

}  // namespace StoredObjects
