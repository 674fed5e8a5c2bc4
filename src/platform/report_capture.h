#pragma once
// A canvas that draws nothing and records what a report draws: every text
// with its page, band and box, and every line, frame and picture. Tests
// assert on it what a print-out says and where, without a printer.

#include "platform/report.h"

#include <QImage>
#include <QStringList>
#include <vector>

namespace report {

struct DrawnText {
    int page = 1;
    Section section = Section::Detail;
    QRectF box;         // mm from the paper's top left corner
    QString text;       // the text as given
    QStringList lines;  // as printed: elided or wrapped into the box
    Style style;
};

struct DrawnShape {
    int page = 1;
    Section section = Section::Detail;
    Element::Kind kind = Element::Kind::Line;
    QRectF box;
    LineStyle line = LineStyle::Solid;
};

class Capture : public Canvas {
public:
    Capture();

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

    void beginPage(int page) override;
    void text(Section section, const QRectF& box, const QString& text, const QStringList& lines,
              const Style& style) override;
    void shape(Section section, Element::Kind kind, const QRectF& box, LineStyle line,
               const QImage& image) override;
    const QPaintDevice* metrics() const override { return &metrics_; }

private:
    int pages_ = 0;
    std::vector<DrawnText> texts_;
    std::vector<DrawnShape> shapes_;
    QImage metrics_;  // a 300 dpi device, to fit texts as a printer would
};

// Renders a report into a new capture.
Capture capture(const Report& report);

}  // namespace report
