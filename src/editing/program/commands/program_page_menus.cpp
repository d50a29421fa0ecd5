/*
 * Builds the pop-up menus as data, shows one, and passes the chosen tag with the channel to the
 * menu's handler. The handlers open the loader and library windows through registered openers,
 * select a stored program, or move data between the program in edit and the copy buffers in
 * editingState(). A paste first unpacks the buffered text into local objects, and only if that
 * succeeds is the result sent to the channel. Problems travel back as an Outcome through the
 * handler and the pop-up function to the caller.
 */
#include "editing/program/commands/program_page_menus.h"

#include <cstddef>

#include "codec/object_kinds.h"
#include "editing/core/progress_reads.h"
#include "editing/core/state/copy_buffer_labels.h"
#include "editing/core/state/copy_buffers.h"
#include "editing/core/state/editing_state.h"
#include "editing/program/commands/navigation_commands.h"
#include "editing/program/commands/stored_object_commands.h"
#include "midi/ports/midi_send.h"
#include "midi/transfer/sections/program_in_edit_sends.h"
#include "midi/transfer/spool/edit_buffer_sends.h"
#include "model/core/change_hub.h"
#include "model/core/shown_name.h"
#include "model/core/window_openers.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/objects/store/stored_program.h"
#include "platform/data/byte_buffer.h"
#include "platform/dialogs/dialogs.h"

// Holds the key to the program in edit's blocks (model/core/value_write_keys.h).
class value_writers::ProgramPageMenus {
public:
    // The key carries no data. CopyFrom_Obj, Unpack_Common, Rename and SetLayerCount take it as
    // their first argument, so a writer of program blocks has to name this class.
    static value_write_keys::ProgramBlocks key() { return {}; }
};

