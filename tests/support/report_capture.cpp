/*
 * Puts a handler in place of the report output that stores each report with its rendered capture.
 * The handler holds this object's address, so the destructor removes it.
 */
#include "report_capture.h"

#include <gtest/gtest.h>

ReportCapture::ReportCapture()
{
    report::setOutputHandler([this](const report::Report& printed, report::Output output) {
        shown_.push_back({output, printed, report::capture(printed)});
    });
}

ReportCapture::~ReportCapture() { report::setOutputHandler({}); }

const ReportCapture::Shown& ReportCapture::last() const
{
    static const Shown none{report::Output::ModalPreview, {}, {}};
    if (shown_.empty()) {
        ADD_FAILURE() << "no print-out was previewed or printed";
        return none;
    }
    return shown_.back();
}

QStringList ReportCapture::texts() const
{
    return shown_.empty() ? QStringList() : shown_.back().capture.texts();
}

void ReportCapture::writePdf(const QString& fileName) const
{
    report::writePdf(last().report, fileName);
}
