#pragma once
// What the setup editor's logic asks of the things around it, as interfaces:
//  - EmbeddedPage: a page the page host embeds (common, controls, sliders, knobs, program switches,
//    switches, arpeggiator, riff, drum pads) and the zone page, as the host uses it;
//  - EditorTargets: the window itself, which makes the pages and shows what the model decides;
//  - EditorCommands: the windows and menus the editor's buttons open that belong to other parts of
//    the program (the effect windows). The application implements it and
//    attaches it to the change hub; with none attached those buttons do nothing.

#include <string>

#include "editing/core/instrument/answer_wait.h"
#include "editors/setup/frame/setup_editor_layout.h"
#include "model/views/transaction_views.h"

namespace SetupEditor {

class EmbeddedPage {
public:
    virtual ~EmbeddedPage() = default;
    int ZIndex = 0;  // the zone the page shows; set before each update
    // Loads the page's controls from its zone's values: UpdateCM, UpdateCOC, ..., UpdateAR(0),
    // UpdateRF(zone); `argument` is 0 or the zone for the pages that take one.
    virtual void Update(int argument) = 0;
    // Into the page area, visible, at its own size.
    virtual void RestoreMe() = 0;
    // Invisible, out of the window, shrunk.
    virtual void HideMe() = 0;
};

class EditorTargets {
public:
    virtual ~EditorTargets() = default;
    // Makes the page of the row, embeds it in the window at (embedLeft, kEmbedTop) with its own
    // size and answers it; the window owns it until it closes.
    virtual EmbeddedPage* MakePage(const PageSpec& spec) = 0;
    // The zone page, which the window always shows.
    virtual EmbeddedPage* ZonePanel() = 0;
    virtual void SetZoneButtonVisible(int zone, bool visible) = 0;
    virtual bool ZoneButtonPressed(int zone) const = 0;
    virtual void SetZoneButtonPressed(int zone, bool pressed) = 0;
    virtual void SetZoneChooserRange(int min, int max) = 0;
    virtual void SetZoneChooserValue(int zone) = 0;
    // The LCD's name caption and its label 0.
    virtual void ShowLcd(const std::string& name, const std::string& line) = 0;
    virtual void TakeFocus() = 0;
    // Where the window says that the instrument did not answer (editing/core/instrument/answer_wait.h).
    virtual StatusLabel& AnswerStatus() = 0;
};

class EditorCommands {
public:
    virtual ~EditorCommands() = default;
    // Shows the single window of that name: "Setup_AFX", "Master_AFX" or "SetupEQCOMP".
    virtual void ShowWindow(const std::string& name) = 0;
};

}  // namespace SetupEditor