namespace Program_Menu_Module {

namespace {
// Takes the place of a paste entry when there is nothing to paste, so the entries below keep their
// position. Its tag 0 makes show() ignore it.
const platform::MenuItem kBlank{"", 0};

// The pointer is borrowed from editState(), which keeps ownership. It is null for a channel
// outside 0..15 or one without a program, so callers test it before use.
ZR5ProgClass* programInEdit(int channel) {
    if (channel < 0 || channel >= ObjectKinds::kChannels) return nullptr;
    return editState().ZR5EDIT[static_cast<std::size_t>(channel)].get();
}

// Strips blanks and tabs at both ends: "  Pad " has its first other character at 2 and its last at
// 4, so 4 - 2 + 1 = 3 characters remain. Text of blanks alone gives an empty string.
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string programName(int channel) {
    const ZR5ProgClass* program = programInEdit(channel);
    return program ? trimmed(ShownName::of(program->ProgramName())) : std::string{};
}

// Returns a reference, so the empty case needs a static string that outlives the call. A reference
// to the first buffer entry holds only until the buffer is changed.
const std::string& bufferedProgram() {
    static const std::string none;
    const auto& copies = editingState().Copy_Program;
    return copies.empty() ? none : copies.front();
}

// The buffered program read into a stored-program object; nothing when it cannot be read.
bool readBufferedProgram(ObjProgramClass& copied) {
    // The order matters: the record text is unpacked only from a filled buffer, and OK() judges
    // the object after it is filled. On false the caller must not use `copied`.
    const std::string& buffer = bufferedProgram();
    return !buffer.empty() && copied.U_Format_PRG(Copy_Module::ProgramRecordText(buffer)) && copied.OK();
}

// Unpacks the whole buffered program at each call, because the organ mode is known only from the
// unpacked object.
bool bufferedProgramIsOrgan() {
    ObjProgramClass copied;
    return readBufferedProgram(copied) && copied.QH7on();
}

// Call it only with a filled buffer, since the label is made from the buffered text.
platform::MenuItem pasteProgramItem() { return {"Paste " + Copy_Module::BufferLabel(bufferedProgram()), kPasteProgram}; }

int currentChannel() { return editState().CUR_CHANNEL; }

int currentProgram() { return editState().CUR_Prg[static_cast<std::size_t>(currentChannel())]; }

platform::Outcome saveProgram() {
    openWindows(&WindowOpeners::ProgramLoader_SaveProgram, currentProgram(), currentChannel());
    return {};
}

platform::Outcome loadProgram() {
    openWindows(&WindowOpeners::ProgramLoader_LoadProgram, currentProgram(), currentChannel());
    return {};
}

// Packs the editor's own copy without asking the instrument. With no program on the channel, the
// buffer keeps what it held.
void copyCommon(int channel) {
    if (const ZR5ProgClass* program = programInEdit(channel)) {
        Copy_Module::Copy_ProgCom_Fun(program->PackCommon().toString());
    }
}

platform::Outcome addToLibrary(int channel) {
    openWindows(&WindowOpeners::AddToLibrary, channel);
    return {};
}

// The handler must belong to the menu shown, because the tags overlap: 1 is kSaveProgram in a File
// menu but kCopyCommon in an Edit menu.
platform::Outcome show(const std::vector<platform::MenuItem>& items, platform::Outcome (*handler)(int, int),
                       int channel) {
    const std::optional<int> tag = platform::dialogs().popupMenu(items);
    if (!tag || *tag == 0) return {};
    return handler(channel, *tag);
}

}  // namespace

std::vector<platform::MenuItem> ProgComFileItems(int channel) {
    return {
        {"Save Program : " + programName(channel) + " " + "As...", kSaveProgram},
        {"Load Program ", kLoadProgram},
        platform::kMenuSeparator,
        {"Initial Program ", kInitialProgram},
    };
}

std::vector<platform::MenuItem> ProgComEditItems() {
    const std::string& common = editingState().Copy_ProgCom;
    return {
        {"Copy Program", kCopyProgram},
        bufferedProgram().empty() ? kBlank : pasteProgramItem(),
        platform::kMenuSeparator,
        {"Copy Program Common", kCopyCommon},
        common.empty() ? kBlank
                       : platform::MenuItem{"Paste '" + trimmed(Copy_Module::BufferLabel(common)) + "' Common",
                                            kPasteCommon},
        {"Add to Program Library", kAddToLibrary},
    };
}

std::vector<platform::MenuItem> ProgComQh7FileItems(int channel) {
    return {
        {"Save QH7 Program: " + programName(channel), kSaveProgram},
        {"Load QH7 Program ", kLoadProgram},
    };
}

// Paste is offered only for a buffered organ program; a buffered program of another kind, or one
// that cannot be read, shows the blank entry.
std::vector<platform::MenuItem> ProgComQh7EditItems() {
    return {
        {"Copy QH7 Program", kCopyProgram},
        bufferedProgramIsOrgan() ? pasteProgramItem() : kBlank,
        {"Add to Program Library", kAddToLibrary},
    };
}

// The channel argument is not used: save, load and the initial program all act on the current
// channel.
platform::Outcome HandlerFile(int, int tag) {
    switch (tag) {
    case kSaveProgram: return saveProgram();
    case kLoadProgram: return loadProgram();
    case kInitialProgram: return CommandModule::Select_Program(currentChannel(), kInitialProgramId, false);
    default: return {};
    }
}

platform::Outcome HandlerEdit(int channel, int tag) {
    switch (tag) {
    case kCopyProgram: CopyProgram(channel); return {};
    case kPasteProgram: return PasteProgram(channel);
    case kCopyCommon: copyCommon(channel); return {};
    case kPasteCommon: return PasteEditProg(channel);
    case kAddToLibrary: return addToLibrary(channel);
    default: return {};
    }
}

// When the progress window does the read, its completion step makes the same Copy_Program_Fun
// call, so both routes fill the same buffer. The id 0 stands for the program in edit rather than a
// stored one.
void CopyProgram(int channel) {
    if (!ProgressReads::ShowRecR(Win_Manage_Module::kCopyProgramInEdit, Win_Manage_Module::kCopyProgramInEditKind,
                                 channel, 0, 0)) {
        Copy_Module::Copy_Program_Fun(channel, 0, true);
    }
}

platform::Outcome PasteProgram(int channel) {
    if (bufferedProgram().empty()) return {};
    ObjProgramClass copied;
    ZR5ProgClass program;
    // Two conversions, from text to stored program and from that to a program in edit, must both
    // succeed before anything is sent.
    if (!readBufferedProgram(copied) || !program.CopyFrom_Obj(value_writers::ProgramPageMenus::key(), copied)) {
        return platform::Outcome::failed("Nothing was pasted: the copied program could not be read.");
    }
    return ProgramInEditSends::Send(program, channel, 0, true);
}

platform::Outcome PasteEditProg(int channel) {
    const std::string& common = editingState().Copy_ProgCom;
    const ZR5ProgClass* target = programInEdit(channel);
    if (common.empty() || !target) return {};
    ZR5ProgClass work;
    if (platform::Outcome read = work.Unpack_Common(value_writers::ProgramPageMenus::key(), platform::ByteBuffer::fromString(common)); !read) return read;
    // Name and layer count are set after Unpack_Common, which would otherwise replace them with
    // those of the copied program. With a target of 3 layers and a copied common section from a
    // program of 8, the block sent says 3.
    work.Rename(value_writers::ProgramPageMenus::key(), target->ProgramName());
    work.SetLayerCount(value_writers::ProgramPageMenus::key(), target->ProgramLayerNo);
    // Has to follow the two changes above and precede PackCommon, so that the packed block
    // contains them.
    work.CollectCommon();
    return Sent_Module::Send_Edit_ProgCom(channel, work.PackCommon(), 1, true);
}

platform::Outcome PopProgComFile(int channel, int, int) { return show(ProgComFileItems(channel), HandlerFile, channel); }

platform::Outcome PopProgComEdit(int channel, int, int) { return show(ProgComEditItems(), HandlerEdit, channel); }

platform::Outcome PopProgComQh7File(int channel, int, int) {
    return show(ProgComQh7FileItems(channel), HandlerFile, channel);
}

platform::Outcome PopProgComQh7Edit(int channel, int, int) {
    return show(ProgComQh7EditItems(), HandlerEdit, channel);
}

}  // namespace Program_Menu_Module
