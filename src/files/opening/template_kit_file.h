#pragma once
// The template file of the template kit: the controls drawn on the kit's design canvas as one text
// of tagged records, with no header, count, separator or line end.
//
// A record is "<Control"+NNN, the fields "<ControlCap" caption "ControlCap>", ControlMin,
// ControlMax, ControlLeft, ControlTop, ControlWdh, ControlHigh, ControlType and ParCount in the same
// form, one block "<Parameter"+PPP ... "Parameter>"+PPP per bound parameter (ParIndex, ParLayer,
// ParMin, "<ParMAX" ... "ParMax>", ParAct), and "Control>"+NNN. Indexes are at least three digits
// ("000"). Values stand unescaped between their tags, so a value that holds tag text cannot be
// written: the writer refuses such a template (unsavableValue) rather than write a file that reads
// back cut.
//
// The file layer knows no kit control. It reads and writes ControlRecord, the plain record of one
// control; the kit (ui/kit/kit_files.h) converts its controls' definitions and places to records and
// back: the value fields' texts (ValueField::text()) go into the text members as they stand, and
// the texts read go back into the value fields as texts.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "codec/object_kinds.h"
#include "files/records/file_types.h"

namespace TemplateKitFile {

inline constexpr int kMaxRecords = 301;      // controls 0..300 are read
inline constexpr int kMaxParameters = 401;   // bound parameters 0..400 of a control
inline constexpr int kLayerElements = 1001;  // layer parameter numbers 0..1000
using ObjectKinds::kLayers;
inline constexpr int kMaxCoordinate = 32767;  // geometry read is held to +-this

// One bound parameter, its values as texts.
struct ParameterEntry {
    std::string index;  // the layer parameter number
    std::string layer;
    std::string min;
    std::string max;
    std::string act;  // active when its number is greater than 0

    bool operator==(const ParameterEntry&) const = default;
};

// One control: its definition as texts and its place in pixels.
struct ControlRecord {
    std::string caption;
    std::string min;
    std::string max;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::string type;
    std::string count;  // the number of bound parameters, as text
    // Entry P is written as block P for P below the count's number (at most kMaxParameters); an
    // entry missing from the vector is written with empty values. Read back, the vector holds one
    // entry per block read.
    std::vector<ParameterEntry> parameters;

    bool operator==(const ControlRecord&) const = default;
};

// The template file's type: "application/zr5 z5t", extension ".z5t".
namespace KitFileTypes {
const FileType& ApplicationZr5Z5t();
}

// The index as the tags carry it: at least three digits.
std::string indexText(int index);

// The value between the first start tag of the text and the first end tag at or after its fifth
// byte; empty when either is absent or the end tag does not lie after the start tag and its value.
std::string K_GET_DATA_FROM_FILE(std::string_view startTag, std::string_view endTag, std::string_view text);

// The record of one control under the given index.
std::string CollectTempCntr(int index, const ControlRecord& control);

// The records of controls 0, 1, 2 ... joined; empty for no controls.
std::string Kit_CollectAll(std::span<const ControlRecord> controls);

// Nothing when every control reads back as written; otherwise a message for the user that names
// the first control whose value holds text the file uses as a tag.
std::optional<std::string> unsavableValue(std::span<const ControlRecord> controls);

// Whether a layer parameter number names a descriptor; by default the layer parameter table's.
using NamesLayerParameter = std::function<bool(int element)>;

// What reading a template found.
struct TemplateReading {
    std::vector<ControlRecord> controls;  // controls 0 .. count-1
    int droppedEntries = 0;  // bound parameters left empty: no such parameter or layer
    std::vector<int> clampedCounts;  // controls whose parameter count was held to kMaxParameters
    bool moreRecords = false;  // the text holds a record beyond the last one read
};

// Reads one record (the text between its head and tail). Parameter counts above kMaxParameters
// are held to it; a block whose ParIndex is outside 0..1000 or names no layer parameter, or whose
// ParLayer is outside 0..31, is left empty. Geometry texts are cut toward zero.
ControlRecord GetTempCntr(std::string_view record, TemplateReading& reading, const NamesLayerParameter& names = {});

// Reads records 0, 1, 2 ... up to the first missing one, at most kMaxRecords.
TemplateReading Kit_GetAll(std::string_view text, const NamesLayerParameter& names = {});

// What the user is told about a reading; empty when everything was read as it stands.
std::string readingNotice(const TemplateReading& reading);

}  // namespace TemplateKitFile
