#pragma once
// The librarian window's arrow pictures, painted at the screen's scale: the category marker
// ("Arrowright_Lib", 12 x 11), the move-to-category button's red left arrow ("ArrowRedLeft",
// 30 x 14) and the tall move buttons' right and left arrows ("Arrowright", "Arrowleft", 38 x 95).

#include <QImage>

#include <string>

namespace Librarian {

const QImage& LibrarianPicture(const std::string& name);

}  // namespace Librarian
