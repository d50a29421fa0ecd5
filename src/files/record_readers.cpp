/*
 * Moves the records of one kind from a tagged text into the matching array of a store. Each LoadTo
 * walk resets the shared search state, runs loadRecords over LoadedDATA, shows one message if
 * anything was left out, and for programs, setups and chains may then repaint a grid. loadRecords
 * picks the array and the way a payload enters its object, and walkArray does the work for every
 * kind through a RecordIndex. The GET finders are a separate route: they search LoadedDATA
 * directly and share GETINCX, so the result of one call depends on the call before it.
 */
#include "files/record_readers.h"

#include <algorithm>

#include "codec/decimal_text.h"
#include "files/record_index.h"
#include "files/file_state.h"
#include "codec/record_tags.h"
#include "model/object_store.h"
#include "platform/dialogs.h"

namespace Load_Obj_from_File_Module {

namespace {

using platform::ByteBuffer;

constexpr int kCutThreshold = 1000;  // texts of up to twice this length are never cut
constexpr int kCutMargin = 100;      // bytes kept in front of the half-way point
constexpr int kLastFXPreset = 2560;

// Not owned here. A view must be replaced or set to null before it is destroyed, because a later
// walk with a repaint calls PaintMe through these pointers.
BankGridView* programGrid = nullptr;
BankGridView* setupGrid = nullptr;
BankGridView* chainGrid = nullptr;

// The tags of a kind's records and the words that name its objects in messages.
struct KindInfo {
    RecordTags::TagPair tags;
    std::string_view objects;
};

const KindInfo& info(RecordKind kind) {
    // Rows are picked by the numeric value of the RecordKind, so they must stand in the order of
    // its enumerators; a swapped row would search for another kind's tags.
    static const KindInfo kKinds[] = {
        {RecordTags::kProgram, "programs"},         {RecordTags::kSetup, "multis"},
        {RecordTags::kFXChain, "FX chains"},        {RecordTags::kSong, "songs"},
        {RecordTags::kSample, "sample settings"},   {RecordTags::kKeyMap, "key maps"},
        {RecordTags::kAlg, "algorithms"},           {RecordTags::kPatVel, "velocity patterns"},
        {RecordTags::kPatShift, "shift patterns"},  {RecordTags::kPatInt, "intonation tables"},
        {RecordTags::kFXPreset, "FX presets"},
    };
    return kKinds[static_cast<int>(kind)];
}

// The finder's search: start tag from GETINCX, end tag from GETINCX + 15.
std::string findRecord(RecordKind kind, int id) {
    const RecordTags::TagPair& tags = recordTagsOf(kind);
    const std::string digits = DecimalText::padded(id, RecordTags::kIdDigits);
    const std::string start = std::string(tags.start) + digits;
    const std::string end = std::string(tags.end) + digits;
    // GETINCX counts from 1 and find counts from 0. With GETINCX at 41 the start tag is sought
    // from byte 40, so the record found last can be found again, and the end tag from byte 55 by
    // the 1-based count, which is offset 55 - 1 = 54 + 1 less one, from + 14 = 55.
    const std::size_t from = fileState().GETINCX > 0 ? static_cast<std::size_t>(fileState().GETINCX) : 0;
    const std::size_t s = fileState().LoadedDATA.find(start, from > 0 ? from - 1 : 0);
    const std::size_t e = fileState().LoadedDATA.find(end, from + 14);
    // Set before the end tag is judged, so a start tag without a usable end still moves the
    // position. After a miss the next search begins at the front again.
    fileState().GETINCX = s == std::string::npos ? 0 : static_cast<int>(s + 1);
    // The last test also guards the unsigned subtraction below: an end tag in front of the payload
    // would make the length wrap to a huge count.
    if (s == std::string::npos || e == std::string::npos || e < s + start.size()) return {};
    return fileState().LoadedDATA.substr(s + start.size(), e - s - start.size());
}

// The separator goes in front of each item but the first: 2 and 5 give "2, 5".
std::string joined(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) text += (text.empty() ? "" : ", ") + item;
    return text;
}

template <class Object>
bool mayFill(const Object& cell, Fill fill) {
    // An empty DATA marks a cell that holds no object.
    return fill == Fill::All || cell.DATA.empty();
}

// Loads ids first..last of one kind into its array. `apply` hands a payload to an object and
// answers false when the object refuses it as damaged.
template <class Object, class Apply>
WalkReport walkArray(RecordKind kind, ObjectArray<Object>& cells, std::string_view text, int first, int last,
                     Fill fill, Apply apply) {
    WalkReport report;
    report.kind = kind;
    report.lastId = cells.lastId();
    if (first > last) return report;
    // Ids below zero are reported as one range and the walk is clamped to the array. For -3 to 130
    // in an array ending at 127, the skipped ranges are -3 to -1 and, further down, 128 to 130,
    // while 0 to 127 are walked.
    if (first < 0) report.skipped.emplace_back(first, std::min<long>(last, -1));
    const long low = std::max<long>(first, 0);
    const long high = std::min<long>(last, cells.lastId());
    if (low <= high) {
        // Built only when some id lies inside the array. Its payloads are views into the text, so
        // the text must not change before the loops end.
        const RecordIndex index(text, recordTagsOf(kind));
        for (long id = low; id <= high; ++id) {
            Object& cell = cells[static_cast<int>(id)];
            const std::string_view payload = index.payload(static_cast<int>(id));
            // An id without a payload leaves its cell as it was, and under EmptyCellsOnly an
            // occupied cell is passed over before its record is decoded, so a bad record for it is
            // not reported.
            if (!payload.empty() && mayFill(cell, fill) && !apply(cell, ByteBuffer::fromString(payload))) {
                report.damaged.push_back(static_cast<int>(id));
            }
        }
        for (int id : index.damaged()) {
            // A start tag without an end counts as damage only when the id has no payload
            // elsewhere in the text, since otherwise the loop above has already dealt with that
            // record. Cells the walk may not fill are left out here too.
            if (id >= low && id <= high && index.payload(id).empty() && mayFill(cells[id], fill)) {
                report.damaged.push_back(id);
            }
        }
        // The index lists ids in text order and may repeat one, so 7, 3, 7 becomes 3, 7 for the
        // message.
        std::sort(report.damaged.begin(), report.damaged.end());
        report.damaged.erase(std::unique(report.damaged.begin(), report.damaged.end()), report.damaged.end());
    }
    if (last > cells.lastId()) report.skipped.emplace_back(std::max<long>(first, cells.lastId() + 1L), last);
    return report;
}

template <class Object>
WalkReport walkCopying(RecordKind kind, ObjectArray<Object>& cells, std::string_view text, int first, int last,
                       Fill fill) {
    // These objects take the bytes without a verdict, so only a missing end tag can make a record
    // of these kinds count as damaged.
    return walkArray(kind, cells, text, first, last, fill, [](Object& cell, const ByteBuffer& payload) {
        cell.CopyFrom(payload);
        return true;
    });
}

// A walk over LoadedDATA as the LoadTo_*_All family runs it.
bool walkLoaded(RecordKind kind, ZR5Class& image, int first, int last, Fill fill) {
    fileState().HalfWay = static_cast<int>(fileState().LoadedDATA.size() / 2);
    fileState().GETINCX = 0;
    // The index inside this call views LoadedDATA, so nothing may cut or replace that text until
    // the call returns.
    const WalkReport report = loadRecords(kind, image, fileState().LoadedDATA, first, last, fill);
    if (!report.complete()) platform::dialogs().message(report.message());
    return true;
}

void repaintIf(bool repaint, BankGridView* grid) {
    if (repaint && grid) grid->PaintMe();
}

}  // namespace

