#pragma once
// A setup (a Multi in the user interface) as the instrument stores it: one byte buffer, DATA.
//
//   0-19    name, NUL padded      20-22   "ZR5"
//   23-49   base block (27 bytes; stamp 3, 9 in 23-24; main category in 25; zone count in 49)
//   50-368  effect block (319 bytes; stamp 1, 5 in 50-51)
//   369 on  the zones, one after another, as many as the zone count says.
//
// A zone is 1136 + L + 4 N bytes: stamp 3, 12 in its bytes 0-1, status 2, MIDI channel 3, key range
// 18-19, eight drum-pad entries from byte 1050 whose lengths follow from their type bytes (the
// first type byte is zone byte 1055, each entry's byte 5, the same bytes the setup in edit walks),
// the program id at 1128 + L (high byte first), the key-trigger count N at 1135 + L and N 4-byte
// key-trigger entries. L is the total length of the pad entries. Nothing is cached: every offset is
// found by walking the zones afresh.
//
// An empty DATA stands for an absent setup. DATA may come from a file or the instrument, so no
// operation trusts it: every read and write stays inside the buffer, a zone that does not fit is
// never cut or spliced, a zone number is held to the zones the count names, and the count itself
// changes only together with the zones (insert, delete, appending an imported zone).

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "codec/object_kinds.h"
#include "model/core/gathered_send.h"
#include "model/core/taken.h"
#include "model/setup/setup_parameter_description.h"
#include "model/setup/setup_zone_layout.h"
#include "platform/data/byte_buffer.h"
#include "platform/dialogs/problem.h"

class ZR5SetupClass;

class ObjSetupClass {
public:
    static constexpr int kMaxZones = ObjectKinds::kZones;
    static constexpr std::size_t kBaseAt = 23;
    static constexpr auto kBaseLength = static_cast<std::size_t>(setup_parameters::kBaseBlockLength);
    static constexpr std::size_t kCategoryByte = 25;
    static constexpr std::size_t kZoneCountByte = 49;
    static constexpr std::size_t kFXAt = 50;
    static constexpr auto kFXLength = static_cast<std::size_t>(setup_parameters::kEffectsBlockLength);
    static constexpr std::size_t kFirstZoneAt = 369;
    // The least setup: name, "ZR5", base and effect blocks, up to where zone 0 starts. Every setup
    // has them, whatever its zone count, and the model reads them at fixed places; shorter bytes
    // are no setup: the record reader and the object receiver refuse them, and the data folder does
    // not save them.
    static constexpr std::size_t kLeastLength = kFirstZoneAt;
    static constexpr std::size_t kZonePadsAt = 1050;    // pad entries of a zone, from its first byte
    static constexpr std::size_t kPadTypeByte = setup_zone_layout::kPadTypeByte;  // the type byte within a pad entry
    static constexpr std::size_t kZoneFixedLength = 1136;
    static constexpr std::size_t kZoneProgramAt = 1128;  // + L
    static constexpr std::size_t kKeyTriggerLength = setup_zone_layout::kKeyTriggerLength;
    static constexpr int kEQSendDelayMs = 100;

    platform::ByteBuffer DATA;                  // the setup bytes; empty = no setup
    bool ROM = false;                           // factory flag, set by the loaders of the object set
    std::optional<platform::ByteBuffer> mDATA;  // working copy; absent until given one

    // --- life, whole block, name ---
    void Constructor() { DATA = platform::ByteBuffer(); }
    bool OK() const { return !DATA.empty(); }
    static platform::ByteBuffer Empty() { return {}; }
    void CopyFrom(const platform::ByteBuffer& block) { DATA = block; }
    void mCopyFrom(const platform::ByteBuffer& block) { mDATA = block; }
    // DATA becomes the bytes of b followed by those of a.
    void PUT(const platform::ByteBuffer& a, const platform::ByteBuffer& b);
    // Bytes 0 to 19 up to the first NUL; all 20 when byte 0 is NUL; empty under 20 bytes.
    std::string Name() const;
    // Bytes 0 to 19 take the name, NUL filled, cut at 20 (nothing on an empty setup).
    void ReName(const platform::ByteBuffer& name);
    int CatM() const;  // byte 25; 0 when DATA does not reach it
    // Stamps the setup and names it "INITIAL"; the size of DATA does not change.
    void New_Setup();

    // --- stamps (only bytes that DATA holds are written) ---
    void Stamp_Version();         // bytes 20-24: "ZR5", 3, 9
    void Stamp_Version_FXData();  // bytes 50-51: 1, 5
    void Stamp_Version_Zone(int zone);  // zone bytes 0-1: 3, 12 (zones the count names only)

