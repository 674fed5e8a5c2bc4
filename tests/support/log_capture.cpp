/*
 * Collects warnings through a Qt message handler, a plain function, so the list is shared by the
 * whole process and each new capture empties it.
 */
#include "log_capture.h"

namespace {

QStringList captured;

void record(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Other message types are dropped, not passed on.
    if (type == QtWarningMsg)
        captured << QString::fromUtf8(context.category) + QStringLiteral(": ") + message;
}

}  // namespace

LogCapture::LogCapture()
{
    captured.clear();
    previous_ = qInstallMessageHandler(record);
}

LogCapture::~LogCapture()
{
    qInstallMessageHandler(previous_);
}

QStringList LogCapture::warnings() const
{
    return captured;
}
