// A small JACK client for the program's JACK test, written on the JACK API alone:
//   jack_ports_tool --probe          exits 0 when a JACK server answers
//   jack_ports_tool list             prints the name of every port of the server, one a line
//   jack_ports_tool connected A B    exits 0 when port A is connected to port B
//   jack_ports_tool device NAME      stands for an outside instrument: a client NAME with the MIDI
//                                    ports "out" and "in", kept until SIGTERM or SIGINT

#include <jack/jack.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void requestStop(int) { stopRequested = 1; }

jack_client_t* openClient(const char* name) {
    return jack_client_open(name, JackNoStartServer, nullptr);
}

int listPorts(jack_client_t* client) {
    const char** ports = jack_get_ports(client, nullptr, nullptr, 0);
    for (const char** port = ports; port && *port; ++port) std::printf("%s\n", *port);
    jack_free(ports);
    return 0;
}

int connected(jack_client_t* client, const char* a, const char* b) {
    jack_port_t* port = jack_port_by_name(client, a);
    if (!port) return 1;
    const char** others = jack_port_get_all_connections(client, port);
    bool found = false;
    for (const char** other = others; other && *other; ++other) found = found || std::strcmp(*other, b) == 0;
    jack_free(others);
    return found ? 0 : 1;
}

int device(jack_client_t* client) {
    std::signal(SIGTERM, requestStop);
    std::signal(SIGINT, requestStop);
    std::signal(SIGPIPE, SIG_IGN);  // the server may stop first
    if (!jack_port_register(client, "out", JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0) ||
        !jack_port_register(client, "in", JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0) || jack_activate(client) != 0) {
        std::fprintf(stderr, "jack_ports_tool: the device's ports could not be made\n");
        return 1;
    }
    while (!stopRequested) usleep(50 * 1000);
    return 0;
}

int run(int argc, char** argv, jack_client_t* client) {
    const std::string command = argv[1];
    if (command == "--probe") return 0;
    if (command == "list") return listPorts(client);
    if (command == "connected" && argc == 4) return connected(client, argv[2], argv[3]);
    if (command == "device") return device(client);
    std::fprintf(stderr, "jack_ports_tool: unknown command %s\n", argv[1]);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    const bool isDevice = std::strcmp(argv[1], "device") == 0 && argc == 3;
    jack_client_t* client = openClient(isDevice ? argv[2] : "zr5-ports-tool");
    if (!client) return 1;
    const int status = run(argc, argv, client);
    jack_client_close(client);
    return status;
}
