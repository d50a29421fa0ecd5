#pragma once
// The fixed texts and lines the organ-mode panels paint on their skins, as data: a text written from
// its left on its base line in Arial, and a straight line, each in its own colour.

#include <QImage>

#include <cstdint>
#include <span>
#include <string_view>

namespace OrganPanels {

struct SkinText {
    const char* text;
    int x;  // left of the text
    int y;  // its base line
    int size;
    bool bold;
    std::uint32_t colour;
    bool operator==(const SkinText& other) const {
        return std::string_view(text) == std::string_view(other.text) && x == other.x && y == other.y &&
               size == other.size && bold == other.bold && colour == other.colour;
    }
};

struct SkinLine {
    int x1;
    int y1;
    int x2;
    int y2;
    std::uint32_t colour;
    bool operator==(const SkinLine&) const = default;
};

void drawSkinTexts(QImage& picture, std::span<const SkinText> texts);
void drawSkinLines(QImage& picture, std::span<const SkinLine> lines);

}  // namespace OrganPanels
