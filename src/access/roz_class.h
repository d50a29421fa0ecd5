#pragma once
// The engine of the spoken list interface (Qt-free). The user walks a tree of pages shown in the
// tree lists 0 to 12; choosing a row hands its text to the navigator Z_TREE, which opens the next
// page in list n + 1 or a parameter page in the parameter list, runs a command or prepares a search,
// and rewrites the path line. The interface window shows the lists and boxes kept here.
//
// Page functions return the rows of one page, row 0 first, as a new array owned by the caller;
// parameter page functions also store the page's heading in xCOMMAND, menu pages leave it alone.
// Those that may give no array return std::nullopt for a choice they do not know.
// Label maps take a row label of their parameter page and give its parameter number, std::nullopt
// for a label the page does not hold. Labels are compared with RozText::LabelEquals.
//
// The definitions live in one file per page area: roz_class.cpp (lists, navigation support,
// searches), roz_navigator.cpp (Z_TREE), roz_modes.cpp (the mode commands and steps),
// roz_pages_entry.cpp (top, selection and program-common pages), and the master, setup, zone,
// organ-mode, layer and resolution files beside them. Calls between them run one way: the modes
// call the navigator, the navigator the pages, and every file the lists of roz_class.cpp, which
// call none of them.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "access/labels/roz_commands.h"
#include "access/labels/roz_lists.h"
#include "access/roz_value_choosers.h"
#include "access/vim_menu/engine_refresh.h"

class StSVirPRGCont;
class VIMFXClass;

// The run's engine (VIMS_Module::VIMC()) is also the refresh the list menu asks for data again.
class RozClass : public VIMmenu::EngineRefresh {
public:
    static constexpr int kTreeLists = 13;
    static constexpr const char* kSeparator = " :  ";
    // Layer and zone l stand at row l + 4 of the program's and the setup's page list.
    static constexpr int kFirstObjectRow = 4;

    // ---- Lists, boxes and state -------------------------------------------------------------------
    std::array<VIMSListClass, kTreeLists> LBOX;  // the tree lists XList(0) to XList(12)
    VIMSListClass PARBOX;                        // the parameter list
    std::string StatV;                           // the path line's caption
    std::string StatL;                           // the status line's caption
    ROZSearchCombo SearchBox;
    ROZValueList ValueBoxL;
    ROZValueCombo ValueBoxC;
    VIMSBox DispPar;

    const VIMSListClass* LastControl = nullptr;  // the list used last
    bool SetListIndex = false;  // when true the layer and zone row builders select the first row
    int ListType = 0;           // 0 after a tree list was filled, 2 after the parameter list
    std::string xCOMMAND;       // the heading of the parameter page built last
    std::string EditType;       // the family code of the parameter resolved last
    int VCH = 0;                // channel of the parameter shown
    int VLR = 0;                // layer or zone of the parameter shown
    std::array<int, kTreeLists> LBOXvalue{};  // the rows selected in the tree lists at the last FindMode
    int ParBoxValue = -1;                     // the row selected in the parameter list then
    VIMFXClass* VFX = nullptr;                // the effect chain companion, when one is made; not owned

    // The commands go to this object; none set means they do nothing. Not owned.
    void setCommands(VIMSCommands* commands) { commands_ = commands; }
    VIMSCommands& commands();

    // ---- Navigation -------------------------------------------------------------------------------
    // Carries out the label chosen in tree list n (0 to 12), then rewrites the path line.
    void Z_TREE(int n, const std::string& text);
    // Replaces the list's rows, stores the chosen label in its EditType and shows it.
    void Z_FILLLIST(VIMSListClass& list, const RozPage& rows, const std::string& chosen);
    // The same for the parameter list.
    void Z_FILLPAR(const RozPage& rows, const std::string& chosen);
    // Hides the parameter list and the boxes and resets tree lists n + 1 to 12.
    void ResetBoxes(int n);
    // Writes the path of the open pages into StatV.
    void WritePath();

    // ---- Modes, current layer and zone (roz_modes.cpp) -------------------------------------------
    // The mode commands: reset every list right of list 0 and open a mode as chosen in list 0.
    void CHANGE_MODE_PROGRAM();
    void CHANGE_MODE_SETUP();
    void CHANGE_MODE_MASTER();
    void CHANGE_MODE_EFFECTS();
    void CHANGE_MODE_EQCOMP();
    void CHANGE_MODE_MIDI();
    // The index of the first visible tree list whose EditType equals the label, -1 for none; takes a
    // snapshot of every list's selected row into LBOXvalue and ParBoxValue.
    int FindMode(const std::string& label);
    void CHANGE_TO_PROGRAM_COMMON();
    void CHANGE_TO_SETUP_COMMON();
    // Steps the current zone (layer) by `step` on the open zone (layer) page, keeping the page and
    // the parameter shown; nothing when no such page is open or the next one does not exist.
    void CHANGE_ZONE(int step);
    void CHANGE_LAYER(int step);
    // The list takes the focus (spoken as any focus gain) and becomes the list used last, which
    // the window focuses.
    void GiveFocus(VIMSListClass& list);

