#pragma once
// The compact algorithm diagram's drawing surface (AlgSmControl) and the picture of a stored
// algorithm made on it (MakeImg).
//
// The surface is the picture GG, (width - 10) x (height - 8) pixels, 32 bits, filled with the
// background #0B0B0B by Constructor. SetMe reads the algorithm bytes into a fresh routing and redraws
// the whole of GG with the drawing pass of the algorithm diagram at the compact size: the background
// #0B0B0B, the pipes and the boxes. Bytes that are no algorithm leave only the background, so a
// damaged algorithm shows an empty thumbnail. An empty text does nothing. GG stays the same picture
// object from one SetMe to the next.

#include <QImage>

#include <string>

#include "model/small_objects/small_objects_alg.h"

class AlgSmControl {
public:
    static constexpr int width = AlgorithmPicture::kDiagramWidth;
    static constexpr int height = AlgorithmPicture::kDiagramHeight;

    // Prepares the drawing surfaces: GG at its size, filled with the background.
    void Constructor();
    // Draws the thumbnail of the algorithm bytes; an empty text does nothing.
    void SetMe(const std::string& data);
    // The bytes the diagram holds (the last non-empty SetMe).
    const std::string& algorithm() const { return algorithm_; }

    QImage GG;

private:
    std::string algorithm_;
};

// A new diagram's picture of the algorithm; the caller owns it.
QImage MakeImg(const AlgorithmPicture& picture);
