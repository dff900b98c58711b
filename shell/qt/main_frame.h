// The main window of a calculator: a frame whose client area holds the
// child forms, with the menu bar of the frame or of the active child.
#pragma once

#include <QMainWindow>
#include <QMdiSubWindow>
#include <functional>

class QMdiArea;

namespace shell::qt {

class MainFrame : public QMainWindow {
public:
    explicit MainFrame(QWidget* parent = nullptr);
    QMdiArea* area() const { return area_; }
    // Closing the frame ends the program.
    std::function<void()> onClose;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    QMdiArea* area_;
};

// A child form's window. The user's close box (or the window menu's Close)
// asks for the form to be destroyed; the program's own hide only hides it.
class ChildWindow : public QMdiSubWindow {
public:
    using QMdiSubWindow::QMdiSubWindow;
    std::function<void()> onUserClose;
    bool closingForGood = false;

protected:
    void closeEvent(QCloseEvent* e) override;
};

// A top-level form's window (about box, dialogs of some programs).
class TopWindow : public QWidget {
public:
    using QWidget::QWidget;
    std::function<void()> onUserClose;
    bool closingForGood = false;

protected:
    void closeEvent(QCloseEvent* e) override;
};

}  // namespace shell::qt
