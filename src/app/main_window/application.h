#pragma once
// The application object: a QApplication that shows any run-time error reaching the event loop
// to the user and goes on, instead of dropping it or ending the program.

#include <QApplication>

namespace app {

class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace app
