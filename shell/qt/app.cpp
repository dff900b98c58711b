#include "shell/qt/app.h"

#include <QApplication>
#include <QTimer>
#include <QWindow>

#include "shell/qt/qt_ui.h"
#include "shell/qt/text.h"

namespace shell::qt {

namespace {
// Calls back once the first window is exposed; its first paint happens while
// the expose is handled, so the call comes after it.
class FirstShown : public QObject {
public:
    explicit FirstShown(std::function<void()> call) : call_(std::move(call)) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (call_ && event->type() == QEvent::Expose && watched->isWindowType() &&
            static_cast<QWindow*>(watched)->isExposed()) {
            QTimer::singleShot(0, qApp, std::move(call_));
            call_ = nullptr;
        }
        return false;
    }

private:
    std::function<void()> call_;
};
}  // namespace

int runProgram(int argc, char** argv, ProgramFactory factory) { return runProgram(argc, argv, factory, {}); }

int runProgram(int argc, char** argv, ProgramFactory factory, const RunOptions& options)
{
    QApplication app(argc, argv);
    FirstShown probe(options.whenShown);
    if (options.whenShown) app.installEventFilter(&probe);
    int rc = 0;
    {
        QtUi ui;
        std::unique_ptr<Program> program = factory(ui);
        QApplication::setApplicationName(qs(program->title()));
        QApplication::setWindowIcon(formIcon());
        program->start();
        rc = QApplication::exec();
        ui.shutdown();  // the windows go before the forms they show
        program.reset();
    }
    return rc;
}

}  // namespace shell::qt
