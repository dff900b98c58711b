// An empty Qt main window reporting when it has been drawn: the yardstick of
// the calculators' start-up time.
#include <QApplication>
#include <QMainWindow>
#include <QTimer>
#include <QWindow>

#include "startup_probe.h"

namespace {
class FirstShown : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!done_ && event->type() == QEvent::Expose && watched->isWindowType() &&
            static_cast<QWindow*>(watched)->isExposed()) {
            done_ = true;
            QTimer::singleShot(0, qApp, reportShownAndQuit);
        }
        return false;
    }

private:
    bool done_ = false;
};
}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    FirstShown probe;
    app.installEventFilter(&probe);
    QMainWindow window;
    window.resize(792, 570);
    window.show();
    return QApplication::exec();
}
