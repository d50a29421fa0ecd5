/*
 * Keeps plain shared variables in namespaces, each with a reset that puts back the values its
 * definitions start with. No reset calls another, so they can run in any order, but restoring
 * everything takes a call to each. A variable added here needs a line in its namespace's reset as
 * well, or its value survives the reset.
 */
#include "model/global_state.h"

namespace Declaration_Module {

ZR5Class* ZR5OBJ = nullptr;
MasterClass* ZR5MASTER = nullptr;
int CUR_CHANNEL = 0;
int CUR_LAYER = 0;
std::array<int, 17> CUR_Prg{};
std::array<bool, 17> QH7_MODE{};
int CUR_Zone = 0;
int CUR_SetNo = 0;
int MSC_channel = 0;
std::string NL = "\n";
bool GONOT = false;
int MIDIVolume = 100;
std::string CubasePatchFileName;
std::string CakePatchFileName;
std::array<std::string, 101> sss;
std::vector<std::string> ZR5_File_Hist;

int PrgCOMM_Win = 0;
int LAYR_Win = 0;
int LayMix_Win = 0;
int LRARR_Win = 0;
int LRMake_Win = 0;
int Setup_Win = 0;
int Setup_AFX_win = 0;
int SetupEQCOMP_Win = 0;
int WinCopyZone_Win = 0;
int Master_AFX_win = 0;
int MasterEQCOMP_Win = 0;
int MixerP_Win = 0;
int QH7Win_win = 0;
int WhatPlay_Win = 0;
int ALG_Win = 0;

void reset() {
    // Only the pointers are dropped; the objects they point to are not freed here.
    ZR5OBJ = nullptr;
    ZR5MASTER = nullptr;
    CUR_CHANNEL = 0;
    CUR_LAYER = 0;
    CUR_Prg.fill(0);
    QH7_MODE.fill(false);
    CUR_Zone = 0;
    CUR_SetNo = 0;
    MSC_channel = 0;
    NL.assign(1, '\n');
    GONOT = false;
    MIDIVolume = 100;
    CubasePatchFileName.clear();
    CakePatchFileName.clear();
    sss.fill(std::string());
    ZR5_File_Hist.clear();
    // The window flags are separate ints, so the loop goes through their addresses; a new flag
    // must join this list to be cleared.
    for (int* flag : {&PrgCOMM_Win, &LAYR_Win, &LayMix_Win, &LRARR_Win, &LRMake_Win, &Setup_Win, &Setup_AFX_win,
                      &SetupEQCOMP_Win, &WinCopyZone_Win, &Master_AFX_win, &MasterEQCOMP_Win, &MixerP_Win,
                      &QH7Win_win, &WhatPlay_Win, &ALG_Win}) {
        *flag = 0;
    }
}

}  // namespace Declaration_Module

namespace Win_Manage_Module {

bool Write_Prog_ON = false;
int ZR5_Mode = 0;
// The initializer sets element 0 to 1 and leaves the other ten at 0.
std::array<int, 11> Pref_Control{1};
std::array<int, 11> Pref_StartUp{};
int LEdiType = 0;

void reset() {
    Write_Prog_ON = false;
    ZR5_Mode = 0;
    // The fill has to come before the next line, which would otherwise lose its 1.
    Pref_Control.fill(0);
    Pref_Control[0] = 1;
    Pref_StartUp.fill(0);
    LEdiType = 0;
}

}  // namespace Win_Manage_Module

namespace Global_Module {

bool offline = false;

void reset() { offline = false; }

}  // namespace Global_Module

namespace ZR5_MIDI_Module {

int GLOBAL_CHANNEL = 0;
int LocalON = 0;

void resetKeptSettings() {
    GLOBAL_CHANNEL = 0;
    LocalON = 0;
}

}  // namespace ZR5_MIDI_Module

namespace Key_Piano_Module {

int MIDI_CH = 0;

void reset() { MIDI_CH = 0; }

}  // namespace Key_Piano_Module

namespace GEN_StrLayer_Module {

std::array<int, 5> PARAMLAY{};

void reset() { PARAMLAY.fill(0); }

}  // namespace GEN_StrLayer_Module

namespace Vesk_32_Module {

bool VESK32 = false;

void reset() { VESK32 = false; }

}  // namespace Vesk_32_Module

namespace Grand_Module {

bool OPALPAK = false;

void reset() { OPALPAK = false; }

}  // namespace Grand_Module
