#pragma once
// What the song chooser (SongSelect) shows and does, without Qt. A tag names the target of the
// choice: "SSSR" the song of riff zone C_Layer of the setup in edit (setup control 260), "PRGR" the
// song of the program in edit on channel MyChannel (program-common control 8), "MSTS" the master
// default sequence (master parameter 32). A row chosen writes its id into the target at once,
// through the target's control or the master's edit path, which hold it to the parameter's range:
// an id outside it writes nothing. Off line the editor's copy changes and nothing is sent.
//
// The list shows the present songs (by id, or sorted by name) or 3685 plain rows; the view button
// names the view its next click shows. The row pop-up copies, pastes (after asking) or deletes the
// row's song; a paste is sent once, by the pop-up, and the chooser then shows and chooses it.

#include <functional>
#include <string>

#include "editing/banks/object_popup_menus.h"
#include "editing/files/object_lists.h"
#include "model/setup/setup_parameter_description.h"

namespace SongChooser {

inline constexpr int kSongKind = 112;
inline constexpr int kAllSongs = 3685;

// Parameters the tags write.
using setup_parameters::kRiffSong;
inline constexpr int kProgramSong = 8;
inline constexpr int kMasterDefaultSequence = 32;

class SongSelectModel {
public:
    // The row pop-up of one stored object (ObjectSelect_Module::PopSubObjEdit); tests replace it.
    using PopEdit = std::function<ObjectSelect_Module::EditChoice(int kind, int id, int x, int y)>;

    explicit SongSelectModel(CommandModule::ObjectGrid& grid);

    // Target and title by the tag (another tag keeps the title and writes nothing).
    void ShowMe(const std::string& tag, int channel, int zone, int bank, int number);
    // The window opened: the list in the current view.
    void Event_Open() { GridShowType(GridMode); }
    // Views 0 found, 1 or 99 sorted by name, 2 every id 1..3685; others change nothing.
    void GridShowType(int view);
    // The grid's row value chosen (below 0: none).
    void SnGrid_ValueChanged(int value) {
        if (value >= 0) SelectObject(value);
    }
    // Makes the id the chosen song: the target takes it, the status line names it. Answers
    // whether the target took it.
    bool SelectObject(int id);
    std::string SnGrid_GetCaption(int id, int column) const;
    // The row pop-up at (x, y) on the screen for the row chosen last; the problem to show once.
    [[nodiscard]] platform::Outcome SnGrid_Pop(int x, int y);

    // Name and size of song id: the name, "     ( size:", its length less the name's 20, " )".
    static std::string StatusText(int id);

    int MyChannel = 0;
    std::string TypeX;
    int MPr = 0;
    int MBn = 0;
    int C_Layer = 0;
    int Cur_Obj = 0;
    int GridMode = 0;
    std::string title = "Song Select";
    std::string modeCaption = "Found";
    std::string status = "-";
    bool gridChanged = false;  // the grid's rows may show new names: repaint
    PopEdit popEdit;

private:
    bool writeTarget(int id);

    CommandModule::ObjectGrid& grid_;
};

}  // namespace SongChooser
