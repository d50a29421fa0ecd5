#pragma once
// The questions the core asks the user in a window of its own: the value pickers and choosers that
// a parameter control or a page's value menu opens instead of a pop-up, and the choosers of the
// layer, setup and effect editors. The chosen value comes back through the edit path the chooser
// was opened for. Each chooser window of the application implements its part and attaches itself;
// the core calls every attached one (callEach), and one that does not make a choice ignores it.
// With none attached (a test or a tool without windows) nothing opens.

#include <string>

#include "model/core/each_view.h"


class StSVirPRGCont;

class Choosers {
public:
    virtual ~Choosers() = default;

    // --- a parameter control's own choosers ---
    // Lists the values of the descriptor's parameter in a box `width` pixels wide with its top-left
    // corner at the pointer. `channel` and `layer` go back unchanged to the descriptor's PutValue
    // with a chosen value; `value` is the value at opening. The picker must not use the descriptor
    // once its lifetime() has expired.
    virtual void openAtPointer(StSVirPRGCont& /*descriptor*/, int /*channel*/, int /*layer*/, int /*value*/,
                               int /*width*/) {}
    // The effect-chain chooser (kind 504: a chain-valued layer parameter).
    virtual void FXSelect_ShowMe(int /*kind*/, int /*channel*/, int /*layer*/, int /*chain*/) {}
    // The program chooser for a purpose ("Szone": the program of the zone `target`).
    virtual void ProgSelect_ShowMe(const std::string& /*purpose*/, int /*target*/, int /*program*/) {}
    // The spoken interface's value chooser: its autocomplete combo when `combo`, else its list box.
    virtual void SpokenValueChooser_ShowMe(StSVirPRGCont& /*control*/, bool /*combo*/, int /*channel*/,
                                           int /*layer*/, int /*value*/) {}

    // --- the layer page ---
    // The algorithm bank chooser of `layer`, and the key map chooser of a layer parameter at x, y.
    virtual void AlgBank_ShowMe(int /*layer*/) {}
    virtual void KeyMSel_ShowMe(int /*layer*/, int /*parameter*/, int /*keyMap*/, int /*x*/, int /*y*/) {}

    // --- the setup editor, the master and the program common page ---
    // The song chooser for a purpose ("PRGR" the program's song, "SSSR" the song of zone `zone`,
    // "MSTS" the master default sequence).
    virtual void SongSelect_ShowMe(const std::string& /*tag*/, int /*channel*/, int /*zone*/) {}
    // The setup chooser for a purpose ("M": the master's "Control Multi").
    virtual void SetupSel_ShowMe(const std::string& /*tag*/) {}
    // The chooser of a pattern type for the zone whose field was pressed (the intonation chooser
    // writes the master and is given zone 0); the zone is the one the choice is written to.
    virtual void PatternChooser_ShowMe(int /*type*/, int /*zone*/) {}

    // --- the effect chain editor ---
    // The box picker "PasteFX Box From..." (WinCopyFXBox): shown modally for mode 35 over box `box`
    // of the chain in edit; it sends a chosen box of another stored chain into that box.
    virtual void BoxPicker_ShowMe(int /*mode*/, int /*chain*/, int /*box*/, int /*fourth*/) {}
};
