/*
 * A reply enters through one of the routers, which checks what it can of the message and passes
 * the section to the receiver for that part. The receiver puts the data into the object in edit or
 * the store and answers with an Outcome or a status text. For a multi-part read, the router or its
 * follow-up method then asks for the next part, so each reply drives the following request. The
 * transaction state, such as RecType and the progress bar, is shared with the base class.
 */
#pragma once
// The receive object the program runs: the dispatcher and transaction of exchange/ (FIFOClass),
// with the receivers of every reply it routes. The dispatcher knows the receivers only as its own
// virtual members; they are defined here, above it, and the transport makes this object
// (MakeReceiveObject) where the protocol keeps its receive object. What each receiver does is told
// where FIFOClass declares it (midi/protocol/exchange/receive_dispatcher.h).

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "codec/sysex_frame.h"
#include "midi/protocol/exchange/receive_dispatcher.h"
#include "platform/data/byte_buffer.h"
#include "platform/dialogs/problem.h"

class FIFOReceivers final : public FIFOClass {
public:
    // --- whole-object receive buffers (object_receive_buffers.cpp) -------------------------------
    void ReceiveBUFR_Program(const ByteBuffer& message, int mode, int domain, int segment, int instance,
                             int status) override;
    // Accepts mode 0 only. The base and effects sections must have their fixed sizes, while a zone
    // is measured against the length its own block gives.
    void ReceiveBUFR_Setup(const ByteBuffer& message, int mode, int domain, int segment, int instance,
                           int status) override;
    // Keeps the message in Bouncer and makes no size check of its own. A refusal is reported as a
    // problem, without ending a transaction.
    void ReceiveBUFR_Master(const ByteBuffer& message, int segment) override;

    // --- sections (section_receivers.cpp) --------------------------------------------------------
    platform::Outcome Receive_Edit_Prog_Comm(int channel, const ByteBuffer& text) override;
    // The router has checked channel, layer and message size before it calls this.
    platform::Outcome Receive_Edit_Layer(int channel, int layer, const ByteBuffer& text) override;
    platform::Outcome Receive_Edit_QH7(int channel, const ByteBuffer& text) override;
    platform::Outcome Receive_Edit_Prog_INFO(int channel, const ByteBuffer& text) override;
    // In a whole-program read this table comes after the info pages and before layer 0.
    platform::Outcome Receive_Edit_Prog_VPT(int channel, const ByteBuffer& text) override;
    platform::Outcome Receive_Edit_Setup_Base(const ByteBuffer& text) override;
    platform::Outcome Receive_Edit_Setup_Zone(int zone, const ByteBuffer& text) override;
    platform::Outcome Receive_Edit_Setup_FX(const ByteBuffer& text) override;
    platform::Outcome Receive_Edit_Master_MIDI(const ByteBuffer& text) override;
    platform::Outcome Receive_Edit_Master_FX(const ByteBuffer& text) override;
    platform::Outcome Receive_Edit_Master_EDIT(const ByteBuffer& text) override;
    platform::Outcome Receive_Edit_Master_VOLP(const ByteBuffer& text) override;

    // --- summaries (summary_receivers.cpp) -------------------------------------------------------
    platform::Outcome Receive_Edit_LayerSumary(int channel, const ByteBuffer& section) override;
    platform::Outcome Receive_Rom_LayerSumary(int id, const ByteBuffer& section) override;
    platform::Outcome Receive_Edit_SetupSumary(const ByteBuffer& section) override;
    platform::Outcome Receive_ROM_SetupSumary(int id, const ByteBuffer& section) override;

    // --- stored objects (stored_object_replies.cpp) ----------------------------------------------
    void ReceiveROM(const ByteBuffer& text, int id, int domain, int segment, int instance, int status) override;
    void ReceiveROMCur(const ByteBuffer& text, int id, int domain, int segment, int instance, int status) override;
    void ReceiveROM_ProgInfo(const ByteBuffer& text, int id, int domain, int segment, int instance,
                             int status) override;
    void Receive_ROM_FX_Chain_Cur(int id, const ByteBuffer& data) override;
    void Receive_ROM_FX_ChainBox_Cur(int id, int box, const ByteBuffer& data) override;

    // --- algorithms (algorithm_receive.cpp) ------------------------------------------------------
    [[nodiscard]] platform::Outcome Receive_Edit_Alg(int channel, int layer, const ByteBuffer& data) override;
    void ReceiveROM_Alg(const ByteBuffer& message, int id, int domain, int segment, int instance,
                        int status) override;
    // The apply flag separates a bank scan, which only stores, from a single read, which also
    // fills the layer in edit.
    std::string Receive_ROM_Alg(int id, const ByteBuffer& data, bool apply) override;

    // --- effect chains (effect_chain_receive.cpp, stored_chain_receive.cpp) ----------------------
    platform::Outcome Receive_Edit_FX_Chain(const ByteBuffer& data, int chain) override;
    // The reply names no chain, so the box goes into the current one, Cur_Chain. A section of the
    // wrong length is refused whole.
    platform::Outcome Receive_Edit_FX_ChainBox(const ByteBuffer& data, int box) override;
    void ReceiveROM_FXChain(const ByteBuffer& message, int id, int domain, int segment, int instance,
                            int status) override;
    void ReceiveROM_FXChainBox(const ByteBuffer& message, int id, int domain, int segment, int instance,
                               int status) override;
    void ReceiveROM_FXBox(const ByteBuffer& message, int id, int domain, int segment, int instance,
                          int status) override;
    std::string Receive_ROM_FX_Chain(int id, const ByteBuffer& data, bool notify) override;
    std::string Receive_ROM_FX_ChainBox(int id, int box, const ByteBuffer& data, bool notify) override;
    std::string Receive_ROM_FX_Box(int id, const ByteBuffer& data, bool notify) override;

private:
    void receiveStoredChain(const ByteBuffer& section, int id, int segment);
    // On a mismatch this has already called SendAgain, so a caller that gets false simply returns.
    bool sizeIs(const ByteBuffer& message, std::size_t required, const DumpFrame::Header& header);
    // Does nothing for an ok outcome, which lets the common-section path call it without a test.
    void sectionRefused(const DumpFrame::Header& header, const platform::Outcome& refused);
    // Call it only after the section was taken: it shows the new data in open info pages and
    // continues a whole-program read.
    void programFollowUp(const DumpFrame::Header& header, const ByteBuffer& section);
    // The layer count is read from the program in edit at each step, so the common section must be
    // stored first. With 3 layers it asks for 0, 1 and 2, and completes on the reply for layer 2.
    void wholeProgramNext(const DumpFrame::Header& header);
    // With 4 zones the bar's maximum is 5: the base sets 1, the effects 2, and zone 3, the last,
    // sets 3 + 2 = 5.
    void setupFollowUp(const DumpFrame::Header& header);
    // Accepts 1 to maximum. For another count, 0 included, it has already failed the transaction
    // when it returns nothing, so the caller must not ask for more.
    std::optional<int> checkedCount(int count, int maximum, const std::string& what);

    std::pair<int, std::string> receivedChain_{0, {}};  // id and name of the last stored chain base
};

// A fresh receive object, in its initial state.
std::shared_ptr<FIFOClass> MakeReceiveObject();
