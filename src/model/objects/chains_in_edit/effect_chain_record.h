#pragma once
// The record text of the effect chain in edit, as the chain file and the chain copy buffer hold it:
// "FX***Data>" id, "FXCh*Data>" base "<FXCh*Data", then for each box with a segment "FXBX*Data>" nn
// segment "<FXBX*Data" nn, and "<FX***Data" id.
//
// The segments are bytes an instrument reply gave, so they may spell any tag. The reader therefore
// takes each segment by the length its own bytes give, never by the first end tag behind it: the
// base runs over its 20-byte name field to its F7, a box over as many packed bytes as its block's
// word count makes (and its F7). The end tag must stand right there; a box that is short or long
// for its word count is refused whole, as the MIDI receiver refuses it.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/dialogs/problem.h"

// What the user reads of a chain record or reply that is damaged.
extern const char* const kDamagedChainText;

namespace EffectChainRecord {

inline constexpr int kBoxes = 16;

struct Sections {
    std::string base;                    // empty: the text holds no base
    std::array<std::string, kBoxes> boxes{};  // empty: no section for that box
    bool operator==(const Sections&) const = default;
};

// The record under the id of a base and the boxes' segments (a box without a segment, or beyond
// `count`, is left out).
std::string text(int id, std::string_view base, const std::array<std::string, kBoxes>& boxes, int count);

// The boxes a base segment counts: byte 201 of its block, at most 16; 0 for a base too short.
int countedBoxes(std::string_view base);

struct Read {
    std::optional<Sections> sections;  // none: refused, `why` says why
    platform::Outcome why;
};
// Reads the sections of a record text (the boxes the base counts). A text without a base start tag
// reads as no sections at all (an empty base).
Read read(std::string_view text);

}  // namespace EffectChainRecord
