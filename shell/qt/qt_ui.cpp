/*
 * Maps each core Form to Qt windows: the main form becomes a MainFrame whose MDI area holds the
 * child forms, and top-level forms get windows of their own. Each form has an Entry tying it to
 * its view, window and MenuSet; the callbacks set on the form look their Entry up again on every
 * call, so they do nothing once formDestroyed has removed it. updateMenuBar puts the menus of the
 * visible current child, or else the main form's, on the frame's bar. printerDialog resets the
 * print job that the following newDocument calls use, one document per copy, and shutdown detaches
 * the views and menus before deleting every window.
 */
#include "shell/qt/qt_ui.h"

#include <QApplication>
#include <algorithm>
#include <QDate>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMenuBar>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QSpinBox>
#include <QTime>
#include <QVBoxLayout>

#include "shell/core/program.h"
#include "shell/qt/form_view.h"
#include "shell/qt/main_frame.h"
#include "shell/qt/menus.h"
#include "shell/qt/printer_canvas.h"
#include "shell/qt/text.h"

namespace shell::qt {

// One per created form, in entries_; window is a QPointer so it reads null once the widget is
// deleted, while menus is null whenever the form has no Menu controls at all.
struct QtUi::Entry {
    Form* form = nullptr;
    WindowKind kind = WindowKind::Child;
    FormView* view = nullptr;
    QPointer<QWidget> window;
    bool placed = false;  // a child is placed on its first show
    std::unique_ptr<MenuSet> menus;
    QMenuBar* ownBar = nullptr;  // a top-level form with menus of its own
};

// Filtering the whole application lets eventFilter see WindowActivate and ShortcutOverride for
// every widget, not just this object's.
QtUi::QtUi() { qApp->installEventFilter(this); }

// Passing false skips clearing the form callbacks; after shutdown() the shuttingDown_ flag turns
// this into a no-op.
QtUi::~QtUi()
{
    // The forms may be gone already: leave them alone.
    closeWindows(false);
}

// ---------------------------------------------------------------- dialogs

QWidget* QtUi::dialogParent() const
{
    // The active window comes first, then the frame if it is shown; with neither, dialogs open
    // with no parent.
    if (QWidget* w = QApplication::activeWindow()) return w;
    if (frame_ && frame_->isVisible()) return frame_;
    return nullptr;
}

void QtUi::message(const std::string& title, const std::string& text)
{
    QMessageBox box(QMessageBox::NoIcon, qs(title), qs(text), QMessageBox::Ok, dialogParent());
    // Plain text, so a message containing markup characters is shown literally rather than
    // interpreted as rich text.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

std::string QtUi::inputBox(const std::string& prompt, const std::string& title, const std::string& defaultText, int x,
                           int y)
{
    QInputDialog dlg(dialogParent());
    dlg.setInputMode(QInputDialog::TextInput);
    dlg.setWindowTitle(qs(title));
    dlg.setLabelText(qs(prompt));
    dlg.setTextValue(qs(defaultText));
    // The x and y arguments are taken from the screen's top left and converted by px; cancelling
    // returns an empty string, the same as accepting empty text.
    QScreen* screen = dlg.parentWidget() ? dlg.parentWidget()->screen() : QGuiApplication::primaryScreen();
    const QPoint origin = screen ? screen->geometry().topLeft() : QPoint();
    dlg.move(origin + QPoint(px(x), px(y)));
    if (dlg.exec() != QDialog::Accepted) return {};
    return ss(dlg.textValue());
}

// Turns "desc|patterns|desc|patterns" into Qt's ";;" list, e.g. "Text
// (*.txt)|*.txt|Images|*.bmp;*.gif" gives "Text (*.txt);;Images (*.bmp *.gif)": the first
// description already ends in brackets, the second gets its patterns appended.
QString QtUi::qtFilter(const std::string& filter)
{
    if (filter.empty()) return {};
    const QStringList parts = qs(filter).split(QLatin1Char('|'));
    QStringList out;
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        const QString desc = parts[i].trimmed();
        // A trailing description with no pattern part after it gets "*".
        QString patterns = i + 1 < parts.size() ? parts[i + 1].trimmed() : QStringLiteral("*");
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        if (desc.isEmpty() && patterns.isEmpty()) continue;
        // A description that already names its patterns in brackets stands as it is.
        if (desc.contains(QLatin1Char('(')) && desc.endsWith(QLatin1Char(')')))
            out << desc;
        else
            out << (desc.isEmpty() ? patterns : desc) + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return out.join(QStringLiteral(";;"));
}

std::optional<std::string> QtUi::fileDialog(const FileDialogSettings& s, bool save)
{
    QFileDialog dlg(dialogParent(), qs(s.title));
    dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // No flags: no overwrite prompt on Save, no check on Open that the file exists.
    dlg.setFileMode(QFileDialog::AnyFile);
    // Set explicitly, since an AcceptSave QFileDialog would otherwise ask before overwriting.
    dlg.setOption(QFileDialog::DontConfirmOverwrite, true);
    const QString filter = qtFilter(s.filter);
    if (!filter.isEmpty()) dlg.setNameFilter(filter);
    if (!s.defaultExt.empty()) dlg.setDefaultSuffix(qs(s.defaultExt));
    // A kept name starts the dialog in its folder with it preselected; a relative name resolves
    // against the current directory.
    if (!s.fileName.empty()) {
        const QFileInfo kept(qs(s.fileName));
        dlg.setDirectory(kept.absolutePath());
        dlg.selectFile(kept.fileName());
    } else {
        dlg.setDirectory(QDir::current());
    }
    if (dlg.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList files = dlg.selectedFiles();
    if (files.isEmpty() || files.first().isEmpty()) return std::nullopt;
    // Cancel or an empty selection gives nullopt; otherwise the first file, with the platform's
    // native separators.
    return ss(QDir::toNativeSeparators(files.first()));
}

std::optional<std::string> QtUi::openFileName(const FileDialogSettings& s) { return fileDialog(s, false); }
std::optional<std::string> QtUi::saveFileName(const FileDialogSettings& s) { return fileDialog(s, true); }

// ---------------------------------------------------------------- printing

bool QtUi::printerInstalled() { return !QPrinterInfo::availablePrinters().isEmpty(); }

std::optional<int> QtUi::pdfCopiesDialog()
{
    QDialog dlg(dialogParent());
    dlg.setWindowTitle(QStringLiteral("Print"));
    auto* layout = new QVBoxLayout(&dlg);
    const QString note = QStringLiteral("No printer is installed: the report is written to a PDF file.");
    layout->addWidget(new QLabel(note, &dlg));
    auto* form = new QFormLayout;
    auto* copies = new QSpinBox(&dlg);
    // The copy count is limited to 1 through 99; cancelling returns nullopt so no report is
    // produced.
    copies->setRange(1, 99);
    copies->setValue(1);
    form->addRow(QStringLiteral("Copies:"), copies);
    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dlg);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
    layout->addWidget(buttons);
    if (dlg.exec() != QDialog::Accepted) return std::nullopt;
    return copies->value();
}

std::optional<std::string> QtUi::pdfFileName(const std::string& suggested)
{
    QFileDialog dlg(dialogParent(), QStringLiteral("Print to PDF"));
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setNameFilter(QStringLiteral("PDF Files (*.pdf)"));
    dlg.setDefaultSuffix(QStringLiteral("pdf"));
    const QFileInfo info(qs(suggested));
    dlg.setDirectory(info.absolutePath());
    dlg.selectFile(info.fileName());
    // Unlike fileDialog, the path is returned as the dialog gives it, without native separators.
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return std::nullopt;
    return ss(dlg.selectedFiles().first());
}

std::optional<int> QtUi::printerDialog()
{
    // Resets the per-job state that newDocument reads: the copy counter, whether the PDF name was
    // asked, the chosen PDF name and the printer configured by the dialog.
    copy_ = 0;
    pdfAsked_ = false;
    pdfBase_.reset();
    dialogPrinter_.reset();
    if (!printerInstalled()) {
        job_ = Job::Pdf;
        return pdfCopiesDialog();
    }
    job_ = Job::Printer;
    dialogPrinter_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dlg(dialogPrinter_.get(), dialogParent());
    // Collation is not offered because every copy is printed as a separate document of one copy.
    dlg.setOption(QAbstractPrintDialog::PrintCollateCopies, false);
    if (dlg.exec() != QDialog::Accepted) return std::nullopt;
    // The dialog's copy count is returned; the printer itself is kept so newDocument can copy its
    // settings onto each copy's printer.
    return dialogPrinter_->copyCount();
}

// A data file "data/sales.dat" under "/home/u" suggests "/home/u/data/sales.pdf"; completeBaseName
// drops only the last suffix, so "a.tar.gz" gives "a.tar.pdf".
std::string suggestedPdfFile(const std::string& dataFile, const std::string& programTitle,
                             const std::string& workingFolder)
{
    const QDir here(qs(workingFolder));
    if (!dataFile.empty()) {
        const QFileInfo data(here.absoluteFilePath(qs(dataFile)));
        if (!data.completeBaseName().isEmpty())
            return ss(data.absoluteDir().filePath(data.completeBaseName() + QStringLiteral(".pdf")));
    }
    QString name = qs(programTitle).trimmed();
    // Characters not allowed in Windows file names, and control characters, become '_': a title
    // "Sales: Q1" gives "Sales_ Q1.pdf"; an empty or blank title gives "report.pdf".
    for (QChar& c : name)
        if (QStringLiteral("\\/:*?\"<>|").contains(c) || c.unicode() < 0x20) c = QLatin1Char('_');
    if (name.isEmpty()) name = QStringLiteral("report");
    return ss(here.filePath(name + QStringLiteral(".pdf")));
}

namespace {
// One file per copy: report.pdf, report-2.pdf, report-3.pdf ...
QString copyFileName(const QString& file, int copy)
{
    // Copy 1 and printers with no output file keep the name; copy 3 of "/tmp/report.pdf" becomes
    // "/tmp/report-3.pdf", and a name without a suffix gets none.
    if (copy <= 1 || file.isEmpty()) return file;
    const QFileInfo info(file);
    const QString suffix = info.suffix().isEmpty() ? QString() : "." + info.suffix();
    return info.dir().filePath(info.completeBaseName() + "-" + QString::number(copy) + suffix);
}

// Prints nothing: a PDF whose name was not given.
class NoPaper : public RecordingCanvas {
public:
    // Every drawing call is discarded, so a report whose PDF name was cancelled still runs to its
    // end without writing anything.
    void text(double, double, std::string_view) override {}
    void line(double, double, double, double) override {}
    void end() override {}
};
}  // namespace

// Called once per copy: without a printerDialog before it the job kind is chosen here, and copy_
// numbers the documents from 1.
std::unique_ptr<Canvas> QtUi::newDocument()
{
    if (job_ == Job::None) job_ = printerInstalled() ? Job::Printer : Job::Pdf;
    ++copy_;
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(qs(activeFormName()));
    if (job_ == Job::Pdf) {
        // The PDF name is asked only on the first copy of a job, so cancelling it makes every
        // later copy of that job a NoPaper as well.
        if (!pdfAsked_) {
            pdfAsked_ = true;
            const Entry* e = find(activeFormName());
            // With no entry for the active form name the main form supplies the data file and
            // program title.
            if (!e) e = mainEntry_;
            const std::string dataFile = e ? e->form->dialogFileName : std::string();
            const std::string title = e ? e->form->program().title() : std::string();
            pdfBase_ = pdfFileName(suggestedPdfFile(dataFile, title, ss(QDir::currentPath())));
        }
        if (!pdfBase_) return std::make_unique<NoPaper>();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(copyFileName(qs(*pdfBase_), copy_));
        // The sheet (11000 x 15600 twips) fits A4 inside a printer's usual margins.
        printer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                           QMarginsF(6.35, 6.35, 6.35, 6.35), QPageLayout::Millimeter));
    } else if (dialogPrinter_) {
        // Settings of the printer chosen in the dialog are carried onto each copy's fresh printer;
        // without a dialog the printer keeps Qt's defaults.
        printer->setPrinterName(dialogPrinter_->printerName());
        printer->setOutputFormat(dialogPrinter_->outputFormat());
        printer->setOutputFileName(copyFileName(dialogPrinter_->outputFileName(), copy_));
        printer->setPageLayout(dialogPrinter_->pageLayout());
        printer->setColorMode(dialogPrinter_->colorMode());
        printer->setDuplex(dialogPrinter_->duplex());
    }
    // The dialog's copy count is not passed on: the caller gets it from printerDialog and asks for
    // that many documents.
    printer->setCopyCount(1);  // each copy is a document of its own
    return std::make_unique<PrinterCanvas>(std::move(printer));
}

