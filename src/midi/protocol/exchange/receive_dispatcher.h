#pragma once
// The receive side of the instrument protocol. The one FIFOClass object
// (ZR5_MIDI_Declarations_Module::FIFO) takes every complete SysEx message, decides from a few
// header bytes who handles it, and holds the state of the request transaction that is running.
//
// The receivers of the replies it routes (the receive buffers, sections, summaries, stored
// objects, algorithms and effect chains below) are its pure virtual members: the receivers'
// folder, above this one, fills them in (midi/protocol/receivers/fifo_receivers.h), and the
// transport makes that object. So the dispatcher calls up only through its own members.
//
// Only messages of the instrument are taken: maker 07 and this edition's model code, and the
// universal identity reply of the instrument's maker. Every field that names a channel, layer,
// zone or box is checked before it is used; a reply outside those ranges is dropped and the user is
// told (in the transaction's status label, or on the notice channel when none runs).

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "codec/object_kinds.h"
#include "codec/sysex_frame.h"
#include "midi/protocol/exchange/request_transaction.h"
#include "platform/data/byte_buffer.h"
#include "platform/dialogs/problem.h"
#include "platform/events/timer.h"

class FIFOClass : public std::enable_shared_from_this<FIFOClass> {
public:
    using ByteBuffer = platform::ByteBuffer;

    static constexpr std::size_t kAlgorithmReplyLength = 40;  // an algorithm reply, F0 to F7
    static constexpr std::size_t kChainBaseReplyLength = 300;  // a stored chain's base reply
    static constexpr std::size_t kPresetReplyLength = 120;     // an effect preset reply

    FIFOClass();
    virtual ~FIFOClass();
    FIFOClass(const FIFOClass&) = delete;
    FIFOClass& operator=(const FIFOClass&) = delete;

    // --- fields ---------------------------------------------------------------------------------
    int RecType = 0;       // record type of the running transaction, 0 none
    bool FON = false;      // a transaction runs: stored-object replies go to the transaction handlers
    int LrNo = 0;          // layer of a running layer request
    StatusLabel* STAT = nullptr;  // the caller's status label
    ProgressBar* PBAR = nullptr;  // the caller's progress bar
    platform::Timer* TMR = nullptr;  // the caller's completion timer, armed once at the end
    int ZoneNo = 0;        // zone of a running zone request
    std::string Typex;     // name of a deferred action given with StartRecNil
    int CheckSize = 0;     // 1 after a resend of the size check, until a reply of the right size
    bool TIMR_ON = false;  // the caller's timer is to be armed at the end
    TransactionResult* RESULT = nullptr;  // the caller told how the transaction ended, then dropped
    std::array<bool, ObjectKinds::kListedLastId + 1> Data_ON{};  // ids received in a bank scan
    int ChanX = 0;         // channel of a running edit-buffer request
    int Obj_End = 0;       // last id of a bank scan
    int Obj_Start = 0;     // first id of a bank scan
    ByteBuffer Bouncer;    // the last master-section message received
    int AlgTargetChannel = 0;  // channel and layer that a fetched stored algorithm is applied to:
    int AlgTargetLayer = 0;    // the current ones when it was asked for

    // --- dispatch -------------------------------------------------------------------------------
    // One complete SysEx message, F0 first and F7 last.
    void Receive(const ByteBuffer& message);

