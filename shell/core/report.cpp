/*
 * Draws printed calculation reports on a canvas through Sheet, a cursor whose x and y move as text
 * is written, tabbed or new-lined. drawReportPage lays out one page: two blank lines and the title
 * callback, then the input banner, rows, grid and title block in an order the style chooses, and
 * last the date line before ending the canvas. printReport reads the project texts once, asks the
 * printer dialog for a copy count, and draws a new document per copy, reporting a PrintError
 * through the form.
 */
#include "shell/core/report.h"

#include "shell/core/numtext.h"

namespace shell {

void Sheet::font(const std::string& name, double points, bool bold) { canvas_.setFont(name, points, bold); }

Sheet& Sheet::tab(int n)
{
    const double target = column(n);
    // When the cursor is more than half a unit past the column, it moves to a new line first
    // rather than back over earlier text.
    if (x_ > target + 0.5) newLine();
    x_ = target;
    return *this;
}

Sheet& Sheet::text(std::string_view t)
{
    // Empty text draws nothing but still advances by textWidth.
    if (!t.empty()) canvas_.text(x_, y_, t);
    x_ += canvas_.textWidth(t);
    return *this;
}

Sheet& Sheet::number(double v)
{
    const std::string t = fullText(v);
    // A non-negative number gets a leading space where a minus sign would stand: 5 gives " 5", -5
    // gives "-5".
    return text(t[0] == '-' ? t : " " + t);
}

Sheet& Sheet::zone()
{
    const double width = 14 * canvas_.averageCharWidth();
    // Moves to the next multiple of 14 average character widths beyond x + 0.5: with a width of
    // 100, x 0 goes to 100 and x 250 to 300.
    int k = 0;
    while (k * width <= x_ + 0.5) ++k;
    x_ = k * width;
    return *this;
}

void Sheet::newLine()
{
    x_ = 0;
    y_ += canvas_.lineHeight();
}

std::function<void(Sheet&)> titleLine(int column, std::string title)
{
    // The title is moved into the closure, so it outlives the caller's string.
    return [column, title = std::move(title)](Sheet& s) {
        s.tab(column).text(title);
        s.newLine();
    };
}

void ReportRows::operator()(double y, std::string_view description, const char* unit, const char* value,
                            const char* value2) const
{
    // unit, value and value2 are keys read through form_.text; a null one leaves that column
    // empty.
    s_.at(0, y).tab(columns_.description).text(description);
    if (unit) s_.tab(columns_.unit).text(form_.text(unit));
    if (value) s_.tab(columns_.value).text(form_.text(value));
    if (value2) s_.tab(columns_.value2).text(form_.text(value2));
    s_.newLine();
}

namespace {

void numberColumnAndFrame(Sheet& s, double bottom)
{
    // Nine short rules, 250 apart from y 12950 to 14950, cross the number column between x 100 and
    // 500.
    for (int p = 52; p <= 60; ++p) {
        const double y = 12950 + 250.0 * (p - 52);
        s.line(100, y, 500, y);
    }
    for (double x : {100.0, 500.0, 11000.0}) s.line(x, 700, x, bottom);
}

void lowerNumbers(Sheet& s)
{
    // Numbers 51 to 58, one per 250 from y 13200, in column 3.
    for (int k = 0; k <= 7; ++k) {
        s.at(0, 13200 + 250.0 * k).tab(3).number(51 + k);
        s.newLine();
    }
}

}  // namespace

void drawGrid(Sheet& s, const ReportStyle& style)
{
    switch (style.grid) {
    case GridKind::Standard:
        // 51 full-width rules 250 apart run from y 700 to 13200, each row numbered 200 above its
        // rule.
        for (int n = 1; n <= 51; ++n) {
            const double y = 700 + 250.0 * (n - 1);
            s.line(100, y, 11000, y);
            s.at(0, 500 + 250.0 * (n - 1)).tab(3).number(n);
            s.newLine();
        }
        lowerNumbers(s);
        numberColumnAndFrame(s, 15200);
        break;
    case GridKind::Hydraulics:
        for (int n = 1; n <= 51; ++n) {
            const double y = 700 + 250.0 * (n - 1);
            s.line(100, y, 11000, y);
        }
        lowerNumbers(s);
        numberColumnAndFrame(s, 15200);
        break;
    case GridKind::Vessel:
        s.line(100, 700, 11000, 700);
        s.line(100, 700, 100, 15200);
        s.line(100, 15200, 11000, 15200);
        s.line(11000, 700, 11000, 15200);
        break;
    case GridKind::Morlune:
        // Morlune rows are 300 apart: 30 full rules from y 700 to 9400 and short rules from 7300
        // to 13000. Numbering runs from morluneLastRow + 1 to 48, so none appears when
        // morluneLastRow is 48 or more.
        for (int n = 1; n <= 30; ++n) {
            const double y = 700 + 300.0 * (n - 1);
            s.line(100, y, 11000, y);
        }
        for (int k = 31; k <= 50; ++k) {
            const double y = 7300 + 300.0 * (k - 31);
            s.line(100, y, 500, y);
        }
        for (double x : {100.0, 500.0, 11000.0}) s.line(x, 700, x, 15100);
        for (int n = style.morluneLastRow + 1; n <= 48; ++n) {
            s.at(0, 700 + 300.0 * (n - 1)).tab(3).number(n);
            s.newLine();
        }
        break;
    }
}

void drawTitleBlock(Sheet& s, const ProjectSnapshot& p, const ReportStyle& style)
{
    const bool morlune = style.grid == GridKind::Morlune;
    // Five rows end at 15200 (13950 + 5 × 250) for the other grids and at 15100 (13600 + 5 × 300)
    // for Morlune, the bottom of each grid's frame.
    const double top = morlune ? 13600 : 13950;
    const double step = morlune ? 300 : 250;
    const double bottom = top + 5 * step;
    s.line(100, top, 11000, top);
    // Inner rules start at x 3400, leaving the left part one cell; the lower two rows are split at
    // 7025, 8350 and 9675 into By, Date, Chkd and Date columns.
    for (int k = 1; k <= 4; ++k) s.line(3400, top + step * k, 11000, top + step * k);
    s.line(100, bottom, 11000, bottom);
    s.line(3400, top, 3400, bottom);
    s.line(5700, top, 5700, bottom);
    for (double x : {7025.0, 8350.0, 9675.0}) s.line(x, top + 3 * step, x, bottom);

    // Each entry sits 100 in from its cell line, and the newLine after it puts x back to 0.
    auto put = [&](double x, double y, const std::string& t) {
        s.at(x, y).text(t);
        s.newLine();
    };
    put(3500, top, "Client");
    put(5800, top, p.client);
    put(3500, top + step, "Project Number");
    put(5800, top + step, p.number);
    put(3500, top + 2 * step, "Calc Number");
    put(5800, top + 2 * step, p.calc);
    put(5800, top + 3 * step, "By");
    put(5800, top + 4 * step, p.by);
    put(7125, top + 3 * step, "Date");
    put(7125, top + 4 * step, p.date1);
    put(8450, top + 3 * step, "Chkd");
    put(8450, top + 4 * step, p.chkd);
    put(9775, top + 3 * step, "Date");
    put(9775, top + 4 * step, p.date2);
}

void printInputBanner(Sheet& s, const ReportStyle& style)
{
    if (style.inputBanner.empty()) return;
    // A negative inputBannerY keeps the current y; in the grid-first order that is one line below
    // the last title block entry, since every put ends with newLine.
    if (style.inputBannerY >= 0) s.setY(style.inputBannerY);
    s.tab(style.inputBannerColumn).text(style.inputBanner);
    s.newLine();
}

void printDateLine(Sheet& s, const ReportStyle& style, const std::string& date, const std::string& time)
{
    if (style.dateLineKeepsX)
        s.setY(style.dateLineY);
    else
        s.at(0, style.dateLineY);
    // With dateLineKeepsX only y is set, so tab(15) starts from the current x and moves on to the
    // next line when that x lies more than half a unit past column 15.
    if (style.dateOnly)
        s.tab(15).text("Date").text("  " + date);
    else
        s.tab(15).text("Date and time:").text("  " + date + "  " + time);
    s.newLine();
}

void drawReportPage(Sheet& s, const ReportStyle& style, const ProjectSnapshot& project,
                    const std::function<void(Sheet&)>& title, const std::function<void(Sheet&)>& rows,
                    const std::string& date, const std::string& time)
{
    s.font("Arial", style.fontSize);
    s.at(0, 0);
    s.newLine();
    s.newLine();
    if (title) title(s);
    if (style.rowsBeforeGrid) {
        printInputBanner(s, style);
        if (rows) rows(s);
        drawGrid(s, style);
        drawTitleBlock(s, project, style);
    } else {
        drawGrid(s, style);
        drawTitleBlock(s, project, style);
        printInputBanner(s, style);
        if (rows) rows(s);
    }
    printDateLine(s, style, date, time);
    s.canvas().end();
}

void printReport(Form& form, const ReportStyle& style, const std::function<void(Sheet&)>& title,
                 const std::function<void(Sheet&)>& rows)
{
    Program& program = form.program();
    // Read once, before the dialog, creating Project hidden if needed; every copy shows the same
    // texts, while date and time are read per copy.
    const ProjectSnapshot project = program.project();
    Ui& ui = program.ui();
    try {
        const auto copies = ui.printerDialog();
        // An empty result from the dialog ends here without printing.
        if (!copies) return;
        for (int copy = 0; copy < *copies; ++copy) {
            auto canvas = ui.newDocument();
            Sheet sheet(*canvas);
            drawReportPage(sheet, style, project, title, rows, ui.dateText(), ui.timeText());
        }
    } catch (const PrintError& e) {
        // A PrintError from the dialog or any copy stops the printing and is reported as a form
        // message.
        form.message(std::string("The report could not be printed: ") + e.what());
    }
}

}  // namespace shell
