// An empty Qt main window that quits once it has been drawn: the yardstick
// of the calculators' start-up time.
#include <QApplication>
#include <QMainWindow>
#include <QTimer>
#include <QWindow>

namespace {
class QuitWhenShown : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!done_ && event->type() == QEvent::Expose && watched->isWindowType() &&
            static_cast<QWindow*>(watched)->isExposed()) {
            done_ = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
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
    QuitWhenShown probe;
    app.installEventFilter(&probe);
    QMainWindow window;
    window.resize(792, 570);
    window.show();
    return QApplication::exec();
}
