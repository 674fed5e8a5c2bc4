#include "reports/report_rows.h"

#include "platform/errors.h"
#include "platform/pascal.h"

#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>

namespace reports {

ReportRows::ReportRows(std::span<const Field> fields)
{
    for (const Field& field : fields) {
        const QString name = QString::fromLatin1(field.name);
        exact_.insert(name, int(fields_.size()));
        index_.insert(name.toLower(), int(fields_.size()));
        fields_ << name;
    }
}

int ReportRows::indexOf(const QString& field) const
{
    // Most names are asked for as the report states them; the rest ignore case.
    const auto exact = exact_.constFind(field);
    return exact != exact_.constEnd() ? exact.value() : index_.value(field.toLower(), -1);
}

QVariant ReportRows::value(int row, const QString& field) const
{
    const int column = indexOf(field);
    if (row < 0 || row >= count() || column < 0)
        return {};
    return rows_[size_t(row)].value(column);
}

report::Rows ReportRows::printRows() const
{
    report::Rows rows;
    rows.reserve(rows_.size());
    for (const QVariantList& values : rows_) {
        report::Row row;
        for (int i = 0; i < fields_.size(); ++i)
            row.insert(fields_[i], values.value(i));
        rows.push_back(std::move(row));
    }
    return rows;
}

QVariant CalcRow::value(const QString& field) const
{
    const int column = shape_.indexOf(field);
    return column < 0 ? QVariant() : values_.value(column);
}

void CalcRow::set(const QString& field, const QVariant& value)
{
    const int column = shape_.indexOf(field);
    if (column < 0)
        throw platform::Error(QStringLiteral("Field '%1' not found").arg(field));
    values_[column] = value;
}

namespace {

void throwIfFailed(const QSqlQuery& query)
{
    if (query.lastError().isValid())
        throw platform::DbError(query.lastError().text());
}

}  // namespace

ReportRows readRows(QSqlQuery& query, std::span<const Field> fields, const Calculate& calculate)
{
    ReportRows rows(fields);
    // The field of each statement column, by name; a name the statement
    // gives twice takes "_1" the second time.
    const QSqlRecord record = query.record();
    std::vector<int> fieldOf;
    QSet<QString> seen;
    for (int c = 0; c < record.count(); ++c) {
        QString name = record.fieldName(c).toLower();
        if (seen.contains(name))
            name += QStringLiteral("_1");
        seen.insert(name);
        const int field = rows.indexOf(name);
        if (field < 0 || fields[size_t(field)].calculated)
            throw platform::Error(QStringLiteral("The report has no field for column '%1'").arg(name));
        fieldOf.push_back(field);
    }
    for (size_t f = 0; f < fields.size(); ++f)
        if (!fields[f].calculated && std::find(fieldOf.begin(), fieldOf.end(), int(f)) == fieldOf.end())
            throw platform::Error(
                QStringLiteral("The statement gives no column '%1'").arg(QString::fromLatin1(fields[f].name)));

    while (query.next()) {
        QVariantList values(fields.size());
        for (int c = 0; c < int(fieldOf.size()); ++c)
            values[fieldOf[size_t(c)]] = query.value(c);
        if (calculate) {
            CalcRow row(rows, values);
            calculate(row);
        }
        rows.append(std::move(values));
    }
    throwIfFailed(query);
    return rows;
}

std::vector<double> firstColumn(QSqlQuery& query)
{
    std::vector<double> values;
    while (query.next())
        values.push_back(query.value(0).toDouble());
    throwIfFailed(query);
    return values;
}

QString TRACK_BRANCH_NO(const QString& text)
{
    if (text == QStringLiteral("ทั้งหมด") || text == QLatin1String("All"))
        return QString();
    return pascal::Trim(text);
}

QString allOfficesWord(const QString& language)
{
    if (language == QLatin1String("0"))
        return QStringLiteral("ทั้งหมด");
    if (language == QLatin1String("1"))
        return QStringLiteral("All");
    return QString();
}

QString kindDigit(Family family, const QString& haveVat)
{
    const bool sales = family == Family::Sales;
    if (haveVat == QLatin1String("0"))
        return sales ? QStringLiteral("1") : QStringLiteral("3");
    if (haveVat == QLatin1String("1"))
        return sales ? QStringLiteral("2") : QStringLiteral("4");
    return QString();
}

std::optional<QString> discountKind(Family family, const QString& haveVat)
{
    if (haveVat == QLatin1String("1"))
        return std::nullopt;
    return kindDigit(family, QStringLiteral("0"));
}

LineSplit splitLine(double qty, double unitPrice, double price, double tax, double total,
                    const QString& haveVat, const QString& typeVat)
{
    LineSplit split;
    split.tt_price = qty * unitPrice;
    split.total_price = price;
    if (haveVat == QLatin1String("1")) {
        const pascal::Currency vat = pascal::Currency::fromDouble(tax).roundedTo2();
        split.total_rate_vat = vat.toDouble();
        if (typeVat == QLatin1String("1")) {
            split.total_price = price - split.total_rate_vat;
            split.total_all = total;
        } else {
            split.total_all = (pascal::Currency::fromDouble(price) + vat).toDouble();
        }
        return split;
    }
    split.total_all = split.total_price;
    return split;
}

Totals computeTotals(const ReportRows& rows, const TotalsRule& rule,
                     const std::vector<double>& discounts, const QString& typeVat)
{
    const QString amount = QString::fromLatin1(rule.amountField);
    const QString vat = QString::fromLatin1(rule.vatField);
    Totals totals;
    if (rule.arithmetic == Arithmetic::FixedPoint) {
        using pascal::Currency;
        Currency sum, tax, disc;
        for (int row = 0; row < rows.count(); ++row) {
            if (!amount.isEmpty())
                sum += Currency::fromDouble(rows.number(row, amount));
            if (!vat.isEmpty())
                tax += Currency::fromDouble(rows.number(row, vat));
        }
        for (double d : discounts)
            disc += Currency::fromDouble(d);
        const Currency afterDisc = sum - disc;
        const Currency grand = typeVat == QLatin1String("1") ? afterDisc : afterDisc + tax;
        totals.MSUM = sum.toDouble();
        totals.MDISC = disc.toDouble();
        totals.MAFTER_DISC = afterDisc.toDouble();
        totals.MTAX = tax.toDouble();
        totals.MGRAND_TOTAL = grand.toDouble();
        return totals;
    }
    for (int row = 0; row < rows.count(); ++row) {
        if (!amount.isEmpty())
            totals.MSUM += rows.number(row, amount);
        if (!vat.isEmpty())
            totals.MTAX += rows.number(row, vat);
    }
    for (double d : discounts)
        totals.MDISC += d;
    totals.MAFTER_DISC = totals.MSUM - totals.MDISC;
    totals.MGRAND_TOTAL =
        typeVat == QLatin1String("1") ? totals.MAFTER_DISC : totals.MAFTER_DISC + totals.MTAX;
    return totals;
}

QStringList totalTexts(const Totals& totals, const QString& mask)
{
    QStringList texts;
    for (double value : {totals.MSUM, totals.MDISC, totals.MAFTER_DISC, totals.MTAX,
                         totals.MGRAND_TOTAL})
        texts << pascal::FormatFloat(mask, value);
    return texts;
}

}  // namespace reports
