#pragma once
// What the layer paste dialog ("Paste Layer From..." / "Import Layer From...") shows and what its
// presses do, without a screen. The window (ui/layer_paste_dialog.h) paints this state and hands
// it its events.
//
// The dialog lists the programs of the local store in its grid (found, sorted by name, or every
// slot 1..2560), shows the layers of the chosen program as up to 32 buttons, and every press on a
// layer button sends that layer at once into the target layer of a channel's program in edit.
//
// Stored data are checked before use: the buttons offered are held to 32 and to the layers the
// stored bytes really hold, and a layer block that is not exactly one whole layer is never sent.
// In paste mode the target layer's block from before the first press is kept, and "Cancel" (or
// Escape) sends it back, so that Cancel undoes the presses.

#include <array>
#include <cstdint>
#include <string>

#include "editing/files/object_lists.h"
#include "platform/data/byte_buffer.h"
#include "platform/dialogs/problem.h"

namespace LayerPasteDialog {

inline constexpr int kButtons = 32;
inline constexpr int kProgramKind = 138;  // the program's object-message kind code

// What the layer tile shows of the layer last pressed.
struct TileValues {
    std::string name;
    std::int64_t keyMap1 = 0;
    std::int64_t keyMap2 = 0;  // 0 when the layer is not stereo
    std::int64_t gain = 0;     // the level in dB; the tile makes its text
    std::int64_t keyLow = 0;   // the key range's lower end
    std::int64_t keyHigh = 0;  // its upper end
    std::array<std::int64_t, 6> asr{};  // ASR 1 delay, attack, release; ASR 2 delay, attack, release
    bool operator==(const TileValues&) const = default;
};

struct LayerButton {
    std::string caption = "Layer";
    bool visible = false;
    bool pressed = false;
};

// What a key does in the dialog.
enum class KeyResult { NotHandled, Close, Passed };

class WinCopyLayerModel {
public:
    explicit WinCopyLayerModel(CommandModule::ObjectGrid& grid);

    // Target, title and buttons for the opener's mode: "P" paste (asks the instrument for the
    // target layer), "A" import ("Cancel" hidden); any other mode changes nothing and sends nothing.
    void ShowMe(const std::string& mode, int channel, int layer);
    // The window opened: the list in the current mode.
    void Event_Open() { GridShowType(GridMode); }

    // The list modes: 0 found, 1 or 99 sorted by name, 2 every slot; others change nothing.
    void GridShowType(int mode);
    // A grid row chosen (id below 1: none): the layer buttons of that program.
    void GridAction(int id);
    // Grid cell text per id and column: the id, the program's name, its main category.
    std::string PRGGrid_GetCaption(int id, int column) const;
    // Layer button k pressed. The answer is a problem to show once ("Select Program!", a refused
    // block, a refused send).
    [[nodiscard]] platform::Outcome ButL_Click(int k);
    // The block into the target layer; a block that is not one whole layer is refused, unsent.
    [[nodiscard]] platform::Outcome PasteMe(const platform::ByteBuffer& data);
    // "Cancel" and Escape: the target layer's earlier block goes back before the dialog closes.
    [[nodiscard]] platform::Outcome Cancel();
    // A key by its text (first byte its code).
    KeyResult KeyDown(const std::string& key) const;

    // The layer buttons a stored program offers: its layer count, held to 32 and to the layers
    // its bytes hold whole.
    static int OfferedLayers(int id);
    // "n" and four blanks (layers 1-9) or three (10-32), then the name.
    static std::string ButtonCaption(int layer, const std::string& name);

    int ToC = 0;
    int ToL = 0;
    int FromPN = 0;
    int GridMode = 0;
    std::string title = "-";
    std::string modeCaption = "Found";
    bool cancelVisible = true;
    bool tileVisible = false;
    TileValues tile;
    std::array<LayerButton, kButtons> buttons{};
    platform::ByteBuffer LyrD;  // the target layer's block before the first press; empty = none
    bool getback = false;

private:
    void keepTargetLayer();

    CommandModule::ObjectGrid& grid_;
};

}  // namespace LayerPasteDialog