// Walks the locale's long format, toggling on each apostrophe so a quoted literal 't' is kept;
// "h:mm:ss AP t" becomes "h:mm:ss AP " and simplified() removes the leftover space.
QString QtUi::timeFormat()
{
    // The long format carries the seconds; drop its time-zone field ("t").
    const QString f = QLocale::system().timeFormat(QLocale::LongFormat);
    QString out;
    bool quoted = false;
    for (qsizetype i = 0; i < f.size(); ++i) {
        const QChar ch = f[i];
        if (ch == QLatin1Char('\'')) quoted = !quoted;
        if (!quoted && ch == QLatin1Char('t')) continue;
        out += ch;
    }
    return out.simplified();
}

// The date uses the locale's short format; the time uses timeFormat, with seconds but no time
// zone.
std::string QtUi::dateText() { return ss(QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat)); }
std::string QtUi::timeText() { return ss(QLocale::system().toString(QTime::currentTime(), timeFormat())); }

// ---------------------------------------------------------------- windows

QtUi::Entry* QtUi::find(const Form& form) const
{
    // The three lookups scan entries_ linearly by form pointer, by form name (skipping entries
    // without a form) and by window pointer.
    for (const auto& e : entries_)
        if (e->form == &form) return e.get();
    return nullptr;
}

