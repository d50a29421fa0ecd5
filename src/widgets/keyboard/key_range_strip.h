#pragma once
// The key-range strip picture: the unlit keyboard (uOct127drk) with the columns that a key range
// lights (key_range_strip_columns.h) taken from the lit keyboard (uOct127). The key-range bar and
// the layer summary tile draw it; each call builds a new picture.

#include <QImage>

#include <cstdint>

namespace KeyRangeStrip {

// A new 269 x 18 picture for the range low..high, painted for the skin's screen scale.
QImage picture(std::int64_t low, std::int64_t high);

}  // namespace KeyRangeStrip
