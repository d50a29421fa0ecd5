#pragma once
// A setup (a Multi in the user interface) as the instrument stores it: one byte buffer, DATA.
//
//   0-19    name, NUL padded      20-22   "ZR5"
//   23-49   base block (27 bytes; stamp 3, 9 in 23-24; zone count in 49)
//   50-368  effect block (319 bytes; stamp 1, 5 in 50-51)
//   369 on  the zones, one after another; a zone is 1136 + L + 4 N bytes, L the total length of its
//           eight drum-pad entries (from zone byte 1050) and N its key-trigger count (zone byte
//           1135 + L).
//
// An empty DATA stands for an absent setup.

#include <cstddef>
#include <optional>
#include <string>

#include "platform/byte_buffer.h"

class ObjSetupClass {
public:
    static constexpr int kMaxZones = 16;

    platform::ByteBuffer DATA;                  // the setup bytes; empty = no setup
    bool ROM = false;                           // factory flag, set by the loaders of the object set
    std::optional<platform::ByteBuffer> mDATA;  // working copy; absent until given one

    bool OK() const { return !DATA.empty(); }
    static platform::ByteBuffer Empty() { return {}; }
    void CopyFrom(const platform::ByteBuffer& block) { DATA = block; }
    // Bytes 0 to 19 up to the first NUL; all 20 when byte 0 is NUL; empty under 20 bytes.
    std::string Name() const;
    // Bytes 0 to 19 take the name, NUL filled, cut at 20 (nothing on an empty setup).
    void ReName(const platform::ByteBuffer& name);
    // Stamps the setup and names it "INITIAL"; the size of DATA does not change.
    void New_Setup();
    void Stamp_Version();         // bytes 20-24: "ZR5", 3, 9
    void Stamp_Version_FXData();  // bytes 50-51: 1, 5
    int FUN_Zone_Count() const;   // byte 49; 0 when DATA does not reach it
    void Change_Zone_Count(int count);

    // The base section (20 name bytes, then the base block packed 7 in 8) into bytes 23-49 and the
    // name; false when refused (empty setup or a base shorter than 27 bytes).
    bool UNPACK_Base(const platform::ByteBuffer& section);
    // The packed effect section into bytes 50-368; false when refused.
    bool UNPACK_FX(const platform::ByteBuffer& section);

    // The length of a zone block as its own pad types and key-trigger count give it; nothing when
    // the block ends before the bytes that tell it.
    static std::optional<std::size_t> MeasureZone(const platform::ByteBuffer& zone);

    // Reads DATA from the text of a data-file record: the byte form (one "Set*-Dat*>" block) or
    // the older block form (packed base, effect and zone sections). Texts under 100 bytes are
    // ignored. Returns false when the record is damaged and was not read (DATA stays as it was).
    bool U_Format_STP(const platform::ByteBuffer& text);

private:
    bool readBlockForm(const std::string& text);
};
