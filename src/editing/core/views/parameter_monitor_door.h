#pragma once
// The developer's parameter-message windows reach the core's view of them only through this header:
// the status window's ParameterMonitorView and the log window's ParameterMessageLogView.

#include "model/views/parameter_message_views.h"
