#pragma once
// Every file of the resources folder that holds data, by file name, with its whole text.

#include <string>
#include <utility>
#include <vector>

namespace content {

std::vector<std::pair<std::string, std::string>> resourceFiles();

}  // namespace content
