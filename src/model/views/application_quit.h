#pragma once
// Tells the user why the instrument is refused, once, and ends the application with exit code 0;
// the application attaches it to the change hub. With none attached nothing happens.

#include "platform/dialogs/problem.h"

class ApplicationQuit {
public:
    virtual ~ApplicationQuit() = default;
    virtual void QuitApplication(const platform::Problem& refusal) = 0;
};
