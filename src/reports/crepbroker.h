#pragma once
// The agent register report: agents by name, code or province.
// A register report (RegisterReport.h).

#include "reports/RegisterReport.h"

#include <QPointer>

namespace crepbroker {

class Trepbroker : public reports::RegisterReport {
    Q_OBJECT
public:
    explicit Trepbroker(QWidget* parent = nullptr);
};

extern QPointer<Trepbroker> repbroker;

}  // namespace crepbroker
