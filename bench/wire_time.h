#pragma once
// The time bytes take on the wire to or from the instrument.
//
// USB full speed carries 12 Mbit/s; USB-MIDI puts 3 MIDI bytes into each 4-byte event packet, so
// a MIDI byte takes 4/3 bytes of the bus at 1.5e6 bytes/s. A classic MIDI cable carries 31250
// bit/s with 10 bits a byte: 3125 bytes/s.

#include <cstddef>

namespace bench {

inline constexpr double kUsbBytesPerSecond = 1.5e6;
inline constexpr double kUsbMidiBytesPerPacketByte = 3.0 / 4.0;
inline constexpr double kCableBytesPerSecond = 3125;

inline double usbWireMs(std::size_t bytes) {
    return static_cast<double>(bytes) / kUsbMidiBytesPerPacketByte / kUsbBytesPerSecond * 1000;
}
inline double cableWireMs(std::size_t bytes) { return static_cast<double>(bytes) / kCableBytesPerSecond * 1000; }

}  // namespace bench
