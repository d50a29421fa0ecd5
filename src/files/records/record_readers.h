#pragma once
// Moving the records of one object kind out of a tagged-record text into an object store.
//
// A caller puts the whole text into LoadedDATA and calls the kind's walk with a store and a range
// of ids. The walk lists every record of the kind in the text in one pass (so records in any order
// are found), then hands the payload of each record whose id lies in the range to the stored object
// of that id, in text order. An id without a record, or with an empty one, keeps its object.
// LoadedDATA is left as it was, so a second walk may read the same text.
//
// Ids of the range that lie outside the store's array are skipped, and so are records that are
// damaged (no end tag) or that the object refuses; the walks answer both as one problem, which
// their caller passes up to be shown. loadRecords does the same work on any text and hands the
// report to its caller.
//
// The record finders GET_*DATA search LoadedDATA forward from GETINCX, for callers that run their
// own walk over ascending ids; such a caller sets HalfWay to half the text's length and GETINCX to
// 0 first, and calls CutPassedText between ids.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "codec/object_kinds.h"
#include "codec/record_tags.h"
#include "files/records/record_index.h"
#include "files/records/record_payloads.h"
#include "platform/data/block_memory.h"
#include "platform/dialogs/problem.h"

class ZR5Class;

namespace Load_Obj_from_File_Module {

// The text being read is fileState().LoadedDATA, the finders' position fileState().GETINCX and their
// cut threshold fileState().HalfWay (files/records/file_state.h).

// Which cells a walk may fill: every cell the text holds a record for, or only cells that hold no
// object yet (so that objects already in the store are never replaced).
enum class Fill { All, EmptyCellsOnly };

// The object kinds that have records: every kind of the store.
using RecordKind = ObjectKinds::Kind;

// The tags of a kind's records, and the words that name its objects in messages ("programs"), as
// the kind's row of ObjectKinds::kRows gives them.
const RecordTags::TagPair& recordTagsOf(RecordKind kind);
std::string_view objectWordsOf(RecordKind kind);

// What a walk could not load, and what the objects told of records they took.
struct WalkReport {
    RecordKind kind = RecordKind::Program;
    int lastId = 0;                                // last id of the kind's store array
    std::vector<std::pair<long, long>> skipped{};  // id ranges outside the store's array
    std::vector<int> damaged{};                    // records cut short or refused by their object
    std::size_t unreadable = 0;                    // records whose start tag has no id
    std::vector<int> outside{};                    // ids of records outside first..last, never read
    std::vector<std::string> notes{};              // problems of records taken (a setup cut to 16 zones,
                                                   // an algorithm's bytes behind its packed form's F7)

    // The ids outside the walk's range are not part of it: a walk over part of a text leaves them
    // by design, and a caller that must take every record tells them itself.
    bool allTaken() const { return skipped.empty() && damaged.empty() && unreadable == 0; }
    // Nothing to tell: every record was taken as it came.
    bool complete() const { return allTaken() && notes.empty(); }
    // The text for the user, e.g. "Some programs were not loaded. Damaged records: 2.", then the
    // notes, one per line; empty when the walk was complete. The ids outside are not in it.
    std::string message() const;
};

// What a reader tells of an algorithm record in the older packed form whose `behind` bytes lie
// behind the F7 that ends its packed bytes: they are not read.
std::string BytesBehindEndText(int id, std::size_t behind);

// Loads the records of one kind from the text into the store over ids first..last (programs,
// setups and effect chains through their record readers, the small kinds through CopyFrom). Shows
// nothing and touches no module state; the caller reports.
WalkReport loadRecords(RecordKind kind, ZR5Class& image, std::string_view text, int first, int last,
                       Fill fill = Fill::All);

// Hands the payloads of the records given (in text order) to `take`, from wherever the text is.
using PayloadReader =
    std::function<void(const std::vector<RecordIndex::Record>& records, const TakePayload& take)>;

// The same walk over a text that is not in memory: the records of `index` (made from the text), their
// payloads handed over by `read`. The objects take their records in text order.
WalkReport loadIndexedRecords(RecordKind kind, ZR5Class& image, const RecordIndex& index, const PayloadReader& read,
                              int first, int last, Fill fill = Fill::All);

// One kind's load from the index of a text, over ids first..last, as loadIndexedRecords walks it.
// When no cell of the range holds an object yet, the records may be taken while the text is read
// once (RecordIndex::tellEarly hands them to take); finish() then reads only the records left.
class IndexedLoad {
public:
    IndexedLoad(RecordKind kind, ZR5Class& image, int first, int last, Fill fill = Fill::All);

