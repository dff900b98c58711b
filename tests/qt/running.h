// One program of the suite on real windows, for the tests that go through
// every form of every program.
#pragma once

#include <QApplication>
#include <functional>
#include <memory>
#include <string>

#include "support.h"
#include "tests/qt/all_programs.h"

namespace qttest {

// Real windows; a program's own input boxes answer nothing.
class QuietUi : public TestUi {
public:
    std::string inputBox(const std::string&, const std::string&, const std::string&, int, int) override { return {}; }
};

// The program of that executable name; nullptr when it is not built.
inline const ProgramMaker* programNamed(const std::string& name)
{
    for (const auto& m : allPrograms())
        if (m.name == name) return &m;
    return nullptr;
}

// A started program, its main window the active one.
struct Running {
    explicit Running(const ProgramMaker& maker) : program(maker.make(ui))
    {
        program->start();
        if (ui.mainFrame()) QApplication::setActiveWindow(ui.mainFrame());
    }
    ~Running()
    {
        ui.shutdown();
        program.reset();
    }
    // Shows a form as its opener does and makes its window the active one.
    shell::Form& open(const std::string& name)
    {
        program->show(name);
        shell::Form& f = program->form(name);
        QWidget* window = ui.window(name);
        if (f.spec().kind == shell::WindowKind::Child && ui.mainFrame()) {
            QApplication::setActiveWindow(ui.mainFrame());
            ui.mainFrame()->area()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(window));
        } else if (window) {
            QApplication::setActiveWindow(window->window());
        }
        if (shell::qt::FormView* v = ui.view(name)) v->showFocus();
        return f;
    }
    QuietUi ui;
    std::unique_ptr<shell::Program> program;
};

// Calls `visit` with every form every program defines, each program started
// afresh; the forms are created but not shown.
inline void forEveryForm(const std::function<void(const ProgramMaker&, Running&, const std::string&)>& visit)
{
    for (const auto& maker : allPrograms()) {
        Running r(maker);
        for (const auto& name : r.program->definedForms()) visit(maker, r, name);
    }
}

}  // namespace qttest
