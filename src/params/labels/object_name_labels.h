#pragma once
// Value texts of parameters whose value is the id of a stored object (an effect chain, a song, a
// setup, an intonation table, a shift or a velocity pattern): the id followed by the object's name
// as the object store holds it at the moment of the call, so the text follows the store.
//
// Two forms:
//  - the display form shows the current value of a control; every id of the store gets a text, an
//    object without a name the id and the separator alone;
//  - the picker form gives the entries of a value picker, which leaves out every empty text: an
//    object whose name is empty or begins with a blank gives the empty text.
// An id outside the store's cells of its kind (or no store at all) reads as an object without a
// name: the display form shows the id and the separator, the picker form the empty text.
//
// Nothing here keeps state or changes the store.

#include <cstdint>
#include <string>

namespace ZR5_Labels_Module {

// Effect chains: 0 "---------------" (15 hyphens); otherwise id, two blanks, name.
std::string PEPINSERT(std::int64_t id);
std::string PEPFXCHAIN(std::int64_t id);
// Their picker forms: 0 "NONE"; otherwise id, two blanks, name, or empty for a name left out.
std::string PEPINSERTclean(std::int64_t id);
std::string PEPFXCHAINclean(std::int64_t id);

// Songs: 60000 and above "NONE"; otherwise id, two blanks, name (and its picker form).
std::string PEPSONGNAME(std::int64_t id);
std::string PEPSONGNAMEclean(std::int64_t id);

// Setups, picker form only: id, one blank, name; id 0 reads setup 0 like any other.
std::string PEPSETUPNAMEclean(std::int64_t id);

// Intonation tables, shift patterns and velocity patterns: 0 "NONE"; otherwise id, two blanks, name.
std::string MSF_Inton(std::int64_t id);
std::string SEP_ShiftPat(std::int64_t id);
std::string SEP_VelPat(std::int64_t id);

}  // namespace ZR5_Labels_Module
