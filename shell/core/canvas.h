// A page to draw a report on, in twips (1/1440 inch) from the top left of
// the printable area. The printer canvas draws on paper or PDF; the
// recording canvas keeps every item for tests.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

// Raised by a canvas when the printer fails; it ends the report.
struct PrintError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Canvas {
public:
    virtual ~Canvas() = default;
    virtual void setFont(const std::string& name, double points, bool bold) = 0;
    virtual double textWidth(std::string_view text) = 0;  // twips
    virtual double lineHeight() = 0;                      // twips
    virtual double averageCharWidth() = 0;                // twips
    virtual void text(double x, double y, std::string_view text) = 0;  // y: top of the line
    virtual void line(double x1, double y1, double x2, double y2) = 0;
    virtual void end() = 0;  // ends the document: the page goes to the printer
};

// Keeps every item with its position. Metrics are those of Arial (the same
// as Liberation Sans): advance widths per character, line height
// ascent + descent, average character width 904/2048 em.
class RecordingCanvas : public Canvas {
public:
    struct Item {
        enum Type { Text, Line, End } type;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        std::string text;
        std::string font;
        double points = 0;
        bool bold = false;
    };

    void setFont(const std::string& name, double points, bool bold) override;
    double textWidth(std::string_view text) override;
    double lineHeight() override;
    double averageCharWidth() override;
    void text(double x, double y, std::string_view text) override;
    void line(double x1, double y1, double x2, double y2) override;
    void end() override;

    std::vector<Item> items;
    int documents = 0;

    // Helpers for tests.
    const Item* findText(std::string_view text) const;
    std::vector<const Item*> textsAt(double y) const;

private:
    std::string font_ = "Arial";
    double points_ = 9;
    bool bold_ = false;
};

}  // namespace shell
