// Shared pieces of the window tests: a Ui whose message boxes and print
// dialogs answer at once, and a small calculator to drive.
#pragma once

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTest>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell/core/common.h"
#include "shell/core/program.h"
#include "shell/qt/form_view.h"
#include "shell/qt/main_frame.h"
#include "shell/qt/menus.h"
#include "shell/qt/qt_ui.h"

namespace qttest {

// Real windows; messages, the print dialog and the PDF name are scripted.
class TestUi : public shell::qt::QtUi {
public:
    void message(const std::string& title, const std::string& text) override
    {
        titles.push_back(title);
        messages.push_back(text);
    }
    std::optional<int> pdfCopiesDialog() override
    {
        ++printerDialogs;
        return copies;
    }
    bool printerInstalled() override { return false; }
    std::optional<std::string> pdfFileName(const std::string& suggested) override
    {
        suggestedPdf = suggested;
        ++pdfQuestions;
        return pdfName;
    }
    void quit() override
    {
        ++quits;
        if (realQuit) QtUi::quit();
    }
    bool realQuit = false;

    std::vector<std::string> titles, messages;
    std::optional<int> copies = 1;
    std::optional<std::string> pdfName;
    std::string suggestedPdf;
    int printerDialogs = 0, pdfQuestions = 0, quits = 0;
};

// A small calculator: main window with menus, an introduction page without
// menus, a calculation form with its File and Unit menus, a form that
// receives a hand-back, the project details and an about box.
class CalcForm : public shell::Form {
public:
    explicit CalcForm(shell::Program& p);
    static shell::FormSpec spec();
    int changes = 0, comboChanges = 0, comboClicks = 0, listClicks = 0, optionClicks = 0;
};

std::unique_ptr<shell::Program> makeTestProgram(shell::Ui& ui);

// Trigger the item of the menu bar shown now: "File/Exit".
bool triggerMenu(QMenuBar* bar, const QString& menu, const QString& item);
QStringList menuTitles(QMenuBar* bar);

struct Fixture {
    Fixture();
    ~Fixture();
    TestUi ui;
    std::unique_ptr<shell::Program> program;
    shell::qt::MainFrame* frame() { return ui.mainFrame(); }
    QMdiSubWindow* sub(const char* form) { return qobject_cast<QMdiSubWindow*>(ui.window(form)); }
    template <class W>
    W* widget(const char* form, const char* control)
    {
        return qobject_cast<W*>(ui.widget(form, control));
    }
    CalcForm& calc() { return program->as<CalcForm>("Calc"); }
};

}  // namespace qttest
