#include "files/opening/template_kit_file.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "codec/decimal_text.h"
#include "files/records/tag_places.h"
#include "params/tables/value_tables/program/layer_parameter_table.h"

namespace TemplateKitFile {

namespace {

constexpr std::string_view kControlHead = "<Control";
constexpr std::string_view kControlTail = "Control>";
constexpr std::string_view kParameterHead = "<Parameter";
constexpr std::string_view kParameterTail = "Parameter>";

// A field: its tags and what the user calls it.
struct Field {
    std::string_view start;
    std::string_view end;
    std::string_view name;
};

constexpr Field kCaption{"<ControlCap", "ControlCap>", "caption"};
constexpr Field kMin{"<ControlMin", "ControlMin>", "minimum"};
constexpr Field kMax{"<ControlMax", "ControlMax>", "maximum"};
constexpr Field kLeft{"<ControlLeft", "ControlLeft>", "left"};
constexpr Field kTop{"<ControlTop", "ControlTop>", "top"};
constexpr Field kWidth{"<ControlWdh", "ControlWdh>", "width"};
constexpr Field kHeight{"<ControlHigh", "ControlHigh>", "height"};
constexpr Field kType{"<ControlType", "ControlType>", "type"};
constexpr Field kCount{"<ParCount", "ParCount>", "parameter count"};
constexpr Field kParIndex{"<ParIndex", "ParIndex>", "parameter number"};
constexpr Field kParLayer{"<ParLayer", "ParLayer>", "layer"};
constexpr Field kParMin{"<ParMin", "ParMin>", "parameter minimum"};
constexpr Field kParMax{"<ParMAX", "ParMax>", "parameter maximum"};  // the start tag is upper-case
constexpr Field kParAct{"<ParAct", "ParAct>", "active flag"};

// Texts no value may hold: every start tag and end tag of the format, heads and tails included.
constexpr std::array<std::string_view, 24> kTagTexts{
    kControlHead, kControlTail, kParameterHead, kParameterTail, kCaption.end, kMin.end, kMax.end,
    kLeft.end,    kTop.end,     kWidth.end,     kHeight.end,    kType.end,    kCount.start, kCount.end,
    kParIndex.start, kParIndex.end, kParLayer.start, kParLayer.end, kParMin.start, kParMin.end,
    kParMax.start, kParMax.end, kParAct.start, kParAct.end};

constexpr std::array<const Field*, 14> kFields{&kCaption, &kMin,      &kMax,    &kLeft,   &kTop,
                                                &kWidth,   &kHeight,   &kType,   &kCount,  &kParIndex,
                                                &kParLayer, &kParMin,  &kParMax, &kParAct};
constexpr std::size_t kIndexDigits = 3;
constexpr std::size_t kEndSearchFrom = 4;  // a value's end tag is searched for from the fifth byte

// A stretch of the text the index was built on.
struct Stretch {
    std::size_t begin = 0;
    std::size_t end = 0;
    bool empty() const { return begin == end; }
};

// As K_GET_DATA_FROM_FILE within the stretch: from behind the first start tag to the first end tag
// from the fifth byte on; empty when either is absent or the end tag stands before the value.
Stretch between(const TagPlaces& start, const TagPlaces& end, Stretch in, int number = 0) {
    const std::optional<std::size_t> s = start.first(in.begin, in.end, number);
    const std::optional<std::size_t> e = end.first(in.begin + kEndSearchFrom, in.end, number);
    if (!s || !e || *e < *s + start.length()) return {in.begin, in.begin};
    return {*s + start.length(), *e};
}

// The places of every tag of the format in a text, found once, so that reading a control or a
// block looks up where its tags stand instead of searching the text again for each of them.
class KitIndex {
public:
    explicit KitIndex(std::string_view text)
        : text_(text),
          controlHeads_(text, kControlHead, kIndexDigits),
          controlTails_(text, kControlTail, kIndexDigits),
          parameterHeads_(text, kParameterHead, kIndexDigits),
          parameterTails_(text, kParameterTail, kIndexDigits) {
        for (const Field* field : kFields) {
            fieldTags_.push_back({TagPlaces(text, field->start), TagPlaces(text, field->end)});
        }
    }

