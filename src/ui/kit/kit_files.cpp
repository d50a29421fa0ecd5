/*
 * Moves a template between the canvas and its file. Saving runs from the dialog through
 * collectAll, which turns each control into a record and the records into one text, to Kit_Save;
 * loading runs from the dialog through Kit_Load, which turns the text into records and these into
 * controls for takeTemplate. The steps share the x-fields of KitFiles: Kit_Set_FileDial must fill
 * them before Kit_ShowMeOpen reads them, and Kit_Load and Kit_Save work on the path left in
 * xFileName. Whichever step refuses a load or save also tells the user, so its caller just stops.
 */
#include "ui/kit/kit_files.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "platform/data/folders.h"
#include "platform/dialogs/dialogs.h"
#include "platform/dialogs/file_dialogs.h"

namespace TemplateKit {

namespace {

using TemplateKitFile::ControlRecord;
using TemplateKitFile::ParameterEntry;

constexpr std::size_t kExtensionBytes = 4;

std::string lowerCase(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // bytes above 127 become where char is signed.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string lastBytes(const std::string& text, std::size_t n) {
    // Without the length test the unsigned subtraction would wrap for a short text and substr
    // would throw.
    return text.size() < n ? text : text.substr(text.size() - n);
}

std::string fileName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

void tell(const std::string& text) { platform::dialogs().message(text); }

// The entries of the bound parameters in use: 0 .. PCount - 1, at most the arrays' size.
std::size_t entriesInUse(const KitControlDefinition& d) {
    // The clamp comes before the cast: a count of -3 gives 0 entries, where a direct cast would
    // give a huge one.
    const auto count = std::clamp<std::int64_t>(d.PCount.number(), 0, TemplateKitFile::kMaxParameters);
    // The arrays are public vectors, so their sizes limit the count too; this keeps every index in
    // recordOf in bounds.
    return std::min({static_cast<std::size_t>(count), d.PInx.size(), d.PLayer.size(), d.PMin.size(),
                     d.PMax.size(), d.PAct.size()});
}

}  // namespace

ControlRecord recordOf(const KitControlModel& control) {
    // The values are matched to ControlRecord by position, so a swap of two texts such as Min and
    // Max would still compile and be saved wrongly. text() passes each field on as it was typed:
    // "010" stays "010".
    ControlRecord r{control.Caption,     control.Min.text(), control.Max.text(), control.Left, control.Top,
                    control.Width,       control.Height,     control.CntType.text(), control.PCount.text(), {}};
    for (std::size_t p = 0; p < entriesInUse(control); ++p) {
        r.parameters.push_back({control.PInx[p].text(), control.PLayer[p].text(), control.PMin[p].text(),
                                control.PMax[p].text(), control.PAct[p].text()});
    }
    return r;
}

// Fills a fresh definition, so entries beyond the record's keep the constructor's values. Surplus
// record entries are dropped; PInx's size bounds all five arrays because a new definition gives
// them the same length.
KitTemplateControl controlOf(const ControlRecord& record) {
    KitTemplateControl c;
    KitControlDefinition& d = c.definition;
    d.Caption = record.caption;
    d.Min = ValueField(record.min);
    d.Max = ValueField(record.max);
    d.CntType = ValueField(record.type);
    d.PCount = ValueField(record.count);
    const std::size_t n = std::min(record.parameters.size(), d.PInx.size());
    for (std::size_t p = 0; p < n; ++p) {
        const ParameterEntry& e = record.parameters[p];
        d.PInx[p] = ValueField(e.index);
        d.PLayer[p] = ValueField(e.layer);
        d.PMin[p] = ValueField(e.min);
        d.PMax[p] = ValueField(e.max);
        d.PAct[p] = ValueField(e.act);
    }
    c.Left = record.left;
    c.Top = record.top;
    c.Width = record.width;
    c.Height = record.height;
    return c;
}

void KitFiles::Kit_Load_As(KitTemplateCanvas& canvas) {
    Kit_Set_FileDial(0, "");
    // A cancelled or rejected choice empties xFileName, and the canvas is then left alone.
    xFileName = Kit_ShowMeOpen("l", "");
    if (!xFileName.empty()) Kit_Load(canvas);
}

void KitFiles::Kit_Save_As(const KitTemplateCanvas& canvas) {
    Kit_Set_FileDial(1, "");
    xFileName = Kit_ShowMeOpen("s", "");
    if (xFileName.empty()) return;
    // The whole text is built before the file is touched, so a refused control cannot cost the
    // user the old file. No text means collectAll has already told the user; an empty text is
    // reported here.
    const std::optional<std::string> text = collectAll(canvas);
    if (!text) return;
    if (text->empty()) {
        tell("The template has no controls to save. Nothing was saved.");
        return;
    }
    Kit_Save(*text);
}

void KitFiles::Kit_Set_FileDial(int kind, const std::string& name) {
    xDefaultExt = std::string(TemplateKitFile::KitFileTypes::ApplicationZr5Z5t().extension);
    xFILEFilter = std::string(TemplateKitFile::KitFileTypes::ApplicationZr5Z5t().displayName);
    // Another kind leaves the previous title in place.
    if (kind == 0) xDialogTitle = "Load Template";
    if (kind == 1) xDialogTitle = "Save Template";
    xFileName = name;
}

std::string KitFiles::Kit_ShowMeOpen(const std::string& mode, const std::string& suggestedName) {
    const std::string m = lowerCase(mode);
    if (m != "s" && m != "l") return {};
    const bool saving = m == "s";
    platform::FileDialogRequest request;
    request.mode = saving ? platform::FileDialogMode::Save : platform::FileDialogMode::Open;
    request.title = xDialogTitle;
    request.filter = {xFILEFilter, xDefaultExt};
    request.suggestedName = suggestedName;
    const std::optional<std::string> chosen = platform::fileDialogs().choose(request);
    if (!chosen || chosen->empty()) return {};

    // Made absolute so that a later change of the working directory cannot redirect the load or
    // save.
    std::string path = std::filesystem::absolute(*chosen).string();
    // Only the path is lowered, so xDefaultExt has to be in lower case to match: "Kit.Z5T" is
    // accepted for ".z5t".
    const std::string ending = lowerCase(lastBytes(path, kExtensionBytes));
    const std::string first = xDefaultExt.substr(0, kExtensionBytes);
    // xDefaultExt may be a list of four-byte extensions with one-byte separators: in
    // ".aaa;.bbb;.ccc" the first and last are taken from the ends and the second from offset 5.
    // The size test keeps that offset inside the text.
    const bool known = ending == first || ending == lastBytes(xDefaultExt, kExtensionBytes) ||
                       (xDefaultExt.size() > 10 && ending == xDefaultExt.substr(5, kExtensionBytes));
    // The extension is appended, never exchanged: with ".z5t", "kit.txt" becomes "kit.txt.z5t".
    if (saving) return known ? path : path + first;
    if (known) return path;
    tell("\"" + fileName(path) + "\" is not a template file (" + xDefaultExt + "). Nothing was loaded.");
    return {};
}

bool KitFiles::Kit_Load(KitTemplateCanvas& canvas) {
    const std::string name = fileName(xFileName);
    const auto refuse = [&](const std::string& why) {
        tell(why + " Nothing was loaded.");
        return false;
    };
    std::error_code error;
    const auto length = std::filesystem::file_size(xFileName, error);
    // The error is tested first because file_size then returns the largest value, which would pass
    // the length test. A file of 9 bytes is not read, one of 10 is.
    const std::optional<std::string> text =
        error || length < kShortestTemplate ? std::nullopt : platform::readWholeFile(xFileName);
    // Must come before the test of text, which is also empty for a short file and would give the
    // wrong reason.
    if (!error && length < kShortestTemplate) return refuse("The file \"" + name + "\" is too short to be a template.");
    if (!text) return refuse("The template \"" + name + "\" cannot be read.");
    const TemplateKitFile::TemplateReading reading = TemplateKitFile::Kit_GetAll(*text);
    // The canvas keeps at least one control in use: a file without controls changes nothing.
    if (reading.controls.empty()) return refuse("The file \"" + name + "\" holds no template control.");
    std::vector<KitTemplateControl> controls;
    controls.reserve(reading.controls.size());
    for (const ControlRecord& record : reading.controls) controls.push_back(controlOf(record));
    // Everything that can refuse the load lies above this call. The notice below follows it
    // because it accompanies a load that has succeeded.
    canvas.takeTemplate(controls);
    if (const std::string notice = TemplateKitFile::readingNotice(reading); !notice.empty()) tell(notice);
    return true;
}

std::string KitFiles::Kit_Open_File(const std::string& path) {
    return platform::readWholeFile(path).value_or(std::string());
}

bool KitFiles::Kit_Save(const std::string& text) {
    // Silent, unlike a failed write: Kit_Save_As reports an empty text before it gets here.
    if (text.empty()) return false;
    return Kit_Save_File(xFileName, text);
}

bool KitFiles::Kit_Save_File(const std::string& path, const std::string& text) {
    // The writer answers with the reason for a failure; an empty answer means success.
    const std::string problem = platform::writeFileAtomic(path, text);
    if (problem.empty()) return true;
    tell("The template \"" + fileName(path) + "\" could not be saved: " + problem);
    return false;
}

std::optional<std::string> KitFiles::collectAll(const KitTemplateCanvas& canvas) {
    std::vector<ControlRecord> records;
    for (int i = 0; i < canvas.templateCount(); ++i) {
        // One missing control abandons the whole save, so no file is written with a gap in the
        // numbering.
        const KitControlModel* control = canvas.templateControl(i);
        if (!control) {
            tell("Control " + std::to_string(i) + " of the template is missing. Nothing was saved.");
            return std::nullopt;
        }
        records.push_back(recordOf(*control));
    }
    // Checked over all records before any text is built; the refusal is already worded for the
    // user.
    if (const auto refusal = TemplateKitFile::unsavableValue(records)) {
        tell(*refusal);
        return std::nullopt;
    }
    return TemplateKitFile::Kit_CollectAll(records);
}

}  // namespace TemplateKit
