#include "platform/midi/rtmidi_open.h"

#include <exception>

namespace platform::rtmidi {

namespace {

// JACK refuses client names longer than this.
constexpr std::size_t kJackClientNameMax = 32;

std::string clientNameFor(RtMidi::Api api, const std::string& clientName) {
    if (api == RtMidi::UNIX_JACK && clientName.size() > kJackClientNameMax)
        return clientName.substr(0, kJackClientNameMax);
    return clientName;
}

// "MidiInJack::initialize: JACK server not running?" -> "JACK server not running?"
std::string plainReason(const std::string& text) {
    const std::size_t scope = text.find("::");
    const std::size_t colon = text.find(": ");
    if (scope == std::string::npos || colon == std::string::npos || scope > colon) return text;
    return text.substr(colon + 2);
}

// Keeps the first error or warning RtMidi reports while the callback is set.
void keepFirstError(RtMidiError::Type type, const std::string& text, void* data) {
    if (type == RtMidiError::DEBUG_WARNING) return;
    auto* kept = static_cast<std::string*>(data);
    if (kept->empty()) *kept = text.empty() ? "error" : plainReason(text);
}

// Asks the object for its port count, which makes a JACK object retry its server and report when
// there is none.
bool answers(RtMidi& midi, std::string& why) {
    const std::string error = firstError(midi, [&midi] { midi.getPortCount(); });
    if (error.empty()) return true;
    why = error;
    return false;
}

template <class Midi>
std::unique_ptr<Midi> openChecked(RtMidi::Api api, const std::string& clientName, bool probe, std::string& why) {
    try {
        auto midi = std::make_unique<Midi>(api, clientNameFor(api, clientName));
        if (probe && !answers(*midi, why)) return nullptr;
        return midi;
    } catch (const RtMidiError& error) {
        why = plainReason(error.getMessage());
    } catch (const std::exception& error) {
        why = error.what();
    } catch (...) {
        why = "unknown error";
    }
    return nullptr;
}

}  // namespace

std::string firstError(RtMidi& midi, const std::function<void()>& call) {
    std::string error;
    midi.setErrorCallback(&keepFirstError, &error);
    try {
        call();
    } catch (const RtMidiError& thrown) {
        if (error.empty()) error = plainReason(thrown.getMessage());
    } catch (const std::exception& thrown) {
        if (error.empty()) error = thrown.what();
    } catch (...) {
        if (error.empty()) error = "unknown error";
    }
    midi.setErrorCallback(nullptr, nullptr);
    return error;
}

std::vector<RtMidi::Api> usableApis() {
    std::vector<RtMidi::Api> compiled;
    RtMidi::getCompiledApi(compiled);
    std::vector<RtMidi::Api> usable;
    for (const RtMidi::Api api : compiled)
        if (api == RtMidi::MACOSX_CORE || api == RtMidi::LINUX_ALSA || api == RtMidi::UNIX_JACK)
            usable.push_back(api);
    return usable;
}

std::optional<RtMidi::Api> toRtMidiApi(MidiApi api) {
    switch (api) {
        case MidiApi::CoreMidi: return RtMidi::MACOSX_CORE;
        case MidiApi::Alsa: return RtMidi::LINUX_ALSA;
        case MidiApi::Jack: return RtMidi::UNIX_JACK;
        case MidiApi::Automatic: break;
    }
    return std::nullopt;
}

MidiApi toMidiApi(RtMidi::Api api) {
    switch (api) {
        case RtMidi::MACOSX_CORE: return MidiApi::CoreMidi;
        case RtMidi::LINUX_ALSA: return MidiApi::Alsa;
        case RtMidi::UNIX_JACK: return MidiApi::Jack;
        default: return MidiApi::Automatic;
    }
}

std::string apiLabel(RtMidi::Api api) {
    switch (api) {
        case RtMidi::MACOSX_CORE: return "CoreMIDI";
        case RtMidi::LINUX_ALSA: return "ALSA";
        case RtMidi::UNIX_JACK: return "JACK";
        default: return RtMidi::getApiDisplayName(api);
    }
}

std::unique_ptr<RtMidiIn> openIn(RtMidi::Api api, const std::string& clientName, std::string& why) {
    return openChecked<RtMidiIn>(api, clientName, true, why);
}

std::unique_ptr<RtMidiOut> openOut(RtMidi::Api api, const std::string& clientName, std::string& why) {
    // RtMidi's JACK output allocates anew each time it retries a missing server, so it is not asked
    // again: an input object checks the server first.
    if (api == RtMidi::UNIX_JACK && !openIn(api, clientName, why)) return nullptr;
    return openChecked<RtMidiOut>(api, clientName, api != RtMidi::UNIX_JACK, why);
}

}  // namespace platform::rtmidi
