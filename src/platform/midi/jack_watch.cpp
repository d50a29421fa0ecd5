/*
 * Notices a lost JACK server in two ways and then stops the program's clients once, on the event
 * loop. The shutdown callback sets gone directly; an error message from the library leads to a
 * probe, which sets it when no client can be opened. Both ways end in stopEverything, which runs
 * the registered closers and then closes the watch's own client. Posted work shares the state, so
 * the state outlives the watch while such work waits.
 */
#include "platform/midi/jack_watch.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/events/event_loop.h"

#ifdef ZR5_HAVE_JACK
#include <jack/jack.h>
#endif

namespace platform {

struct JackWatch::State {
    std::atomic<bool> gone{false};
    std::atomic<bool> asking{false};  // the question whether the server answers is open
    std::string name;
    std::weak_ptr<State> self;  // for JACK's callback, which gets a plain pointer
    // On the event loop only:
    void* client = nullptr;  // the jack_client_t, until it is closed
    bool stopped = false;
    std::vector<std::pair<const void*, std::function<void()>>> closers;
};

namespace {

constexpr const char* kServerStopped = "The JACK server has stopped: MIDI is off line.";

using State = JackWatch::State;

#ifdef ZR5_HAVE_JACK

void closeClient(State& state) {
    if (!state.client) return;
    jack_client_close(static_cast<jack_client_t*>(state.client));
    state.client = nullptr;
}

// On the event loop, once the server is known gone.
void stopEverything(const std::shared_ptr<State>& state) {
    if (state->stopped) return;
    state->stopped = true;
    std::fprintf(stderr, "%s\n", kServerStopped);
    // The list is emptied first, so a closer that calls forget() or whenGone() does not change the
    // list being walked; stopped is already true, so whenGone() then runs its function at once.
    const auto closers = std::exchange(state->closers, {});
    for (const auto& [owner, close] : closers) close();
    closeClient(*state);
}

// On the event loop: does the server still take a new client?
void askWhetherTheServerAnswers(const std::shared_ptr<State>& state) {
    if (state->gone.load()) return;  // told by the shutdown callback meanwhile
    // A failing probe makes the library report errors too; asking is still true, so libraryMessage
    // drops them. After a failure asking stays true.
    if (jack_client_t* probe = jack_client_open(state->name.c_str(), JackNoStartServer, nullptr)) {
        jack_client_close(probe);
        state->asking.store(false);
        return;
    }
    state->gone.store(true);
    stopEverything(state);
}

// The watch the library's messages are taken for: the one opened last.
std::mutex watchedMutex;
std::weak_ptr<State> watched;

std::shared_ptr<State> watchedState() {
    const std::lock_guard lock(watchedMutex);
    return watched.lock();
}

// Called by the JACK library on any thread, ours included.
void libraryMessage(const char* text) {
    const std::shared_ptr<State> state = watchedState();
    if (state && (state->gone.load() || state->asking.load())) return;
    std::fprintf(stderr, "%s\n", text);
    // The exchange lets one message of a flood through: the first finds false and posts the
    // question, later ones find true until the probe clears it.
    if (!state || state->asking.exchange(true)) return;
    eventLoop().post([state] { askWhetherTheServerAnswers(state); });
}

// JACK's shutdown callback, on JACK's own thread.
void serverGone(void* data) {
    auto* state = static_cast<State*>(data);
    state->gone.store(true);
    if (auto shared = state->self.lock()) eventLoop().post([shared] { stopEverything(shared); });
}

#endif

}  // namespace

JackWatch::JackWatch(std::shared_ptr<State> state) : state_(std::move(state)) {}

bool JackWatch::gone() const {
    return state_->gone.load();
}

void JackWatch::whenGone(const void* owner, std::function<void()> close) const {
    if (state_->stopped) return close();
    state_->closers.emplace_back(owner, std::move(close));
}

void JackWatch::forget(const void* owner) const {
    std::erase_if(state_->closers, [owner](const auto& entry) { return entry.first == owner; });
}

#ifdef ZR5_HAVE_JACK

int JackWatch::cycleMilliseconds() const {
    auto* client = static_cast<jack_client_t*>(state_->client);
    if (!client) return 0;
    const jack_nframes_t rate = jack_get_sample_rate(client);
    if (rate == 0) return 0;
    // Adding rate - 1 rounds up: 256 frames at 48000 give 303999 / 48000 = 6, for a cycle of 5.33
    // ms.
    return static_cast<int>((jack_get_buffer_size(client) * 1000 + rate - 1) / rate);
}

std::size_t JackWatch::midiBufferBytes() const {
    auto* client = static_cast<jack_client_t*>(state_->client);
    return client ? jack_port_type_get_buffer_size(client, JACK_DEFAULT_MIDI_TYPE) : 0;
}

std::uint32_t JackWatch::cycleStart() const {
    auto* client = static_cast<jack_client_t*>(state_->client);
    return client ? jack_last_frame_time(client) : 0;
}

std::uint32_t JackWatch::cycleFrames() const {
    auto* client = static_cast<jack_client_t*>(state_->client);
    return client ? jack_get_buffer_size(client) : 0;
}

bool JackWatch::linked(const std::string& ownPort, const std::string& other) const {
    auto* client = static_cast<jack_client_t*>(state_->client);
    if (!client || state_->gone.load()) return true;
    const jack_port_t* port = jack_port_by_name(client, ownPort.c_str());
    if (!port) return true;
    const char** links = jack_port_get_all_connections(client, port);
    bool found = false;
    // links is null when the port has no connection; the loop then does nothing and the answer is
    // false.
    for (const char** link = links; link && *link; ++link) found = found || other == *link;
    if (links) jack_free(static_cast<void*>(links));
    return found;
}

std::unique_ptr<JackWatch> JackWatch::open(const std::string& clientName) {
    // Set before the client opens, so that the messages of a failed try pass through
    // libraryMessage too: printed when no watch is registered, dropped when the registered one is
    // gone.
    jack_set_error_function(&libraryMessage);
    jack_client_t* client = jack_client_open(clientName.c_str(), JackNoStartServer, nullptr);
    if (!client) return nullptr;
    auto state = std::make_shared<State>();
    state->name = clientName;
    state->self = state;
    state->client = client;
    std::unique_ptr<JackWatch> watch(new JackWatch(state));
    jack_on_shutdown(client, &serverGone, state.get());
    // On failure the watch's destructor closes the client. The mutex is taken only after this
    // call, since the library may call libraryMessage on this very thread, which locks it too.
    if (jack_activate(client) != 0) return nullptr;
    const std::lock_guard lock(watchedMutex);
    watched = state;
    return watch;
}

std::unique_ptr<JackWatch> JackWatch::reopened() const {
    // stopped turns true before the closers run and client turns null after them, so both together
    // mean that the stop is complete.
    if (!state_->stopped || state_->client) return nullptr;
    return open(state_->name);
}

JackWatch::~JackWatch() {
    {
        // The block ends the lock before closeClient, during which the library may send a message.
        // A newer watch that has taken the place stays registered.
        const std::lock_guard lock(watchedMutex);
        if (watched.lock() == state_) watched.reset();
    }
    state_->stopped = true;  // a stop still posted says nothing more
    closeClient(*state_);
}

#else

int JackWatch::cycleMilliseconds() const {
    return 0;
}

std::size_t JackWatch::midiBufferBytes() const {
    return 0;
}

std::uint32_t JackWatch::cycleStart() const {
    return 0;
}

std::uint32_t JackWatch::cycleFrames() const {
    return 0;
}

bool JackWatch::linked(const std::string&, const std::string&) const {
    return true;
}

std::unique_ptr<JackWatch> JackWatch::open(const std::string&) {
    return nullptr;
}

std::unique_ptr<JackWatch> JackWatch::reopened() const {
    return nullptr;
}

JackWatch::~JackWatch() = default;

#endif

JackWatchHook::JackWatchHook(std::shared_ptr<const JackWatch> watch, std::function<void()> stop)
    : watch_(std::move(watch)) {
    // The hook's own address is the owner key, which is one reason it must not be copied. On a
    // watch that has already stopped, stop runs inside this constructor.
    if (watch_) watch_->whenGone(this, std::move(stop));
}

JackWatchHook::~JackWatchHook() {
    if (watch_) watch_->forget(this);
}

}  // namespace platform
