/*
 * Implements the recording canvas. It measures text with a fixed advance-width table, scaled by
 * the current point size. It stores every text, line and end call as an Item so tests can check
 * what a report drew. setFont sets the state that later text calls copy into their items and that
 * every metric reads. end marks a document boundary and counts it, and findText and textsAt search
 * the stored items in drawing order.
 */
#include "shell/core/canvas.h"

#include <cmath>

namespace shell {

namespace {
// Advance widths of Arial / Liberation Sans, 1/2048 em, characters 32 to 126.
constexpr int kWidths[95] = {
    569,  569,  727,  1139, 1139, 1821, 1366, 391,  682,  682,  797,  1196, 569,  682,  569,  569,
    1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 569,  569,  1196, 1196, 1196, 1139,
    2079, 1366, 1366, 1479, 1479, 1366, 1251, 1593, 1479, 569,  1024, 1366, 1139, 1706, 1479, 1593,
    1366, 1593, 1479, 1366, 1251, 1479, 1366, 1933, 1366, 1366, 1251, 569,  569,  569,  961,  1139,
    682,  1139, 1139, 1024, 1139, 1139, 569,  1139, 1139, 455,  455,  1024, 455,  1706, 1139, 1139,
    1139, 1139, 682,  1024, 569,  1139, 1024, 1479, 1024, 1024, 1024, 684,  532,  684,  1196};
// Table values are in 1/2048 em; dividing by this and multiplying by the em size in twips turns
// them into twips.
constexpr double kEm = 2048.0;
constexpr double kAverage = 904.0;
constexpr double kHeight = 1854.0 + 434.0;  // ascent + descent
// A point is 20 twips, so a 9-point em is 180 twips.
double emTwips(double points) { return points * 20.0; }
}  // namespace

void RecordingCanvas::setFont(const std::string& name, double points, bool bold)
{
    font_ = name;
    points_ = points;
    bold_ = bold;
}

double RecordingCanvas::textWidth(std::string_view text)
{
    double units = 0;
    // Bytes outside printable ASCII, UTF-8 bytes included, count at 1139 units, the width the
    // table gives digits. Example at 9 points: "A" is 1366 units, 1366 / 2048 * 180 ≈ 120.06
    // twips.
    for (unsigned char ch : text) units += (ch >= 32 && ch < 127) ? kWidths[ch - 32] : 1139;
    return units / kEm * emTwips(points_);
}

// Rounded to whole twips: at 9 points, 2288 / 2048 * 180 ≈ 201.09 gives 201.
double RecordingCanvas::lineHeight() { return std::round(kHeight / kEm * emTwips(points_)); }
double RecordingCanvas::averageCharWidth() { return kAverage / kEm * emTwips(points_); }

void RecordingCanvas::text(double x, double y, std::string_view t)
{
    Item i{Item::Text};
    i.x1 = x;
    i.y1 = y;
    i.text = std::string(t);
    i.font = font_;
    i.points = points_;
    i.bold = bold_;
    items.push_back(std::move(i));
}

void RecordingCanvas::line(double x1, double y1, double x2, double y2)
{
    Item i{Item::Line};
    i.x1 = x1;
    i.y1 = y1;
    i.x2 = x2;
    i.y2 = y2;
    items.push_back(std::move(i));
}

void RecordingCanvas::end()
{
    items.push_back(Item{Item::End});
    ++documents;
}

const RecordingCanvas::Item* RecordingCanvas::findText(std::string_view t) const
{
    for (const auto& i : items)
        if (i.type == Item::Text && i.text == t) return &i;
    return nullptr;
}

std::vector<const RecordingCanvas::Item*> RecordingCanvas::textsAt(double y) const
{
    std::vector<const Item*> out;
    for (const auto& i : items)
        if (i.type == Item::Text && std::fabs(i.y1 - y) < 0.5) out.push_back(&i);
    return out;
}

}  // namespace shell
