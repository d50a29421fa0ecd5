#pragma once
// Recording fakes of the receive hooks: what the receive side hands on to the reply receivers, the
// acknowledgement handlers and the receive display. Each records every call as text, its name and
// then its number arguments in order (a flag as 0 or 1): "ReceiveROM 300 2 0 0 1". The byte
// arguments are kept whole, with their call, in `received`. Fakes made with a shared log write their
// calls into it, so that one log shows the order of calls across several hooks.
//
// Apart from recording, a fake answers its questions from flags a test sets (SendSpoolON from
// `spoolOn`, InfoPagesOpen from `infoPagesOpen`), and ACK_ACTION runs the armed continuation as the
// program does: the continuations are the editor's own flow, which the tests expect to go on.

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "midi/protocol/exchange/receive_hooks.h"
#include "platform/data/byte_buffer.h"

namespace test_support {

// The record a fake keeps, and the look-ups of it.
class HookRecord {
    std::vector<std::string> own_;  // the log of a fake made without a shared one

public:
    HookRecord(const HookRecord&) = delete;
    HookRecord& operator=(const HookRecord&) = delete;

    // The recorded calls of one name, in order.
    std::vector<std::string> named(std::string_view name) const {
        std::vector<std::string> out;
        for (const std::string& call : calls) {
            if (nameOf(call) == name) out.push_back(call);
        }
        return out;
    }
    // The byte arguments of the calls of one name, in order.
    std::vector<platform::ByteBuffer> bytesOf(std::string_view name) const {
        std::vector<platform::ByteBuffer> out;
        for (const auto& [call, bytes] : received) {
            if (nameOf(call) == name) out.push_back(bytes);
        }
        return out;
    }

    std::vector<std::string>& calls;
    // Every byte argument, whole, with the recorded call it came with.
    std::vector<std::pair<std::string, platform::ByteBuffer>> received;

protected:
    HookRecord() : calls(own_) {}
    explicit HookRecord(std::vector<std::string>& log) : calls(log) {}
    ~HookRecord() = default;

    void record(std::string name, std::initializer_list<int> numbers = {}) {
        for (int n : numbers) name += " " + std::to_string(n);
        calls.push_back(std::move(name));
    }
    void record(std::string name, const platform::ByteBuffer& bytes, std::initializer_list<int> numbers = {}) {
        record(std::move(name), numbers);
        received.emplace_back(calls.back(), bytes);
    }

private:
    static std::string_view nameOf(std::string_view call) { return call.substr(0, call.find(' ')); }
};

class RecordingReplyReceivers : public ReceiveHooks::ReplyReceivers, public HookRecord {
public:
    RecordingReplyReceivers() = default;
    explicit RecordingReplyReceivers(std::vector<std::string>& log) : HookRecord(log) {}

    void DeviceInq(const platform::ByteBuffer& message) override { record("DeviceInq", message); }
    void ObjectMessage(const platform::ByteBuffer& message) override { record("ObjectMessage", message); }
    void ResetObjectMessages() override { record("ResetObjectMessages"); }
    void ReceiveROM(const platform::ByteBuffer& text, int id, int domain, int segment, int instance,
                    int status) override {
        record("ReceiveROM", text, {id, domain, segment, instance, status});
    }
    void ReceiveROMCur(const platform::ByteBuffer& text, int id, int domain, int segment, int instance,
                       int status) override {
        record("ReceiveROMCur", text, {id, domain, segment, instance, status});
    }
    void Receive_Edit_Alg(int channel, int layer, const platform::ByteBuffer& section) override {
        record("Receive_Edit_Alg", section, {channel, layer});
    }
    platform::Outcome Receive_Edit_FX_Chain(const platform::ByteBuffer& section, int chain) override {
        record("Receive_Edit_FX_Chain", section, {chain});
        return {};
    }
    platform::Outcome Receive_Edit_FX_ChainBox(const platform::ByteBuffer& section, int box) override {
        record("Receive_Edit_FX_ChainBox", section, {box});
        return {};
    }
    void Receive_ROM_FX_Chain(int id, const platform::ByteBuffer& section, bool fromSpool) override {
        record("Receive_ROM_FX_Chain", section, {id, fromSpool ? 1 : 0});
    }
    void Receive_ROM_FX_ChainBox(int id, int box, const platform::ByteBuffer& section, bool fromSpool) override {
        record("Receive_ROM_FX_ChainBox", section, {id, box, fromSpool ? 1 : 0});
    }
    void Receive_Edit_LayerSumary(int channel, const platform::ByteBuffer& section) override {
        record("Receive_Edit_LayerSumary", section, {channel});
    }
    void Receive_Edit_SetupSumary(const platform::ByteBuffer& section) override {
        record("Receive_Edit_SetupSumary", section);
    }
    void ReceiveROM_Alg(const platform::ByteBuffer& text, int id, int domain, int segment, int instance,
                        int status) override {
        record("ReceiveROM_Alg", text, {id, domain, segment, instance, status});
    }
    void ReceiveROM_FXBox(const platform::ByteBuffer& text, int id, int domain, int segment, int instance,
                          int status) override {
        record("ReceiveROM_FXBox", text, {id, domain, segment, instance, status});
    }
    void ReceiveROM_FXChain(const platform::ByteBuffer& text, int id, int domain, int segment, int instance,
                            int status) override {
        record("ReceiveROM_FXChain", text, {id, domain, segment, instance, status});
    }
    void ReceiveROM_FXChainBox(const platform::ByteBuffer& text, int id, int domain, int segment, int instance,
                               int status) override {
        record("ReceiveROM_FXChainBox", text, {id, domain, segment, instance, status});
    }
};

class RecordingAcknowledgementHandlers : public ReceiveHooks::AcknowledgementHandlers, public HookRecord {
public:
    RecordingAcknowledgementHandlers() = default;
    explicit RecordingAcknowledgementHandlers(std::vector<std::string>& log) : HookRecord(log) {}

