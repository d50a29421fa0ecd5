#pragma once
// Loading and saving the template design canvas as a template file (".z5t"): the File menu's
// "Load project" and "Save Project" of the kit window, their dialogs, and the reading and writing of
// the whole file. The text of the file is files/opening/template_kit_file.h's.
//
// The canvas takes part through KitTemplateCanvas, which the design canvas (KitCanvasModel)
// implements: it hands out its controls in use and takes a whole template in one step. A load reads
// and checks the whole file before the canvas is touched, so a file that cannot be read, or holds no
// control, leaves the canvas as it was and the user is told why. A save is refused, with a message
// naming the control, when a value holds text the file uses as a tag; the file is replaced whole
// (written beside it and renamed over it), so a failed save keeps the old file.

#include <string>
#include <vector>

#include "files/opening/template_kit_file.h"
#include "ui/kit/kit_control_model.h"

namespace TemplateKit {

// A control of a template: its definition and its place on the canvas.
struct KitTemplateControl {
    KitControlDefinition definition;
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

// What loading and saving ask of the design canvas.
class KitTemplateCanvas {
public:
    virtual ~KitTemplateCanvas() = default;
    // CntCount: the controls in use, 0 .. count - 1.
    virtual int templateCount() const = 0;
    // ParK(i); nullptr when the canvas has no such control.
    virtual const KitControlModel* templateControl(int index) const = 0;
    // Controls 0 .. n - 1 take the definitions and places, in order (a control missing is made with
    // MakeNew; each is hidden while it is filled, then laid out by Init and shown); CntCount becomes
    // n and the members at or above n are hidden. Called with at least one control.
    virtual void takeTemplate(const std::vector<KitTemplateControl>& controls) = 0;
};

// The record a control is written as, and the control a record reads into.
TemplateKitFile::ControlRecord recordOf(const KitControlModel& control);
KitTemplateControl controlOf(const TemplateKitFile::ControlRecord& record);

// The canvas's file commands and the settings of its next file dialog.
class KitFiles {
public:
    std::string xDefaultExt;
    std::string xFILEFilter;
    std::string xDialogTitle;
    std::string xFileName;  // the template chosen last; empty when the last dialog was cancelled

    // "Load project": the open dialog, then the chosen template into the canvas.
    void Kit_Load_As(KitTemplateCanvas& canvas);
    // "Save Project": the save dialog, then the canvas into the chosen file.
    void Kit_Save_As(const KitTemplateCanvas& canvas);

    // Kind 0 prepares the open dialog, kind 1 the save dialog; the name becomes xFileName.
    void Kit_Set_FileDial(int kind, const std::string& name);
    // Mode "l" the open dialog, "s" the save dialog (either case); the chosen path, or "" when
    // cancelled, for another mode, or (open) for a file without the template extension. A save path
    // without the extension gets it.
    std::string Kit_ShowMeOpen(const std::string& mode, const std::string& suggestedName);
    // The template at xFileName into the canvas; answers whether the canvas took it.
    bool Kit_Load(KitTemplateCanvas& canvas);
    // The whole file; "" when there is none or it is empty or unreadable.
    static std::string Kit_Open_File(const std::string& path);
    // The text into xFileName; false for an empty text or a failed write.
    bool Kit_Save(const std::string& text);
    // Replaces the file with the text; false, with the user told, when it cannot be written.
    static bool Kit_Save_File(const std::string& path, const std::string& text);

    // The text of the canvas's controls in use; nothing, with the user told, when a control is
    // missing or a value cannot be written.
    static std::optional<std::string> collectAll(const KitTemplateCanvas& canvas);
};

inline constexpr std::size_t kShortestTemplate = 10;  // bytes; a shorter file is not read

}  // namespace TemplateKit
