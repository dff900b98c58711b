// Printed report sheets. A Sheet prints on a Canvas the way a line printer
// statement does: items at character columns or print zones on the current
// line, the line ended (or not) at the end of the statement.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "shell/core/canvas.h"
#include "shell/core/num.h"
#include "shell/core/program.h"

namespace shell {

class Sheet {
public:
    explicit Sheet(Canvas& canvas) : canvas_(canvas) {}

    void font(const std::string& name, double points, bool bold = false);
    double x() const { return x_; }
    double y() const { return y_; }
    void setX(double x) { x_ = x; }
    void setY(double y) { y_ = y; }
    Sheet& at(double y) { y_ = y; return *this; }
    Sheet& at(double x, double y) { x_ = x; y_ = y; return *this; }

    double lineHeight() { return canvas_.lineHeight(); }
    double column(int n) { return (n - 1) * canvas_.averageCharWidth(); }  // x of character column n

    // Moves to column n; a column left of the print position is taken on the next line.
    Sheet& tab(int n);
    Sheet& text(std::string_view t);      // printed from the print position, which moves to its end
    Sheet& number(double v);              // a leading blank stands for the sign
    Sheet& zone();                        // moves to the next 14-column print zone
    void newLine();                       // ends the statement's line: x back to 0, y one line down
    void line(double x1, double y1, double x2, double y2) { canvas_.line(x1, y1, x2, y2); }

    Canvas& canvas() { return canvas_; }

private:
    Canvas& canvas_;
    double x_ = 0;
    double y_ = 0;
};

// The one-line title of most report sheets: `title` from column `column`,
// then a new line.
std::function<void(Sheet&)> titleLine(int column, std::string title);

// Report rows of a form: at height y the description, then the texts of the
// named controls (unit caption, value, second value) at their columns. A
// null name leaves its column empty; each row ends with a new line.
struct RowColumns {
    int description = 15;
    int unit = 60;
    int value = 85;
    int value2 = 110;
};

class ReportRows {
public:
    ReportRows(Sheet& s, const Form& form, RowColumns columns = {}) : s_(s), form_(form), columns_(columns) {}
    void operator()(double y, std::string_view description, const char* unit, const char* value,
                    const char* value2 = nullptr) const;

private:
    Sheet& s_;
    const Form& form_;
    RowColumns columns_;
};

enum class GridKind {
    Standard,    // rows 1 to 51 numbered above their rules, 51 to 58 beside the title block
    Hydraulics,  // the rows print their own numbers; 51 to 58 beside the title block
    Vessel,      // frame only
    Morlune,     // rows 300 twips apart
};

inline constexpr const char* kInputBanner = "************* I N P U T    D A T A *************";
inline constexpr const char* kShortInputBanner = "***** I N P U T   D A T A *****";

struct ReportStyle {
    double fontSize = 9;
    GridKind grid = GridKind::Standard;
    std::string inputBanner = kInputBanner;  // empty: none
    int inputBannerColumn = 50;
    double inputBannerY = 750;               // < 0: on the line after the title
    double dateLineY = 15400;
    bool dateOnly = false;                   // "Date" and the date alone
    bool rowsBeforeGrid = false;
    int morluneLastRow = 0;                  // Morlune grid: numbers after the form's last row
    // The date line sets only its y: after rows that end without a line feed
    // the print position lies right of column 15, so it drops one line.
    bool dateLineKeepsX = false;
};

void drawGrid(Sheet& s, const ReportStyle& style);
void drawTitleBlock(Sheet& s, const ProjectSnapshot& p, const ReportStyle& style);
void printInputBanner(Sheet& s, const ReportStyle& style);
void printDateLine(Sheet& s, const ReportStyle& style, const std::string& date, const std::string& time);

// One page: two empty lines and the title, grid, title block, input banner,
// rows, date line, end of the document.
void drawReportPage(Sheet& s, const ReportStyle& style, const ProjectSnapshot& project,
                    const std::function<void(Sheet&)>& title, const std::function<void(Sheet&)>& rows,
                    const std::string& date, const std::string& time);

// File > Print of a form: the project snapshot, the printer dialog, one
// document per copy. Cancel prints nothing; a printer failure ends the
// report with a message.
void printReport(Form& form, const ReportStyle& style, const std::function<void(Sheet&)>& title,
                 const std::function<void(Sheet&)>& rows);

}  // namespace shell
