#pragma once
// Finding a page and a row of the spoken interface's layer and organ-mode pages by label. Labels
// compare as everywhere in the interface: letter case is ignored, every blank and carriage return
// counts.

#include <string_view>

#include "access/labels/layer_page_rows.h"
#include "access/labels/organ_page_rows.h"

namespace spoken_layer_pages {

// The page whose label equals `label`, the first in list order; nullptr for none.
const Page* findPage(std::string_view label);

// The row whose label equals `label`, page by page in list order and row by row; nullptr for none.
// No label occurs twice among the pages, so the page that is open does not matter.
const Row* findRow(std::string_view label);

}  // namespace spoken_layer_pages

namespace spoken_organ_pages {

// The row of a section whose label equals `label`; nullptr for none.
const Row* findRow(SectionId section, std::string_view label);

}  // namespace spoken_organ_pages
