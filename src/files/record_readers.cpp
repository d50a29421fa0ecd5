#include "files/record_readers.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "files/decimal_text.h"
#include "model/object_store.h"
#include "platform/dialogs.h"

namespace Load_Obj_from_File_Module {

std::string LoadedDATA;
int GETINCX = 0;
int HalfWay = 0;

namespace {

using platform::ByteBuffer;

constexpr int kCutThreshold = 1000;  // texts of up to twice this length are never cut
constexpr int kCutMargin = 100;      // bytes kept in front of the half-way point
constexpr int kLastFXPreset = 2560;

BankGridView* programGrid = nullptr;
BankGridView* setupGrid = nullptr;
BankGridView* chainGrid = nullptr;

// One kind of record: its start tag and the words that name its objects in messages.
struct RecordKind {
    std::string_view startTag;
    std::string_view objects;
};

constexpr RecordKind kPrograms{"Prog*Dat*>", "programs"};
constexpr RecordKind kSetups{"Set**Dat*>", "multis"};
constexpr RecordKind kChains{"FX***Data>", "FX chains"};
constexpr RecordKind kSongs{"Song*Dat*>", "songs"};
constexpr RecordKind kSamples{"Samp*Dat*>", "sample settings"};
constexpr RecordKind kKeyMaps{"KeyM*Dat*>", "key maps"};
constexpr RecordKind kAlgs{"Alg**Data>", "algorithms"};
constexpr RecordKind kPatVel{"PatV*Dat*>", "velocity patterns"};
constexpr RecordKind kPatShift{"PatS*Dat*>", "shift patterns"};
constexpr RecordKind kPatInt{"IntT*Dat*>", "intonation tables"};
constexpr RecordKind kFXPresets{"FXps*Dat*>", "FX presets"};

std::string findRecord(const RecordKind& kind, int id) {
    const std::string digits = DecimalText::padded(id, 4);
    const std::string start = std::string(kind.startTag) + digits;
    const std::string end = "<" + std::string(kind.startTag.substr(0, 9)) + digits;
    const std::size_t from = GETINCX > 0 ? static_cast<std::size_t>(GETINCX) : 0;
    const std::size_t s = LoadedDATA.find(start, from > 0 ? from - 1 : 0);
    const std::size_t e = LoadedDATA.find(end, from + 14);
    GETINCX = s == std::string::npos ? 0 : static_cast<int>(s + 1);
    if (s == std::string::npos || e == std::string::npos || e < s + start.size()) return {};
    return LoadedDATA.substr(s + start.size(), e - s - start.size());
}

// Drops the text already passed once the search has passed its middle.
void cutPassedText() {
    if (GETINCX < HalfWay || HalfWay <= kCutThreshold) return;
    LoadedDATA.erase(0, static_cast<std::size_t>(HalfWay - kCutMargin - 1));
    HalfWay = static_cast<int>(LoadedDATA.size() / 2);
    GETINCX = 0;
}

// What a walk could not load, told to the user in one message after the walk.
class WalkProblems {
public:
    void outside(long first, long last) {
        if (first <= last) outside_.push_back(describe(first, last));
    }
    void damaged(int id) { damaged_.push_back(std::to_string(id)); }

