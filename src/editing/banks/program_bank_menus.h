#pragma once
// The program bank menus: the bank File and MIDI pop-ups of the program bank view, the pop-up on one
// stored program, and the handlers that carry out their tags. The handlers are also called directly
// by other windows with fixed tags, so the tags below are part of this interface.
//
// The menus are built afresh at each showing (platform menus as data). The pop-up functions and
// the handlers answer the problem a chosen item meets, for the caller to show.
//
// Deleting a program and initialising a bank ask first; "no" changes nothing.

#include <string>
#include <vector>

#include "codec/object_kinds.h"
#include "platform/dialogs/dialogs.h"
#include "platform/dialogs/problem.h"

namespace Menu_Module {

// Tags of the bank pop-ups.
inline constexpr int kBankReceive = 200;
inline constexpr int kBankSend = 300;
inline constexpr int kBankLoadFile = 500;
inline constexpr int kBankSaveFile = 600;
inline constexpr int kBankInitialize = 700;
inline constexpr int kBankObjectLoader = 900;

// The File pop-up's entry that empties the bank; also the title of the question it asks first.
inline const std::string kInitializeBankText = "Initialize Bank";

// Tags of the per-program pop-up.
inline constexpr int kPrgCopy = 1;
inline constexpr int kPrgPaste = 2;
inline constexpr int kPrgSaveAs = 3;
inline constexpr int kPrgLoadFile = 4;
inline constexpr int kPrgDelete = 5;
inline constexpr int kPrgRename = 6;
inline constexpr int kPrgInfoPage = 9;
inline constexpr int kPrgAddToLibrary = 10;
inline constexpr int kPrgProperties = 11;

using ObjectKinds::kGeneralMidiBank;

// "(" + id + ")  " + name: how the per-object pop-ups name their object.
std::string EntryLabel(int id, const std::string& name);

// The entries of the three menus.
std::vector<platform::MenuItem> PrgFileItems(int bank);
std::vector<platform::MenuItem> PrgMIDIItems(int bank);
std::vector<platform::MenuItem> PrgInBankItems(int id);

[[nodiscard]] platform::Outcome PopUpPrgFile(int bank, int x, int y);
[[nodiscard]] platform::Outcome PopUpPrgMIDI(int bank, int x, int y);
[[nodiscard]] platform::Outcome PopUpPrgInBank(int id, int x, int y);

platform::Outcome HandlerPopUpBank(int bank, int tag);
// `name` is accepted and not used.
platform::Outcome HandlerPopUpInBank(int tag, int id, const std::string& name);

// Empties the bank's 128 stored programs (only the ids the store holds) and repaints the program
// grid once. Nothing is asked here, sent or written.
void InitializeProgramBank(int bank);

}  // namespace Menu_Module
