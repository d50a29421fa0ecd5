#pragma once
// The logic of the key-trigger editor (KeyTrigW), without a screen: the 128 keys of the current
// zone in a list (key name, destination name, value, read from the setup values at every paint),
// the key being edited (CurRow) with its destination box and value slider, and the edits of the two,
// each stored and sent at once (editing/setup/zone/zone_key_triggers.h).
//
// The editor follows the current zone: when another zone becomes current, or the current zone is
// shown anew, the box and the slider are loaded again for CurRow and the list repaints, so an edit
// always goes to the zone the controls show.

#include <string>

#include "model/core/change_hub.h"

namespace KeyTriggerEditor {

// What the window shows; it implements this.
class View {
public:
    virtual ~View() = default;
    // The value slider's caption: the key's name.
    virtual void ShowKeyCaption(const std::string& caption) = 0;
    // Silent sets of the destination box (with its text) and the value slider.
    virtual void ShowDestination(int destination, const std::string& text) = 0;
    virtual void ShowValue(int value) = 0;
    virtual void RepaintList() = 0;
};

class Model {
public:
    explicit Model(View& view);
    Model(const Model&) = delete;
    Model& operator=(const Model&) = delete;

    int CurRow = 0;  // the key edited, 0..127

    // Makes `key` the key edited and loads the box and the slider from the stored data; sends nothing.
    void SetCont(int key);
    // The list's text of row 1..128 in column 0 (key), 1 (destination) or 2 (value).
    std::string GetCaption(int row, int column) const;
    // A row chosen in the list (nothing for a value below 1).
    void GridKT_ValueChanged(int row);
    // A press on the destination box: the destination menu at the screen point; a choice goes on as
    // a destination change, a dismissed menu changes nothing.
    void ParKTD_ShowMenu(int x, int y);
    // A new destination (-1..177) or value (0..127) for CurRow: stored, shown, sent; false, with
    // nothing changed, outside the range.
    bool ParKTD_ValueChanged(int destination);
    bool ParVal_ValueChanged(int value);

private:
    static int zone();
    void reload();

    View& view_;
    Subscription zoneChosen_;
    Subscription zoneShown_;
};

}  // namespace KeyTriggerEditor
