// The two faces of an effect preset button: every bevel line at its end points (where a later line
// covers an earlier one, the later colour shows), the rack picture where no line is drawn, and the
// texts, which only mark pixels in their own place.

#include "widgets/buttons/effect_box_faces.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "widgets/skin/skin.h"

namespace {

enum class Face { Up, Down };

QImage face(Face which, const QString& caption = {}, const QString& type = {}) {
    QImage image(185, 20, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    if (which == Face::Up) {
        FXPresetNamesModule::FXP_PicUp(p, caption, type);
    } else {
        FXPresetNamesModule::FXP_PicDn(p, caption, type);
    }
    return image;
}

constexpr QRgb kBlack = 0xFF000000;     // the base #0B1C22 less 64 or 96, held at 0
constexpr QRgb kGrey = 0xFF272727;
constexpr QRgb kPlus64 = 0xFF4B5C62;
constexpr QRgb kPlus96 = 0xFF6B7C82;

TEST(EffectBoxFaces, BevelLinesAtTheirEndPoints) {
    const struct {
        Face face;
        int x, y;
        QRgb colour;
    } cases[] = {
        // released: inner bottom and right dark, outer bottom, right and left grey, inner left and
        // top lighter, outer top lightest
        {Face::Up, 0, 18, kGrey},     // the grey left edge covers the dark bottom line's start
        {Face::Up, 183, 18, kBlack},  {Face::Up, 183, 1, kBlack},  {Face::Up, 100, 18, kBlack},
        {Face::Up, 1, 19, kGrey},     {Face::Up, 183, 19, kGrey},  {Face::Up, 184, 1, kGrey},
        {Face::Up, 184, 18, kGrey},   {Face::Up, 0, 1, kGrey},
        {Face::Up, 1, 1, kPlus64},    {Face::Up, 1, 17, kPlus64},  {Face::Up, 182, 1, kPlus64},
        {Face::Up, 1, 0, kPlus96},    {Face::Up, 183, 0, kPlus96},
        // pressed: bottom and right light, left and top dark
        {Face::Down, 1, 19, kPlus96}, {Face::Down, 183, 19, kPlus96}, {Face::Down, 184, 1, kPlus96},
        {Face::Down, 184, 18, kPlus96},
        {Face::Down, 0, 1, kBlack},   {Face::Down, 0, 18, kBlack}, {Face::Down, 1, 0, kBlack},
        {Face::Down, 183, 0, kBlack},
    };
    const QImage up = face(Face::Up);
    const QImage down = face(Face::Down);
    for (const auto& c : cases) {
        const QImage& image = c.face == Face::Up ? up : down;
        EXPECT_EQ(image.pixel(c.x, c.y), c.colour)
            << (c.face == Face::Up ? "up " : "down ") << c.x << ", " << c.y << " " << std::hex << image.pixel(c.x, c.y);
    }
    // Outside the lines the rack picture shows: the corners, the pressed face's inner edges.
    const QImage rack = Skin::picture("nRack", 1.0).convertToFormat(QImage::Format_ARGB32);
    for (const QPoint at : {QPoint(0, 0), QPoint(184, 0), QPoint(0, 19), QPoint(184, 19), QPoint(183, 18), QPoint(1, 1)}) {
        EXPECT_EQ(down.pixel(at), rack.pixel(at)) << at.x() << ", " << at.y();
    }
    EXPECT_EQ(up.pixel(0, 0), rack.pixel(0, 0));
}

TEST(EffectBoxFaces, TextsMarkOnlyTheirOwnPlaceAndSitOnePixelLowerWhenPressed) {
    // The type caption starts at x 17 (18 pressed), the caption at 65 (66 pressed).
    const auto changedColumns = [](const QImage& a, const QImage& b) {
        int first = -1, last = -1;
        for (int x = 0; x < a.width(); ++x) {
            for (int y = 0; y < a.height(); ++y) {
                if (a.pixel(x, y) == b.pixel(x, y)) continue;
                if (first < 0) first = x;
                last = x;
            }
        }
        return std::pair{first, last};
    };
    for (const Face which : {Face::Up, Face::Down}) {
        const int shift = which == Face::Down ? 1 : 0;
        const QImage bare = face(which);
        const auto [typeFirst, typeLast] = changedColumns(bare, face(which, "", "REV"));
        EXPECT_GE(typeFirst, 17 + shift);
        EXPECT_LT(typeLast, 65);
        const auto [nameFirst, nameLast] = changedColumns(bare, face(which, "Hall Reverb", ""));
        EXPECT_GE(nameFirst, 65 + shift);
        EXPECT_LE(nameLast, 183);
        // Empty texts draw nothing: the bare face is the bevel alone.
        EXPECT_EQ(face(which, "", ""), bare);
    }
    face(Face::Up, "Hall Reverb", "REV").scaled(740, 80).save("/tmp/effect_face_up.png");
    face(Face::Down, "Hall Reverb", "REV").scaled(740, 80).save("/tmp/effect_face_down.png");
}

}  // namespace