    // ---- Parameter display (roz_parameter_display.cpp) -------------------------------------------
    // Shows the parameter a row label names in the value chooser of the current style and speaks
    // its value; nothing for a label that names no parameter.
    void PARAM_DISPLAY(const std::string& label);
    // Called with the descriptor and its context just before the chooser is filled; does nothing.
    void DSPL_STPPAR(StSVirPRGCont& /*descriptor*/, int /*channel*/, int /*layerOrZone*/) {}

    // ---- Effect chain companion (vim_fx_companion.cpp) --------------------------------------------
    // While a parameter is shown, makes the companion (once) and, when that parameter is the
    // program's Insert, Aux 1 or Aux 2 chain, records the slot in it: true then, else false.
    bool EDIT_FXCHAIN();

    // ---- Searches ---------------------------------------------------------------------------------
    // The channel's program title as the program display last recorded it, then "Select Program".
    RozPage PRG_CHANNEL_SEL(int channel);
    std::optional<RozPage> BY_MAKESEARCH(const std::string& label);
    bool BY_CATEGORY(const std::string& text);
    bool BY_PRGBANK(const std::string& text);
    void Z_SEARCH(int a, const std::string& text);

    // ---- Layer and zone lists (roz_layer_zone_lists.cpp) -----------------------------------------
    // Refill the first tree list tagged "Edit Program" ("Edit Setup") from its page list, put a
    // non-empty name in row 0 and write the rows of layers (zones) 0 to last; missing names are empty.
    void ADD_LAYERS(const std::string& name, const std::vector<std::string>& names, int last);
    void ADD_ZONES(const std::string& name, const std::vector<std::string>& names, int last);
    // Rewrite one layer's (zone's) row, or row 0, in every list with the tag; nothing else changes.
    void ADD_upLAYER(const std::string& name, int layer);
    void ADD_upZONE(const std::string& name, int zone);
    void ADD_upPROGRAMname();
    void ADD_upSETUPname();
    // Kept for the summary receivers, which call it after a refill; it does nothing.
    void SetControlFocus() {}

    // ---- Data requests ----------------------------------------------------------------------------
    void Poke_MasterMID();
    void Poke_MasterTAB();
    void Poke_MasterFX();
    void Poke_MasterEQ();
    void Poke_SetupFX();
    // Ask again for the setup in edit (its base and current zone) and for the current channel's
    // program (its common block and layer summary).
    void Poke_SetupWin() override;
    void Poke_ProgCom() override;

    // ---- Top, selection and program-common pages --------------------------------------------------
    RozPage A_Start();
    RozPage PRG_PROGRAM_SEL();
    RozPage STP_SETUP_SEL();
    RozPage PRG_CHANNEL();
    RozPage PRG_SELPROGRAM();
    RozPage STP_SELSETUP();
    RozPage PRG_PROGRAMCOM();
    std::optional<RozPage> EDIT_PROG_COMMON(const std::string& choice);
    std::optional<int> CHG_PROG_COMMON(const std::string& label) const;

    // ---- Master, MIDI, effect, EQ and compressor pages --------------------------------------------
    RozPage MST_MIDI();
    RozPage EDIT_MASTER_TAB();
    RozPage EDIT_MIDI_RECV();
    RozPage EDIT_MIDI_TRNT();
    RozPage MST_EFFECT(const std::string& label);
    std::optional<RozPage> EDIT_MST_EFFECT(const std::string& choice);
    RozPage MST_EQnCOMP();
    RozPage MST_EQ(const std::string& label);
    std::optional<RozPage> EDIT_MASTER_EQ(const std::string& choice);
    RozPage MST_COMPRESS(const std::string& label);
    RozPage EDIT_MASTER_COMPRESS(const std::string& choice);
    RozPage EDIT_SETUP_COMPRESS(const std::string& choice);
    std::optional<int> CHG_MST_EFFECT(const std::string& label) const;
    std::optional<int> CHG_EQ(const std::string& label) const;
    std::optional<int> CHG_COMPRESS(const std::string& label) const;
    std::optional<int> CHG_MASTER_TAB(const std::string& label) const;
    std::optional<int> CHG_MIDI_RECV(const std::string& label) const;
    std::optional<int> CHG_MIDI_TRNT(const std::string& label) const;

