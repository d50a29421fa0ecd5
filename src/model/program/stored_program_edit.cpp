// A stored program and the programs in edit: writing blocks of the program in edit back into a
// stored program.

#include <string>

#include "model/objects/store/stored_program.h"

#include "model/objects/programs_in_edit/program_in_edit.h"

namespace {

using platform::ByteBuffer;

// A default Outcome counts as success. Only a block that is too short fails; a longer one passes,
// and writeBlock takes just its first bytes.
platform::Outcome longEnough(const ByteBuffer& block, std::size_t needed, const std::string& what) {
    if (block.size() >= needed) return {};
    return platform::Outcome::failed("The " + what + " holds " + std::to_string(block.size()) + " bytes instead of " +
                                     std::to_string(needed) + ". The stored program is unchanged.");
}

}  // namespace

// Takes the name and the unpacked block separately, where IMPORT_Common takes one form with the
// block packed. The name changes only after the block is written, so a refusal leaves both as they
// were.
Taken ObjProgramClass::SET_Common(const std::string& name, const ByteBuffer& block) {
    if (!OK()) return Taken::refused();
    if (platform::Outcome whole = longEnough(block, kCommonLength, "common block"); !whole) return Taken::refused(whole);
    if (DATA.size() < kCommonAt + kCommonLength || !writeBlock(kCommonAt, kCommonLength, block)) return Taken::refused();
    ReName(ByteBuffer::fromString(name));
    Stamp_Version();
    return Taken::accepted();
}

Taken ObjProgramClass::SET_QH7(const ByteBuffer& block) {
    if (!OK()) return Taken::refused();
    if (platform::Outcome whole = longEnough(block, kQH7Length, "organ-mode block"); !whole) return Taken::refused(whole);
    if (!writeBlock(kQH7At, kQH7Length, block)) return Taken::refused();
    Stamp_Version_QH7();
    return Taken::accepted();
}

Taken ObjProgramClass::SET_Layer(int layer, const ByteBuffer& block) {
    if (!OK()) return Taken::refused();
    if (platform::Outcome whole = longEnough(block, kLayerLength, "layer block"); !whole) return Taken::refused(whole);
    if (!holdsLayer(layer) || !writeBlock(OF_Layer(layer), kLayerLength, block)) {
        // Layers are counted from 0 in the code and from 1 in the message: layer 2 is reported as
        // Layer 3.
        return Taken::refused(platform::Outcome::failed(
            "Layer " + std::to_string(layer + 1) + " does not exist in the stored program. The stored program is unchanged."));
    }
    Stamp_Version_Layer(layer);
    return Taken::accepted();
}

Taken ObjProgramClass::SET_Info(const ByteBuffer& block) {
    const std::size_t at = OF_Info();
    if (DATA.size() < at) return Taken::refused();
    // Len_Info() later finds the block's end by walking these counts, so a block whose counts and
    // length disagree would give a wrong end.
    if (!wholeInfoBlock(block)) {
        return Taken::refused(platform::Outcome::failed(
            "The info pages do not hold the entries they count. The stored program is unchanged."));
    }
    // Len_Info() still measures the old block here, so that length is cut out, and the new block
    // may be longer or shorter.
    if (!replaceBlock(at, Len_Info(), block)) return Taken::refused();
    Stamp_Version_Info();
    return Taken::accepted();
}

platform::Outcome ObjProgramClass::Convert(const ZR5ProgClass& program) {
    // Tested before DATA is assigned, so a program in edit without data does not wipe the stored
    // one.
    if (program.DAT_C.size() < kCommonLength) {
        return platform::Outcome::failed("The program in edit holds no data: nothing was converted.");
    }
    DATA = program.Render_Obj();
    return {};
}