    // --- zones ---
    int FUN_Zone_Count() const;  // byte 49; 0 when DATA does not reach it
    // Offset of zone z's first byte: 369 for zone 0. A zone number is held to 0..zone count, so
    // OF_Zone(count) is the offset just past the last zone. Bytes past the end of DATA read as 0 (a
    // pad type past the end as an unknown type, of length 0).
    std::size_t OF_Zone(int zone) const;
    // OF_Zone(z + 1) - OF_Zone(z): 0 for a zone number outside 0..count - 1.
    std::size_t Len_Zone(int zone) const;
    // Total length of the eight pad entries that begin at offset o (the zone number is not used).
    int Len_Zn_Pad(int zone, std::size_t offset) const;
    std::size_t Of_Zone_Program(int zone) const;  // OF_Zone(z) + L + 1128
    // Offset of zone z's pad entries counted as 1136 bytes plus pad entries per earlier zone, with
    // the earlier zones' key-trigger entries left out: 1419 for zone 0.
    std::size_t OF_Pad(int zone) const;
    // Zone fields; 0 when the zone is not one the count names or its bytes lie past the end.
    int FUN_Zone_Program(int zone) const;
    int FUN_Zone_Status(int zone) const;
    int FUN_Zone_Channel(int zone) const;
    // The program id of every zone up to the 16th (zone count above 16 is cut), zeros included.
    std::vector<int> Get_ObjDep_Setup() const;
    // Program id high and low byte, low key, high key and MIDI channel of a zone; all 0 for a zone
    // that DATA does not hold whole.
    std::array<int, 5> ZoneSumValues(int zone) const;
    // Fills the setup browser's zone strips (SetupSummaryViews, model/setup/setup_summary_values.h): strip
    // i draws zone i for each of the first 16 zones and is shown, the other strips are hidden; then
    // the spoken list takes the setup's name, the program name each strip resolved and the last zone
    // index (-1 for a setup without zones).
    void SetV_SetupSum() const;

    // --- sections. Raw copies, or packed 7 in 8 with F7 (the base after the 20 name bytes). Each is
    // empty when the setup is empty or does not hold the whole range.
    platform::ByteBuffer GET_BASE() const;      // bytes 23-49
    platform::ByteBuffer GET_FXData() const;    // bytes 50-368
    platform::ByteBuffer GET_ZONE(int zone) const;
    platform::ByteBuffer PACK_Base() const;
    platform::ByteBuffer PACK_FX() const;
    platform::ByteBuffer PACK_Zone(int zone) const;
    platform::ByteBuffer EXPORT_Base() const { return PACK_Base(); }
    platform::ByteBuffer EXPORT_FXData() const { return PACK_FX(); }
    platform::ByteBuffer EXPORT_Zone(int zone) const { return PACK_Zone(zone); }

    // Received sections. Each answers whether it was taken; a refused section changes nothing.
    // The base: 20 name bytes, then the base block packed. Bytes 23-48 and the name are taken and
    // the setup stamped; the zone count stays, since the zones themselves do not change.
    [[nodiscard]] bool UNPACK_Base(const platform::ByteBuffer& section);
    // The packed effect block into bytes 50-368, then stamped.
    [[nodiscard]] bool UNPACK_FX(const platform::ByteBuffer& section);
    // A packed zone in place of zone z (0..count - 1), at the received zone's own length, measured
    // from its pad types and key-trigger count; then stamped.
    [[nodiscard]] bool UNPACK_Zone(int zone, const platform::ByteBuffer& section);
    // As the unpacks, on a setup that may be empty or short: it is first given the 369 bytes of
    // name, base and effects (new bytes 0), and named "INITIAL" and stamped when it held less than
    // 1 (base), 83 (effects) or 50 (zone) bytes. IMPORT_Zone also appends zone z when z equals the
    // zone count (below 16), raising the count with it.
    [[nodiscard]] bool IMPORT_Base(const platform::ByteBuffer& section);
    [[nodiscard]] bool IMPORT_FXData(const platform::ByteBuffer& section);
    [[nodiscard]] bool IMPORT_Zone(int zone, const platform::ByteBuffer& section);

    // The length of a zone block as its own pad types and key-trigger count give it; nothing when
    // the block ends before the length it gives.
    [[nodiscard]] static std::optional<std::size_t> MeasureZone(const platform::ByteBuffer& zone);

    // --- parameters ---
    // Base parameter p: writes its base byte, the value held to 0..255, and answers the value stored
    // (ObjSetupEditing::PAR_SET_BASE sends it). Nothing, with nothing written, for a number that is
    // not a base parameter (26, the zone count, included) or a setup without a base block.
    [[nodiscard]] std::optional<int> SetBaseParameter(int parameter, int value);
    // Base byte i for the bytes a parameter read answers with (see setup_parameter_fields.h), else 0.
    int PAR_GET_BASE(int baseByte) const;
    // Effect parameter p (a position in the effect block): writes its field, the value held to what
    // the field holds, and answers the value stored (ObjSetupEditing::PAR_SET_FX sends it). Nothing,
    // with nothing written, for a position that is not a parameter or a setup without an effect block.
    [[nodiscard]] std::optional<int> SetFXParameter(int parameter, int value);
    void PAR_GET_FX(int, int) const {}
    int PAR_GET_Zone(int, int) const { return 0; }
    // The gathered send of this setup's effect block after EQ and compressor edits.
    GatheredSend& EQSend() { return eqSend_; }
    // True while EQ edits wait for their gathered send.
    bool EQSendPending() const { return eqSend_.pending(); }