    // ---- Setup pages ------------------------------------------------------------------------------
    RozPage STP_SETUP();
    RozPage STP_COMMON();
    RozPage EDIT_SETUP_COMMONSET();
    RozPage EDIT_STP_TEMPO();
    RozPage EDIT_SETUP_RIBCONFIG();
    RozPage STP_SETUPEQCMP();
    RozPage EDIT_SETUP_EQCMPMODE();
    RozPage STP_ZONEFUN();
    RozPage STP_ZONEGROUP();
    RozPage STP_EFFECT(const std::string& label);
    RozPage STP_EQ(const std::string& label);
    RozPage STP_COMPRESS(const std::string& label);
    RozPage EDIT_STP_EFFECT(const std::string& choice);
    RozPage EDIT_SETUP_EQ(const std::string& choice);
    std::optional<int> CHG_STP_EFFECT(const std::string& label) const;
    std::optional<int> CHG_SETUP_EQ(const std::string& label) const;
    std::optional<int> CHG_SETUP_COMPRESS(const std::string& label) const;
    std::optional<int> CHG_SETUP_COMMONSET(const std::string& label) const;
    std::optional<int> CHG_SETUP_TEMPO(const std::string& label) const;
    std::optional<int> CHG_SETUP_RIBCONFIG(const std::string& label) const;
    std::optional<int> CHG_SETUP_EQCMPMODE(const std::string& label) const;

    // ---- Zone pages -------------------------------------------------------------------------------
    RozPage ZON_CONTROLS();
    RozPage ZON_SLIDERS();
    RozPage ZON_SWITCHES();
    RozPage ZON_PROGRAMSW();
    RozPage EDIT_ZON_PRGCHN();
    RozPage EDIT_ZON_ARP();
    RozPage EDIT_ZON_RIFF();
    RozPage EDIT_ZON_CNTBEND();
    RozPage EDIT_ZON_CNTWHEEL();
    RozPage EDIT_ZON_CNTPEDALS();
    RozPage EDIT_ZON_CNTPRESSURE();
    RozPage EDIT_ZON_CNTRIBBON();
    RozPage EDIT_ZON_SLIDERA();
    RozPage EDIT_ZON_SLIDERB();
    RozPage EDIT_ZON_SLIDERC();
    RozPage EDIT_ZON_SLIDERD();
    RozPage EDIT_ZON_SLIDERE();
    RozPage EDIT_ZON_SLIDERF();
    RozPage EDIT_ZON_SLIDERG();
    RozPage EDIT_ZON_SLIDERH();
    RozPage EDIT_ZON_SLIDERI();
    RozPage EDIT_ZON_SWARPSW();
    RozPage EDIT_ZON_SWSW();
    RozPage EDIT_ZON_SWFSW1();
    RozPage EDIT_ZON_SWFSW2();
    RozPage EDIT_ZON_SWFSW3();
    RozPage EDIT_ZON_PRSW1();
    RozPage EDIT_ZON_PRSW2();
    RozPage EDIT_ZON_PRSW3();
    RozPage EDIT_ZON_PRSW4();
    RozPage EDIT_ZON_PRSW5();
    RozPage EDIT_ZON_PRSW6();
    RozPage EDIT_ZON_PRSW7();
    RozPage EDIT_ZON_PRSW8();
    std::optional<int> CHG_ZON_PRGCHN(const std::string& label) const;
    std::optional<int> CHG_ZON_ARP(const std::string& label) const;
    std::optional<int> CHG_ZON_RIFF(const std::string& label) const;
    std::optional<int> CHG_ZON_CNTBEND(const std::string& label) const;
    std::optional<int> CHG_ZON_CNTWHEEL(const std::string& label) const;
    std::optional<int> CHG_ZON_CNTPEDALS(const std::string& label) const;
    std::optional<int> CHG_ZON_CNTPRESSURE(const std::string& label) const;
    std::optional<int> CHG_ZON_CNTRIBBON(const std::string& label) const;
    std::optional<int> CHG_ZON_SLIDERA(const std::string& label) const;
    std::optional<int> CHG_ZON_SLIDERB(const std::string& label) const;
    std::optional<int> CHG_ZON_SLIDERC(const std::string& label) const;
    std::optional<int> CHG_ZON_SLIDERD(const std::string& label) const;
    std::optional<int> CHG_ZON_SLIDERE(const std::string& label) const;
    std::optional<int> CHG_ZON_SLIDERF(const std::string& label) const;
    std::optional<int> CHG_ZON_SLIDERG(const std::string& label) const;
    std::optional<int> CHG_ZON_SLIDERH(const std::string& label) const;
    std::optional<int> CHG_ZON_SLIDERI(const std::string& label) const;
    std::optional<int> CHG_ZON_SWARPSW(const std::string& label) const;
    std::optional<int> CHG_ZON_SWSW(const std::string& label) const;
    std::optional<int> CHG_ZON_SWFSW1(const std::string& label) const;
    std::optional<int> CHG_ZON_SWFSW2(const std::string& label) const;
    std::optional<int> CHG_ZON_SWFSW3(const std::string& label) const;
    std::optional<int> CHG_ZON_PRSW1(const std::string& label) const;
    std::optional<int> CHG_ZON_PRSW2(const std::string& label) const;
    std::optional<int> CHG_ZON_PRSW3(const std::string& label) const;
    std::optional<int> CHG_ZON_PRSW4(const std::string& label) const;
    std::optional<int> CHG_ZON_PRSW5(const std::string& label) const;
    std::optional<int> CHG_ZON_PRSW6(const std::string& label) const;
    std::optional<int> CHG_ZON_PRSW7(const std::string& label) const;
    std::optional<int> CHG_ZON_PRSW8(const std::string& label) const;

