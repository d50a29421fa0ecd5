#pragma once
// The developer's parameter-message windows reach the core's view of them only through this header:
// the status window's ParameterMonitorView.

#include "model/views/parameter_message_views.h"
