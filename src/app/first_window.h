#pragma once
// The program's first main window: an empty window with the program's title. The start-up code
// replaces it with the real main window.

#include <QMainWindow>

namespace app {

class FirstWindow : public QMainWindow {
    Q_OBJECT
public:
    FirstWindow();
};

}  // namespace app
