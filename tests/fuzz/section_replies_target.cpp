// Fuzz target: the replies the open mixer and master windows show, and the SysEx monitor's
// description of a received message.
//
// Input: the kind (byte 0, modulo 5), then:
//   0  a program-common section of channel (byte 1, modulo 16), the mixer's read of a channel;
//   1  the master volume and pan block, which sets the program on each of the mixer's channels;
//   2  the master MIDI-mode section;   3  the master effects section;
//   4  a received message, which the SysEx monitor lists with the description of its header.
// The sections go to the receive side's section receivers with the program's receive display and
// a mixer attached, as while the mixer window is open. The mixer's view reads what its strips and
// program buttons show (editors/mixer's Qt-free channel model, compiled into the target, as is the
// monitor's Qt-free description from devtools). A common or effects section the editor took is
// packed again as the editor sends it: taken again, it must show the same.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "devtools/sysex/sysex_monitor_description.h"
#include "editing/core/views/mixer_views.h"
#include "editing/program/display/program_display.h"
#include "editors/mixer/mixer_channel_model.h"
#include "fuzz_support.h"
#include "midi/protocol/exchange/protocol_state.h"
#include "midi/protocol/exchange/receive_dispatcher.h"
#include "midi/protocol/exchange/receive_hooks.h"
#include "midi_session.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/objects/store/object_store.h"
#include "model/setup_fields/master_object.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/program/program_common_table.h"

namespace {

using platform::ByteBuffer;

constexpr int kKinds = 5;
constexpr std::size_t kHeaderBytes = 20;  // what the monitor describes of a message

// The mixer while its window is open: what a refresh shows of a channel, and the programs on the
// channels after a volume and pan block.
struct OpenMixer final : Mix_Module::MixerView {
    void UpChannel(int channel) override {
        shown = MixerChannels::refreshChannel(channel);
        ++refreshes;
    }
    void SetPrgChannel(int channel, int id) override { (void)MixerChannels::programCaption(channel, id); }
    void UpdateVolp() override {
        for (int c = 0; c < MixerChannels::kChannels; ++c) programs[static_cast<std::size_t>(c)] = MixerChannels::programOnChannel(c);
        ++volps;
    }
    std::optional<MixerChannels::ChannelShown> shown;
    std::array<MixerChannels::ChannelProgram, MixerChannels::kChannels> programs{};
    int refreshes = 0;
    int volps = 0;
};

struct Session {
    Session() { New_ProgramModule::Initialize_STSCOM_zr5(); }
    fuzz::MidiSession editor;
    ProgramDisplay::ProgramReceiveDisplay display;
};

Session& session() {
    static Session made;
    return made;
}

FIFOClass& receiver() { return *protocolState().FIFO; }

// What a strip shows of the channel, its name aside (a sent name carries printable bytes only).
bool sameStrip(const MixerChannels::ChannelShown& a, const MixerChannels::ChannelShown& b) {
    return a.programId == b.programId && a.aux1SendType == b.aux1SendType && a.aux2SendType == b.aux2SendType &&
           a.organ == b.organ && a.values == b.values && a.caption.category == b.caption.category;
}

void channelReply(int channel, const ByteBuffer& section, OpenMixer& mixer) {
    if (!receiver().Receive_Edit_Prog_Comm(channel, section)) {
        fuzz::check(mixer.refreshes == 0, "a refused section refreshed the mixer");
        return;
    }
    fuzz::check(mixer.refreshes == 1 && mixer.shown.has_value(), "a taken section did not refresh its strip");
    const MixerChannels::ChannelShown first = *mixer.shown;
    fuzz::check(first.programId == editState().CUR_Prg[static_cast<std::size_t>(channel)],
                "the strip shows another program than the channel's");
    const ByteBuffer sent = editState().ZR5EDIT[static_cast<std::size_t>(channel)]->PackCommon();
    fuzz::check(receiver().Receive_Edit_Prog_Comm(channel, sent).ok(), "the section the editor sends was refused");
    fuzz::check(mixer.shown.has_value() && sameStrip(first, *mixer.shown), "the sent section shows another strip");
}

void volumeBlock(const ByteBuffer& section, OpenMixer& mixer) {
    const platform::Outcome taken = receiver().Receive_Edit_Master_VOLP(section);
    if (mixer.volps == 0) return;  // refused as a whole
    const int last = ZR5Class::lastIdOf(ObjectKinds::Kind::Program);
    for (int c = 0; c < MixerChannels::kChannels; ++c) {
        const int id = editState().CUR_Prg[static_cast<std::size_t>(c)];
        fuzz::check(id >= 0 && id <= last, "a channel holds program id " + std::to_string(id));
        fuzz::check(mixer.programs[static_cast<std::size_t>(c)].id == id, "the mixer shows another program");
    }
    (void)taken;
}

void effectsSection(const ByteBuffer& section) {
    if (!receiver().Receive_Edit_Master_FX(section)) return;
    const auto values = parameterState().MST_PAR.snapshot();
    const ByteBuffer sent = editState().ZR5MASTER->PackFX();
    fuzz::check(receiver().Receive_Edit_Master_FX(sent).ok(), "the effects section the editor sends was refused");
    fuzz::check(parameterState().MST_PAR.snapshot() == values, "the sent effects section gives other master values");
}

void monitorDescription(const std::string& message) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(message.data());
    const std::span<const std::uint8_t> whole(bytes, message.size());
    const std::string text = Devtools::getRecDesc(whole);
    fuzz::check(text == Devtools::getRecDesc(whole.first(std::min(whole.size(), kHeaderBytes))),
                "the description reads past the header");
    fuzz::check(message.size() < 12 ? text.empty() : !text.empty() && text.back() == ' ',
                "a description not made of its parts");
    fuzz::check(Devtools::getTrnDesc(whole).empty(), "a sent message has a description");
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
    OpenMixer mixer;
    putReceiveDisplay(&s.display);
    const Mix_Module::MixerListening open = Mix_Module::Listen(mixer);
    switch (input.byte() % kKinds) {
        case 0: {
            const int channel = input.byte() % MixerChannels::kChannels;
            channelReply(channel, ByteBuffer::fromString(input.rest()), mixer);
            break;
        }
        case 1: volumeBlock(ByteBuffer::fromString(input.rest()), mixer); break;
        case 2: (void)receiver().Receive_Edit_Master_MIDI(ByteBuffer::fromString(input.rest())); break;
        case 3: effectsSection(ByteBuffer::fromString(input.rest())); break;
        default: monitorDescription(input.rest()); break;
    }
    // Back to the start after the input (the hub's reset detaches the views): what an input made
    // is freed within it, so the fuzzer's leak check only runs when an input really leaks.
    s.editor.reset();
    return 0;
}
