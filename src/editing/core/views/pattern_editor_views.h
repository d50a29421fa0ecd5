#pragma once
// What other parts of the program ask of an open pattern editor: the shift-pattern, velocity-pattern
// and intonation-table editors each attach their own kind to the change hub while open. With none
// attached nothing is shown.

namespace PatternEditors {

class Editor {
public:
    virtual ~Editor() = default;
    // Refills the editor's object grid; view 99 lists every object of the kind sorted by name.
    virtual void GridShowType(int /*view*/) {}
    // Makes the object the editor's current choice, as a click in its grid does.
    virtual void SelectObject(int /*id*/) {}
};

// The editor grid's sorted view ("Sorted A...Z:").
inline constexpr int kSortedView = 99;

class PatShiftEdit : public Editor {};
class PatVelEdit : public Editor {};
class PatIntEdit : public Editor {};

}  // namespace PatternEditors
