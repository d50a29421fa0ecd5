#pragma once
// The value list and the value combo of the spoken interface as Qt-free models. Each shows the
// values of one parameter descriptor by their labels, built by a stand-alone value-menu builder
// (Cnt_ComboCore, never shown), selects the current value, and applies a newly chosen value at once
// through the builder, which hands it to the descriptor's PutValue: the descriptor drops a value
// outside its range, and its domain's handler stores it and sends it when on line. A chosen value is
// spoken through Speech_Module::Talk. The window's widgets only draw these models and hand them
// their events (roz_value_chooser_widgets.h).

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "widgets/pickers/value_combo_core.h"

class StSVirPRGCont;

// What both choosers hold: the rows, the selected row, whether the window shows the chooser, and
// the builder that applies a row's value.
class ROZValueChooser {
public:
    ROZValueChooser() { Combo.StandAlone = true; }
    virtual ~ROZValueChooser() = default;

    std::vector<std::string> rows;  // the builder's labels, row 0 first
    int ListIndex = -1;             // the selected row, -1 for none
    bool Visible = false;
    bool DontTalk = false;
    Cnt_ComboCore Combo;  // the value-menu builder
    // The descriptor the engine's parameter display resolved; Show_Me keeps it as its guarded
    // reference when it is the descriptor shown, so a value never reaches a descriptor that has gone.
    DescriptorRef Source;
    // Called whenever the rows, the selection or the visibility change (the widget redraws).
    std::function<void()> Redraw;

    // The label of the selected row, empty when none.
    std::string SelectedText() const;
    // The index of the first row whose label equals text (letter case ignored); nothing for an
    // empty text or when none does.
    std::optional<int> rowOfLabel(const std::string& text) const;

protected:
    // Rebuilds the rows for the descriptor and selects the row of currentValue; false when the
    // descriptor's domain has no value menu (the chooser is then left empty).
    bool fill(StSVirPRGCont& descriptor, int channel, int layerOrZone, int currentValue);
    // Applies the value of the first row whose label equals text; false when none does or the
    // descriptor has gone.
    bool applyLabel(const std::string& text);
    void redraw() const;
};

class ROZValueList : public ROZValueChooser {
public:
    // Fills the list with the descriptor's values, selects the current one (silently) and shows
    // the list; a descriptor without a value menu leaves it empty and as shown as it was.
    void Show_Me(StSVirPRGCont& descriptor, int channel, int layerOrZone, int currentValue);
    // The user selected a row: its value is applied and its label spoken.
    void Event_Change(int row);
    // The list took the focus: the selected row's label is spoken.
    void Event_GotFocus() const;
};

class ROZValueCombo : public ROZValueChooser {
public:
    std::string Text;    // the combo's current text
    int ListUBound = -1;  // the last row, as FindSelected last saw it

    // Fills the combo with the descriptor's values, selects the current one and shows the combo.
    void Show_Me(StSVirPRGCont& descriptor, int channel, int layerOrZone, int currentValue);
    // The text was typed or replaced: a text that equals a row's label applies that row and is
    // spoken; partial text applies nothing.
    void Event_TextChanged(const std::string& text);
    // A row was picked from the drop-down list.
    void Event_Change(int row);
    // The first row whose label equals text; nothing for an empty text or no such row.
    std::optional<int> FindSelected(const std::string& text);
    // Applies the row's value (the first row with the combo's text as its label).
    void Changed(int row);
};