    void report(const RecordKind& kind, int lastId) const {
        if (outside_.empty() && damaged_.empty()) return;
        std::string text = "Some " + std::string(kind.objects) + " were not loaded.";
        if (!outside_.empty()) {
            text += " Ids outside 0 to " + std::to_string(lastId) + " were skipped: " + joined(outside_) + ".";
        }
        if (!damaged_.empty()) text += " Damaged records: " + joined(damaged_) + ".";
        platform::dialogs().message(text);
    }

private:
    static std::string describe(long first, long last) {
        return first == last ? std::to_string(first) : std::to_string(first) + " to " + std::to_string(last);
    }
    static std::string joined(const std::vector<std::string>& items) {
        std::string text;
        for (const std::string& item : items) text += (text.empty() ? "" : ", ") + item;
        return text;
    }
    std::vector<std::string> outside_;
    std::vector<std::string> damaged_;
};

// Walks ids first to last of one kind. `apply` hands a payload to an object and answers false when
// the object refuses it as damaged.
template <class Object, class Apply>
bool walk(const RecordKind& kind, ObjectArray<Object>& cells, int first, int last, Fill fill, Apply apply) {
    HalfWay = static_cast<int>(LoadedDATA.size() / 2);
    GETINCX = 0;
    WalkProblems problems;
    const long low = std::max<long>(first, 0);
    const long high = std::min<long>(last, cells.lastId());
    problems.outside(first, std::min<long>(last, -1));
    for (long id = low; id <= high; ++id) {
        Object& cell = cells[static_cast<int>(id)];
        const std::string payload = findRecord(kind, static_cast<int>(id));
        const bool mayFill = fill == Fill::All || cell.DATA.empty();
        if (!payload.empty() && mayFill && !apply(cell, ByteBuffer::fromString(payload))) {
            problems.damaged(static_cast<int>(id));
        }
        cutPassedText();
    }
    problems.outside(std::max<long>(first, cells.lastId() + 1L), last);
    problems.report(kind, cells.lastId());
    return true;
}

template <class Object>
bool walkCopying(const RecordKind& kind, ObjectArray<Object>& cells, int first, int last, Fill fill) {
    return walk(kind, cells, first, last, fill, [](Object& cell, const ByteBuffer& payload) {
        cell.CopyFrom(payload);
        return true;
    });
}

void repaintIf(bool repaint, BankGridView* grid) {
    if (repaint && grid) grid->PaintMe();
}

}  // namespace

void setProgramGridView(BankGridView* view) { programGrid = view; }
void setSetupGridView(BankGridView* view) { setupGrid = view; }
void setChainGridView(BankGridView* view) { chainGrid = view; }

std::string GET_PROGRAMDATA(int id) { return findRecord(kPrograms, id); }
std::string GET_SETUPDATA(int id) { return findRecord(kSetups, id); }
std::string GET_FXCHAINDATA(int id) { return findRecord(kChains, id); }
std::string GET_SONGDATA(int id) { return findRecord(kSongs, id); }
std::string GET_SAMPLEDATA(int id) { return findRecord(kSamples, id); }
std::string GET_KEYMAPDATA(int id) { return findRecord(kKeyMaps, id); }
std::string GET_ALGDATA(int id) { return findRecord(kAlgs, id); }
std::string GET_PATVELDATA(int id) { return findRecord(kPatVel, id); }
std::string GET_PATSHIFTDATA(int id) { return findRecord(kPatShift, id); }
std::string GET_PATINTDATA(int id) { return findRecord(kPatInt, id); }
std::string GET_FXPRESETDATA(int id) { return findRecord(kFXPresets, id); }

bool LoadTo_Program_All(ZR5Class& image, int first, int last, bool repaint, Fill fill) {
    walk(kPrograms, image.Program, first, last, fill,
         [](ObjProgramClass& program, const ByteBuffer& payload) { return program.U_Format_PRG(payload); });
    repaintIf(repaint, programGrid);
    return true;
}

bool LoadTo_Setup_All(ZR5Class& image, int first, int last, bool repaint, Fill fill) {
    walk(kSetups, image.Setup, first, last, fill,
         [](ObjSetupClass& setup, const ByteBuffer& payload) { return setup.U_Format_STP(payload); });
    repaintIf(repaint, setupGrid);
    return true;
}

bool LoadTo_FXChain_All(ZR5Class& image, int first, int last, bool repaint, Fill fill) {
    walk(kChains, image.FXXChain, first, last, fill,
         [](ObjFXChainClass& chain, const ByteBuffer& payload) { return chain.U_Format_FXC(payload); });
    repaintIf(repaint, chainGrid);
    return true;
}

bool LoadTo_Song_All(ZR5Class& image, int first, int last, Fill fill) {
    return walkCopying(kSongs, image.Song, first, last, fill);
}
bool LoadTo_Sample_All(ZR5Class& image, int first, int last, Fill fill) {
    return walkCopying(kSamples, image.Sample, first, last, fill);
}
bool LoadTo_Keymap_All(ZR5Class& image, int first, int last, Fill fill) {
    return walkCopying(kKeyMaps, image.KeyMap, first, last, fill);
}
bool LoadTo_Alg_All(ZR5Class& image, int first, int last, Fill fill) {
    return walkCopying(kAlgs, image.Alg, first, last, fill);
}
bool LoadTo_Pat_Vel_All(ZR5Class& image, int first, int last, Fill fill) {
    return walkCopying(kPatVel, image.Patt_Vel, first, last, fill);
}
bool LoadTo_Pat_Shift_All(ZR5Class& image, int first, int last, Fill fill) {
    return walkCopying(kPatShift, image.Patt_Shift, first, last, fill);
}
bool LoadTo_Pat_Int_All(ZR5Class& image, int first, int last, Fill fill) {
    return walkCopying(kPatInt, image.Patt_Int, first, last, fill);
}
bool LoadTo_FX_Presets_All(ZR5Class& image) {
    return walkCopying(kFXPresets, image.FXpreset, 1, kLastFXPreset, Fill::All);
}

void reset() {
    LoadedDATA.clear();
    LoadedDATA.shrink_to_fit();
    GETINCX = 0;
    HalfWay = 0;
    programGrid = setupGrid = chainGrid = nullptr;
}

}  // namespace Load_Obj_from_File_Module