    Stretch whole() const { return {0, text_.size()}; }
    // The record of control `index` in the text; empty when it has none.
    Stretch control(int index) const { return between(controlHeads_, controlTails_, whole(), index); }
    // The block of bound parameter `p` in a record; empty when it has none.
    Stretch block(int p, Stretch record) const { return between(parameterHeads_, parameterTails_, record, p); }
    std::string value(const Field& field, Stretch in) const {
        const auto& [start, end] = fieldTags_[fieldNumber(field)];
        const Stretch value = between(start, end, in);
        return std::string(text_.substr(value.begin, value.end - value.begin));
    }

private:
    static std::size_t fieldNumber(const Field& field) {
        return static_cast<std::size_t>(std::find(kFields.begin(), kFields.end(), &field) - kFields.begin());
    }

    std::string_view text_;
    TagPlaces controlHeads_;
    TagPlaces controlTails_;
    TagPlaces parameterHeads_;
    TagPlaces parameterTails_;
    std::vector<std::pair<TagPlaces, TagPlaces>> fieldTags_;  // in the order of kFields
};

// The field of a value: its start tag, the value, its end tag.
void append(std::string& out, const Field& field, std::string_view value) {
    out.append(field.start).append(value).append(field.end);
}

// The whole number of a text, cut toward zero and held to [-limit, limit].
long wholeNumber(std::string_view text, long limit) {
    const double number = std::trunc(DecimalText::leadingNumber(text));
    return static_cast<long>(std::clamp(number, -static_cast<double>(limit), static_cast<double>(limit)));
}

int coordinate(std::string_view text) { return static_cast<int>(wholeNumber(text, kMaxCoordinate)); }

// The number of blocks written or read for a count text: 0..kMaxParameters.
int blockCount(std::string_view count) {
    return static_cast<int>(std::clamp<long>(wholeNumber(count, 1'000'000'000L), 0, kMaxParameters));
}

std::string blockOf(int p, const ParameterEntry& entry) {
    std::string out;
    out.append(kParameterHead).append(indexText(p));
    append(out, kParIndex, entry.index);
    append(out, kParLayer, entry.layer);
    append(out, kParMin, entry.min);
    append(out, kParMax, entry.max);
    append(out, kParAct, entry.act);
    out.append(kParameterTail).append(indexText(p));
    return out;
}

bool namesElement(const NamesLayerParameter& names, int element) {
    return names ? names(element) : New_ProgramModule::layerControl(element) != nullptr;
}

// Whether a bound parameter read from a file may reach the layer table.
bool usable(const ParameterEntry& entry, const NamesLayerParameter& names) {
    const double index = DecimalText::leadingNumber(entry.index);
    const double layer = DecimalText::leadingNumber(entry.layer);
    if (!(index >= 0 && index < kLayerElements) || !(layer >= 0 && layer < kLayers)) return false;
    return namesElement(names, static_cast<int>(index));
}

ParameterEntry entryOf(const KitIndex& index, Stretch block) {
    return {index.value(kParIndex, block), index.value(kParLayer, block), index.value(kParMin, block),
            index.value(kParMax, block), index.value(kParAct, block)};
}

// The first value of the control that would not read back as written, with the tag text it holds.
struct BadValue {
    std::string_view field;
    std::string_view tag;
    int parameter = -1;
};

std::optional<std::string_view> tagIn(const Field& field, std::string_view value) {
    for (std::string_view tag : kTagTexts) {
        if (value.find(tag) != std::string_view::npos) return tag;
    }
    // A value that begins with the end of its own end tag, such as ">" after "<ControlCap".
    const std::string joined = std::string(field.start).append(value);
    if (joined.find(field.end) != std::string::npos) return field.end;
    return std::nullopt;
}

std::optional<BadValue> badValueOf(const ControlRecord& c) {
    const std::array<std::pair<const Field*, const std::string*>, 5> values{
        {{&kCaption, &c.caption}, {&kMin, &c.min}, {&kMax, &c.max}, {&kType, &c.type}, {&kCount, &c.count}}};
    for (const auto& [field, value] : values) {
        if (auto tag = tagIn(*field, *value)) return BadValue{field->name, *tag};
    }
    const int n = std::min(blockCount(c.count), static_cast<int>(c.parameters.size()));
    for (int p = 0; p < n; ++p) {
        const ParameterEntry& e = c.parameters[static_cast<std::size_t>(p)];
        const std::array<std::pair<const Field*, const std::string*>, 5> entries{
            {{&kParIndex, &e.index}, {&kParLayer, &e.layer}, {&kParMin, &e.min}, {&kParMax, &e.max},
             {&kParAct, &e.act}}};
        for (const auto& [field, value] : entries) {
            if (auto tag = tagIn(*field, *value)) return BadValue{field->name, *tag, p};
        }
    }
    return std::nullopt;
}

std::string refusal(int index, const ControlRecord& c, std::string_view what) {
    return "Control " + std::to_string(index) + " (\"" + c.caption + "\") cannot be saved: " + std::string(what) +
           " Change it and save again. Nothing was saved.";
}

// The records read back without the checks of a load, to compare with what was written.
std::vector<ControlRecord> readAsWritten(std::string_view text, std::size_t upTo) {
    const KitIndex index(text);
    std::vector<ControlRecord> read;
    for (std::size_t i = 0; i < upTo; ++i) {
        const Stretch record = index.control(static_cast<int>(i));
        ControlRecord c;
        c.caption = index.value(kCaption, record);
        c.min = index.value(kMin, record);
        c.max = index.value(kMax, record);
        c.type = index.value(kType, record);
        c.count = index.value(kCount, record);
        for (int p = 0; p < blockCount(c.count); ++p) c.parameters.push_back(entryOf(index, index.block(p, record)));
        read.push_back(std::move(c));
    }
    return read;
}

// The control as the reader would give it back: texts only, one entry per block written.
ControlRecord textsOf(const ControlRecord& c) {
    ControlRecord t{c.caption, c.min, c.max, 0, 0, 0, 0, c.type, c.count, {}};
    t.parameters.resize(static_cast<std::size_t>(blockCount(c.count)));
    std::copy_n(c.parameters.begin(), std::min(t.parameters.size(), c.parameters.size()), t.parameters.begin());
    return t;
}

}  // namespace

namespace KitFileTypes {
const FileType& ApplicationZr5Z5t() {
    static const FileType type{"application/zr5 z5t", ".z5t"};
    return type;
}
}  // namespace KitFileTypes

std::string indexText(int index) { return DecimalText::padded(index, 3); }

std::string K_GET_DATA_FROM_FILE(std::string_view startTag, std::string_view endTag, std::string_view text) {
    const Stretch value = between(TagPlaces(text, startTag), TagPlaces(text, endTag), {0, text.size()});
    return std::string(text.substr(value.begin, value.end - value.begin));
}

std::string CollectTempCntr(int index, const ControlRecord& c) {
    std::string out;
    out.append(kControlHead).append(indexText(index));
    append(out, kCaption, c.caption);
    append(out, kMin, c.min);
    append(out, kMax, c.max);
    append(out, kLeft, std::to_string(c.left));
    append(out, kTop, std::to_string(c.top));
    append(out, kWidth, std::to_string(c.width));
    append(out, kHeight, std::to_string(c.height));
    append(out, kType, c.type);
    append(out, kCount, c.count);
    const int n = blockCount(c.count);
    for (int p = 0; p < n; ++p) {
        const auto at = static_cast<std::size_t>(p);
        out += blockOf(p, at < c.parameters.size() ? c.parameters[at] : ParameterEntry{});
    }
    out.append(kControlTail).append(indexText(index));
    return out;
}

std::string Kit_CollectAll(std::span<const ControlRecord> controls) {
    std::string out;
    for (std::size_t i = 0; i < controls.size(); ++i) out += CollectTempCntr(static_cast<int>(i), controls[i]);
    return out;
}

std::optional<std::string> unsavableValue(std::span<const ControlRecord> controls) {
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (auto bad = badValueOf(controls[i])) {
            std::string where = "its " + std::string(bad->field);
            if (bad->parameter >= 0) where += " of bound parameter " + std::to_string(bad->parameter);
            return refusal(static_cast<int>(i), controls[i],
                           where + " holds \"" + std::string(bad->tag) + "\", which marks the fields of a template file.");
        }
    }
    // Whatever the check above misses, a template is only written when it reads back as it stands.
    const std::vector<ControlRecord> read = readAsWritten(Kit_CollectAll(controls), controls.size());
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (read[i] != textsOf(controls[i])) {
            return refusal(static_cast<int>(i), controls[i],
                           "one of its values holds text that marks the fields of a template file.");
        }
    }
    return std::nullopt;
}

namespace {

ControlRecord controlOf(const KitIndex& index, Stretch record, TemplateReading& reading,
                        const NamesLayerParameter& names) {
    ControlRecord c;
    c.caption = index.value(kCaption, record);
    c.min = index.value(kMin, record);
    c.max = index.value(kMax, record);
    c.left = coordinate(index.value(kLeft, record));
    c.top = coordinate(index.value(kTop, record));
    c.width = coordinate(index.value(kWidth, record));
    c.height = coordinate(index.value(kHeight, record));
    c.type = index.value(kType, record);
    c.count = index.value(kCount, record);
    if (DecimalText::leadingNumber(c.count) > kMaxParameters) {
        reading.clampedCounts.push_back(static_cast<int>(reading.controls.size()));
        c.count = std::to_string(kMaxParameters);
    }
    const int n = blockCount(c.count);
    for (int p = 0; p < n; ++p) {
        ParameterEntry entry = entryOf(index, index.block(p, record));
        // A missing block or one that binds nothing stays empty; one that names what does not exist
        // is left out.
        if (!entry.index.empty() && !usable(entry, names)) {
            entry = {};
            ++reading.droppedEntries;
        }
        c.parameters.push_back(std::move(entry));
    }
    return c;
}

}  // namespace

ControlRecord GetTempCntr(std::string_view record, TemplateReading& reading, const NamesLayerParameter& names) {
    const KitIndex index(record);
    return controlOf(index, index.whole(), reading, names);
}

TemplateReading Kit_GetAll(std::string_view text, const NamesLayerParameter& names) {
    TemplateReading reading;
    const KitIndex index(text);
    for (int i = 0; i < kMaxRecords; ++i) {
        const Stretch record = index.control(i);
        if (record.empty()) return reading;
        reading.controls.push_back(controlOf(index, record, reading, names));
    }
    reading.moreRecords = !index.control(kMaxRecords).empty();
    return reading;
}

std::string readingNotice(const TemplateReading& reading) {
    std::string notice;
    const auto add = [&](const std::string& line) { notice += (notice.empty() ? "" : "\r") + line; };
    if (reading.moreRecords) {
        add("The template holds more than " + std::to_string(kMaxRecords) + " controls; only the first " +
            std::to_string(kMaxRecords) + " were read.");
    }
    for (int index : reading.clampedCounts) {
        add("Control " + std::to_string(index) + " binds more than " + std::to_string(kMaxParameters) +
            " parameters; only the first " + std::to_string(kMaxParameters) + " were read.");
    }
    if (reading.droppedEntries > 0) {
        add(std::to_string(reading.droppedEntries) +
            " bound parameter(s) named no layer parameter or a layer outside 0 to 31 and were left out.");
    }
    return notice;
}

}  // namespace TemplateKitFile
