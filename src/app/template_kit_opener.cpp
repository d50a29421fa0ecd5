#include "app/template_kit_opener.h"

#include "app/app_object.h"
#include "ui/kit/kit_window.h"

namespace app {

void ShowTemplateKit() {
    TemplateKit::TKit& kit = TemplateKit::TKit::instance();
    if (!kit.onExit) {
        kit.onExit = [] {
            // Exit is the application's: it asks first where the preferences say so.
            if (appExists()) (void)App().HandleMenu("FileExit");
        };
    }
    TemplateKit::TKit::ShowMe();
}

}  // namespace app
