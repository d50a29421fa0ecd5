#pragma once
// Favourites lists for the tests of the layer mixer's favourites and their organiser.

#include <vector>

#include "editing/layer/layer_mixer_favourites.h"

namespace favourites_lists {

// Favourite i shows parameter i in every column.
inline LayerMixerFavourites::ColStrClass listOf(int count) {
    std::vector<LayerMixerFavourites::Columns> entries;
    for (int i = 0; i < count; ++i) entries.push_back({i, i, i, i, i});
    return LayerMixerFavourites::ColStrClass(entries);
}

// The first column of every favourite, in list order.
inline std::vector<int> firsts(const LayerMixerFavourites::ColStrClass& list) {
    std::vector<int> out;
    for (const LayerMixerFavourites::Columns& c : list.entries()) out.push_back(c[0]);
    return out;
}

}  // namespace favourites_lists
