#pragma once
// A MIDI client that loses its service and finds it again, as the RtMidi client loses a stopped
// JACK server and finds it once the server is started again. As the RtMidi client's ports on JACK,
// its ports count themselves connected until they are disconnected, and tell when the link to
// their endpoint was dropped meanwhile (the endpoint went): they then reach or hear nothing.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/midi/midi_client.h"

namespace midi_test {

// An output port of a LosableClient: it works only while the service it was made on lasts.
class LapsingOutput final : public platform::MidiOutputPort {
public:
    LapsingOutput(std::unique_ptr<platform::MidiOutputPort> inner, std::function<bool()> alive)
        : inner_(std::move(inner)), alive_(std::move(alive)) {}
    bool connect(const platform::MidiEndpoint& destination) override {
        held_ = alive_() && inner_->connect(destination);
        return held_;
    }
    void disconnect() override {
        held_ = false;
        inner_->disconnect();
    }
    bool connected() const override { return alive_() && held_; }
    void send(const platform::MidiMessage& message) override {
        if (alive_()) inner_->send(message);
    }
    bool linkLost() const override { return held_ && alive_() && !inner_->connected(); }

private:
    std::unique_ptr<platform::MidiOutputPort> inner_;
    std::function<bool()> alive_;
    bool held_ = false;  // connected and not disconnected since
};

// An input port of a LosableClient: it hears only while the service it was made on lasts.
class LapsingInput final : public platform::MidiInputPort {
public:
    LapsingInput(platform::MidiClient& inner, const std::string& name, platform::MidiHandler handler,
                 std::function<bool()> alive)
        : inner_(inner.makeInputPort(name,
                                     [alive, handler = std::move(handler)](const platform::MidiMessage& message) {
                                         if (alive()) handler(message);
                                     })),
          alive_(std::move(alive)) {}
    bool connect(const platform::MidiEndpoint& source) override {
        held_ = alive_() && inner_->connect(source);
        return held_;
    }
    void disconnect() override {
        held_ = false;
        inner_->disconnect();
    }
    bool connected() const override { return alive_() && held_; }
    bool linkLost() const override { return held_ && alive_() && !inner_->connected(); }

private:
    std::unique_ptr<platform::MidiInputPort> inner_;
    std::function<bool()> alive_;
    bool held_ = false;  // connected and not disconnected since
};

// The program's loopback client, which can lose its MIDI service as a client loses a stopped
// JACK server: from then on it is off line, lists nothing, and the ports it made reach nothing for
// good. Once the service runs again (comeBack), reopen() finds it, and ports made from then on
// work.
class LosableClient final : public platform::MidiClient {
public:
    explicit LosableClient(std::unique_ptr<platform::MidiClient> inner) : inner_(std::move(inner)) {}
    void lose() {
        gone_ = true;
        running_ = false;
        ++run_;
    }
    void comeBack() { running_ = true; }

    bool available() const override { return !gone_; }
    std::string status() const override { return gone_ ? "the service stopped" : ""; }
    bool reopen() override {
        if (running_) gone_ = false;
        return !gone_;
    }
    std::vector<platform::MidiEndpoint> sources() override {
        return gone_ ? std::vector<platform::MidiEndpoint>{} : inner_->sources();
    }
    std::vector<platform::MidiEndpoint> destinations() override {
        return gone_ ? std::vector<platform::MidiEndpoint>{} : inner_->destinations();
    }
    std::unique_ptr<platform::MidiOutputPort> makeOutputPort(const std::string& name) override {
        return std::make_unique<LapsingOutput>(inner_->makeOutputPort(name), lifeOfAPortMadeNow());
    }
    std::unique_ptr<platform::MidiInputPort> makeInputPort(const std::string& name, platform::MidiHandler handler) override {
        return std::make_unique<LapsingInput>(*inner_, name, std::move(handler), lifeOfAPortMadeNow());
    }
    std::unique_ptr<platform::MidiVirtualSource> makeVirtualSource(const std::string& name) override {
        return inner_->makeVirtualSource(name);
    }
    std::unique_ptr<platform::MidiVirtualDestination> makeVirtualDestination(const std::string& name,
                                                                          platform::MidiHandler handler) override {
        return inner_->makeVirtualDestination(name, std::move(handler));
    }

private:
    // Whether a port made now works: while the service it was made on lasts; never when made off line.
    std::function<bool()> lifeOfAPortMadeNow() {
        const int run = gone_ ? -1 : run_;
        return [this, run] { return !gone_ && run_ == run; };
    }

    std::unique_ptr<platform::MidiClient> inner_;
    bool gone_ = false;
    bool running_ = true;
    int run_ = 0;  // counts the losses
};

}  // namespace midi_test