    // --- transactions ---------------------------------------------------------------------------
    // Starts a transaction of a record type (RequestTransaction::k...); a and b are the caller's
    // two numbers (channel, layer, zone, or bank and program of an id).
    // The caller may also be told how it ended (`result`, see TransactionResult).
    void StartRec(int recType, int a, int b, StatusLabel* label, ProgressBar* bar, platform::Timer* timer,
                  TransactionResult* result = nullptr);
    // A one-object request without caller controls (8: setup base, 201: stored algorithm).
    void RequestOne(int recType, int id);
    // A request that keeps a deferred action name instead of caller controls.
    void StartRecNil(const std::string& actionName, int recType, int channel, int layer);
    // The transaction is complete: the caller's timer is armed once; RecType and Typex are cleared.
    void CloseMe(int x = 0, int y = 0, int z = 0);
    // An error reply ends a transaction of an object domain (2, 5, 11, 13): the caller's timer is
    // armed as before, and the waiting caller is told that it failed; for an effect chain the open
    // chain selector repaints.
    void TerminateREC(int domain);
    // A reply had the wrong size: the user is shown both sizes. While a request is awaited it is
    // sent once again; a second wrong size in a row ends the transaction.
    void SendAgain(int id, int domain, int segment, int instance, int status, int received, int expected);
    // A dump-frame reply whose status is not 1. An acknowledgement of the command an armed
    // continuation waits for goes to that continuation alone; any other goes to the running spool
    // and the effect transfer steps. An error code goes to the
    // running spool; with none running, an error answering the awaited request (outside a bank
    // scan) ends the transaction with the error line in its status label.
    void ZR5ERRORMESS(const platform::ByteBuffer& reply);

    // Sends a request of this transaction (the frame a DumpReq_Module builder answered): it is kept
    // for a resend, and the answer time-out starts. An empty frame does nothing.
    void Ask(const platform::ByteBuffer& frame);
    // Arms the caller's timer once (when TIMR_ON) and stops the answer time-out.
    void CompleteTransaction();
    // Ends the transaction without arming the caller's timer and shows text in its status label
    // (on the notice channel when it has none).
    void FailTransaction(const std::string& text);
    // True while a request of this transaction waits for its reply.
    bool AwaitingReply() const;
    // The caller that started the running transaction has let go of it (its window closed): the
    // request still waits, so that its late answer is taken for no one else's, but its end is told
    // nowhere; the caller has told how it ended. A transaction started afterwards is told again.
    void CallerGone() { callerGone_ = true; }
    // The request most recently sent by this transaction.
    const platform::ByteBuffer& LastRequest() const { return lastRequest_; }

    // --- whole-object receive buffers -----------------------------------------------------------
    virtual void ReceiveBUFR_Program(const ByteBuffer& message, int mode, int domain, int segment, int instance,
                                     int status) = 0;
    virtual void ReceiveBUFR_Setup(const ByteBuffer& message, int mode, int domain, int segment, int instance,
                                   int status) = 0;
    virtual void ReceiveBUFR_Master(const ByteBuffer& message, int segment) = 0;

    // --- section receivers: each stores the section in its mirror and has it shown; each answers
    // success or the problem why the section was not taken --------------------------------------------
    virtual platform::Outcome Receive_Edit_Prog_Comm(int channel, const platform::ByteBuffer& text) = 0;
    virtual platform::Outcome Receive_Edit_Layer(int channel, int layer, const platform::ByteBuffer& text) = 0;
    virtual platform::Outcome Receive_Edit_QH7(int channel, const platform::ByteBuffer& text) = 0;
    virtual platform::Outcome Receive_Edit_Prog_INFO(int channel, const platform::ByteBuffer& text) = 0;
    virtual platform::Outcome Receive_Edit_Prog_VPT(int channel, const platform::ByteBuffer& text) = 0;
    virtual platform::Outcome Receive_Edit_Setup_Base(const platform::ByteBuffer& text) = 0;
    virtual platform::Outcome Receive_Edit_Setup_Zone(int zone, const platform::ByteBuffer& text) = 0;
    virtual platform::Outcome Receive_Edit_Setup_FX(const platform::ByteBuffer& text) = 0;
    virtual platform::Outcome Receive_Edit_Master_MIDI(const platform::ByteBuffer& text) = 0;
    virtual platform::Outcome Receive_Edit_Master_FX(const platform::ByteBuffer& text) = 0;
    virtual platform::Outcome Receive_Edit_Master_EDIT(const platform::ByteBuffer& text) = 0;
    virtual platform::Outcome Receive_Edit_Master_VOLP(const platform::ByteBuffer& text) = 0;