QtUi::Entry* QtUi::find(std::string_view name) const
{
    for (const auto& e : entries_)
        if (e->form && e->form->name() == name) return e.get();
    return nullptr;
}

QtUi::Entry* QtUi::find(const QWidget* window) const
{
    if (!window) return nullptr;
    for (const auto& e : entries_)
        if (e->window == window) return e.get();
    return nullptr;
}

MainFrame* QtUi::mainFrame() const { return frame_; }

QWidget* QtUi::window(std::string_view form) const
{
    const Entry* e = find(form);
    return e ? e->window.data() : nullptr;
}

FormView* QtUi::view(std::string_view form) const
{
    const Entry* e = find(form);
    return e ? e->view : nullptr;
}

MenuSet* QtUi::menus(std::string_view form) const
{
    const Entry* e = find(form);
    return e ? e->menus.get() : nullptr;
}

QWidget* QtUi::widget(std::string_view form, std::string_view control) const
{
    const FormView* v = view(form);
    return v ? v->widget(control) : nullptr;
}

std::string QtUi::currentChild() const
{
    // A hidden current child counts as none, so the result is empty.
    if (!current_ || current_->isHidden()) return {};
    const Entry* e = find(current_.data());
    return e ? e->form->name() : std::string();
}

std::string QtUi::menuBarOwner() const
{
    // The form whose MenuSet is on the frame's bar at the moment, or empty when the bar shows
    // none.
    for (const auto& e : entries_)
        if (e->menus && e->menus.get() == barMenus_) return e->form->name();
    return {};
}

