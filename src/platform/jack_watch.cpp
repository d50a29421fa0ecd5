/*
 * Opens a JACK client whose shutdown callback sets a flag, and closes that client when the watch
 * goes; in a build without JACK, open() gives no watch.
 */
#include "platform/jack_watch.h"

#ifdef ZR5_HAVE_JACK
#include <jack/jack.h>
#endif

namespace platform {

#ifdef ZR5_HAVE_JACK

std::unique_ptr<JackWatch> JackWatch::open(const std::string& clientName) {
    jack_client_t* client = jack_client_open(clientName.c_str(), JackNoStartServer, nullptr);
    if (!client) return nullptr;
    std::unique_ptr<JackWatch> watch(new JackWatch());
    watch->client_ = client;
    // The callback keeps a plain pointer to the watch: it stays good because the watch lives on
    // the heap and closes the client before it goes.
    jack_on_shutdown(client, &JackWatch::serverGone, watch.get());
    if (jack_activate(client) != 0) return nullptr;
    return watch;
}

// Called on JACK's own thread.
void JackWatch::serverGone(void* watch) {
    static_cast<JackWatch*>(watch)->gone_.store(true);
}

JackWatch::~JackWatch() {
    if (client_) jack_client_close(static_cast<jack_client_t*>(client_));
}

#else

std::unique_ptr<JackWatch> JackWatch::open(const std::string&) {
    return nullptr;
}

void JackWatch::serverGone(void*) {}

JackWatch::~JackWatch() = default;

#endif

}  // namespace platform
