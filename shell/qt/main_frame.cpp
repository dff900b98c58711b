#include "shell/qt/main_frame.h"

#include <QCloseEvent>
#include <QMdiArea>

namespace shell::qt {

MainFrame::MainFrame(QWidget* parent) : QMainWindow(parent), area_(new QMdiArea(this))
{
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(area_);
}

void MainFrame::closeEvent(QCloseEvent* e)
{
    e->accept();
    if (onClose) onClose();
}

void ChildWindow::closeEvent(QCloseEvent* e)
{
    if (closingForGood || !onUserClose) {
        QMdiSubWindow::closeEvent(e);
        return;
    }
    e->ignore();
    onUserClose();
}

void TopWindow::closeEvent(QCloseEvent* e)
{
    // The close box comes from the window system; a close() from code (the
    // application closing its windows as it quits) only closes.
    if (closingForGood || !onUserClose || !e->spontaneous()) {
        QWidget::closeEvent(e);
        return;
    }
    e->ignore();
    onUserClose();
}

}  // namespace shell::qt
