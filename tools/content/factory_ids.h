#pragma once
// The ids of the factory objects, shared by every table of the content so that the objects that
// refer to one another (programs to algorithms, key maps and effect chains, setups to programs,
// chains to effect presets) agree.

namespace content::ids {

// Programs: bank 0, the template of new programs, and the edition's extra ranges.
inline constexpr int kFirstProgram = 1;
inline constexpr int kOrganProgram = 8;
inline constexpr int kInitialProgram = 999;  // "INITIAL", copied by every new program
inline constexpr int kExtraProgramsLow = 3200;
inline constexpr int kExtraProgramsMid = 3700;
inline constexpr int kExtraProgramsHigh = 4096;

// Setups: bank 0, the initial setup whose zone and effects the setup editor copies, an extra one.
inline constexpr int kFirstSetup = 1;
inline constexpr int kInitialSetup = 128;
inline constexpr int kExtraSetup = 3200;

// Algorithms: structure i (0 to 7) with one output is algorithm 1 + i, with two outputs 9 + i.
inline constexpr int kFirstAlgorithm = 1;
inline constexpr int kStructures = 8;
inline constexpr int kExtraAlgorithm = 3200;
constexpr int algorithm(int structure, bool twoOutputs) {
    return kFirstAlgorithm + structure + (twoOutputs ? kStructures : 0);
}

// Key maps (ids from the categories of the key map chooser); 0 is the store's own sine.
inline constexpr int kSineKeyMap = 0;
inline constexpr int kSilenceKeyMap = 999;
inline constexpr int kPianoKeyMap = 1;
inline constexpr int kElectricPianoKeyMap = 50;
inline constexpr int kClavierKeyMap = 64;
inline constexpr int kOrganKeyMap = 80;
inline constexpr int kTrumpetKeyMap = 90;
inline constexpr int kSaxKeyMap = 96;
inline constexpr int kStringsKeyMap = 110;
inline constexpr int kSawKeyMap = 150;
inline constexpr int kPartialKeyMap = 151;
inline constexpr int kGuitarKeyMap = 200;
inline constexpr int kBassKeyMap = 210;
inline constexpr int kKickKeyMap = 230;
inline constexpr int kCongaKeyMap = 260;
inline constexpr int kDrumKitKeyMap = 470;
inline constexpr int kUprightPianoKeyMap = 3700;

// Effect chains and effect presets (preset i holds the default box of effect algorithm i).
inline constexpr int kHallChain = 1;
inline constexpr int kRoomChain = 2;
inline constexpr int kChorusChain = 3;
inline constexpr int kDelayChain = 4;
inline constexpr int kGuitarChain = 5;
inline constexpr int kOrganChain = 6;
inline constexpr int kDynamicsChain = 7;
inline constexpr int kFilterChain = 8;
inline constexpr int kPitchChain = 9;
inline constexpr int kTextureChain = 10;
inline constexpr int kRackChain = 11;  // sixteen boxes

}  // namespace content::ids
