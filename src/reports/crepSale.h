#pragma once
// The staff register report: staff by name, code, department or province.
// A register report (RegisterReport.h).

#include "reports/RegisterReport.h"

#include <QPointer>

namespace crepSale {

class Trepsale : public reports::RegisterReport {
    Q_OBJECT
public:
    explicit Trepsale(QWidget* parent = nullptr);
};

extern QPointer<Trepsale> repsale;

}  // namespace crepSale
