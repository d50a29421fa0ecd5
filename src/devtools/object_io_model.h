#pragma once
// What the object I/O debugger (DebugIO, "Object IO") does, without Qt: it sends the open-object
// message for a typed kind and id, keeps the block of each of its two dumps (O, fed with every
// program, setup or effect chain received whole; P, which only SetPC fills), shows a dump from an
// offset as hex and as characters, compares the two dump texts, finds dump P's bytes in dump O and
// runs the DSP caption check on stored program 1. The window shows these fields and hands its
// controls' events here.

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "platform/data/byte_buffer.h"

namespace Devtools {

// The number a field's text holds, read as a decimal number from its start (leading blanks, a sign,
// digits and a fraction) and truncated toward zero; 0 when the text does not start with a number.
// Held to about +-1e9, so that a long row of digits cannot overflow.
long readFieldNumber(const std::string& text);

// The bytes of `block` from `first` to `first + 100`, both included and none past the end, each as
// two upper-case hex digits and two blanks ("" from an offset past the end).
std::string dumpHexLine(const platform::ByteBuffer& block, long first);
// The 100 bytes of `block` from `first` on (fewer at the end), byte for byte as characters.
std::string dumpCharLine(const platform::ByteBuffer& block, long first);

// One dump: its block (none until one is given), its two text fields as they stand (the user may
// type into them), its offset caption and its scroll bar's value.
struct ObjectDump {
    std::optional<platform::ByteBuffer> block;
    std::string hex;
    std::string chars;
    std::string offset = "0";
    int scroll = 0;
};

class ObjectIoModel {
public:
    static constexpr int kKindScrollMin = 10;
    static constexpr int kKindScrollMax = 200;
    static constexpr int kDumpScrollMax = 10000;
    static constexpr int kUpStep = 20;
    static constexpr const char* kOutOfRange = "Type and Idno go from 1 to 16383";
    static constexpr const char* kNotStored = "Received, not stored";

    // Sends the open-object message of a kind and id and answers it as hex text.
    using OpenSender = std::function<std::string(int kind, int id)>;
    explicit ObjectIoModel(OpenSender send);

    // The fields the window shows, by their control names.
    std::string EType;
    std::string EId = "1";
    std::string Stat = "-";
    std::string Stat1 = "-";
    std::string OKLab = "-";
    int ScrollBar1 = 100;
    ObjectDump O;
    ObjectDump P;
    std::array<std::string, 4> Cap{"-", "-", "-", "-"};

    // What "Open Obj" and "Dump Obj" do to the main window's status field: empty it.
    std::function<void()> clearMainStatus = [] {};

    void BevelButton1_Action();                // "Open Obj"
    void ScrollBar1_ValueChanged(int value);   // a kind chosen: typed into EType and opened
    void BevelButton2_Action();                // "Dump Obj"
    void ScrollBO_ValueChanged(int value);
    void ScrollP_ValueChanged(int value);
    void PushButton1_Action();                 // "Up"
    void PushButton2_Action();                 // "Find" the first 50 bytes of dump P
    void PushButton3_Action();                 // "Find" bytes 9 to 23 of dump P
    void BevelButton4_Action();                // the DSP caption check on stored program 1
    void Event_Activate();                     // the kind falls back to programs

    void SetOB(const platform::ByteBuffer& block, long first);
    void SetPC(const platform::ByteBuffer& block, long first);
    // A program, setup or effect chain received whole: shown in dump O from offset 0 as it
    // arrived; Stat1 flags one the store did not take.
    void ObjectReceived(const platform::ByteBuffer& received, bool stored);

private:
    // The kind and id typed, when both are 1..16383; nothing when either is 0, and the range told
    // in Stat when either is outside it.
    std::optional<std::pair<int, int>> typedObject();
    void find(std::size_t from, std::size_t count);

    OpenSender send_;
};

}  // namespace Devtools