const RecordTags::TagPair& recordTagsOf(RecordKind kind) { return info(kind).tags; }
std::string_view objectWordsOf(RecordKind kind) { return info(kind).objects; }

// With lastId 127, skipped ranges -2 to -1 and 128 to 128, and damaged id 5, the setup text reads
// "Some multis were not loaded. Ids outside 0 to 127 were skipped: -2 to -1, 128. Damaged records:
// 5."
std::string WalkReport::message() const {
    if (complete()) return {};
    std::string text = "Some " + std::string(objectWordsOf(kind)) + " were not loaded.";
    if (!skipped.empty()) {
        std::vector<std::string> ranges;
        for (const auto& [low, high] : skipped) {
            ranges.push_back(low == high ? std::to_string(low) : std::to_string(low) + " to " + std::to_string(high));
        }
        text += " Ids outside 0 to " + std::to_string(lastId) + " were skipped: " + joined(ranges) + ".";
    }
    if (!damaged.empty()) {
        std::vector<std::string> ids;
        for (int id : damaged) ids.push_back(std::to_string(id));
        text += " Damaged records: " + joined(ids) + ".";
    }
    return text;
}

void setProgramGridView(BankGridView* view) { programGrid = view; }
void setSetupGridView(BankGridView* view) { setupGrid = view; }
void setChainGridView(BankGridView* view) { chainGrid = view; }

// Reads whatever text it is given and leaves LoadedDATA and GETINCX alone; showing the report is
// left to the caller. A new kind needs a case here as well as a row in the table of tags.
WalkReport loadRecords(RecordKind kind, ZR5Class& image, std::string_view text, int first, int last, Fill fill) {
    switch (kind) {
        case RecordKind::Program:
            return walkArray(kind, image.Program, text, first, last, fill,
                             [](ObjProgramClass& program, const ByteBuffer& payload) { return program.U_Format_PRG(payload); });
        case RecordKind::Setup:
            return walkArray(kind, image.Setup, text, first, last, fill,
                             [](ObjSetupClass& setup, const ByteBuffer& payload) { return setup.U_Format_STP(payload); });
        case RecordKind::FXChain:
            return walkArray(kind, image.FXXChain, text, first, last, fill,
                             [](ObjFXChainClass& chain, const ByteBuffer& payload) { return chain.U_Format_FXC(payload); });
        case RecordKind::Song: return walkCopying(kind, image.Song, text, first, last, fill);
        case RecordKind::Sample: return walkCopying(kind, image.Sample, text, first, last, fill);
        case RecordKind::KeyMap: return walkCopying(kind, image.KeyMap, text, first, last, fill);
        case RecordKind::Alg: return walkCopying(kind, image.Alg, text, first, last, fill);
        case RecordKind::PatVel: return walkCopying(kind, image.Patt_Vel, text, first, last, fill);
        case RecordKind::PatShift: return walkCopying(kind, image.Patt_Shift, text, first, last, fill);
        case RecordKind::PatInt: return walkCopying(kind, image.Patt_Int, text, first, last, fill);
        case RecordKind::FXPreset: return walkCopying(kind, image.FXpreset, text, first, last, fill);
    }
    return {};
}

