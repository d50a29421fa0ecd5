#pragma once
// Where the receive side hands over what other parts of the program deal with: the reply kinds it
// does not decode itself, the acknowledgements that drive the send spool and the armed
// continuations, and the display steps of the editor windows.
//
// Each is an interface with defaults. The receivers and the acknowledgement handlers are the
// defaults unless others are installed (tests install recording fakes); the display is the one in
// front (model/views/receive_display.h).

#include <string>

#include "model/views/receive_display.h"
#include "platform/data/byte_buffer.h"
#include "platform/dialogs/problem.h"

namespace ReceiveHooks {

using platform::ByteBuffer;

// Receivers of the replies that are decoded elsewhere. `text` is the whole message as a byte
// string; `section` is the message from byte 11 to its end, F7 included.
class ReplyReceivers {
public:
    virtual ~ReplyReceivers() = default;
    // An identity reply of the instrument's maker. The default recognises the model
    // (Identity_Module::DeviceInq).
    virtual void DeviceInq(const ByteBuffer& message);
    // An object message (byte 4 = 5A or 5B), for the object-message receiver. The default is the
    // object-message engine (ObjectModule::I_O_I.Receive), which hands data acknowledges and
    // refusals on to the running send spool.
    virtual void ObjectMessage(const ByteBuffer& message);
    // The object-message receiver is to start afresh (before a new receive). The default puts a
    // fresh engine in place (ObjectModule::Reset_IOI).
    virtual void ResetObjectMessages();
    // A stored object (mode 32) while a transaction runs, and while none runs.
    // The defaults are the receive object's own (FIFOClass::ReceiveROM, ReceiveROMCur).
    virtual void ReceiveROM(const platform::ByteBuffer& text, int id, int domain, int segment, int instance,
                            int status);
    virtual void ReceiveROMCur(const platform::ByteBuffer& text, int id, int domain, int segment, int instance,
                               int status);
    // The algorithm of a layer of a channel's program in edit (channel 0..15, layer 0..31). The
    // default applies it (FIFOClass::Receive_Edit_Alg) and tells what kept it from being taken.
    virtual void Receive_Edit_Alg(int channel, int layer, const platform::ByteBuffer& section);
    // An effect chain in edit: its base, or one of its boxes (0..15). The defaults are the receive
    // object's own (FIFOClass::Receive_Edit_FX_Chain, Receive_Edit_FX_ChainBox): the base goes into
    // the model of the chain it names, which becomes the chain in edit; a box into the chain in
    // edit. They answer what the model met: a damaged section it refused, or the problems of
    // showing a base it took.
    virtual platform::Outcome Receive_Edit_FX_Chain(const platform::ByteBuffer& section, int chain);
    virtual platform::Outcome Receive_Edit_FX_ChainBox(const platform::ByteBuffer& section, int box);
    // A stored effect chain whose base, or box (0..15), the send spool has delivered.
    virtual void Receive_ROM_FX_Chain(int /*id*/, const platform::ByteBuffer& /*section*/, bool /*fromSpool*/) {}
    virtual void Receive_ROM_FX_ChainBox(int /*id*/, int /*box*/, const platform::ByteBuffer& /*section*/,
                                         bool /*fromSpool*/) {}
    // The layer summary of a channel's program in edit, and the zone summary of the setup in edit.
    // The defaults are the receive object's own, which tells a summary it refuses.
    virtual void Receive_Edit_LayerSumary(int channel, const platform::ByteBuffer& section);
    virtual void Receive_Edit_SetupSumary(const platform::ByteBuffer& section);
    // The transaction handlers of stored objects (mode 32) while a transaction runs: an algorithm,
    // an effect preset, an effect chain's base and one of its boxes. `text` is the whole reply.
    // The defaults are the receive object's own (FIFOClass::ReceiveROM_Alg, ReceiveROM_FXBox,
    // ReceiveROM_FXChain, ReceiveROM_FXChainBox).
    virtual void ReceiveROM_Alg(const platform::ByteBuffer& text, int id, int domain, int segment, int instance,
                                int status);
    virtual void ReceiveROM_FXBox(const platform::ByteBuffer& text, int id, int domain, int segment, int instance,
                                  int status);
    virtual void ReceiveROM_FXChain(const platform::ByteBuffer& text, int id, int domain, int segment, int instance,
                                    int status);
    virtual void ReceiveROM_FXChainBox(const platform::ByteBuffer& text, int id, int domain, int segment,
                                       int instance, int status);
};

// What an acknowledgement or an error code of the dump family sets going beyond the transaction.
// The defaults of the first four drive the send spool (Write_Module) and the armed continuation
// (Opcode_Module).
class AcknowledgementHandlers {
public:
    virtual ~AcknowledgementHandlers() = default;
    // True while the send spool is being sent (Write_Module::SendSpoolON).
    virtual bool SendSpoolON() const;
    // An acknowledgement for the spool: it sends its next message when the reply answers the
    // message in flight.
    virtual void SpoolAcknowledged(const platform::ByteBuffer& reply);
    // An error code for the spool: shown in its status line; the spool advances no further.
    virtual void SpoolError(const platform::ByteBuffer& reply);
    // Runs the continuation armed in Opcode_Module::ACK_OPCODE and clears it
    // (Opcode_Module::ACK_ACTION).
    virtual void ACK_ACTION(int id, int domain, int mode, int segment, int instance, int status);
    // The instrument reports its current channel (0..15), which differs from the editor's.
    virtual void Select_ProgramChannel(int /*channel*/) {}
    // Every acknowledgement not taken by a continuation, for the effect transfer steps. The
    // defaults are Error_Handlers::Receive_ACK, then, while the effect transfer dialog is shown,
    // the handler of its operation: a move (111), a paste whose box (114) or chain base (116) was
    // sent; other operations take nothing.
    virtual void Receive_ACK(const ByteBuffer& reply);
    virtual void EffectTransferAck(const ByteBuffer& reply);
    // An error code that refuses a step of the effect box move or paste the transfer dialog shows:
    // the sequence stops there, the dialog says `why` and reads the chain in edit again, so the
    // editor shows what the instrument holds. False, with nothing done, for any other error code.
    virtual bool EffectTransferRefused(const ByteBuffer& reply, const std::string& why);
};

using ReceiveDisplay = ::ReceiveDisplay;

// The installed ones, else the defaults.
ReplyReceivers& replyReceivers();
AcknowledgementHandlers& acknowledgementHandlers();
// The ones from now on (nullptr: the defaults).
void installReplyReceivers(ReplyReceivers* receivers);
void installAcknowledgementHandlers(AcknowledgementHandlers* handlers);

// The display in front (model/views/receive_display.h).
ReceiveDisplay& receiveDisplay();

}  // namespace ReceiveHooks