std::string QtUi::activeFormName() const
{
    QWidget* active = QApplication::activeWindow();
    // While the frame is active, or no window is, the visible current child wins and then the main
    // form; a top-level form window that is active names its own form.
    if (frame_ && (!active || active == frame_)) {
        const std::string child = currentChild();
        if (!child.empty()) return child;
        if (mainEntry_) return mainEntry_->form->name();
    }
    if (const Entry* e = find(active)) return e->form->name();
    return currentChild();
}

MainFrame* QtUi::ensureFrame()
{
    // The frame is made once, on the first main or child form; closing it quits the program, and
    // its MDI activations drive current_ and the menu bar.
    if (frame_) return frame_;
    frame_ = new MainFrame;
    frame_->setWindowIcon(formIcon());
    frame_->onClose = [this] { quit(); };
    QObject::connect(frame_->area(), &QMdiArea::subWindowActivated, this,
                     [this](QMdiSubWindow* sub) { subWindowActivated(sub); });
    return frame_;
}

void QtUi::quit()
{
    // Guarded because hiding windows or ending the event loop can lead back here.
    if (quitting_) return;
    quitting_ = true;
    // Every window goes with the main window, shown or hidden; none may
    // hold the quit back.
    for (const auto& e : entries_) {
        // closingForGood marks each child and top-level window before the event loop is asked to
        // quit.
        if (auto* c = dynamic_cast<ChildWindow*>(e->window.data())) c->closingForGood = true;
        if (auto* t = dynamic_cast<TopWindow*>(e->window.data())) t->closingForGood = true;
        if (e->window && e->kind == WindowKind::TopLevel) e->window->hide();
    }
    QCoreApplication::quit();
}

