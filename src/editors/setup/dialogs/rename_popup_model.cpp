/*
 * Carries a typed text to the rename service of the popup's mode. ShowMe stores the mode, the
 * target number and the trimmed name; CloseMe encodes the typed text with NameBytes and calls the
 * one service that the mode selects, and KeyDown is a second way into CloseMe. The service's
 * outcome goes back to the caller, while the two services for programs and setups in edit report
 * nothing and leave a default Outcome.
 */
#include "editors/setup/dialogs/rename_popup_model.h"

#include "codec/object_kinds.h"
#include "editing/core/instrument/instrument_sends.h"
#include "editing/core/object_saves.h"
#include "model/objects/edit_state.h"

namespace RenamePopup {

namespace {

constexpr unsigned char kFirstPrintable = 0x20;
constexpr unsigned char kLastPrintable = 0x7E;

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// A UTF-8 lead byte's sequence length (1 for ASCII and for a stray byte).
std::size_t sequenceLength(unsigned char lead) {
    // Only the lead byte is judged. Continuation bytes (0x80 to 0xBF) and 0xF8 upwards come out as
    // 1, so the caller's loop moves on whatever the input.
    if (lead >= 0xF0 && lead <= 0xF7) return 4;
    if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
    if (lead >= 0xC0) return 2;
    return 1;
}

}  // namespace

Services instrumentServices() {
    Services s;
    s.ProgNameEdit = [](int channel, const std::string& name) { ObjectSaves::RenameProgramInEdit(channel, name); };
    s.ProgNameRom = [](int id, const std::string& name) { return ObjectSaves::RenameStoredProgram(id, name); };
    s.SetupNameEdit = [](const std::string& name) { ObjectSaves::RenameSetupInEdit(name); };
    s.SetupNameRom = [](int id, const std::string& name) { return ObjectSaves::RenameStoredSetup(id, name); };
    s.ProgLayerNameEdit = [](int channel, int layer, const std::string& name) {
        return ObjectSaves::RenameLayerInEdit(channel, layer, name);
    };
    return s;
}

std::string NameBytes(const std::string& typed) {
    std::string name;
    // The limit counts characters written, not bytes read: "Zoë" is four bytes but gives "Zo?". A
    // sequence cut off at the end of the text may push i past the size, which simply ends the
    // loop.
    for (std::size_t i = 0; i < typed.size() && name.size() < static_cast<std::size_t>(ObjectKinds::kNameCharacters);) {
        const auto c = static_cast<unsigned char>(typed[i]);
        const bool printable = c >= kFirstPrintable && c <= kLastPrintable;
        name.push_back(printable ? static_cast<char>(c) : '?');
        i += printable ? 1 : sequenceLength(c);
    }
    name.resize(ObjectKinds::kNameLength, '\0');
    return name;
}

std::string Trimmed(const std::string& text) {
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && isSpace(text[first])) ++first;
    while (last > first && isSpace(text[last - 1])) --last;
    // For text of nothing but white space first has met last, so the result is empty.
    return text.substr(first, last - first);
}

void RenWinModel::ShowMe(const std::string& mode, int number, const std::string& text, int size, int left, int top,
                         int width, int height) {
    PrNo = number;
    FunctionX = mode;
    NameX = Trimmed(text);
    textSize = size;
    window_ = {left, top, width, height};
    visible = true;
    closed = false;
}

platform::Outcome RenWinModel::CloseMe(const std::string& typed) {
    const std::string name = NameBytes(typed);
    platform::Outcome outcome;
    if (FunctionX == "ProgComEdit") {
        // A service left unset is skipped, since calling an empty std::function throws.
        if (services_.ProgNameEdit) services_.ProgNameEdit(PrNo, name);
    } else if (FunctionX == "ProgComRom") {
        if (PrNo > 0 && services_.ProgNameRom) outcome = services_.ProgNameRom(PrNo, name);
    } else if (FunctionX == "SetupEdit") {
        if (services_.SetupNameEdit) services_.SetupNameEdit(name);
    } else if (FunctionX == "SetupRom") {
        if (PrNo > 0 && services_.SetupNameRom) outcome = services_.SetupNameRom(PrNo, name);
    } else if (FunctionX == "LayerEdit") {
        // Here PrNo is the layer; the channel is read at confirming, not when the popup was shown.
        if (services_.ProgLayerNameEdit) outcome = services_.ProgLayerNameEdit(editState().CUR_CHANNEL, PrNo, name);
    }
    // Reached in every mode, so the popup also closes when the service reports a failure or
    // nothing was renamed.
    visible = false;
    closed = true;
    return outcome;
}

bool RenWinModel::KeyDown(int firstByte, const std::string& typed, platform::Outcome& outcome) {
    // For other keys outcome keeps what the caller put in it.
    if (firstByte == kReturn || firstByte == kEnter) outcome = CloseMe(typed);
    return false;
}

}  // namespace RenamePopup
