// Fuzz target: the effect chain in edit written as the chain file and as the chain copy buffer, and
// read back.
//
// Input: the chain's segments as instrument replies carry them (chain_input.h): a base segment
// (name field, then the base block packed 7 in 8 with its F7) and a segment for each counted box
// (its block packed with its F7, as long as the block's word count makes it, as the MIDI receiver
// takes it), or none for a box the input leaves out. The segments' bytes may spell any tag of the
// record. The chain in edit takes them, and is then written:
// - as the chain file, over an older file: a refused write is told in words and leaves the older
//   file as it was; a written file is read back as the chain file load reads it;
// - into the chain copy buffer (its 20-byte name field, then the record): a refused copy is told in
//   words and leaves the buffer empty; a copy is read back behind its name field.
// What is read back must be the chain as written: the same base segment, the same number of
// boxes, the same segment for every box.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "chain_input.h"
#include "editing/core/state/copy_buffers.h"
#include "editing/core/state/editing_state.h"
#include "files/data_folder/single_object_files.h"
#include "files/opening/effect_chain_check.h"
#include "fuzz_support.h"
#include "model/objects/chains_in_edit/effect_chain_model.h"
#include "model/objects/edit_state.h"
#include "platform/data/folders.h"
#include "platform/dialogs/dialogs.h"
#include "support/write_seam.h"

namespace {

using platform::ByteBuffer;
namespace In = fuzz::chain_input;

constexpr int kSlot = 1;  // the chain slot of the chain in edit
constexpr std::size_t kCopyNameField = 20;
const std::string kOlderFile = "an older chain file";

struct Session {
    Session() { platform::setDialogs(&dialogs); }
    platform::ScriptedDialogs dialogs;
};

Session& session() {
    static Session made;
    return made;
}

std::string sevenBit(fuzz::Input& input, std::size_t length) {
    std::string bytes(length, '\0');
    for (char& c : bytes) c = static_cast<char>(input.byte() & 0x7F);
    return bytes;
}

ByteBuffer withF7(const std::string& packed) {
    ByteBuffer segment = ByteBuffer::fromString(packed);
    segment.append(static_cast<std::uint8_t>(MIDI_codec_Module::kEndOfExclusive));
    return segment;
}

ByteBuffer baseSegment(fuzz::Input& input, int& count) {
    const std::string name = sevenBit(input, In::kNameField);
    count = input.byte() % In::kCounts;
    const int extra = input.byte();
    std::string packed = sevenBit(input, In::packedLength(In::baseBlockLength(count, extra)));
    In::setPackedByte(packed, In::kCountByte, static_cast<std::uint8_t>(count));
    return withF7(name + packed);
}

// The segment of a box the input gives, or nothing for a box it leaves out.
std::optional<ByteBuffer> boxSegment(fuzz::Input& input) {
    const bool absent = (input.byte() & 1) != 0;
    const int words = input.byte();
    std::string packed = sevenBit(input, In::packedLength(In::boxBlockLength(words)));
    In::setPackedByte(packed, In::kWordCountByte, 0);
    In::setPackedByte(packed, In::kWordCountByte + 1, static_cast<std::uint8_t>(words));
    if (absent) return std::nullopt;
    return withF7(packed);
}

// The chain in edit, made anew from the input's segments.
FXChainClass& chainOf(fuzz::Input& input) {
    FXChainClass& chain = editState().ZR5Chain.write(test_seam::key, kSlot);
    chain = FXChainClass();
    int count = 0;
    const Taken base = chain.SetChain(test_seam::key, baseSegment(input, count), kSlot);
    fuzz::check(base.taken, "a whole base segment was refused: " + base.problems.text());
    for (int box = 0; box < count; ++box) {
        const std::optional<ByteBuffer> segment = boxSegment(input);
        if (!segment) continue;
        fuzz::check(FXChainClass::BoxSegmentLength(*segment).whole(), "a box segment made whole is not whole");
        const platform::Outcome taken = chain.SetChainBox(test_seam::key, *segment, box);
        fuzz::check(taken.ok(), "a whole box segment was refused: " + taken.text());
    }
    return chain;
}

// The chain a record text reads back as the same chain.
void checkReadsBack(const FXChainClass& chain, const std::string& record, const std::string& what) {
    FXChainClass again;
    const Taken read = again.U_Format_FXC(test_seam::key, record);
    fuzz::check(read.taken, "the " + what + " was refused when read back: " + read.problems.text());
    fuzz::check(again.BaseSegment() == chain.BaseSegment(), "the " + what + " reads back another base segment");
    fuzz::check(again.NoOfBoxes() == chain.NoOfBoxes(), "the " + what + " reads back another number of boxes");
    for (int box = 0; box < FXChainClass::kBoxes; ++box) {
        fuzz::check(again.BoxSegment(box) == chain.BoxSegment(box),
                    "the " + what + " reads back another segment of box " + std::to_string(box + 1));
    }
}

void checkChainFile(const FXChainClass& chain) {
    const std::string path = (fuzz::privateFolder() / "chain.5fx").string();
    fuzz::check(MacModule::Save_File(path, kOlderFile).ok(), "the older chain file was not written");
    const ZR5_File_Module::FileResult saved = ZR5_File_Module::Save_Single_FXChain(&chain, 0, 0, false, path);
    const std::optional<std::string> text = platform::readWholeFile(path);
    if (!saved.done) {
        fuzz::check(!saved.outcome.text().empty(), "a refused chain file was not told");
        fuzz::check(text == kOlderFile, "a refused chain file changed the older file");
        return;
    }
    fuzz::check(text.has_value(), "a written chain file cannot be read");
    checkReadsBack(chain, *text, "chain file");
    FXChainClass loaded;
    (void)loaded.U_Format_FXC(test_seam::key, *text);
    fuzz::check(Check_Obj_Module::Check_FXChain(&loaded).empty(), "a written chain file is refused by the load");
}

void checkCopyBuffer(const FXChainClass& chain) {
    std::vector<std::string>& buffer = editingState().Copy_FXChain;
    buffer.clear();
    const platform::Outcome copied = Copy_Module::Copy_FXChain_Fun(kSlot, 0, true);
    if (!copied.ok()) {
        fuzz::check(!copied.text().empty(), "a refused copy was not told");
        fuzz::check(buffer.empty(), "a refused copy filled the copy buffer");
        return;
    }
    fuzz::check(buffer.size() == 1 && buffer.front().size() > kCopyNameField, "a copy left no entry");
    checkReadsBack(chain, buffer.front().substr(kCopyNameField), "copy buffer");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::usePrivateFolders();
    session();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input input(data, size);
    Session& s = session();
    const FXChainClass& chain = chainOf(input);
    checkChainFile(chain);
    checkCopyBuffer(chain);
    editState().ZR5Chain.write(test_seam::key, kSlot) = FXChainClass();
    editingState().Copy_FXChain.clear();
    s.dialogs.messages.clear();
    return 0;
}
