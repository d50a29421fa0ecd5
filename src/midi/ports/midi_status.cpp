#include "midi/ports/midi_status.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "midi/ports/connection_status.h"
#include "midi/ports/midi_connections.h"
#include "midi/ports/midi_osx_ports.h"
#include "midi/ports/midi_send.h"
#include "midi/ports/midi_settings_file.h"
#include "midi/ports/port_state.h"
#include "model/core/change_hub.h"
#include "platform/events/timer.h"
#include "platform/notices/notices.h"

namespace MIDI_OSX_Module {

namespace {

std::string inQuotes(const std::string& text) { return "\"" + text + "\""; }

bool wentAway(const Connection& connection) {
    return *connection.current && (*connection.current)->id == connection.goneId;
}

std::string connectionLine(const Connection& connection) {
    std::string line = std::string(connection.label) + ": ";
    if (connection.connected() && *connection.current) return line + displayName(**connection.current);
    if (wentAway(connection)) return line + inQuotes(displayName(**connection.current)) + " went away";
    if (*connection.current) return line + inQuotes(displayName(**connection.current)) + " could not be opened";
    if (!connection.savedName->empty()) return line + inQuotes(*connection.savedName) + " was not found";
    return line + "none chosen";
}

bool inUse(const Connection& connection) { return connection.connected() && connection.current->has_value(); }
bool saved(const Connection& connection) { return !connection.savedName->empty(); }

std::vector<platform::MidiEndpoint> listing(const Connection& connection) {
    return connection.output ? portState().client->destinations() : portState().client->sources();
}

// A saved port that was not found at start: connected once it is listed.
bool awaited(const Connection& connection) { return !connection.current->has_value() && saved(connection); }

bool listed(const Connection& connection) {
    const std::vector<platform::MidiEndpoint> endpoints = listing(connection);
    const std::string& id = (*connection.current)->id;
    return std::any_of(endpoints.begin(), endpoints.end(),
                       [&id](const platform::MidiEndpoint& endpoint) { return endpoint.id == id; });
}

// Connects a port that went away, or was not there at start, to the endpoint listed under its
// saved name (its id may have changed: ALSA gives a device plugged in again a new address). True
// when it connected.
bool reconnectReturned(Connection& connection) {
    const std::vector<platform::MidiEndpoint> endpoints = listing(connection);
    const auto back = std::find_if(endpoints.begin(), endpoints.end(), [&connection](const platform::MidiEndpoint& e) {
        return displayName(e) == *connection.savedName;
    });
    if (back == endpoints.end()) return false;
    *connection.current = *back;
    if (!connection.connect(*back)) {
        connection.goneId = back->id;  // tried again at the next check
        return false;
    }
    connection.goneId.clear();
    return true;
}

}  // namespace

std::string midiStatus() {
    if (const std::string offline = offlineStatus(); !offline.empty()) return offline;
    const Connections& all = connections();
    const bool anyInUse = std::any_of(all.begin(), all.end(), inUse);
    std::string text = anyInUse                                    ? "MIDI ports in use:"
                       : std::any_of(all.begin(), all.end(), saved) ? "None of the saved MIDI ports was found:"
                                                                    : "No MIDI ports are chosen:";
    for (const Connection& connection : all) text += "\n" + connectionLine(connection);
    if (const std::string copies = portState().routeCopies.words(); anyInUse && !copies.empty()) text += "\n" + copies;
    if (!anyInUse) {
        text += "\n" + std::string(kPortsChosenIn) + " and kept in the MIDI settings file " +
                MIDI_Module::midiSettingsFile().string();
    }
    return text;
}

namespace {

std::string sentence(std::string text) {
    if (!text.empty() && text.back() != '.') text += '.';
    return text;
}

// Why the instrument cannot be reached, as the status names it: the MIDI service gone, a port of
// the instrument that was not found, could not be opened or went away; where the ports are chosen
// when none is; no answer on ports in use.
std::string offLineCause() {
    if (const std::string offline = offlineStatus(); !offline.empty()) return sentence(offline);
    std::string cause;
    bool noneChosen = false;
    for (const Connection& connection : connections()) {
        if (!connection.instrument || inUse(connection)) continue;
        if (!connection.current->has_value() && !saved(connection)) {
            noneChosen = true;
            continue;
        }
        cause += (cause.empty() ? "" : " ") + sentence(connectionLine(connection));
    }
    if (noneChosen) cause += (cause.empty() ? "" : " ") + std::string(kPortsChosenIn) + ".";
    return cause.empty() ? std::string(kNoAnswerOnPorts) : cause;
}

}  // namespace

std::string offLineText(const std::string& consequence) {
    std::string text = kOffLineHeadline;
    if (!consequence.empty()) text += " " + consequence;
    return text + " " + offLineCause();
}

void checkConnections() {
    // A service that went away (the JACK server stopped) takes the instrument's ports with it.
    bool instrumentGone = portState().client && !portState().client->available() && MIDI_Module::OnLine();
    bool instrumentBack = false;
    if (!instrumentGone) reopenLostService();  // the program goes off line first, then tries again
    if (portState().client && portState().client->available()) {
        for (Connection& connection : connections()) {
            if (connection.connected()) connection.goneId.clear();
            if (wentAway(connection) || awaited(connection)) {
                if (reconnectReturned(connection) && connection.instrument) instrumentBack = true;
                continue;
            }
            if (!connection.current->has_value()) continue;
            const bool stillListed = listed(connection);
            if (stillListed && !connection.linkLost()) continue;
            connection.disconnect();
            connection.goneId = (*connection.current)->id;
            instrumentGone = instrumentGone || connection.instrument;
            // Its endpoint went and a port of its name is there again (the program at the other
            // end started again at once): it came back within this check.
            if (stillListed && reconnectReturned(connection) && connection.instrument) instrumentBack = true;
        }
    }
    // The connected text no longer stands once a port of the instrument has gone, and an edit from
    // now on changes only the editor's copy.
    if (instrumentGone) {
        Identity_Module::SetOffLine();
        MIDI_Module::Set_OnOffLine(false);
        // and what was under way with the instrument ends now, rather than waiting for answers
        if (portState().instrumentGone) portState().instrumentGone();
    }
    // who is there now, as at start-up; asked after what was under way with the one gone has ended
    if (instrumentBack && portState().askIdentity) portState().askIdentity();
    const std::string status = midiStatus();
    if (status == portState().lastMidiStatus) return;
    portState().lastMidiStatus = status;
    changeHub().notify({Subject::MidiStatus});
}

namespace {

void noticeRouteCopies() {
    const std::string words = portState().routeCopies.noticeWords();
    if (!words.empty() && words != portState().toldRouteCopies) platform::notices().add(words);
    if (!words.empty()) portState().toldRouteCopies = words;
}

}  // namespace

void tellRouteCopies() {
    std::unique_ptr<platform::Timer>& notice = portState().routeNotice;
    if (!notice) {
        notice = platform::makeTimer();
        notice->setPeriod(RouteCopies::kOwedMs);
        notice->setAction(&noticeRouteCopies);
    }
    if (notice->mode() == platform::Timer::Mode::Off) notice->setMode(platform::Timer::Mode::Single);
    const std::string status = midiStatus();
    if (status == portState().lastMidiStatus) return;
    portState().lastMidiStatus = status;
    changeHub().notify({Subject::MidiStatus});
}

void startConnectionChecks() {
    for (Connection& connection : connections()) connection.goneId.clear();
    portState().lastMidiStatus = midiStatus();
    portState().connectionChecks = platform::makeTimer();
    portState().connectionChecks->setPeriod(kConnectionCheckMs);
    portState().connectionChecks->setAction(&checkConnections);
    portState().connectionChecks->setMode(platform::Timer::Mode::Multiple);
}

void stopConnectionChecks() {
    portState().connectionChecks.reset();
    for (Connection& connection : connections()) connection.goneId.clear();
}

}  // namespace MIDI_OSX_Module