    // ---- Organ-mode pages -------------------------------------------------------------------------
    RozPage PRG_PROGRAMQH7();
    RozPage EDIT_QH7_TONEWHEEL();
    RozPage EDIT_QH7_OUTPUT();
    RozPage EDIT_QH7_DRAWBARS();
    RozPage EDIT_QH7_EQ();
    RozPage EDIT_QH7_PROGRAMFX();
    RozPage EDIT_QH7_PERCUSSION();
    RozPage EDIT_QH7_KEYCLICK();
    RozPage EDIT_QH7_AMP();
    RozPage EDIT_QH7_PITCH();
    RozPage EDIT_QH7_MISC();
    RozPage EDIT_QH7_ASR1();
    RozPage EDIT_QH7_ASR2();
    RozPage EDIT_QH7_LFO1();
    RozPage EDIT_QH7_LFO2();
    RozPage EDIT_QH7_FUNCTION1();
    RozPage EDIT_QH7_FUNCTION2();
    RozPage EDIT_QH7_FUNCTION3();
    RozPage EDIT_QH7_FUNCTION4();
    std::optional<int> CHG_QH7_TONEWHEEL(const std::string& label) const;
    std::optional<int> CHG_QH7_OUTPUT(const std::string& label) const;
    std::optional<int> CHG_QH7_DRAWBARS(const std::string& label) const;
    std::optional<int> CHG_QH7_EQ(const std::string& label) const;
    std::optional<int> CHG_QH7_PROGRAMFX(const std::string& label) const;
    std::optional<int> CHG_QH7_PERCUSSION(const std::string& label) const;
    std::optional<int> CHG_QH7_KEYCLICK(const std::string& label) const;
    std::optional<int> CHG_QH7_AMP(const std::string& label) const;
    std::optional<int> CHG_QH7_PITCH(const std::string& label) const;
    std::optional<int> CHG_QH7_MISC(const std::string& label) const;
    std::optional<int> CHG_QH7_ASR1(const std::string& label) const;
    std::optional<int> CHG_QH7_ASR2(const std::string& label) const;
    std::optional<int> CHG_QH7_LFO1(const std::string& label) const;
    std::optional<int> CHG_QH7_LFO2(const std::string& label) const;
    std::optional<int> CHG_QH7_FUNCTION1(const std::string& label) const;
    std::optional<int> CHG_QH7_FUNCTION2(const std::string& label) const;
    std::optional<int> CHG_QH7_FUNCTION3(const std::string& label) const;
    std::optional<int> CHG_QH7_FUNCTION4(const std::string& label) const;

    // ---- Layer pages ------------------------------------------------------------------------------
    RozPage LAYER_FUN();
    RozPage LAYER_GROUP();
    RozPage EDIT_LAYER(const std::string& label);
    std::optional<int> CHG_LAYER(const std::string& label) const;

    // ---- Parameter resolution ---------------------------------------------------------------------
    // Resolves a parameter label against the heading in xCOMMAND: sets EditType to the family code
    // and gives the parameter number, std::nullopt when no parameter is found.
    std::optional<int> Z_PAR(const std::string& label);

private:
    // The steps of a mode command, of CHANGE_TO_PROGRAM_COMMON and CHANGE_TO_SETUP_COMMON, and of
    // the zone and layer steps after the new zone or layer is current (roz_modes.cpp).
    void openMode(const std::string& label);
    void openCommon(const std::string& modeLabel, const std::string& pageLabel, void (RozClass::*modeChange)());
    void restoreFrom(int first);
    // The steps of Z_TREE after the exact labels (roz_navigator.cpp).
    bool openByPrefix(int n, const std::string& text);
    void startListSearch(int n, const std::string& text);

    VIMSCommands* commands_ = nullptr;
};
