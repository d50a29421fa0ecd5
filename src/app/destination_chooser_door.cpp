/*
 * Registers one static chooser window object in the change hub as the arrangement's destination
 * chooser, valid until the program exits.
 */
#include "app/destination_chooser_door.h"

#include "editing/arrangement/destination_chooser.h"
#include "loaders/destination_chooser_window.h"
#include "model/change_hub.h"

namespace app {

void attachDestinationChooser() {
    static ObjSelectChooser chooser;
    changeHub().attach<Arrangement::DestinationChooser>(&chooser);
}

}  // namespace app
