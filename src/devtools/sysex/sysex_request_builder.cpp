/*
 * Builds the request from two tables over the same nine fields: one gives the order of checking,
 * the other the order of the bytes. Compose runs through the first and stops at the first refusal,
 * then appends by the second; SendRequest hands the outcome to the shared send step.
 */
#include "devtools/sysex/sysex_request_builder.h"

#include <array>
#include <cstdint>

#include "devtools/sysex/sysex_request_builder_send.h"

namespace SysexRequestBuilder {

namespace {

using Field = std::optional<int> Selections::*;

// Pairs a member pointer with its text, so one loop can check every field.
struct Check {
    Field field;
    const char* refusal;
};

// The order in which the fields are checked, each with its message.
constexpr std::array<Check, 9> kChecks{{
    {&Selections::model, "Select Model!"},
    {&Selections::device, "Select Dev!"},
    {&Selections::bank, "Select Bank!"},
    {&Selections::program, "Select Progl!"},
    {&Selections::domain, "Select Doml!"},
    {&Selections::mode, "Select Mode!"},
    {&Selections::instance, "Select Instl!"},
    {&Selections::segment, "Select Seg!"},
    {&Selections::function, "Select Fun!"},
}};

// The fields in the order their bytes stand in the message, after F0 07.
constexpr std::array<Field, 9> kMessageOrder{
    &Selections::model, &Selections::device,  &Selections::domain,   &Selections::bank,     &Selections::program,
    &Selections::mode,  &Selections::segment, &Selections::instance, &Selections::function,
};

}  // namespace

Composition Compose(const Selections& fields) {
    // With both bank and domain unselected the answer is "Select Bank!", although domain stands
    // earlier in the message.
    for (const Check& check : kChecks) {
        if (!SysexBuilderSend::IsDataByte(fields.*check.field)) return {{}, check.refusal};
    }
    platform::ByteBuffer message = SysexBuilderSend::Start();
    // The dereference depends on each field here also being in kChecks; a field added to this
    // order alone could be read while empty.
    for (const Field field : kMessageOrder) message.append(static_cast<std::uint8_t>(*(fields.*field)));
    message.append(SysexBuilderSend::kEnd);
    return {message, {}};
}

bool SendRequest(const Selections& fields) {
    const Composition composed = Compose(fields);
    return SysexBuilderSend::SendOrRefuse(composed.message, composed.refusal);
}

}  // namespace SysexRequestBuilder