void QtUi::formCreated(Form& form)
{
    // During shutdown a new form gets no entry, so every later call for it finds nothing and
    // returns.
    if (shuttingDown_) return;
    auto entry = std::make_unique<Entry>();
    Entry& e = *entry;
    e.form = &form;
    e.kind = form.spec().kind;
    const FormSpec& spec = form.spec();
    const QString caption = qs(form.caption());
    auto menus = std::make_unique<MenuSet>(form);
    // A form without menus keeps a null menus pointer, which updateMenuBar treats as "use the main
    // form's menus".
    if (!menus->empty()) e.menus = std::move(menus);

    Program* program = &form.program();
    const std::string name = form.name();
    switch (e.kind) {
    case WindowKind::Main: {
        MainFrame* frame = ensureFrame();
        frame->setWindowTitle(caption);
        // The main form's back colour becomes the MDI area's background.
        if (spec.back) frame->area()->setBackground(QColor(spec.back->r, spec.back->g, spec.back->b));
        e.window = frame;
        mainEntry_ = &e;
        break;
    }
    case WindowKind::Child: {
        MainFrame* frame = ensureFrame();
        e.view = new FormView(form);
        // A form without a close box gets neither the button nor the system menu's Close.
        const Qt::WindowFlags childFlags =
            spec.closeBox ? Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                Qt::WindowCloseButtonHint
                          : Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint;
        auto* sub = new ChildWindow(nullptr, childFlags);
        // The sub-window survives a close; only formDestroyed deletes it, through deleteLater.
        sub->setAttribute(Qt::WA_DeleteOnClose, false);
        sub->setWindowIcon(formIcon());
        sub->setWidget(e.view);
        sub->setWindowTitle(caption);
        // The close box destroys the form by name through its program rather than closing the
        // window directly.
        if (spec.closeBox)
            sub->onUserClose = [program, name] { program->destroy(name); };
        else
            sub->onUserClose = [] {};  // Ctrl+F4 on a form without a close box does nothing
        frame->area()->addSubWindow(sub);
        sub->hide();  // created hidden; a show makes it visible
        // A fixed size taken from the size hint, so a non-sizable child cannot be resized.
        if (!spec.sizable) sub->setFixedSize(sub->sizeHint());
        e.window = sub;
        break;
    }
    case WindowKind::TopLevel: {
        const Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                      Qt::WindowSystemMenuHint |
                                      (spec.closeBox ? Qt::WindowCloseButtonHint : Qt::WindowType(0));
        auto* top = new TopWindow(nullptr, flags);
        top->setAttribute(Qt::WA_DeleteOnClose, false);
        top->setWindowIcon(formIcon());
        top->setWindowTitle(caption);
        top->onUserClose = [program, name] { program->destroy(name); };
        auto* layout = new QVBoxLayout(top);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        // A top-level form with menus shows them on its own bar, not on the frame's.
        if (e.menus) {
            e.ownBar = new QMenuBar(top);
            e.menus->addTo(e.ownBar);
            layout->setMenuBar(e.ownBar);
        }
        e.view = new FormView(form, top);
        layout->addWidget(e.view);
        // SetFixedSize makes the window follow the layout's size hint instead of being resized by
        // the user.
        if (!spec.sizable) layout->setSizeConstraint(QLayout::SetFixedSize);
        e.window = top;
        break;
    }
    }

    // Menu and MenuItem changes go to the MenuSet, all other controls to the view.
    form.controlChanged = [this, &form](const Control& c) {
        Entry* en = find(form);
        if (!en) return;
        if (c.kind() == Kind::Menu || c.kind() == Kind::MenuItem) {
            if (en->menus) en->menus->sync(c);
        } else if (en->view) {
            en->view->sync(c);
        }
    };
    form.captionChanged = [this, &form] {
        Entry* en = find(form);
        if (en && en->window) en->window->setWindowTitle(qs(form.caption()));
    };
    form.focusChanged = [this, &form] {
        Entry* en = find(form);
        if (en && en->view) en->view->showFocus();
    };
    // The entry is added before updateMenuBar so find can see it.
    entries_.push_back(std::move(entry));
    updateMenuBar();
    if (e.kind == WindowKind::Main && spec.width > 0 && spec.height > 0) {
        // The client area holds the design size; the menu bar comes on top.
        const int bar = frame_->menuBar()->sizeHint().height();
        // The frame is made taller by the bar's height, e.g. a bar 25 high on a 480 design height
        // gives px(spec.height) + 25.
        frame_->resize(px(spec.width), px(spec.height) + bar);
    }
}

