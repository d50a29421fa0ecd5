#include "editors/setup/pages/setup_controls_page_model.h"

#include <cstddef>

namespace SetupControlsPage {

namespace {

// The rows of the page in slot order: a controller block (its base) or a single bend control.
struct Entry {
    int number;
    bool controller;
};
constexpr std::array<Entry, 17> kOrder{{
    {400, true}, {410, true}, {420, true}, {430, true}, {480, true},
    {5, false},  {6, false},  {95, false}, {96, false},
    {490, true}, {500, true}, {510, true}, {520, true}, {530, true},
    {7, false},  {8, false},  {9, false},
}};

}  // namespace

std::array<int, kListed> ControlsList() {
    std::array<int, kListed> list{};
    std::size_t slot = 0;
    for (const Entry& e : kOrder) {
        if (!e.controller) {
            list[slot++] = e.number;
            continue;
        }
        for (const int row : kColumnRows) list[slot++] = e.number + row;
    }
    return list;
}

}  // namespace SetupControlsPage
