#include "app/destination_chooser_door.h"

namespace app {

void attachDestinationChooser() {}

}  // namespace app