// All finders move the same GETINCX. A search for another kind therefore starts where the last one
// stopped, unless that one missed or a walk has reset the position.
std::string GET_PROGRAMDATA(int id) { return findRecord(RecordKind::Program, id); }
std::string GET_SETUPDATA(int id) { return findRecord(RecordKind::Setup, id); }
std::string GET_FXCHAINDATA(int id) { return findRecord(RecordKind::FXChain, id); }
std::string GET_SONGDATA(int id) { return findRecord(RecordKind::Song, id); }
std::string GET_SAMPLEDATA(int id) { return findRecord(RecordKind::Sample, id); }
std::string GET_KEYMAPDATA(int id) { return findRecord(RecordKind::KeyMap, id); }
std::string GET_ALGDATA(int id) { return findRecord(RecordKind::Alg, id); }
std::string GET_PATVELDATA(int id) { return findRecord(RecordKind::PatVel, id); }
std::string GET_PATSHIFTDATA(int id) { return findRecord(RecordKind::PatShift, id); }
std::string GET_PATINTDATA(int id) { return findRecord(RecordKind::PatInt, id); }
std::string GET_FXPRESETDATA(int id) { return findRecord(RecordKind::FXPreset, id); }

void CutPassedText() {
    // Waits until the last start tag found lies at or behind the middle, so the cut can't remove
    // it.
    if (fileState().GETINCX < fileState().HalfWay || fileState().HalfWay <= kCutThreshold) return;
    // For 4000 bytes HalfWay is 2000 and 1899 bytes go, leaving 2101 and a new HalfWay of 1050.
    // Positions taken before the cut no longer fit the text, hence the reset of GETINCX.
    fileState().LoadedDATA.erase(0, static_cast<std::size_t>(fileState().HalfWay - kCutMargin - 1));
    fileState().HalfWay = static_cast<int>(fileState().LoadedDATA.size() / 2);
    fileState().GETINCX = 0;
}

bool LoadTo_Program_All(ZR5Class& image, int first, int last, bool repaint, Fill fill) {
    walkLoaded(RecordKind::Program, image, first, last, fill);
    // Comes after the walk so that the grid paints the newly filled cells.
    repaintIf(repaint, programGrid);
    return true;
}

bool LoadTo_Setup_All(ZR5Class& image, int first, int last, bool repaint, Fill fill) {
    walkLoaded(RecordKind::Setup, image, first, last, fill);
    repaintIf(repaint, setupGrid);
    return true;
}

bool LoadTo_FXChain_All(ZR5Class& image, int first, int last, bool repaint, Fill fill) {
    walkLoaded(RecordKind::FXChain, image, first, last, fill);
    repaintIf(repaint, chainGrid);
    return true;
}

bool LoadTo_Song_All(ZR5Class& image, int first, int last, Fill fill) {
    return walkLoaded(RecordKind::Song, image, first, last, fill);
}
bool LoadTo_Sample_All(ZR5Class& image, int first, int last, Fill fill) {
    return walkLoaded(RecordKind::Sample, image, first, last, fill);
}
bool LoadTo_Keymap_All(ZR5Class& image, int first, int last, Fill fill) {
    return walkLoaded(RecordKind::KeyMap, image, first, last, fill);
}
bool LoadTo_Alg_All(ZR5Class& image, int first, int last, Fill fill) {
    return walkLoaded(RecordKind::Alg, image, first, last, fill);
}
bool LoadTo_Pat_Vel_All(ZR5Class& image, int first, int last, Fill fill) {
    return walkLoaded(RecordKind::PatVel, image, first, last, fill);
}
bool LoadTo_Pat_Shift_All(ZR5Class& image, int first, int last, Fill fill) {
    return walkLoaded(RecordKind::PatShift, image, first, last, fill);
}
bool LoadTo_Pat_Int_All(ZR5Class& image, int first, int last, Fill fill) {
    return walkLoaded(RecordKind::PatInt, image, first, last, fill);
}
bool LoadTo_FX_Presets_All(ZR5Class& image) {
    // A record with id 0 lies outside this range and is passed over without being reported.
    return walkLoaded(RecordKind::FXPreset, image, 1, kLastFXPreset, Fill::All);
}

}  // namespace Load_Obj_from_File_Module
