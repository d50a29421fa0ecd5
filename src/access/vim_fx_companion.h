#pragma once
// The spoken list interface's companion of the effect chain editor (Qt-free). It records the effect
// slot whose chain is to be chosen and its title, opens the editing of that slot's chain on the
// instrument, lays the open editor's rack out again after each chain load (five racks from y = 68,
// 103 apart) and keeps a spoken list of the chain map's captions when one is attached.
//
// The engine makes the single companion (RozClass::EDIT_FXCHAIN) and keeps it in its VFX for the
// run. It works only on an open effect chain editor: the editor tells it of each layout and caption
// (EffectChainRack::Follower) and lends it its rack; with the editor closed it makes no window and
// asks the instrument for nothing.

#include <string>
#include <vector>

#include "editing/effects/chain_editor_rack.h"

class VIMSListClass;

class VIMFXClass : public EffectChainRack::Follower {
public:
    // Effect slot kinds of the effect chain chooser.
    static constexpr int kAux1 = 501;
    static constexpr int kAux2 = 502;
    static constexpr int kInsert = 503;
    static constexpr int kLayerInsert = 504;
    static constexpr int kMultiAux1 = 601;
    static constexpr int kMultiAux2 = 602;
    static constexpr int kMasterAux1 = 701;
    static constexpr int kMasterAux2 = 702;

    static constexpr int kRacks = 16;
    static constexpr int kShownRacks = 5;
    static constexpr int kFirstTop = 68;
    static constexpr int kRackPitch = 103;

    int C_Layer = 0;
    std::string FXSelectTitle;
    int mTopone = 0;
    int NoOfFX = 0;
    VIMSListClass* VChainMapBox = nullptr;  // the list of the chain map's captions; none is attached
    // The slot recorded last: its MIDI channel and its kind (the chain goes to editState().Cur_FXChain).
    int Cur_FXChannel = 0;
    int Cur_LayerPlus = 0;

    // Records the slot and its title.
    void ShowFXSelect(int kind, int channel, int layer, int chain);
    // The title of a slot kind; empty for a kind that names no slot.
    static std::string SlotTitle(int kind, int channel, int layer);
    // The recorded slot's chain becomes the chain in edit and is asked for (the editor is not opened).
    void Edit_FXChain();

    // The open editor has laid its rack out for `count` boxes: racks 0..count-1 show the chain in
    // edit's presets, the others stand for no box; then the rack from rack 0. Nothing when no
    // editor is open.
    void OrganizeChain(int count) override;
    // At most five existing racks from rack `first` on, from y = 68; the others out of sight.
    void ManageBoxes(int first);
    // The chain map's first `count` captions into the attached list.
    void DrawChain(int count);
    // Caption `index` into the attached list, which grows with empty rows as far as needed.
    void ChainMapSetCaption(int index) override;
    // The list's rows become the texts, and it is shown.
    static void Z_FILLLIST(VIMSListClass& list, const std::vector<std::string>& texts);

    // Where a hidden rack stands: out of sight above the rack.
    static int HiddenTop(int rack) { return rack * 100 - 2000; }
};

namespace VIMFX {

// The run's companion, made anew (a companion made before is let go) and attached as a follower of
// the effect chain editor.
VIMFXClass& Make();

}  // namespace VIMFX
