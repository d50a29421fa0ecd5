#pragma once
// The instrument's master settings as the editor keeps them: the MIDI-mode, master effects, master
// edit and channel sections, each as the packed text that arrived and as unpacked bytes.
//
// The single instance is editState().ZR5MASTER, made by the start-up code.
// Sections from the instrument are checked before use: a MIDI-mode, effects or channel section too
// short for what is read from it is refused with a message, and a program id of the channel block
// outside the store is not taken. The edit block is kept as it arrives; its accessors answer -1 when
// it does not reach the bytes they read.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "codec/object_kinds.h"
#include "model/core/keyed_value.h"
#include "model/core/value_write_keys.h"
#include "platform/data/byte_buffer.h"
#include "platform/dialogs/problem.h"

class MasterClass {
public:
    static constexpr std::size_t kMidiBlockLength = 100;
    static constexpr std::size_t kEffectsBlockLength = 500;
    static constexpr std::size_t kEditBlockLength = 503;  // the accessors read up to byte 502
    // Shortest received blocks that hold every byte the editor reads or writes.
    static constexpr std::size_t kMidiBlockNeeded = 73;
    static constexpr std::size_t kEffectsBlockNeeded = 285;
    static constexpr std::size_t kChannelBlockNeeded = 128;  // 16 records of 8 bytes

    MasterClass();

    using ChannelValues = std::array<int, 17>;

    platform::ByteBuffer Master_MIDI;
    platform::ByteBuffer DAT_M;
    // The effects block: read by anyone, written by the master's own methods and with the key of the
    // setup's blocks (the effects description and the master effects dispatch hold it).
    KeyedValue<platform::ByteBuffer, value_write_keys::SetupBlocks, MasterClass> DAT_F;
    platform::ByteBuffer FXData;
    std::vector<int> V;
    platform::ByteBuffer DAT_E;
    platform::ByteBuffer VolpData;
    ChannelValues MasterVolume{};
    ChannelValues Pan{};
    ChannelValues Enable{};
    ChannelValues MasterPan{};
    ChannelValues MasterEnable{};
    ChannelValues MasterAux1FX{};
    ChannelValues MasterAux1Out{};
    ChannelValues MasterAux1pp{};
    ChannelValues MasterAux2FX{};
    ChannelValues MasterAux2pp{};
    ChannelValues MasterAux2Out{};
    ChannelValues MasterAux1Lev{};
    ChannelValues MasterAux2Lev{};

    // Zeroed MIDI-mode (100 bytes), effects (500) and edit (503) blocks.
    void Constructor();

    // Received sections (7-in-8 packed payloads). SetMM and SetFX answer success or the problem; a
    // refused section leaves the object unchanged.
    [[nodiscard]] platform::Outcome SetMM(const platform::ByteBuffer& section);
    [[nodiscard]] platform::Outcome SetFX(const platform::ByteBuffer& section);
    void setEDIT(const platform::ByteBuffer& section);
    // The value of effects position p, held to what its field holds, into DAT_F (the master lays
    // out its effects block as a setup's); the value stored, or nothing (nothing written) for a
    // position that is no field of the master's or a block too short to hold every field.
    // With the key of the setup's blocks (model/core/value_write_keys.h): the master effects
    // dispatch's write of a master not in edit; a master in edit is written through the store.
    std::optional<int> StoreEffectValue(value_write_keys::SetupBlocks, int position, int value);
    // The effects block packed 7-in-8 with F7: the payload of a master effects send.
    platform::ByteBuffer PackFX() const;
    // Decodes VolpData into V and the per-channel values; editState().CUR_Prg(i) takes the
    // program id of channel i when it is a store id. `taken` is success or why the channel block
    // was not taken; when it was, `refusedIds` is success or the problem naming the program ids
    // outside the store (the rest of their records is still taken).
    struct VolpTaken {
        platform::Outcome taken;
        platform::Outcome refusedIds;
    };
    [[nodiscard]] VolpTaken UnpackVolp();

    // The master edit block. A pair is high byte first; a quad (n..n+3) is -1 unless bytes n and
    // n+1 are 0, then byte n+2 * 256 + byte n+3. Every accessor answers -1 when the block is too short.
    int get_Ed_last_setup() const;
    int get_Ed_last_channel() const;
    int get_Ed_last_mode_program_setup() const;
    int get_Ed_last_program_in_bank(int bank) const;
    int get_Ed_user_easy_change_setups() const;
    int get_Ed_ctl_keymap_display_mode() const;
    int get_Ed_safe_mode() const;
    int get_Ed_last_program_in_category(int a, int b) const;
    int get_Ed_category_buttons_mode() const;
    int get_Ed_use_controller_subsystems() const;
    int get_Ed_master_compressor() const;
    int get_Ed_master_eq() const;
    int get_Ed_audio_input() const;
    int get_Ed_user_type() const;
    int get_Ed_show_rt_controllers() const;
    int get_Ed_last_qa_bank() const;

private:
    int editByte(std::size_t n) const;
    int editPair(std::size_t n) const;
    int editQuad(std::size_t n) const;
    void takeChannelRecord(int channel, std::string& refusedIds);
};