    bool SendSpoolON() const override { return spoolOn; }
    void SpoolAcknowledged(const platform::ByteBuffer& reply) override { record("SpoolAcknowledged", reply); }
    void SpoolError(const platform::ByteBuffer& reply) override { record("SpoolError", reply); }
    void ACK_ACTION(int id, int domain, int mode, int segment, int instance, int status) override {
        record("ACK_ACTION", {id, domain, mode, segment, instance, status});
        ReceiveHooks::AcknowledgementHandlers::ACK_ACTION(id, domain, mode, segment, instance, status);
    }
    void Select_ProgramChannel(int channel) override { record("Select_ProgramChannel", {channel}); }
    void Receive_ACK(const platform::ByteBuffer& reply) override { record("Receive_ACK", reply); }
    void EffectTransferAck(const platform::ByteBuffer& reply) override { record("EffectTransferAck", reply); }

    bool spoolOn = false;
};

class RecordingReceiveDisplay : public ReceiveHooks::ReceiveDisplay, public HookRecord {
public:
    RecordingReceiveDisplay() = default;
    explicit RecordingReceiveDisplay(std::vector<std::string>& log) : HookRecord(log) {}

    void Display_Common(int channel) override { record("Display_Common", {channel}); }
    void Display_Layer(int channel, int layer) override { record("Display_Layer", {channel, layer}); }
    void Display_QH7(int channel) override { record("Display_QH7", {channel}); }
    void Display_VPT(int channel) override { record("Display_VPT", {channel}); }
    void Decode_IP(int channel, const platform::ByteBuffer& block) override { record("Decode_IP", block, {channel}); }
    void Decode_VP(int channel, const platform::ByteBuffer& block) override { record("Decode_VP", block, {channel}); }
    bool InfoPagesOpen() const override { return infoPagesOpen; }
    void InfoPagesTakeCommon(const platform::ByteBuffer& section) override {
        record("InfoPagesTakeCommon", section);
    }
    void InfoPagesShowInfo(int channel) override { record("InfoPagesShowInfo", {channel}); }
    void InfoPagesShowVPT(int channel) override { record("InfoPagesShowVPT", {channel}); }
    void Request_Mixer(int channel) override { record("Request_Mixer", {channel}); }
    void RepaintChainSelector() override { record("RepaintChainSelector"); }
    void Master_MIDI_Taken() override { record("Master_MIDI_Taken"); }
    void Master_FX_Taken() override { record("Master_FX_Taken"); }
    void Master_EDIT_Taken() override { record("Master_EDIT_Taken"); }
    void Master_VOLP_Taken() override { record("Master_VOLP_Taken"); }
    void InfoPagesTakeInfo(const platform::ByteBuffer& section) override { record("InfoPagesTakeInfo", section); }
    void InfoPagesTakeVPT(const platform::ByteBuffer& section) override { record("InfoPagesTakeVPT", section); }
    void Receive_ROM_Prog_Comm_Cur(int id, const platform::ByteBuffer& section) override {
        record("Receive_ROM_Prog_Comm_Cur", section, {id});
    }

    bool infoPagesOpen = false;
};

}  // namespace test_support
