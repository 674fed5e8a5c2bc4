#pragma once
// A report rendered: its pages, every text with its band and box, and every
// line, frame and picture, positions in mm from the paper's top left corner.
// The layer paginates a report into a capture once and then draws the
// capture on a printer, a preview or a PDF; tests assert on it what a
// print-out says and where, without a printer.

#include "platform/report.h"

#include <QImage>
#include <QStringList>
#include <vector>

class QPainter;
class QPaintDevice;

namespace report {

struct DrawnText {
    int page = 1;
    Section section = Section::Detail;
    QRectF box;
    QString text;       // the text as given
    QStringList lines;  // as printed: elided or wrapped into the box
    Style style;
    double size = 0;    // points it prints in: the style's, or less when shrunk to fit
};

struct DrawnShape {
    int page = 1;
    Section section = Section::Detail;
    Element::Kind kind = Element::Kind::Line;
    QRectF box;  // a line runs from box.topLeft() to box.bottomRight()
    LineStyle line = LineStyle::Solid;
    QImage image;
};

class Capture {
public:
    int pageCount() const { return pages_; }
    // Not on a temporary capture: `for (auto& t : capture(r).drawn())` would dangle.
    const std::vector<DrawnText>& drawn() const& { return texts_; }
    const std::vector<DrawnShape>& shapes() const& { return shapes_; }
    void drawn() && = delete;
    void shapes() && = delete;

    // The texts in the order drawn: all, those of one page, of one band.
    QStringList texts() const;
    QStringList textsOnPage(int page) const;
    QStringList texts(Section section) const;
    // The first text drawn exactly so; nullptr when there is none.
    const DrawnText* find(const QString& text) const;

    // Recording, page after page (the renderer's side).
    void addPage() { ++pages_; }
    void add(DrawnText text);
    void add(DrawnShape shape);

private:
    int pages_ = 0;
    std::vector<DrawnText> texts_;
    std::vector<DrawnShape> shapes_;
};

// Paginates a report and computes its fields. An exception that a field
// throws comes out here.
Capture capture(const Report& report);

// Draws a capture on a painter that is active on a paged device whose paper
// is the report's, page after page; on each page the lines, frames and
// pictures first, the texts over them, each text clipped to its box.
void paint(const Capture& capture, QPainter& painter);

}  // namespace report