    // --- summaries: a count byte, then the records packed; a count beyond the object's layers or
    // zones, or fewer records than counted, refuses the summary and changes nothing ----------------
    // The layer summary of a channel's program in edit: its layer count, the tiles of the program
    // common page (open on that channel) and the spoken layer list.
    virtual platform::Outcome Receive_Edit_LayerSumary(int channel, const platform::ByteBuffer& section) = 0;
    // A stored program's layer summary: not kept; the spoken paste window, while open, lists its
    // layers, once for each flag of the spoken interface set (editState().V_M, V_V).
    virtual platform::Outcome Receive_Rom_LayerSumary(int id, const platform::ByteBuffer& section) = 0;
    // The zone summary of the setup in edit: the setup browser's strips, the spoken zone list, and
    // the MIDI channel of the next zone inserted (editState().MSC_channel).
    virtual platform::Outcome Receive_Edit_SetupSumary(const platform::ByteBuffer& section) = 0;
    // The zone summary of a stored setup: the strips, the spoken list and the open paste window.
    virtual platform::Outcome Receive_ROM_SetupSumary(int id, const platform::ByteBuffer& section) = 0;

    // --- stored objects (mode 32); `text` is the whole reply ---------------------------------------
    // While a transaction runs: algorithms, effect presets, effect chain bases and boxes go to their
    // transaction handlers, and each algorithm or chain base received marks its id in Data_ON.
    // Stored programs and setups are not taken.
    virtual void ReceiveROM(const ByteBuffer& text, int id, int domain, int segment, int instance, int status) = 0;
    // While none runs: a program's common block (and, with the info-page window open, its info
    // pages and parameter table, each asking for the next), a program's layer summary, a setup's
    // zone summary, a program's layer and a setup's zone (for the open paste window), and an effect
    // chain's base and boxes (each asking for the next box).
    virtual void ReceiveROMCur(const ByteBuffer& text, int id, int domain, int segment, int instance, int status) = 0;
    // A stored program's reply for record types 3 and 5: asks for the program's organ-mode section
    // from layer 0. No reply is routed here.
    virtual void ReceiveROM_ProgInfo(const ByteBuffer& text, int id, int domain, int segment, int instance,
                                     int status) = 0;
    // A stored chain's base while no transaction runs: handed to the reply receivers.
    virtual void Receive_ROM_FX_Chain_Cur(int id, const ByteBuffer& data) = 0;
    // A stored chain's box while no transaction runs: handed to the reply receivers.
    virtual void Receive_ROM_FX_ChainBox_Cur(int id, int box, const ByteBuffer& data) = 0;

    // --- algorithms -----------------------------------------------------------------------------
    // Applies a packed algorithm (28 bytes and F7) to a layer (0..32) of a channel's program in
    // edit: the layer and the shared drawing model take it, the open windows show it. A missing
    // layer or a damaged algorithm changes nothing and is answered.
    [[nodiscard]] virtual platform::Outcome Receive_Edit_Alg(int channel, int layer, const ByteBuffer& data) = 0;
    // A stored algorithm's reply while a transaction runs: stored, then the bank scan asks for the
    // next id, or the fetch of one algorithm applies it and ends. A reply of the wrong size is
    // handled by SendAgain; an id outside the store ends the transaction.
    virtual void ReceiveROM_Alg(const ByteBuffer& message, int id, int domain, int segment, int instance,
                                int status) = 0;
    // Stores a packed algorithm as stored algorithm id; applies it to the layer it was asked for
    // (answering "") or answers the scan's line "Algorithm " and the id.
    virtual std::string Receive_ROM_Alg(int id, const ByteBuffer& data, bool apply) = 0;