void QtUi::formShown(Form& form)
{
    Entry* e = find(form);
    if (!e || !e->window) return;
    switch (e->kind) {
    case WindowKind::Main:
        // Maximized only on a show that makes a hidden window visible; later shows keep the user's
        // size.
        if (form.spec().maximized && !e->window->isVisible()) {
            // Without a window manager showMaximized() alone keeps the design size.
            if (QScreen* screen = e->window->screen()) e->window->setGeometry(screen->availableGeometry());
            e->window->showMaximized();
        } else
            e->window->show();
        e->window->raise();
        e->window->activateWindow();
        break;
    case WindowKind::Child: {
        auto* sub = static_cast<QMdiSubWindow*>(e->window.data());
        // Placement happens once, so reshowing a hidden child leaves it where it was.
        if (!e->placed) {
            e->placed = true;
            placeChild(sub);
        }
        if (form.spec().maximized && sub->isHidden())
            sub->showMaximized();
        else
            sub->show();
        sub->raise();
        // Setting the active sub-window also emits subWindowActivated, which tells the program the
        // form was activated.
        current_ = sub;
        if (frame_) frame_->area()->setActiveSubWindow(sub);
        break;
    }
    case WindowKind::TopLevel:
        e->window->show();
        e->window->raise();
        e->window->activateWindow();
        break;
    }
    // The window's focus goes where the form's is (on the first show, the
    // first control of its keyboard order).
    if (e->view) e->view->showFocus();
    updateMenuBar();
}

void QtUi::placeChild(QMdiSubWindow* sub)
{
    if (!frame_) return;
    // New children cascade from the top left, one title bar further each,
    // and start again at the corner when the next would leave the area.
    const QSize area = frame_->area()->viewport()->size();
    // One step is the title bar's height, the sub-window minus its widget, at least 8: with a step
    // of 30 the fourth child goes to (90, 90).
    const int step = std::max(8, sub->height() - (sub->widget() ? sub->widget()->height() : 0));
    QPoint at(cascade_ * step, cascade_ * step);
    // Restarting from the corner resets the count so the next child is placed one step further, at
    // (step, step).
    if (cascade_ > 0 && (at.x() + sub->width() > area.width() || at.y() + sub->height() > area.height())) {
        cascade_ = 0;
        at = QPoint(0, 0);
    }
    ++cascade_;
    sub->move(at);
}

void QtUi::activateTopmostChild()
{
    current_ = nullptr;
    if (!frame_) return;
    // The list runs from least to most recently activated, so walking it backwards finds the most
    // recent visible child.
    const auto list = frame_->area()->subWindowList(QMdiArea::ActivationHistoryOrder);
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (!(*it)->isHidden()) {
            current_ = *it;
            frame_->area()->setActiveSubWindow(*it);
            return;
        }
    }
    // With every child hidden, none is active and current_ stays null.
    frame_->area()->setActiveSubWindow(nullptr);
}

void QtUi::formHidden(Form& form)
{
    Entry* e = find(form);
    if (!e || !e->window) return;
    if (e->kind == WindowKind::Child) {
        const bool wasCurrent = current_ == e->window;
        e->window->hide();
        // The next child in line becomes the active one.
        if (wasCurrent || !current_ || current_->isHidden()) activateTopmostChild();
    } else {
        e->window->hide();
    }
    updateMenuBar();
}

void QtUi::formDestroyed(Form& form)
{
    // The entry is taken out of entries_ first, so the form's callbacks and later lookups can no
    // longer reach it.
    const auto it = std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e->form == &form; });
    if (it == entries_.end()) return;
    std::unique_ptr<Entry> gone = std::move(*it);
    entries_.erase(it);
    form.controlChanged = nullptr;
    form.captionChanged = nullptr;
    form.focusChanged = nullptr;
    // Detaching stops the view and menus from calling into the form while their widgets outlive
    // it.
    if (gone->view) gone->view->detach();
    if (gone->menus) gone->menus->detach();
    if (mainEntry_ == gone.get()) mainEntry_ = nullptr;
    // The main form's frame is left standing; only child and top-level windows go.
    if (gone->window && gone->kind != WindowKind::Main) {
        QWidget* w = gone->window;
        if (auto* c = dynamic_cast<ChildWindow*>(w)) c->closingForGood = true;
        if (auto* t = dynamic_cast<TopWindow*>(w)) t->closingForGood = true;
        const bool wasCurrent = current_ == w;
        w->hide();
        // A child leaves the MDI area at once so activation history no longer lists it.
        if (frame_ && gone->kind == WindowKind::Child) frame_->area()->removeSubWindow(w);
        w->deleteLater();  // the close box's own event may still be running
        if (wasCurrent) activateTopmostChild();
    }
    // The bar is switched away first, as the MenuSet is deleted with gone when the function
    // returns.
    updateMenuBar();
    // The menus go with the entry, after the bar has let go of them.
}

