#pragma once
// The cells of a list of stored setups, as the setup chooser and the zone copy dialog show them:
// column 0 the setup's number, column 1 its name (empty for a slot with no setup), other columns
// empty.

#include <string>

namespace SetupListCaptions {

std::string caption(int id, int column);

}  // namespace SetupListCaptions
