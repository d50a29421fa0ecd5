/*
 * Walks the page tables in list order and returns a pointer to the matching entry itself, so
 * callers own nothing and must check for nullptr.
 */
#include "access/labels/spoken_page_lookup.h"

#include "access/labels/roz_text.h"

using RozText::LabelEquals;

namespace spoken_layer_pages {

const Page* findPage(std::string_view label) {
    for (const Page& page : kPages) {
        if (LabelEquals(page.label, label)) return &page;
    }
    return nullptr;
}

const Row* findRow(std::string_view label) {
    for (const Page& page : kPages) {
        for (const Row& row : page.rows) {
            // Layer rows give their label through labelOf; pages and organ rows are compared by a
            // label member.
            if (LabelEquals(labelOf(row), label)) return &row;
        }
    }
    return nullptr;
}

}  // namespace spoken_layer_pages

namespace spoken_organ_pages {

const Row* findRow(SectionId id, std::string_view label) {
    for (const Row& row : section(id).rows) {
        if (LabelEquals(row.label, label)) return &row;
    }
    return nullptr;
}

}  // namespace spoken_organ_pages
