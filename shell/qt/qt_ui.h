// The platform of a calculator on Qt: message and input boxes, file and
// printer dialogs, the printer (a PDF file where none is installed), and the
// windows of the forms: the main frame, child sub-windows and top-level
// windows, created, shown, hidden and destroyed as the program says.
#pragma once

#include <QObject>
#include <QPointer>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/core/form.h"
#include "shell/core/ui.h"

class QMdiSubWindow;
class QPrinter;

namespace shell::qt {

class FormView;
class MainFrame;
class MenuSet;

// The PDF file a report is first offered as: named after the form's data
// file and beside it where the form has one, else after the program in the
// working folder ("Calbrek.pdf").
std::string suggestedPdfFile(const std::string& dataFile, const std::string& programTitle,
                             const std::string& workingFolder);

class QtUi : public QObject, public Ui {
public:
    QtUi();
    ~QtUi() override;

    void message(const std::string& title, const std::string& text) override;
    std::string inputBox(const std::string& prompt, const std::string& title, const std::string& defaultText, int x,
                         int y) override;
    std::optional<std::string> openFileName(const FileDialogSettings& s) override;
    std::optional<std::string> saveFileName(const FileDialogSettings& s) override;
    std::optional<int> printerDialog() override;
    std::unique_ptr<Canvas> newDocument() override;
    std::string dateText() override;
    std::string timeText() override;

    void formCreated(Form& form) override;
    void formShown(Form& form) override;
    void formHidden(Form& form) override;
    void formDestroyed(Form& form) override;

    // Deletes every window. Call before the program and its forms go.
    void shutdown();

    // The windows of the forms.
    MainFrame* mainFrame() const;
    QWidget* window(std::string_view form) const;  // frame, sub-window or top-level window
    FormView* view(std::string_view form) const;
    MenuSet* menus(std::string_view form) const;
    QWidget* widget(std::string_view form, std::string_view control) const;
    // The child form shown as the frame's current one ("" when none).
    std::string currentChild() const;
    // The form whose menus the frame's menu bar shows ("" when none).
    std::string menuBarOwner() const;
    // The form of the active window: it names the PDF file of a report.
    std::string activeFormName() const;

    // "Text Files(*.s04)|*.s04" -> "Text Files(*.s04)" (Qt's filter form).
    static QString qtFilter(const std::string& filter);
    // The system's time format without its time-zone part.
    static QString timeFormat();

protected:
    // Whether a system printer is installed; without one reports go to PDF.
    virtual bool printerInstalled();
    // The PDF file of a report (asked once per Print); nullopt: cancelled.
    virtual std::optional<std::string> pdfFileName(const std::string& suggested);
    // The copies count when printing to PDF; nullopt: cancelled.
    virtual std::optional<int> pdfCopiesDialog();
    // Closing the main window: every window closes, the event loop ends.
    virtual void quit();

    QWidget* dialogParent() const;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry;
    Entry* find(const Form& form) const;
    Entry* find(std::string_view name) const;
    Entry* find(const QWidget* window) const;
    MainFrame* ensureFrame();
    void subWindowActivated(QMdiSubWindow* sub);
    void activateTopmostChild();
    void placeChild(QMdiSubWindow* sub);
    void updateMenuBar();
    std::optional<std::string> fileDialog(const FileDialogSettings& s, bool save);
    void closeWindows(bool formsAlive);

    std::vector<std::unique_ptr<Entry>> entries_;
    QPointer<MainFrame> frame_;
    Entry* mainEntry_ = nullptr;
    QPointer<QMdiSubWindow> current_;
    int cascade_ = 0;
    const MenuSet* barMenus_ = nullptr;
    bool shuttingDown_ = false;
    bool quitting_ = false;

    // The print job under way: on a printer chosen in the dialog, or to PDF.
    enum class Job { None, Printer, Pdf };
    Job job_ = Job::None;
    std::unique_ptr<QPrinter> dialogPrinter_;
    bool pdfAsked_ = false;
    std::optional<std::string> pdfBase_;
    int copy_ = 0;
};

}  // namespace shell::qt
