#pragma once
// The program's global editing state: the current channel, layer, zone and setup, the program
// selected on each channel, the editor mode, and which windows are open. One instance per run;
// reset() brings it back to its start-up values (used by tests).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class ZR5Class;
class MasterClass;

namespace Declaration_Module {

extern ZR5Class* ZR5OBJ;        // the main object store, set once it is built
extern MasterClass* ZR5MASTER;  // the master object
extern int CUR_CHANNEL;         // current MIDI channel 0..15
extern int CUR_LAYER;           // current layer index
extern std::array<int, 17> CUR_Prg;     // id of the program selected on each MIDI channel
extern std::array<bool, 17> QH7_MODE;   // whether the channel's program in edit is an organ program
extern int CUR_Zone;            // current zone of the setup in edit, from 0
extern int CUR_SetNo;           // id of the current setup
extern int MSC_channel;         // MIDI channel a newly inserted zone takes, at most 16
extern std::string NL;          // the platform's line end
extern bool GONOT;              // true while the MIDI set-up window updates its port lists: edits send nothing
extern int MIDIVolume;          // velocity of the notes the play tools send, 100 at start
// Two file names that only the preferences file keeps.
extern std::string CubasePatchFileName;
extern std::string CakePatchFileName;
// The lines of the preferences file as last read, index = line number; empty before the read.
extern std::array<std::string, 101> sss;
// The recent-files list, in file order.
extern std::vector<std::string> ZR5_File_Hist;

// Window open flags: 1 (or more) while the window is open, 0 otherwise.
extern int PrgCOMM_Win;
extern int LAYR_Win;
extern int LayMix_Win;
extern int LRARR_Win;
extern int LRMake_Win;
extern int Setup_Win;
extern int Setup_AFX_win;
extern int SetupEQCOMP_Win;
extern int WinCopyZone_Win;
extern int Master_AFX_win;
extern int MasterEQCOMP_Win;
extern int MixerP_Win;
extern int QH7Win_win;
extern int WhatPlay_Win;  // the what-is-playing window
extern int ALG_Win;       // the algorithm window

void reset();

}  // namespace Declaration_Module

namespace Win_Manage_Module {

extern bool Write_Prog_ON;  // true while the Write Program dialog is open
extern int ZR5_Mode;        // editor mode: 0 program, 1 setup, 2 song
// Editor-control preferences: 0 the wheel step (1 "Scroll Down to Increase values", -1 "Scroll Up to
// Increase values"), 1 the label-slider resolution, 2 the knob mode (0 vertical, 1 circular), 3 the
// value entry of the spoken list interface (0 list box, 1 autocomplete combo); 4..10 carried.
extern std::array<int, 11> Pref_Control;
// Start-up preferences: 0 the start screen (0 setup bank, 1 program bank), 1 check for USB MIDI and
// connect (1 on), 2 ask before quitting (0 ask, 1 do not ask); 3..10 carried.
extern std::array<int, 11> Pref_StartUp;
extern int LEdiType;  // kept by the preferences file only

void reset();

}  // namespace Win_Manage_Module

namespace Global_Module {

// The connection flag: true while an instrument is known to answer, false while none has.
// (The name says "offline", but true means on line.)
extern bool offline;

// The editor background colour.
inline std::uint32_t GetColor_EDIT() { return 0x141618; }

void reset();

}  // namespace Global_Module

// Settings of other modules that the preferences file keeps; each module's own code reads them.

namespace ZR5_MIDI_Module {

extern int GLOBAL_CHANNEL;  // kept by the preferences file only
extern int LocalON;         // kept by the preferences file only

// Both back to 0 (ZR5_MIDI_Module::reset() brings the message routing back).
void resetKeptSettings();

}  // namespace ZR5_MIDI_Module

namespace Key_Piano_Module {

extern int MIDI_CH;  // MIDI channel 0..15 of the notes the play tools send

void reset();

}  // namespace Key_Piano_Module

namespace GEN_StrLayer_Module {

// The layer parameter numbers of the layer mixer's five value columns; 0 in entry 0: none chosen.
extern std::array<int, 5> PARAMLAY;

void reset();

}  // namespace GEN_StrLayer_Module

namespace Vesk_32_Module {

extern bool VESK32;  // the sound expansion is installed

void reset();

}  // namespace Vesk_32_Module

namespace Grand_Module {

extern bool OPALPAK;  // the piano expansion is installed

void reset();

}  // namespace Grand_Module
