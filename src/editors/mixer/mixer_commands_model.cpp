/*
 * Turns the state of the mixer's channels into records and puts records back, for the copy
 * buffers, the mixer file and the pop-up menus. Outgoing data runs through currentChannel and the
 * encoders of MixerRecords; incoming text is decoded first and then goes through applyChannel
 * channel by channel. The menus hold numeric tags that runMenuItem maps back to an action and a
 * channel, so building and running them depend on the same MenuAction numbers.
 */
#include "editors/mixer/mixer_commands_model.h"

#include <cstddef>

#include "editing/program/display/mixer_program_step.h"
#include "files/opening/file_open_save.h"
#include "model/objects/edit_state.h"
#include "platform/data/array_index.h"

namespace Mix_Module {

namespace {

using MixerChannels::kChannels;
using MixerRecords::ChannelValues;

bool validChannel(int channel) { return channel >= 0 && channel < kChannels; }

using platform::at;

// The tag carries action and channel in one number: PasteChannel with channel 3 gives 203, while
// the label counts from 1 and reads Channel 4.
platform::MenuItem item(std::string text, MenuAction action, int channel = 0) {
    return {std::move(text), static_cast<int>(action) + channel};
}

platform::MenuItem separator() { return {"-", 0}; }

// Splits a tag by subtracting the family's first code: 205 against PasteChannel gives channel 5,
// while 220 (PasteAll) gives 20 and is refused. A family therefore needs 16 free codes from its
// first one. The channel is overwritten even when the answer is false.
bool inFamily(int tag, MenuAction first, int& channel) {
    channel = tag - static_cast<int>(first);
    return channel >= 0 && channel < kChannels;
}

void pasteChannel(int channel) {
    const std::string& buffer = copyBuffers().COPY_MIXER_CH;
    if (buffer.size() < MixerRecords::kChannelRecordSize) return;
    (void)ChannelSet(channel, buffer);
}

void pasteAll() {
    const std::string& buffer = copyBuffers().COPY_MIXER;
    // This catches only a buffer too short for a single channel record, such as the empty one at
    // start; decodeMixer inside LoadMix judges the rest.
    if (buffer.size() < MixerRecords::kChannelRecordSize) return;
    (void)LoadMix(buffer, 0);
}

}  // namespace

ChannelValues currentChannel(int channel) {
    ChannelValues v;
    // A channel outside 0..15 yields the default values and reads no array.
    if (!validChannel(channel)) return v;
    v.programId = editState().CUR_Prg[at(channel)];
    v.organ = editState().QH7_MODE[at(channel)];
    v.aux1SendType = MixerChannels::heldValue(channel, MixerChannels::kAux1SendType);
    v.aux2SendType = MixerChannels::heldValue(channel, MixerChannels::kAux2SendType);
    // The slots are control numbers, not parameters: the value of parameter 55 lands in slot 12,
    // and applyChannel reads it back through the same table.
    for (const MixerChannels::StripControl& c : MixerChannels::stripControls()) {
        v.values[static_cast<std::size_t>(c.control)] = MixerChannels::heldValue(channel, c.parameter);
    }
    return v;
}

MixerRecords::Bytes ChannelGet(int channel) { return MixerRecords::encodeChannel(channel, currentChannel(channel)); }

MixerRecords::Bytes PackMixer(int number) {
    std::array<ChannelValues, kChannels> channels{};
    for (int c = 0; c < kChannels; ++c) channels[at(c)] = currentChannel(c);
    return MixerRecords::encodeMixer(number, channels);
}

// The program goes first because the edits after it act on the program in edit on the channel;
// assigned last, it would leave them on the previous program.
bool applyChannel(int channel, const ChannelValues& values) {
    if (!validChannel(channel) || values.programId < 1) return false;
    (void)AssignChannelProgram(channel, values.programId);
    AssignChannelOrgan(channel, values.organ);
    (void)MixerChannels::applyValue(channel, MixerChannels::kAux1SendType, values.aux1SendType);
    (void)MixerChannels::applyValue(channel, MixerChannels::kAux2SendType, values.aux2SendType);
    for (const MixerChannels::StripControl& c : MixerChannels::stripControls()) {
        (void)MixerChannels::applyValue(channel, c.parameter, values.values[static_cast<std::size_t>(c.control)]);
    }
    // True means that the record was applied, not that each value was accepted: the answers of
    // applyValue are dropped.
    return true;
}

// Only the argument decides the target, so a record copied from channel 2 can be pasted to channel
// 9.
bool ChannelSet(int channel, std::string_view record) {
    const std::optional<ChannelValues> values = MixerRecords::decodeChannel(record);
    return values && applyChannel(channel, *values);
}

bool LoadMix(std::string_view text, int number) {
    const auto channels = MixerRecords::decodeMixer(text, number);
    if (!channels) return false;
    // All 16 records are decoded before the first is applied, so unsound text changes no channel.
    // A channel whose program id is below 1 is skipped, and the answer is still true.
    for (int c = 0; c < kChannels; ++c) (void)applyChannel(c, (*channels)[at(c)]);
    return true;
}

FileAnswer SaveMixerFile(bool ask, const std::string& path) {
    const MixerRecords::Bytes bytes = PackMixer(0);
    const std::string text(MixerRecords::asText(bytes));
    const ZR5_File_Module::FileResult result = ZR5_File_Module::saveFile(kMixerFileKind, text, ask, path);
    return {result.done, result.outcome};
}

FileAnswer LoadMixerFile(bool ask, const std::string& path) {
    ZR5_File_Module::OpenedText opened = ZR5_File_Module::openFile(kMixerFileKind, ask, path);
    // Without text the opening step's own outcome is passed on; the message below is kept for text
    // that was read but does not decode.
    if (!opened.text) return {false, opened.outcome};
    if (!LoadMix(*opened.text, 0)) {
        return {false, platform::Outcome::failed("The file holds no complete mixer: nothing was changed.")};
    }
    return {true, {}};
}

CopyBuffers& copyBuffers() {
    // Created at the first call and shared by all callers; resetCopyBuffers empties this same
    // object, so references to it stay valid.
    static CopyBuffers buffers;
    return buffers;
}

void resetCopyBuffers() { copyBuffers() = CopyBuffers{}; }

void InitializeChannel(int channel) {
    // Only these four parameters are touched; the program, the send types and the remaining strip
    // values stay as they are.
    for (int parameter : kInitParameters) (void)MixerChannels::applyValue(channel, parameter, 0);
}

std::vector<platform::MenuItem> copyMenu(const std::array<std::string, kChannels>& names) {
    std::vector<platform::MenuItem> menu;
    for (int c = 0; c < kChannels; ++c) {
        menu.push_back(item("Copy Channel " + std::to_string(c + 1) + "  " + names[at(c)], MenuAction::CopyChannel, c));
    }
    menu.push_back(separator());
    menu.push_back(item("Copy All Channels ", MenuAction::CopyAll));
    return menu;
}

std::vector<platform::MenuItem> pasteMenu() {
    std::vector<platform::MenuItem> menu;
    for (int c = 0; c < kChannels; ++c) menu.push_back(item("Paste to Channel " + std::to_string(c + 1), MenuAction::PasteChannel, c));
    menu.push_back(separator());
    menu.push_back(item("Paste to All Channels ", MenuAction::PasteAll));
    return menu;
}

std::vector<platform::MenuItem> midiMenu() {
    std::vector<platform::MenuItem> menu;
    menu.push_back(item("Receive All Channels", MenuAction::ReceiveAll));
    menu.push_back(separator());
    // Sending a channel's mix has no defined message yet: the items keep their places, disabled.
    for (int c = 0; c < kChannels; ++c) {
        platform::MenuItem send = item("Send Channel " + std::to_string(c + 1), MenuAction::SendChannel, c);
        send.enabled = false;
        menu.push_back(send);
    }
    menu.push_back(separator());
    platform::MenuItem all = item("Send All Channels ", MenuAction::SendAll);
    all.enabled = false;
    menu.push_back(all);
    return menu;
}

std::vector<platform::MenuItem> initMenu() {
    std::vector<platform::MenuItem> menu;
    for (int c = 0; c < kChannels; ++c) menu.push_back(item("Initialize Channel " + std::to_string(c + 1), MenuAction::InitChannel, c));
    menu.push_back(separator());
    menu.push_back(item("Initialize All Channels ", MenuAction::InitAll));
    return menu;
}

std::vector<platform::MenuItem> channelMenu() {
    std::vector<platform::MenuItem> menu;
    for (int c = 0; c < kChannels; ++c) menu.push_back(item("Channel " + std::to_string(c + 1), MenuAction::SelectChannel, c));
    return menu;
}

// The Send tags (400 to 415 and 420) and the separator's 0 match no branch, so they do nothing.
void runMenuItem(int tag, const MenuServices& services) {
    int channel = 0;
    if (inFamily(tag, MenuAction::CopyChannel, channel)) {
        const MixerRecords::Bytes record = ChannelGet(channel);
        // The buffer gets its own copy of the bytes, so a later edit on the source channel does
        // not change what is pasted.
        copyBuffers().COPY_MIXER_CH = std::string(MixerRecords::asText(record));
    } else if (tag == static_cast<int>(MenuAction::CopyAll)) {
        const MixerRecords::Bytes mixer = PackMixer(0);
        copyBuffers().COPY_MIXER = std::string(MixerRecords::asText(mixer));
    } else if (inFamily(tag, MenuAction::PasteChannel, channel)) {
        pasteChannel(channel);
    } else if (tag == static_cast<int>(MenuAction::PasteAll)) {
        pasteAll();
    } else if (tag == static_cast<int>(MenuAction::ReceiveAll)) {
        if (services.receiveAll) services.receiveAll();
    } else if (inFamily(tag, MenuAction::InitChannel, channel)) {
        InitializeChannel(channel);
    } else if (tag == static_cast<int>(MenuAction::InitAll)) {
        for (int c = 0; c < kChannels; ++c) InitializeChannel(c);
    } else if (inFamily(tag, MenuAction::SelectChannel, channel)) {
        if (services.selectChannelForSliders) services.selectChannelForSliders(channel);
    }
}

void chooseAndRun(const std::vector<platform::MenuItem>& menu, const MenuServices& services) {
    const std::optional<int> tag = platform::dialogs().popupMenu(menu);
    if (tag) runMenuItem(*tag, services);
}

}  // namespace Mix_Module
