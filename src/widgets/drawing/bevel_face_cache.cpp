#include "widgets/drawing/bevel_face_cache.h"

#include <QCache>
#include <QHashFunctions>
#include <QImage>
#include <QPaintDevice>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace Widgets::BevelFaces {

namespace {

// Every line of a face lies inside the cell's columns 0 .. width and rows 0 .. the lower of its
// foot and the last shaded row when the cell is at least this large.
constexpr int kSmallestKeptFace = 4;
// A larger face is drawn directly: a picture of it would cost more memory than it saves time.
constexpr int kLargestKeptFaceArea = 256 * 256;

struct FaceKey {
    int width, height, red, green, blue, edges, shadedTo, innerTop, ratio;
    bool operator==(const FaceKey& o) const {
        return std::tie(width, height, red, green, blue, edges, shadedTo, innerTop, ratio) ==
               std::tie(o.width, o.height, o.red, o.green, o.blue, o.edges, o.shadedTo, o.innerTop, o.ratio);
    }
};

size_t qHash(const FaceKey& k, size_t seed = 0) {
    return qHashMulti(seed, k.width, k.height, k.red, k.green, k.blue, k.edges, k.shadedTo, k.innerTop, k.ratio);
}

QCache<FaceKey, QImage>& keptFacePictures() {
    static QCache<FaceKey, QImage> faces(kKeptFaces);
    return faces;
}

bool wholeFaceNumber(qreal v) { return v == std::floor(v); }

// The device pixels per painter pixel when a copied picture lands on whole device pixels; 0 when not.
int faceCopyRatio(const QPainter& p) {
    const QPaintDevice* device = p.device();
    if (device == nullptr || p.compositionMode() != QPainter::CompositionMode_SourceOver || p.opacity() != 1.0) {
        return 0;
    }
    const QTransform& t = p.worldTransform();
    const qreal ratio = device->devicePixelRatioF();
    const bool whole = wholeFaceNumber(t.dx()) && wholeFaceNumber(t.dy()) && wholeFaceNumber(ratio);
    if (t.type() > QTransform::TxTranslate || !whole || ratio < 1) {
        return 0;
    }
    return static_cast<int>(ratio);
}

// The rows a face's lines reach below the cell's top.
int faceRowsReached(const QRect& cell, const Look& look) { return std::max(cell.height(), look.shadedTo + 1); }

QImage drawnFace(const QRect& cell, Base base, const Look& look, int ratio) {
    const int w = cell.width() + 1;  // the shading's pixel beyond the right edge
    const int h = faceRowsReached(cell, look);
    QImage face(w * ratio, h * ratio, QImage::Format_ARGB32_Premultiplied);
    face.setDevicePixelRatio(ratio);
    face.fill(Qt::transparent);
    QPainter g(&face);
    paintDirect(g, QRect(0, 0, cell.width(), cell.height()), base, look);
    return face;
}

// The kept picture of the face, drawn now if there is none.
const QImage& keptFace(const QRect& cell, Base base, const Look& look, int ratio) {
    const FaceKey key{cell.width(), cell.height(), base.red, base.green, base.blue, static_cast<int>(look.edges),
                      look.shadedTo, look.innerTop ? 1 : 0, ratio};
    QImage* face = keptFacePictures().object(key);
    if (face == nullptr) {
        face = new QImage(drawnFace(cell, base, look, ratio));
        keptFacePictures().insert(key, face);
    }
    return *face;
}

}  // namespace

void paintDirect(QPainter& p, const QRect& cell, Base base, const Look& look) {
    if (look.shadedTo >= 0) shade(p, cell, base, look.shadedTo);
    if (look.edges == Look::Edges::Pressed) {
        pressed(p, cell, base);
    } else {
        raisedEdges(p, cell, base, look.innerTop);
    }
}

void paint(QPainter& p, const QRect& cell, Base base, const Look& look) {
    const int ratio = faceCopyRatio(p);
    const bool fits = cell.width() >= kSmallestKeptFace && cell.height() >= kSmallestKeptFace &&
                      (cell.width() + 1) * faceRowsReached(cell, look) <= kLargestKeptFaceArea;
    if (ratio == 0 || !fits) {
        paintDirect(p, cell, base, look);
        return;
    }
    p.drawImage(cell.topLeft(), keptFace(cell, base, look, ratio));
}

int keptFaces() { return static_cast<int>(keptFacePictures().size()); }

}  // namespace Widgets::BevelFaces