    // --- effect chains --------------------------------------------------------------------------
    // The base of chain `chain` in edit (section from byte 11): the model of that chain takes it
    // and the chain becomes the chain in edit; the open modulation window, else the chain editor's
    // display, shows it; the shown transfer dialog takes its next step. A chain outside the models
    // is ignored; a damaged base changes nothing. Answers what the model met.
    virtual platform::Outcome Receive_Edit_FX_Chain(const ByteBuffer& data, int chain) = 0;
    // Box `box` of the chain in edit: the model takes it, and the shown transfer dialog takes its
    // next step (a move, a copy or a request of boxes goes on only with the boxes it asked for).
    virtual platform::Outcome Receive_Edit_FX_ChainBox(const ByteBuffer& data, int box) = 0;
    // A stored chain's base while a transaction runs (300 bytes, else SendAgain): the bank scan
    // shows its line, then the scan or the fetch of one chain asks for box 0.
    virtual void ReceiveROM_FXChain(const ByteBuffer& message, int id, int domain, int segment, int instance,
                                    int status) = 0;
    // A stored chain's box: its line is shown; the next box is asked for up to the store's box
    // count, then the scan asks for the next chain (and ends at its last id) or the fetch ends.
    virtual void ReceiveROM_FXChainBox(const ByteBuffer& message, int id, int domain, int segment, int instance,
                                       int status) = 0;
    // An effect preset (120 bytes, else SendAgain): the scan asks for the next preset; a reply that
    // carries no preset ends it.
    virtual void ReceiveROM_FXBox(const ByteBuffer& message, int id, int domain, int segment, int instance,
                                  int status) = 0;
    // The lines of the scan: "No.  " id "   " name, and " Box " n for a box; a preset has none.
    // With notify the open chain selector repaints.
    virtual std::string Receive_ROM_FX_Chain(int id, const ByteBuffer& data, bool notify) = 0;
    virtual std::string Receive_ROM_FX_ChainBox(int id, int box, const ByteBuffer& data, bool notify) = 0;
    virtual std::string Receive_ROM_FX_Box(int id, const ByteBuffer& data, bool notify) = 0;

    // Tells the user of a reply that could not be used: in the status label while a transaction
    // waits, on the notice channel otherwise (never a box per incoming message).
    void ReportProblem(const std::string& text);

protected:
    // True while a request of this transaction waits and the reply answers it: the receivers take
    // the next step of the transaction on such a section.
    bool answersTransaction(const DumpFrame::Header& header) const;

private:
    void receiveFrame(const ByteBuffer& message);
    void routeEditBuffer(const ByteBuffer& message, const DumpFrame::Header& header);
    void receiveAlgorithm(const ByteBuffer& message, const DumpFrame::Header& header);
    void receiveEffectChain(const ByteBuffer& message, const DumpFrame::Header& header);
    void receiveChannelReport(const DumpFrame::Header& header);
    void editChainNext(int box);
    void tellResult(bool succeeded, const std::string& why);
    void acknowledge(const platform::ByteBuffer& reply, const DumpFrame::Header& header);
    void errorCode(const platform::ByteBuffer& reply, const DumpFrame::Header& header);
    bool answersLastRequest(const DumpFrame::Header& header) const;
    bool lateAnswer(const DumpFrame::Header& header);
    void answerTimedOut();
    bool isScan() const;
    void startScan(int maximum);
    void startAnswerTimer();
    void stopAnswerTimer();

    platform::ByteBuffer lastRequest_;
    // The request that last went unanswered within the time-out: its answer may still come.
    std::optional<platform::ByteBuffer> overdue_;
    // The id a stored object's reply named while another was asked for (the end of a request left
    // unanswered says so).
    std::optional<int> otherAnswered_;
    void noteAnotherObject(const DumpFrame::Header& header);
    std::unique_ptr<platform::Timer> answerTimer_;
    bool callerGone_ = false;
};
