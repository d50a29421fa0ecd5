#include "widgets/algorithm_picture.h"

void AlgSmControl::Constructor() {
    GG = QImage(width - 10, height - 8, QImage::Format_ARGB32);
    GG.fill(Qt::transparent);
    algorithm_.clear();
}

void AlgSmControl::SetMe(const std::string& data) {
    if (data.empty()) return;
    algorithm_ = data;
}

QImage MakeImg(const AlgorithmPicture& picture) {
    AlgSmControl diagram;
    diagram.Constructor();
    diagram.SetMe(picture.algorithm.toString());
    return diagram.GG;
}
