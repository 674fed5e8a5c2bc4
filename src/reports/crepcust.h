#pragma once
// The customer register report: customers by name, code, group or province.
// A register report (RegisterReport.h).

#include "reports/RegisterReport.h"

#include <QPointer>

namespace crepcust {

class Trepcust : public reports::RegisterReport {
    Q_OBJECT
public:
    explicit Trepcust(QWidget* parent = nullptr);
};

extern QPointer<Trepcust> repcust;

}  // namespace crepcust
