#pragma once
// A stored algorithm (store array Alg): the 24 instrument bytes that tell how the DSP blocks of a
// layer are joined. An algorithm has no name; it also accepts the older 7-bit packed form of its
// bytes, and keeps a second copy (mDATA) that only mCopyFrom writes.

#include <cstddef>
#include <optional>
#include <string>

#include "model/small_objects/small_objects_base.h"

// What the algorithm's picture shows: the compact algorithm diagram of its bytes, on a picture of
// 110 x 22 pixels (the diagram's 120 x 30 less its margins of 10 and 8). The diagram parses the bytes
// and draws the blocks and their connections; with no bytes it draws nothing and the picture stays
// as the diagram prepared it. The widgets layer paints it (widgets/algorithm/algorithm_picture.h).
struct AlgorithmPicture {
    static constexpr int kDiagramWidth = 120;
    static constexpr int kDiagramHeight = 30;
    static constexpr int kWidth = kDiagramWidth - 10;
    static constexpr int kHeight = kDiagramHeight - 8;
    platform::ByteBuffer algorithm;  // the whole of DATA, as the diagram takes it
};

class ObjAlgClass {
public:
    static constexpr std::size_t kLength = 24;
    static constexpr const SmallObjectTags& kTags = kAlgTags;

    platform::ByteBuffer DATA;                 // the algorithm bytes; empty = no algorithm
    bool ROM = false;                          // set by the all-data loader on factory-equal algorithms
    std::optional<platform::ByteBuffer> mDATA;  // no buffer until mCopyFrom gives it one

    // Always "Alg".
    std::string Name() const { return "Alg"; }
    // Does nothing: an algorithm has no name.
    void ReName(const platform::ByteBuffer& name);
    // A block of exactly 24 bytes is copied into DATA; any other length is read as the older packed
    // form, which is taken only when it unpacks to 24 bytes and its packed bytes carry 7 bits each
    // (a byte with bit 7 set holds a bit no data byte takes). Anything else is damaged: false, and
    // DATA stays as it was (an algorithm is always 24 bytes; taking other lengths made one shrink at
    // every load).
    [[nodiscard]] bool CopyFrom(const platform::ByteBuffer& block);
    // The bytes of a block in the older packed form that lie behind the F7 ending its packed bytes:
    // CopyFrom reads up to the F7 and takes none of them, so a file that holds them must tell them.
    // 0 for a block of exactly 24 bytes, which is read whole.
    static std::size_t BytesBehindEnd(const platform::ByteBuffer& block);
    // DATA becomes the bytes unpacked from the block read as 7-bit payload (up to an F7 byte).
    void Import_Old(const platform::ByteBuffer& block);
    // A block of exactly 24 bytes is copied into mDATA; any other length changes nothing.
    void mCopyFrom(const platform::ByteBuffer& block);
    // DATA becomes a copy of the body; the name is ignored.
    void PUT(const platform::ByteBuffer& body, const platform::ByteBuffer& name);
    // A copy of all of DATA (never DATA itself, so editing it cannot change the store).
    platform::ByteBuffer Get_Data() const { return DATA; }
    // The algorithm's data-file record for the id of its cell.
    std::string Format_Alg(int id) const;
    // Reads DATA back from a text that holds the record; texts under 100 bytes are ignored. A
    // damaged record, or one whose algorithm is neither empty nor 24 bytes (in either form), is
    // refused and DATA stays as it was.
    Taken U_Format_ME(const platform::ByteBuffer& text);
    // The block grouping number 0 to 7: (b1 div 2) + 2 (b2 div 2) + 4 (b3 div 2); 0 when empty.
    // Bytes that a short DATA does not hold count as 0.
    int AlgTypeNo() const;
    // The picture of the algorithm: its bytes for the compact diagram to draw.
    AlgorithmPicture MakeImg() const { return AlgorithmPicture{DATA}; }
    // True when DATA holds at least one byte.
    bool OK() const { return !DATA.empty(); }
};
