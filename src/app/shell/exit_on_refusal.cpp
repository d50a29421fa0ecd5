#include "app/shell/exit_on_refusal.h"

#include <QCoreApplication>

namespace app {

void ExitOnRefusal::QuitApplication(const platform::Problem& refusal) {
    platform::show(refusal);
    QCoreApplication::exit(0);
}

}  // namespace app
