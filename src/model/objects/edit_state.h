#pragma once
// The model's run state in one object: the edit state of the channels and layers (current channel,
// layer, zone and setup, the program selected on each channel, organ-mode flags, editor mode), the
// objects in edit (the programs in edit, the setup in edit, the effect chain models, the algorithm
// model, the rack and chain-map values), the object store the app built and the settings the
// preferences file keeps. Which windows are open is which views are attached to the change hub
// (model/core/change_hub.h).
//
// It composes the parts of its subfolders, the effect names' (effect_names/effect_names_state.h), the
// programs in edit's (programs_in_edit/programs_in_edit_state.h), the object store's
// (store/object_store_state.h) and the effect chains in edit's (chains_in_edit/chains_in_edit_state.h),
// and adds what only the folders above use. Each subfolder reaches its own part through its
// accessor (programsInEditState(), ...), which the state hands its part to when it is made
// (platform/held_part.h); the rest of the program reaches every member through editState().
//
// editState() reaches the one instance (made on first use); resetEditState() brings it back to its
// start-up values, so a test gets fresh state by calling it.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/algorithm/algorithm_model.h"
#include "model/objects/chains_in_edit/chains_in_edit_state.h"
#include "model/objects/chains_in_edit/effect_chain_slots.h"
#include "model/objects/chains_in_edit/effect_rack_cells.h"
#include "model/objects/effect_names/effect_names.h"
#include "model/objects/effect_names/effect_names_state.h"
#include "model/objects/programs_in_edit/dsp_modulation_tables.h"
#include "model/objects/programs_in_edit/layer_map.h"
#include "model/objects/programs_in_edit/layer_summary_view.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/programs_in_edit/programs_in_edit_state.h"
#include "model/objects/store/object_store_state.h"
#include "model/parameters/effect_chain_tables.h"
#include "model/setup/setup_in_edit.h"
#include "platform/events/timer.h"

class MasterClass;

// The parts hold EffectNames (EffectNamesState); CUR_CHANNEL, LMN, ZR5EDIT and DspTables
// (ProgramsInEditState); ZR5OBJ (ObjectStoreState); Cur_Chain, ZR5Chain, STS_FXR and ChainMapCaption
// (ChainsInEditState).
struct EditState : EffectNamesState, ProgramsInEditState, ObjectStoreState, ChainsInEditState {
    // The master object: set by the app once it has built it.
    MasterClass* ZR5MASTER = nullptr;

    int CUR_LAYER = 0;                  // current layer index
    std::array<int, 17> CUR_Prg{};      // id of the program selected on each MIDI channel
    std::array<bool, 17> QH7_MODE{};    // whether the channel's program in edit is an organ program
    int CUR_Zone = 0;                   // current zone of the setup in edit, from 0
    int CUR_SetNo = 0;                  // id of the current setup
    int MSC_channel = 0;                // MIDI channel a newly inserted zone takes, at most 16
    std::string NL = "\n";              // the platform's line end
    bool GONOT = false;                 // true while the MIDI set-up window updates its port lists: edits send nothing
    int MIDIVolume = 100;               // velocity of the notes the play tools send
    int Octave = 60;                    // note number the computer keyboard's z key plays: 0, 12, ..., 120
    int Cur_FXChain = 0;                // the effect chain chosen last for an effect slot

    // The connection flag: true while an instrument is known to answer, false while none has.
    // (The name says "offline", but true means on line.)
    bool offline = false;

    int ZR5_Mode = 0;            // editor mode: 0 program, 1 setup, 2 song
    // 1 once the setup in edit has been edited, until it is stored or the user lets the edits go.
    int SetupHasChanged = 0;
    bool Loaded_PN = false;      // true once a program has been shown as selected since start

    // Editor-control preferences: 0 the wheel step (1 "Scroll Down to Increase values", -1 "Scroll Up
    // to Increase values"), 1 the label-slider resolution, 2 the knob mode (0 vertical, 1 circular),
    // 3 the value entry of the spoken list interface (0 list box, 1 autocomplete combo); 4..10 carried.
    std::array<int, 11> Pref_Control{1};
    // Start-up preferences: 0 the start screen (0 setup bank, 1 program bank), 1 check for USB MIDI and
    // connect (1 on), 2 ask before quitting (0 ask, 1 do not ask); 3..10 carried.
    std::array<int, 11> Pref_StartUp{};
    int LEdiType = 0;        // kept by the preferences file only
    int GLOBAL_CHANNEL = 0;  // kept by the preferences file only
    int LocalON = 0;         // kept by the preferences file only
    // Two file names that only the preferences file keeps.
    std::string CubasePatchFileName;
    std::string CakePatchFileName;
    // The lines of the preferences file as last read, index = line number; empty before the read.
    std::array<std::string, 101> sss;
    // The recent-files list, in file order.
    std::vector<std::string> ZR5_File_Hist;

    int MIDI_CH = 0;  // MIDI channel 0..15 of the notes the play tools send
    // The layer parameter numbers of the layer mixer's five value columns; 0 in entry 0: none chosen.
    std::array<int, 5> PARAMLAY{};
    bool VESK32 = false;   // the sound expansion is installed
    bool OPALPAK = false;  // the piano expansion is installed

    // The opacity in percent last chosen for each window index 0..50 in this run; 0: none chosen.
    std::array<int, 51> TransPar{};

    // The spoken list interface's flags: while one is set, the layer and zone menus open the spoken
    // interface's paste window in place of the graphic paste dialogs, the layer summaries and zones
    // that arrive go to it, and the spoken list menu asks for fresh data after a layer or zone
    // command, each once for every flag set (V_M first). V_M is set while a window of the spoken
    // interface is open (access/spoken_windows.h); nothing sets V_V.
    bool V_M = false;
    bool V_V = false;
    int SpokenFlagsSet() const { return (V_M ? 1 : 0) + (V_V ? 1 : 0); }

    bool SpeachON = false;     // speech output on or off
    std::string SpeakText;     // the text the next utterance speaks
    std::string Texttospeech;  // the text SpeakNow spoke last, trimmed
    std::unique_ptr<platform::Timer> speakTimer;  // the pending utterance's one-shot timer, made on first use

    ZR5SetupClass ZR5SET;  // the single setup in edit
    Alg_Fun_Module::AlgControl AlgCnt;  // the algorithm model the algorithm diagram shows and edits

    std::array<std::string, 17> ChanCaption{};      // the caption of each channel's button in the channel bar
    std::array<std::string, 17> ChanTitle{};        // each channel's program title in the spoken list interface
    // What the program common page's layer summary tiles show (LayerSummary::Set_*).
    std::array<LayerSummary::Tile, LayerSummary::kTiles> LayerTiles{};
    // Per channel: a layer edit was sent after the layer summary was last asked for.
    std::array<bool, ObjectKinds::kChannels> LayerEditedSinceSummaryAsked{};
};

// The model's run state (made on first use).
EditState& editState();

// Back to the start-up state: every member to its start value.
void resetEditState();
