#pragma once
// The layer monitor's door to the MIDI input: while a WhatPlayWindow is attached to the change hub
// the router queues every received note-on (Accept_NT), whose channel and note the MIDI set-up
// window's note timer then hands to the monitor's played-note view.

#include "model/views/played_input_views.h"

namespace LayerMonitorViews {

using WhatPlayWindow = PlayedInput::WhatPlayWindow;

}  // namespace LayerMonitorViews
