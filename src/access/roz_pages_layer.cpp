// The layer pages of the spoken interface: the layer's function page, the list of its 19 pages,
// each page's parameter labels with its heading, and the label map of all of them.

#include "access/labels/spoken_page_lookup.h"
#include "access/roz_class.h"

namespace L = spoken_layer_pages;

RozPage RozClass::LAYER_FUN() { return RozPage(std::begin(L::kLayerFunctionRows), std::end(L::kLayerFunctionRows)); }

RozPage RozClass::LAYER_GROUP() {
    RozPage rows;
    for (const L::Page& page : L::kPages) rows.emplace_back(page.label);
    return rows;
}

// A label that names no page gives one empty row and keeps the heading.
RozPage RozClass::EDIT_LAYER(const std::string& label) {
    const L::Page* page = L::findPage(label);
    if (!page) return RozPage{""};
    xCOMMAND = page->heading;
    RozPage rows;
    for (const L::Row& row : page->rows) rows.emplace_back(L::labelOf(row));
    return rows;
}

std::optional<int> RozClass::CHG_LAYER(const std::string& label) const {
    const L::Row* row = L::findRow(label);
    if (!row) return std::nullopt;
    return row->number;
}