    // --- zone editing ---
    // Program id of zone z (held to 0..65535), high byte first; false when the zone is not held.
    [[nodiscard]] bool Change_Zone_Prg(int zone, int program);
    // Zone z's MIDI channel byte (held to 0..255); false when the zone is not held.
    [[nodiscard]] bool z_Change_Zone_Channel(int zone, int channel);
    // Would write the zone count outside insert and delete: does nothing.
    void z_Change_Zone_Count(int) {}
    // Inserts a copy of zone 0 before zone z (z past the end appends, below 0 inserts first); a
    // setup holds at most 16 zones. False when nothing was inserted.
    [[nodiscard]] bool Zone_Insert(int zone);
    // Removes zone z (z past the end removes the last, below 0 the first); the only zone stays.
    // False when nothing was removed.
    [[nodiscard]] bool Zone_Delete(int zone);

    // --- the setup in edit ---
    // Off line, copies name, base, effects and zones into the setup in edit and shows them. A setup
    // whose zones do not fit in DATA is refused (the answer is the problem) and nothing is copied;
    // a block the setup in edit refuses is answered too, and the other blocks are still copied.
    // The id names the setup in the problem's text.
    [[nodiscard]] platform::Outcome Bring_Setup_Obj(int id) const;
    // The stored form of the setup in edit, the inverse of Bring_Setup_Obj: its name (20 bytes, NUL
    // filled, cut at 20), "ZR5", its base block with its category and zone count, its effect block
    // and its zones 0 .. NoOfZones - 1, each at the length its own pad types and key-trigger count
    // give it. A setup in edit without a whole base or effect block, or with a zone it counts that
    // does not hold its layout, is refused with the problem and DATA stays as it was.
    [[nodiscard]] platform::Outcome Convert(const ZR5SetupClass& setup);

    // --- data-file record ---
    // "Set**Dat*>" id "Set*-Dat*>" DATA "<Set*-Dat*" "<Set**Dat*" id, the id to at least 4 digits. A
    // DATA that holds the inner end tag could not be read back whole (RecordReadsBack is false):
    // the answer is empty, and the writer of the data file tells it.
    std::string Format_STP(int id) const;
    // The same record appended to the text (nothing when the answer above is empty).
    void AppendRecord(std::string& text, int id) const;
    // False when DATA holds the inner end tag of its record, so that no record of it reads back.
    bool RecordReadsBack() const;
    // Reads DATA from the text of a data-file record, or from the whole record (its outer tags and
    // id around that text): the byte form (the text is "Set*-Dat*>", bytes without "<Set*-Dat*" and
    // "<Set*-Dat*", nothing before or behind) or the older block form (packed base, effect and zone
    // sections). A byte form that holds no byte (the record of an empty cell) is no setup (taken,
    // nothing changes). Not taken when the record is damaged, bytes shorter than kLeastLength
    // included (DATA stays as it was). A block-form record that names more than 16 zones is taken
    // with its first 16, and the answer tells it.
    Taken U_Format_STP(const platform::ByteBuffer& text);
    Taken U_Format_STP(std::string_view text);

private:
    std::uint8_t byteAt(std::size_t offset) const { return offset < DATA.size() ? DATA.u8(offset) : 0; }
    bool holds(std::size_t offset, std::size_t length) const { return offset + length <= DATA.size(); }
    platform::ByteBuffer range(std::size_t offset, std::size_t length) const;
    bool isZone(int zone) const { return zone >= 0 && zone < FUN_Zone_Count(); }
    bool holdsZone(int zone) const;
    // Name, base, effects and the first `zones` zones all lie inside DATA.
    bool holdsZones(int zones) const;
    std::size_t zoneLengthAt(std::size_t offset) const;
    void Change_Zone_Count(int count);
    void giveRoom(std::size_t newSetupBelow);
    void spliceZone(std::size_t offset, std::size_t oldLength, const platform::ByteBuffer& zone);
    [[nodiscard]] static std::optional<platform::ByteBuffer> unpackBase(const platform::ByteBuffer& section);
    [[nodiscard]] static std::optional<platform::ByteBuffer> unpackZone(const platform::ByteBuffer& section);
    Taken readBlockForm(std::string_view text);

    GatheredSend eqSend_{kEQSendDelayMs};
};
