#pragma once
// What a running send spool shows: the window its start kind opens, its status line and bar, and
// its end. Windows implement SpoolProgress and attach it to the change hub; with none attached the
// transfer runs without a display.

#include <string>

// The start kinds of a spool: the transmit dialog, the small progress window, the transmit dialog
// without its range fields.
namespace SpoolStart {
inline constexpr int kLarge = 0;
inline constexpr int kSmall = 1;
inline constexpr int kMixed = 2;
}  // namespace SpoolStart

// The progress window of a running spool.
class SpoolProgress {
public:
    virtual ~SpoolProgress() = default;
    // The window of a start kind opens (0 the transmit dialog, 1 the small progress window, 2 the
    // transmit dialog without its range fields) with a bar of `maximum` steps.
    virtual void Open(int /*kind*/, int /*maximum*/) {}
    virtual void SetStatus(const std::string& /*text*/) {}
    virtual void SetValue(int /*value*/) {}
    // The transfer is over (complete or cancelled): the window closes.
    virtual void Close() {}
    // The transfer stopped before it was complete; the status line says why. The window stays open
    // until the user closes it. (A spool started with the small progress window closes it instead.)
    virtual void Halted() {}
};
