/*
 * Builds a fixed-size window filled by a two-column list and hands its lifetime to the
 * SingleWindow helper. The accessor, the lookup and the release all go through the same
 * PropertyWindow alias, so they speak of one shared instance.
 */
#include "devtools/control_property_window.h"

#include <QHeaderView>
#include <QTreeWidget>

#include "widgets/windows/single_window.h"

namespace Devtools {

namespace {
using PropertyWindow = Widgets::SingleWindow<ControlPropertyWindow>;
}  // namespace

ControlPropertyWindow::ControlPropertyWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::WindowMinimizeButtonHint),
      list_(new QTreeWidget(this)) {
    // Closing destroys the object, so a reference from STSprop() must not be kept across a close;
    // ask again instead.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("STSprop");
    setWindowTitle("Control Property");
    setFixedSize(kWidth, kHeight);

    list_->setObjectName("LB");
    list_->setGeometry(0, 0, kWidth, kHeight);
    list_->setColumnCount(2);
    list_->setHeaderHidden(true);
    list_->setRootIsDecorated(false);
    list_->setItemsExpandable(false);
    // The header is hidden but still governs the column widths: the first is fixed at 200 and the
    // second stretches over what is left of the 271, less the frame and any scroll bar.
    list_->setColumnWidth(0, kFirstColumnWidth);
    list_->header()->setSectionResizeMode(QHeaderView::Fixed);
    list_->header()->setStretchLastSection(true);
    list_->header()->setSectionsMovable(false);
    list_->setDragDropMode(QAbstractItemView::NoDragDrop);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list_->setFrameShape(QFrame::StyledPanel);
}

ControlPropertyWindow* ControlPropertyWindow::existing() { return PropertyWindow::existing(); }

ControlPropertyWindow& STSprop() {
    // The lambda is the recipe for a new window, handed over so that the helper decides when one
    // has to be made.
    return PropertyWindow::get([] { return new ControlPropertyWindow; });
}

void releaseControlPropertyWindow() { PropertyWindow::release(); }

}  // namespace Devtools
