#pragma once
// Takes the place of the preview window and the printer in tests: every
// print-out a screen previews or prints is rendered into a report::Capture
// and kept, so a test asserts what the print-out says, on which page and
// where, and can write it as a PDF to look at.

#include "platform/report.h"
#include "platform/report_capture.h"

#include <QStringList>
#include <vector>

class ReportCapture {
public:
    struct Shown {
        report::Output output;
        report::Report report;
        report::Capture capture;
    };

    ReportCapture();   // installs itself
    ~ReportCapture();  // restores the real output

    const std::vector<Shown>& shown() const { return shown_; }
    size_t count() const { return shown_.size(); }
    // The last print-out; fails the test when there is none.
    const Shown& last() const;
    // The texts of the last print-out in the order drawn (empty when none).
    QStringList texts() const;
    // Writes the last print-out as a PDF file.
    void writePdf(const QString& fileName) const;
    void clear() { shown_.clear(); }

private:
    std::vector<Shown> shown_;
};
