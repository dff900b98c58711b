// Message box, input box and file dialogs of the real Qt Ui, answered by a
// timer while they wait modal.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "shell/qt/qt_ui.h"

namespace {

// Runs `answer` on the modal dialog once it is up.
void whenModal(std::function<void(QWidget*)> answer)
{
    auto* timer = new QTimer(qApp);
    timer->setInterval(10);
    int tries = 0;
    // The timer is parented to qApp and returns at once, so the test's next call, a blocking Ui
    // method, runs the modal event loop that fires it; tries lives in this mutable lambda and
    // gives up after 300 polls of 10 ms, about three seconds.
    QObject::connect(timer, &QTimer::timeout, timer, [timer, answer, tries]() mutable {
        QWidget* w = QApplication::activeModalWidget();
        const bool up = w && w->isVisible();
        // Stopping before answering means the answer runs at most once, even if closing the dialog
        // lets more events through.
        if (up || ++tries > 300) {
            timer->stop();
            timer->deleteLater();
        }
        if (up) answer(w);
    });
    timer->start();
}

}  // namespace

TEST(Dialogs, MessageBoxHasTheTextOkOnlyNoIconAndTheProgramTitle)
{
    shell::qt::QtUi ui;
    QString title, text;
    int buttons = -1;
    // Warning and -1 are starting values the checks reject, so a dialog that never got answered
    // fails the test.
    QMessageBox::Icon icon = QMessageBox::Warning;
    whenModal([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = static_cast<int>(box->buttons().size());
        box->button(QMessageBox::Ok)->click();
    });
    // Blocks in its modal loop until the timer's answer clicks Ok.
    ui.message("Separator", "Line one\nLine two");
    EXPECT_EQ(title, "Separator");
    EXPECT_EQ(text, "Line one\nLine two");
    EXPECT_EQ(icon, QMessageBox::NoIcon);
    EXPECT_EQ(buttons, 1);
}

TEST(Dialogs, InputBoxReturnsTheTextOrEmptyOnCancel)
{
    struct Case {
        bool ok;
        QString typed;
        std::string expected;
    };
    // Accepted text comes back as typed; a cancel gives "" even with text typed; an accepted empty
    // box also gives "".
    const Case cases[] = {{true, "0.85", "0.85"}, {false, "0.85", ""}, {true, "", ""}};
    for (const auto& c : cases) {
        shell::qt::QtUi ui;
        QPoint pos;
        QString title, label, initial;
        whenModal([&](QWidget* w) {
            auto* dlg = qobject_cast<QInputDialog*>(w);
            ASSERT_NE(dlg, nullptr);
            pos = dlg->pos();
            title = dlg->windowTitle();
            label = dlg->labelText();
            initial = dlg->textValue();
            dlg->setTextValue(c.typed);
            c.ok ? dlg->accept() : dlg->reject();
        });
        const std::string got = ui.inputBox("Back pressure factor", "Kb", "1", 500, 700);
        EXPECT_EQ(got, c.expected);
        EXPECT_EQ(title, "Kb");
        EXPECT_EQ(label, "Back pressure factor");
        EXPECT_EQ(initial, "1");
        // 500 and 700 twips from the screen's top left.
        const QPoint origin = QGuiApplication::primaryScreen()->geometry().topLeft();
        // At 15 twips per pixel, 500/15 ≈ 33.3 and 700/15 ≈ 46.7 round to 33 and 47.
        EXPECT_EQ(pos, origin + QPoint(33, 47));
    }
}

TEST(Dialogs, FilterTurnsIntoQtForm)
{
    struct Case {
        const char* in;
        const char* out;
    };
    // A description already holding its pattern in parentheses stays as it is; otherwise the
    // pattern is added in parentheses, ';' between patterns becomes a space, pairs join with ";;",
    // and empty stays empty.
    const Case cases[] = {
        {"Text Files(*.s04)|*.s04", "Text Files(*.s04)"},
        {"Data|*.p01", "Data (*.p01)"},
        {"Text Files(*.h01)|*.h01|All Files|*.*", "Text Files(*.h01);;All Files (*.*)"},
        {"Two|*.a;*.b", "Two (*.a *.b)"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(shell::qt::QtUi::qtFilter(c.in), c.out) << c.in;
}

TEST(Dialogs, SaveDialogTakesTitleFilterSuffixAndKeptName)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    shell::qt::QtUi ui;
    // Title, filter, default suffix and kept name, in the order the checks below read them back.
    shell::FileDialogSettings s{"Save the File", "Text Files(*.s04)|*.s04", "s04",
                                dir.filePath("old.s04").toStdString()};
    QString title, suffix;
    QStringList filters;
    QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
    // Starts true so the check below fails if the answer never ran.
    bool confirms = true;
    whenModal([&](QWidget* w) {
        auto* dlg = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dlg, nullptr);
        title = dlg->windowTitle();
        filters = dlg->nameFilters();
        suffix = dlg->defaultSuffix();
        mode = dlg->acceptMode();
        confirms = !dlg->testOption(QFileDialog::DontConfirmOverwrite);
        dlg->selectFile(dir.filePath("new"));
        QMetaObject::invokeMethod(dlg, "accept");
    });
    const auto name = ui.saveFileName(s);
    EXPECT_EQ(title, "Save the File");
    EXPECT_EQ(filters, QStringList{"Text Files(*.s04)"});
    EXPECT_EQ(suffix, "s04");
    EXPECT_EQ(mode, QFileDialog::AcceptSave);
    EXPECT_FALSE(confirms);  // saving over a file asks nothing
    ASSERT_TRUE(name.has_value());
    // The dialog was accepted with "new" chosen; the default suffix "s04" is expected to be added.
    EXPECT_EQ(QString::fromStdString(*name), dir.filePath("new.s04"));
}

TEST(Dialogs, CancelledOpenDialogGivesNothing)
{
    shell::qt::QtUi ui;
    QString kept;
    whenModal([&](QWidget* w) {
        auto* dlg = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dlg, nullptr);
        // The file preselected from the settings' kept name, read just before cancelling.
        kept = dlg->selectedFiles().value(0);
        dlg->reject();
    });
    shell::FileDialogSettings s{"Open the File", "Text Files(*.s04)|*.s04", "s04", "/tmp/kept.s04"};
    // A cancel gives an empty optional, not an empty string.
    EXPECT_FALSE(ui.openFileName(s).has_value());
    EXPECT_TRUE(kept.endsWith("kept.s04")) << kept.toStdString();
}

TEST(Dialogs, DateAndTimeInTheSystemFormats)
{
    shell::qt::QtUi ui;
    EXPECT_EQ(ui.dateText(), QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString());
    const QString time = QString::fromStdString(ui.timeText());
    EXPECT_FALSE(time.isEmpty());
    // The time text has to parse back with the same format it was written in.
    EXPECT_TRUE(QTime::fromString(time, shell::qt::QtUi::timeFormat()).isValid()) << time.toStdString();
    // In Qt formats 't' is the time zone, which the time text leaves out.
    EXPECT_FALSE(shell::qt::QtUi::timeFormat().contains('t'));
}
