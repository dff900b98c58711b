#include "shell/qt/app.h"

#include <QApplication>
#include <QTimer>
#include <QWindow>

#include "shell/qt/qt_ui.h"
#include "shell/qt/text.h"

namespace shell::qt {

namespace {
// Ends the event loop after the first window is exposed and painted.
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

int runProgram(int argc, char** argv, ProgramFactory factory) { return runProgram(argc, argv, factory, {}); }

int runProgram(int argc, char** argv, ProgramFactory factory, const RunOptions& options)
{
    QApplication app(argc, argv);
    QuitWhenShown probe;
    if (options.quitWhenShown) app.installEventFilter(&probe);
    int rc = 0;
    {
        QtUi ui;
        std::unique_ptr<Program> program = factory(ui);
        QApplication::setApplicationName(qs(program->title()));
        program->start();
        rc = QApplication::exec();
        ui.shutdown();  // the windows go before the forms they show
        program.reset();
    }
    return rc;
}

}  // namespace shell::qt
