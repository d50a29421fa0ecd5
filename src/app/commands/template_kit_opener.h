#pragma once
// Opens the template kit's window ("TKit", Options > "Template Kit Project"), its Exit wired to the
// application's own Exit.

namespace app {

void ShowTemplateKit();

}  // namespace app
