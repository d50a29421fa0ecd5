// A stored program and the programs in edit: writing blocks of the program in edit back into a
// stored program.

#include <string>

#include "model/stored_program.h"
#include "platform/dialogs.h"

namespace {

using platform::ByteBuffer;

// Returns true when the block is refused, after telling the user. Callers must ask before they
// write, or the message's last sentence would be untrue. A longer block passes.
bool refuseShort(const ByteBuffer& block, std::size_t needed, const std::string& what) {
    if (block.size() >= needed) return false;
    platform::dialogs().message("The " + what + " holds " + std::to_string(block.size()) + " bytes instead of " +
                                std::to_string(needed) + ". The stored program is unchanged.");
    return true;
}

}  // namespace

// An empty program is refused without a message, a short block with one. The stamp follows the
// write because it also covers bytes 25 to 29, the start of the common block.
bool ObjProgramClass::SET_Common(const std::string& name, const ByteBuffer& block) {
    if (!OK() || refuseShort(block, kCommonLength, "common block") || DATA.size() < kCommonAt + kCommonLength) {
        return false;
    }
    if (!writeBlock(kCommonAt, kCommonLength, block)) return false;
    ReName(ByteBuffer::fromString(name));
    Stamp_Version();
    return true;
}

bool ObjProgramClass::SET_QH7(const ByteBuffer& block) {
    if (!OK() || refuseShort(block, kQH7Length, "organ-mode block")) return false;
    if (!writeBlock(kQH7At, kQH7Length, block)) return false;
    Stamp_Version_QH7();
    return true;
}

bool ObjProgramClass::SET_Layer(int layer, const ByteBuffer& block) {
    if (!OK() || refuseShort(block, kLayerLength, "layer block")) return false;
    if (!holdsLayer(layer) || !writeBlock(OF_Layer(layer), kLayerLength, block)) {
        // The parameter counts from 0 and the message from 1: layer 0 is reported as Layer 1.
        platform::dialogs().message("Layer " + std::to_string(layer + 1) +
                                    " does not exist in the stored program. The stored program is unchanged.");
        return false;
    }
    Stamp_Version_Layer(layer);
    return true;
}

bool ObjProgramClass::SET_Info(const ByteBuffer& block) {
    const std::size_t at = OF_Info();
    // This also refuses an empty program: with no layers OF_Info gives 250, which an empty DATA
    // does not reach.
    if (DATA.size() < at) return false;
    // Len_Info walks these entries to find the blocks behind, so entries running past the end of
    // the block would shift the later offsets.
    if (!wholeInfoBlock(block)) {
        platform::dialogs().message("The info pages do not hold the entries they count. The stored program is "
                                    "unchanged.");
        return false;
    }
    if (!replaceBlock(at, Len_Info(), block)) return false;
    Stamp_Version_Info();
    return true;
}
