#pragma once
// The platform's text-to-speech engine behind the Speech interface.

#include "platform/notices/speech.h"

#include <memory>
#include <string>

namespace platform {

// Speech through the named engine ("" for the platform's default). When the program is built
// without text-to-speech, no engine can be loaded, or no application exists, it stays silent and
// status() says why.
std::unique_ptr<Speech> makeQtSpeech(const std::string& engine = {});

}  // namespace platform
