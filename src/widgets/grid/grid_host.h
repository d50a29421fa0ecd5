#pragma once
// What a list grid asks of the window that hosts it while painting and dragging: the caption of a
// cell, the pictures of a cell in the picture style (pressed for the current row, raised for the
// others) and the text that travels with a drag of the selection. A host that gives nothing gets
// empty cells and an empty drag text.

#include <QImage>
#include <QString>

namespace Widgets {

class GridHost {
public:
    virtual ~GridHost() = default;
    virtual QString GetCaption(int /*value*/, int /*column*/) { return {}; }
    virtual QImage GetPicDn(int /*value*/, int /*column*/) { return {}; }
    virtual QImage GetPicUp(int /*value*/, int /*column*/) { return {}; }
    virtual QString GetDragType() { return {}; }
};

}  // namespace Widgets
