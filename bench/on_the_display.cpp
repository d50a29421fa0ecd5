/*
 * Uses DISPLAY and the local X server's socket to decide whether a benchmark is registered or a
 * note is left in its place.
 */
#include "on_the_display.h"

#include <cstdlib>
#include <filesystem>

#include "paired_ratio.h"

namespace bench {

bool displayThere() {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') return false;
    const std::string name(display);
    if (name.front() != ':') return true;  // a display over the network: taken as there
    // ":1.0" gives "1", without the screen part; with no dot, npos - 1 is still a huge count, so
    // substr runs to the end.
    const std::string number = name.substr(1, name.find('.') - 1);
    std::error_code ignored;
    return std::filesystem::exists("/tmp/.X11-unix/X" + number, ignored);
}

std::vector<std::string> onTheDisplay() { return {"QT_QPA_PLATFORM=xcb"}; }

bool registerOnTheDisplay(const char* name, void (*function)(benchmark::State&)) {
    if (!displayThere()) {
        reportNote(std::string("no X display (DISPLAY): ") + name + " did not run, its figures are offscreen only");
        return false;
    }
    benchmark::RegisterBenchmark(name, function)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
    return true;
}

}  // namespace bench