void QtUi::subWindowActivated(QMdiSubWindow* sub)
{
    // A null sub means the frame lost focus; that changes neither the current child nor the bar.
    if (shuttingDown_ || !sub) return;  // the frame itself lost the focus
    Entry* e = find(sub);
    if (!e) return;
    current_ = sub;
    if (e->form) e->form->program().activated(*e->form);
    updateMenuBar();
}

void QtUi::updateMenuBar()
{
    if (!frame_ || shuttingDown_) return;
    // The main form's menus unless a visible current child has menus of its own; a child without
    // menus shows the main form's.
    const MenuSet* want = mainEntry_ ? mainEntry_->menus.get() : nullptr;
    if (current_ && !current_->isHidden()) {
        const Entry* e = find(current_.data());
        if (e && e->menus) want = e->menus.get();
    }
    // The bar is rebuilt only when the wanted set changes, so repeated calls leave its menus
    // untouched.
    if (want == barMenus_) return;
    QMenuBar* bar = frame_->menuBar();
    bar->clear();
    if (want) want->addTo(bar);
    barMenus_ = want;
}

bool QtUi::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && watched->isWidgetType()) {
        // A top-level form's window brought to the front by the user.
        const Entry* e = find(static_cast<QWidget*>(watched));
        // Children are reported through subWindowActivated; this covers top-level forms only.
        if (e && e->form && e->kind == WindowKind::TopLevel && !shuttingDown_) e->form->program().activated(*e->form);
    }
    if (event->type() == QEvent::ShortcutOverride && watched->isWidgetType()) {
        // A text box claims Ctrl+X, Ctrl+C, Ctrl+V ... for itself; where the
        // shown menus have the key as a shortcut, the menu item wins.
        auto* key = static_cast<QKeyEvent*>(event);
        const QWidget* top = static_cast<QWidget*>(watched)->window();
        const MenuSet* shown = nullptr;
        // Windows inside the frame use the bar's menus; a top-level form counts only if it has its
        // own bar.
        if (frame_ && top == frame_) {
            shown = barMenus_;
        } else if (const Entry* e = find(top)) {
            if (e->ownBar) shown = e->menus.get();
        }
        if (shown && shown->hasShortcut(QKeySequence(key->keyCombination()))) {
            // Ignoring the override lets the key go to the shortcut system, so the menu action
            // fires instead of the focused widget; returning true stops delivery.
            event->ignore();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void QtUi::shutdown() { closeWindows(true); }

void QtUi::closeWindows(bool formsAlive)
{
    // shuttingDown_ also makes formCreated, subWindowActivated, updateMenuBar and the filter stop,
    // so deleting windows below cannot start new work.
    if (shuttingDown_) return;
    shuttingDown_ = true;
    qApp->removeEventFilter(this);
    // Disconnecting the area keeps subWindowActivated from firing while the children are deleted.
    if (frame_) frame_->area()->disconnect(this);
    for (auto& e : entries_) {
        // Form callbacks are cleared only while the forms exist; the destructor passes false when
        // they may not.
        if (e->form && formsAlive) {
            e->form->controlChanged = nullptr;
            e->form->captionChanged = nullptr;
            e->form->focusChanged = nullptr;
        }
        if (e->view) e->view->detach();
        if (e->menus) e->menus->detach();
    }
    if (frame_) frame_->menuBar()->clear();
    barMenus_ = nullptr;
    for (auto& e : entries_) {
        // Top-level windows have no parent, so they are deleted one by one; children go with the
        // frame.
        if (e->kind == WindowKind::TopLevel && e->window) delete e->window.data();
    }
    delete frame_.data();  // with every child window
    // The MenuSets go with the entries, after the bar has been cleared of their menus.
    entries_.clear();
    mainEntry_ = nullptr;
}

}  // namespace shell::qt
