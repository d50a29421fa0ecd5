#pragma once
// What the three drawn program-common panels (routing, common and controls) share without Qt: the
// list of program-common parameter numbers a panel shows, the hit test over their descriptors, and
// the routing of presses, drags, releases, moves and wheel turns to the descriptor under the pointer.
// Descriptors are the program-common controls `STSCOM(n)`; they draw themselves and do all value
// editing (their edits go to the program-common page handler). A panel never stores or sends a value.
//
// Positions are in panel coordinates; the descriptors subtract their own Left and Top. Every call
// passes the current MIDI channel and layer of the edit state.

#include <array>
#include <cstdint>
#include <span>

class StSVirPRGCont;

namespace ProgramCommonPanels {

// The parameter numbers of each panel, in the order the panel hit-tests and paints them.
inline constexpr std::array<int, 14> kRoutingList{84, 86, 87, 90, 91, 96, 108, 176, 177, 83, 95, 107, 186, 187};
inline constexpr std::array<int, 14> kCommonList{8, 37, 38, 40, 53, 55, 57, 58, 100, 102, 103, 104, 105, 199};
inline constexpr std::array<int, 12> kControlsList{50, 51, 52, 41, 42, 43, 44, 45, 46, 47, 48, 49};

inline constexpr std::uint32_t kPanelColour = 0x141618;  // the panels' plain background

// The program-common descriptor of parameter n, or nullptr for a number outside the table.
StSVirPRGCont* commonControl(int n);

// What a press did: whether the descriptor took it (then drag and release follow), and whether it
// already redrew its own picture (LED and picture button), which the panel shows at once.
struct Press {
    bool taken = false;
    bool redrawNow = false;
};

class CommonPanelModel {
public:
    static constexpr int kCells = 21;

    std::array<int, kCells> CntP{};  // the parameter numbers shown, in order
    int CntPCount = -1;              // index of the last used cell; -1 while the list is empty
    int Cur_Cnt = -1;                // parameter that took the last press; -1 after a press on no control
    int msX = 0;                     // last pointer position seen by a move
    int msY = 0;

    void setList(std::span<const int> numbers);
    std::span<const int> list() const;

    // The first listed visible control whose rectangle holds the point strictly inside its borders,
    // or -1.
    int FindControl(int x, int y) const;

    Press MouseDown(int x, int y, bool contextual);
    void MouseDrag(int x, int y) const;
    void MouseUp(int x, int y) const;
    // Remembers the position for the wheel; over no control, no control is active for keys.
    void MouseMove(int x, int y);
    // Acts on the control under the last move position; false when there is none.
    bool MouseWheel(int deltaY) const;
};

}  // namespace ProgramCommonPanels
