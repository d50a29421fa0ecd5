// The text of a source file of the project, for the tests that check what the sources write.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

namespace consistency {

// The whole text of `path`, a path below the src folder (e.g. "params/tables/pages/master_page_rows.cpp").
inline std::string source(const std::string& path) {
    std::ifstream in(std::string(ZR5_SOURCE_DIR) + "/" + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace consistency
