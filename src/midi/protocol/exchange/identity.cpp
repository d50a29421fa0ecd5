#include "midi/protocol/exchange/identity.h"

#include <array>
#include <memory>

#include "codec/sysex_frame.h"
#include "midi/ports/midi_send.h"
#include "midi/ports/port_state.h"
#include "midi/protocol/exchange/protocol_state.h"
#include "midi/protocol/exchange/request_transaction.h"
#include "midi/protocol/exchange/route_learning.h"
#include "model/core/change_hub.h"
#include "model/core/window_openers.h"
#include "model/objects/edit_state.h"
#include "platform/events/timer.h"

namespace Identity_Module {

namespace {

constexpr std::size_t kCodeByte = 9;
constexpr std::size_t kVersionByte = 10;  // four characters, bytes 10 to 13
constexpr std::size_t kMakerByte = 5;
constexpr int kCodeZR5N = 24;
constexpr int kCodeHV4 = 11;

struct Model {
    int code;
    const char* status;
    Outcome outcome;
    const char* refusal;
};

constexpr std::array kModels{
    Model{64, " Velmarin ZR5 OS Software version: ", Outcome::Accepted, ""},
    Model{15, " Velmarin ZR5V OS Software version: ", Outcome::Accepted, ""},
    Model{24, " Velmarin ZR5N OS Software version: ", Outcome::Accepted, ""},
    Model{19, " Velmarin Corva OS Software version: ", Outcome::Accepted, ""},
    Model{23, " Velmarin Corva VT OS Software version: ", Outcome::Accepted, ""},
    Model{10, " Velmarin ZR5MS OS Software version: ", Outcome::Refused,
          "This vesion will not work correctly with the ZR5MS."},
    Model{11, " Velmarin HV4 OS Software version: ", Outcome::Refused,
          "This vesion will not work correctly with the HV4."},
    Model{16, " Velmarin HV5 OS Software version: ", Outcome::Refused,
          "This vesion will not work correctly with the HV5."},
};
// A ZR5N whose fourth version character is not 0 names itself so.
constexpr const char* kZR5NFullVersionStatus = " Velmarin ZRN OS Software version: ";

// The answer time of the outstanding request; none (or off) when no request is outstanding.

bool requestOutstanding() { return protocolState().answerTime && protocolState().answerTime->mode() != platform::Timer::Mode::Off; }

// A fresh timer for every request, made by the timer factory in place at that moment; it runs
// out on its own, which ends the wait.
void awaitReply() {
    protocolState().answerTime = platform::makeTimer();
    protocolState().answerTime->setPeriod(RequestTransaction::kAnswerTimeoutMs);
    protocolState().answerTime->setMode(platform::Timer::Mode::Single);
}

// Four characters, or, when the fourth is 0, the first two, "0" and the third.
std::string versionText(const platform::ByteBuffer& reply) {
    const std::string c = reply.str(kVersionByte, 4);
    if (c[3] != '\0') return c;
    return std::string{c[0], c[1], '0', c[2]};
}

bool fourthVersionByteSet(const platform::ByteBuffer& reply) { return reply.u8(kVersionByte + 3) != 0; }

}  // namespace

std::optional<Recognition> Recognise(const platform::ByteBuffer& reply) {
    if (!DumpFrame::IsIdentityReply(reply) || reply.u8(kMakerByte) != Model_Module::kMakerId) return std::nullopt;
    Recognition result;
    result.code = reply.u8(kCodeByte);
    for (const Model& model : kModels) {
        if (model.code != result.code) continue;
        const bool fullZR5N = model.code == kCodeZR5N && fourthVersionByteSet(reply);
        result.outcome = model.outcome;
        result.status = std::string(fullZR5N ? kZR5NFullVersionStatus : model.status) + versionText(reply);
        result.refusal = model.refusal;
        return result;
    }
    result.status = kUnknownDevice;
    return result;
}

void DeviceInq(const platform::ByteBuffer& reply) {
    const auto recognised = Recognise(reply);
    if (!recognised) return;  // not an identity reply of the family's maker
    if (!requestOutstanding()) return;  // nobody asked, or the request has been answered already
    protocolState().answerTime.reset();
    switch (recognised->outcome) {
    case Outcome::Accepted:
        if (!editState().offline) MIDI_Module::Set_OnOffLine(true);
        SetOnLine(recognised->status);
        break;
    case Outcome::Refused:
        if (recognised->code == kCodeHV4 && !editState().offline) MIDI_Module::Set_OnOffLine(true);
        openWindows(&WindowOpeners::QuitApplication, platform::Problem{recognised->refusal});
        break;
    case Outcome::Unknown:
        SetOnLine(kUnknownDevice);
        break;
    }
}

void ForgetRequest() { protocolState().answerTime.reset(); }

}  // namespace Identity_Module

namespace MIDI_Module {

void POLL() {
    Identity_Module::SetOffLine();
    Set_OnOffLine(false);
    Identity_Module::awaitReply();  // before sending, so that however fast the reply comes it is expected
    // The route may have changed since the instrument was last asked: what its reply teaches holds.
    portState().routeCopies.forget();
    RouteLearning::Asked(RouteLearning::IdentityName());
    Send_sysex(true, Identity_Module::kIdentityRequest);
}

}  // namespace MIDI_Module