    // True when records may be taken as the text is read: no cell of the range holds an object.
    bool takesEarly() const;
    // Where the payloads of records taken early keep their bytes: copied into the kind's memory, or
    // in place, where the text lies (a lent file, lent_file.h).
    enum class Payloads { Copied, InPlace };
    // Room for the objects of the range a text of `bytes` bytes holds, and for their payloads when
    // they are copied, before records are taken early; the memory and room it asks for, for a load
    // that reserves the room of several kinds at once.
    void reserveEarly(std::size_t bytes, Payloads payloads);
    platform::BlockMemory::Request earlyRequest(std::size_t bytes, Payloads payloads);
    // Takes a record told early, once takesEarly() said so (one outside the range, or empty, is
    // passed by, one outside noted); always true.
    bool take(const RecordIndex::Record& record, std::string_view payload);
    // Empties the cells taken early again, as they were: the text could not be read after all.
    void takeBack();
    // Takes the records of the index (those not told early), their payloads handed over by `read`,
    // and answers the walk's report (for the records taken early too).
    WalkReport finish(const RecordIndex& index, const PayloadReader& read);

private:
    // A record of an id of the range that holds a payload; one the walk takes when its cell may be filled.
    bool inRange(const RecordIndex::Record& record) const;
    // Notes the id of a record outside first..last.
    void noteOutside(const RecordIndex::Record& record);
    // The most records of the range a text of `bytes` bytes can hold.
    std::size_t mostRecords(std::size_t bytes) const;
    bool wants(const RecordIndex::Record& record) const;

    ZR5Class& image_;
    int first_;
    int last_;
    Fill fill_;
    long low_ = 0;
    long high_ = -1;
    WalkReport report_;
    std::vector<std::pair<int, std::string>> notes_;  // by id
    bool tookEarly_ = false;
};

// Record finders: the payload of the id's record in LoadedDATA, searching from GETINCX (the end tag
// from GETINCX + 15), or the empty string. Each moves GETINCX to the start tag it found (0 after a
// miss).
std::string GET_PROGRAMDATA(int id);
std::string GET_SETUPDATA(int id);
std::string GET_FXCHAINDATA(int id);
std::string GET_SONGDATA(int id);
std::string GET_SAMPLEDATA(int id);
std::string GET_KEYMAPDATA(int id);
std::string GET_ALGDATA(int id);
std::string GET_PATVELDATA(int id);
std::string GET_PATSHIFTDATA(int id);
std::string GET_PATINTDATA(int id);
std::string GET_FXPRESETDATA(int id);

// The cut of a finder walk: once GETINCX has reached HalfWay and HalfWay is above 1000, LoadedDATA
// keeps its bytes from position HalfWay - 100 on, HalfWay becomes half the new length and GETINCX 0.
void CutPassedText();

// The walks over LoadedDATA. Each sets HalfWay and GETINCX as a walk starts and answers what it
// could not load as the problem (WalkReport::message), or success; it shows nothing.
// LoadTo_Kind_All is the walk of any kind, without a repaint; each LoadTo_*_All is this walk for
// its kind, and the program, setup and effect-chain walks repaint their grid after it when asked to:
// the run's store announces the objects the walk changed at once (stored_object_changes.h).
[[nodiscard]] platform::Outcome LoadTo_Kind_All(ZR5Class& image, RecordKind kind, int first, int last,
                                                Fill fill = Fill::All);
[[nodiscard]] platform::Outcome LoadTo_Program_All(ZR5Class& image, int first, int last, bool repaint,
                                                   Fill fill = Fill::All);
[[nodiscard]] platform::Outcome LoadTo_Setup_All(ZR5Class& image, int first, int last, bool repaint,
                                                 Fill fill = Fill::All);
[[nodiscard]] platform::Outcome LoadTo_FXChain_All(ZR5Class& image, int first, int last, bool repaint,
                                                   Fill fill = Fill::All);
[[nodiscard]] platform::Outcome LoadTo_Song_All(ZR5Class& image, int first, int last, Fill fill = Fill::All);
[[nodiscard]] platform::Outcome LoadTo_Sample_All(ZR5Class& image, int first, int last, Fill fill = Fill::All);
[[nodiscard]] platform::Outcome LoadTo_Keymap_All(ZR5Class& image, int first, int last, Fill fill = Fill::All);
[[nodiscard]] platform::Outcome LoadTo_Alg_All(ZR5Class& image, int first, int last, Fill fill = Fill::All);
[[nodiscard]] platform::Outcome LoadTo_Pat_Vel_All(ZR5Class& image, int first, int last, Fill fill = Fill::All);
[[nodiscard]] platform::Outcome LoadTo_Pat_Shift_All(ZR5Class& image, int first, int last, Fill fill = Fill::All);
[[nodiscard]] platform::Outcome LoadTo_Pat_Int_All(ZR5Class& image, int first, int last, Fill fill = Fill::All);
// Always ids 1 to the effect presets' bulk range (2560), never a repaint.
[[nodiscard]] platform::Outcome LoadTo_FX_Presets_All(ZR5Class& image);

}  // namespace Load_Obj_from_File_Module
