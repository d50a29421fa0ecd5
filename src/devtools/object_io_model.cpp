#include "devtools/object_io_model.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "editing/core/views/object_io_door.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "params/dsp/dsp_function_captions.h"
#include "params/parameter_state.h"

namespace Devtools {

namespace {

constexpr long kShownHexBytes = 101;   // offsets first .. first + 100
constexpr long kShownCharBytes = 100;  // offsets first .. first + 99
constexpr std::size_t kOffsetCompared = 80;  // the first 20 byte groups
constexpr double kNumberLimit = 1e9;
constexpr std::size_t kFindFirstCount = 50;
constexpr std::size_t kFindMiddleFrom = 9;
constexpr std::size_t kFindMiddleCount = 15;

// The framework's text equality: letter case does not count.
bool sameText(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

void showDump(ObjectDump& dump, const platform::ByteBuffer& block, long first) {
    dump.block = block;
    dump.hex = dumpHexLine(block, first);
    dump.chars = dumpCharLine(block, first);
    dump.offset = std::to_string(first);
}

bool inRange(int value) { return value >= 1 && value <= ObjectIoDoor::kLargestKindOrId; }

}  // namespace

long readFieldNumber(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    double sign = 1;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) sign = text[i++] == '-' ? -1 : 1;
    double value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        value = std::min(value * 10 + (text[i] - '0'), kNumberLimit);
    }
    // A fraction never changes the truncated value.
    return static_cast<long>(std::trunc(sign * value));
}

std::string dumpHexLine(const platform::ByteBuffer& block, long first) {
    std::string line;
    if (first < 0) return line;
    const long end = std::min(first + kShownHexBytes, static_cast<long>(block.size()));
    for (long i = first; i < end; ++i) {
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02X", block.u8(static_cast<std::size_t>(i)));
        line += hex;
        line += "  ";
    }
    return line;
}

std::string dumpCharLine(const platform::ByteBuffer& block, long first) {
    const long size = static_cast<long>(block.size());
    if (first < 0 || first >= size) return "";
    return block.str(static_cast<std::size_t>(first), static_cast<std::size_t>(std::min(kShownCharBytes, size - first)));
}

ObjectIoModel::ObjectIoModel(OpenSender send) : send_(std::move(send)) {}

std::optional<std::pair<int, int>> ObjectIoModel::typedObject() {
    const long kind = readFieldNumber(EType);
    const long id = readFieldNumber(EId);
    if (kind == 0 || id == 0) return std::nullopt;
    if (!inRange(static_cast<int>(kind)) || !inRange(static_cast<int>(id))) {
        Stat = kOutOfRange;
        return std::nullopt;
    }
    return std::pair{static_cast<int>(kind), static_cast<int>(id)};
}

void ObjectIoModel::BevelButton1_Action() {
    const std::optional<std::pair<int, int>> object = typedObject();
    if (!object) return;
    clearMainStatus();
    Stat = send_(object->first, object->second);
}

void ObjectIoModel::ScrollBar1_ValueChanged(int value) {
    ScrollBar1 = std::clamp(value, kKindScrollMin, kKindScrollMax);
    EType = std::to_string(ScrollBar1);
    BevelButton1_Action();
}

void ObjectIoModel::BevelButton2_Action() {
    if (typedObject()) clearMainStatus();
}

void ObjectIoModel::SetOB(const platform::ByteBuffer& block, long first) { showDump(O, block, first); }

void ObjectIoModel::SetPC(const platform::ByteBuffer& block, long first) { showDump(P, block, first); }

void ObjectIoModel::ObjectReceived(const platform::ByteBuffer& received, bool stored) {
    SetOB(received, 0);
    Stat1 = stored ? "-" : kNotStored;
}

void ObjectIoModel::ScrollBO_ValueChanged(int value) {
    O.scroll = std::clamp(value, 0, kDumpScrollMax);
    if (!O.block) return;
    SetOB(*O.block, O.scroll);
    OKLab = sameText(O.hex.substr(0, kOffsetCompared), P.hex.substr(0, kOffsetCompared)) ? "OK" : "";
}

void ObjectIoModel::ScrollP_ValueChanged(int value) {
    P.scroll = std::clamp(value, 0, kDumpScrollMax);
    if (!P.block) return;
    SetPC(*P.block, P.scroll);
    OKLab = sameText(O.hex, P.hex) ? "OK" : "";
}

void ObjectIoModel::PushButton1_Action() {
    // A scroll bar reports a change only when its value moves.
    const int o = std::min(O.scroll + kUpStep, kDumpScrollMax);
    if (o != O.scroll) ScrollBO_ValueChanged(o);
    const int p = std::min(P.scroll + kUpStep, kDumpScrollMax);
    if (p != P.scroll) ScrollP_ValueChanged(p);
}

void ObjectIoModel::PushButton2_Action() { find(0, kFindFirstCount); }

void ObjectIoModel::PushButton3_Action() { find(kFindMiddleFrom, kFindMiddleCount); }

// With no search bytes (dump P too short) nothing is found.
void ObjectIoModel::find(std::size_t from, std::size_t count) {
    if (!O.block || !P.block) return;
    const platform::ByteBuffer& within = *O.block;
    const platform::ByteBuffer& in = *P.block;
    long found = -1;
    if (from < in.size()) {
        const auto first = in.begin() + static_cast<long>(from);
        const auto last = in.begin() + static_cast<long>(std::min(in.size(), from + count));
        const auto at = std::search(within.begin(), within.end(), first, last);
        if (at != within.end()) found = static_cast<long>(at - within.begin());
    }
    if (found >= 0) {
        // The dump shows from the offset found, even past the scroll bar's end.
        ScrollBO_ValueChanged(static_cast<int>(std::min<long>(found, kDumpScrollMax)));
        if (found > kDumpScrollMax) SetOB(within, found);
    }
    OKLab = "Found " + std::to_string(found);
}

void ObjectIoModel::BevelButton4_Action() {
    ZR5Class* store = editState().ZR5OBJ;
    if (store == nullptr) return;
    const ZR5Class& objects = *store;
    const ObjProgramClass& program = objects.Program(1);
    const int a = program.get_Mod_A_Box(0, 14);
    const int b = program.get_Mod_B_Box(0, 14);
    const int c = program.get_Mod_C_Box(0, 14);
    const int d = program.get_Mod_D_Box(0, 14);
    const int algId = program.FUN_Alg_Layer_ID(0);
    if (!objects.Alg.contains(algId)) return;  // an id the store has no room for
    Alg_Fun_Module::ConfigureGrouping(objects.Alg(algId).AlgTypeNo(), a, b, c, d);
    for (std::size_t slot = 0; slot < Cap.size(); ++slot) Cap[slot] = parameterState().DSPType[slot][0];
}

void ObjectIoModel::Event_Activate() { EType = "138"; }

}  // namespace Devtools
