/*
 * Forwards the application's command to the template kit window's own ShowMe.
 */
#include "app/commands/template_kit_opener.h"

#include "ui/kit/kit_window.h"

namespace app {

void ShowTemplateKit() {
    TemplateKit::TKit::ShowMe();
}

}  // namespace app
