#pragma once
// What the info window is while it is open: it takes what arrives and the info pages' edits itself,
// in front of the program display and the entry sends. The composition root installs it with the
// other windows' views (app/composition/open_window_views.cpp).

namespace VinfoP_Module {

void installInfoWindowViews();

}  // namespace VinfoP_Module
