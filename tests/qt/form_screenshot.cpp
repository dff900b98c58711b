// form_screenshot PROGRAM FORM OUT.png: opens a form as its opener does and
// writes a picture of its window (for looking at layouts; not a test).
#include <QApplication>
#include <QTimer>
#include <cstdio>

#include "support.h"
#include "tests/qt/all_programs.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: form_screenshot PROGRAM FORM OUT.png\n");
        return 2;
    }
    for (const auto& m : qttest::allPrograms()) {
        if (m.name != argv[1]) continue;
        qttest::TestUi ui;
        auto program = m.make(ui);
        program->start();
        program->show(argv[2]);
        QWidget* window = ui.window(argv[2]);
        if (!window) return 1;
        QTimer::singleShot(500, [&] {
            window->window()->grab().save(QString::fromLocal8Bit(argv[3]));
            app.quit();
        });
        app.exec();
        ui.shutdown();
        return 0;
    }
    return 1;
}
