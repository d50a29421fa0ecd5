#pragma once
// A JACK server of the benchmark's own, with jackd's defaults (the dummy driver, so that no sound
// device is needed), started for the object's life; and the helper programs run beside it.
// The server's name ends in this program's pid, so that benchmarks and tests run side by side
// never take each other's server.

#include <jack/jack.h>
#include <jack/midiport.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace bench_jack {

// Starts the program with its standard output thrown away (the runner reads the figures there);
// the pid, or 0 when it did not start.
inline pid_t spawnQuietly(const std::filesystem::path& program, std::vector<std::string> words = {}) {
    words.insert(words.begin(), program.string());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int failed = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed) std::fprintf(stderr, "bench: %s did not start\n", program.c_str());
    return failed ? 0 : pid;
}

// Waits for the child to end of itself; false when it has not ended within the time given.
inline bool waitForChild(pid_t pid, std::chrono::milliseconds patience) {
    if (pid <= 0) return false;
    for (auto waited = std::chrono::milliseconds(0); waited < patience; waited += std::chrono::milliseconds(20)) {
        if (::waitpid(pid, nullptr, WNOHANG) == pid) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

// Asks the child to end, and ends it after five seconds.
inline void stopChild(pid_t pid) {
    if (pid <= 0) return;
    ::kill(pid, SIGTERM);
    for (int i = 0; i < 50; ++i) {
        if (::waitpid(pid, nullptr, WNOHANG) == pid) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
}

class Server {
public:
    explicit Server(const std::string& name) : name_(name + "-" + std::to_string(::getpid())) {
        ::setenv("JACK_DEFAULT_SERVER", name_.c_str(), 1);
    }
    ~Server() {
        if (!stop()) {
            // A server killed hard keeps its place among jackd1's 8 until one of its name starts
            // again: start one and stop it.
            if (launch(jackdWords())) stop();
        }
    }
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // True once the server answers. serverOptions go before the driver, driverOptions after it.
    bool start(std::vector<std::string> serverOptions = {}, const std::vector<std::string>& driverOptions = {}) {
        if ((client_ = open())) {
            std::fprintf(stderr, "bench: a JACK server named %s is already running\n", name_.c_str());
            jack_client_close(client_);
            client_ = nullptr;
            return false;
        }
        const bool answers = launch(jackdWords(std::move(serverOptions), driverOptions));
        if (!answers) std::fprintf(stderr, "bench: the JACK server did not start\n");
        return answers;
    }

    std::size_t midiBufferBytes() const { return jack_port_type_get_buffer_size(client_, JACK_DEFAULT_MIDI_TYPE); }
    long cycleMicroseconds() const {
        return static_cast<long>(jack_get_buffer_size(client_) * 1000000.0 / jack_get_sample_rate(client_));
    }

private:
    // No real-time scheduling and a client time-out of 5 s, then the options given; the dummy driver,
    // then its options.
    static std::vector<std::string> jackdWords(std::vector<std::string> serverOptions = {},
                                               const std::vector<std::string>& driverOptions = {}) {
        serverOptions.insert(serverOptions.begin(), {"-r", "-t", "5000"});
        serverOptions.insert(serverOptions.end(), {"-d", "dummy"});
        serverOptions.insert(serverOptions.end(), driverOptions.begin(), driverOptions.end());
        return serverOptions;
    }

    jack_client_t* open() const { return jack_client_open("zr5-bench-probe", JackNoStartServer, nullptr); }

    // Starts jackd with the words given; true once it answers. jackd runs under timeout, which ends
    // it cleanly should this program die before it stops the server (a server left running would
    // keep its name and one of jackd1's 8 places), after longer than the programs' patience; and
    // kills it 5 s after it was asked to end, for jackd leads a process group of its own.
    bool launch(std::vector<std::string> words) {
        words.insert(words.begin(), {"-k", "5", "900", "jackd"});
        pid_ = spawnQuietly("timeout", words);
        for (int i = 0; i < 100 && pid_ > 0 && !client_; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            client_ = open();
        }
        return client_ != nullptr;
    }

    // Ends the server; false when it had to be killed.
    bool stop() {
        if (client_) jack_client_close(client_);
        client_ = nullptr;
        int status = 0;
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            bool ended = false;
            for (int i = 0; i < 100 && !(ended = ::waitpid(pid_, &status, WNOHANG) == pid_); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            if (!ended) {
                ::kill(pid_, SIGKILL);
                ::waitpid(pid_, &status, 0);
            }
        }
        pid_ = 0;
        // A server stopped hard leaves its folder behind.
        std::error_code ignored;
        std::filesystem::remove_all("/dev/shm/jack-" + std::to_string(::getuid()) + "/" + name_, ignored);
        // timeout passes on jackd's status: 0 when it ended as asked.
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    std::string name_;
    pid_t pid_ = 0;
    jack_client_t* client_ = nullptr;
};

}  // namespace bench_jack
