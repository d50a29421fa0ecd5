#pragma once
// The section messages of one program as both whole-program sends (the program in edit, a stored
// program) put them on a send spool, each with its caption and item type. Nothing is sent here.
//
// A message: F0 07 model device 2 bank number mode section layer op payload, where mode is the
// channel for the edit buffer (id 0) or 32 for a stored id, section 0 common, 1 layer, 2 organ
// mode, 4 info pages, 5 virtual parameter table, and op 1 for the common section, 3 for every
// other. Item types: the section number, or -1 for a zeroed layer or organ block (zero bytes in
// the packed size of the block).
//
// Captions (NNNN the stored id in at least four digits, k the layer number + 1):
//   message          stored id                      edit buffer
//   info pages       NNNN " Info Page "             " Info Page "
//   parameter table  NNNN + the caller's text       the caller's text
//   layer            NNNN " " name " Layer " k      name " Layer " k
//   organ mode       NNNN " " " QH7 Seg"            name " QH7 Segment"
//   common           NNNN " " name " Common "       "Common"
//   zeroed block     (empty)                        " *** "

#include <string>

#include "platform/data/byte_buffer.h"

class SpoolClass;

namespace ProgramSectionQueue {

constexpr int kItemCommon = 0;
constexpr int kItemLayer = 1;
constexpr int kItemOrgan = 2;
constexpr int kItemInfo = 4;
constexpr int kItemTable = 5;
constexpr int kItemZeroed = -1;

// The caption texts of the virtual parameter table, which the two sends word differently.
struct TableCaption {
    std::string stored;
    std::string edit;
};

class Queue {
public:
    // Messages for stored id `id`, or (id 0) for the edit buffer of `channel`.
    Queue(SpoolClass& spool, int id, int channel, std::string name, TableCaption table);

    void Info(const platform::ByteBuffer& payload);
    void Table(const platform::ByteBuffer& payload);
    void Layer(int layer, const platform::ByteBuffer& payload);
    void ZeroedLayer(int layer);
    void Organ(const platform::ByteBuffer& payload);
    void ZeroedOrgan();
    // The common section; the 20 bytes of its name field go as printable ASCII ("?" for another
    // byte), so a name read from a file never puts a byte above 127 into the message.
    void Common(const platform::ByteBuffer& payload);

private:
    platform::ByteBuffer frame(int section, int layer, const platform::ByteBuffer& payload, int op) const;
    std::string caption(const std::string& stored, const std::string& edit) const;
    std::string zeroedCaption() const;

    SpoolClass& spool_;
    int id_;
    int channel_;
    std::string name_;
    TableCaption table_;
};

}  // namespace ProgramSectionQueue
