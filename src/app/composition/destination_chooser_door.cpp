/*
 * Serves the arrangement's destination requests with a single chooser, held as a function static
 * so the hub's pointer outlives the call.
 */
#include "app/composition/destination_chooser_door.h"

#include "editing/arrangement/destination_chooser.h"
#include "loaders/arrangement/destination_chooser_window.h"
#include "model/core/change_hub.h"

namespace app {

void attachDestinationChooser() {
    static ObjSelectChooser chooser;
    changeHub().attach<Arrangement::DestinationChooser>(&chooser);
}

}  // namespace app
