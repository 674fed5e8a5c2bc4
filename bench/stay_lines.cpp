// The stay screen's work on the shared large database (see
// bench/support/large_database.h), each against the same file without the
// added indexes: a product pick with its available quantity, a line post
// with the document's totals, and a header save of a new stay with the
// reload of the saved document. The writes work on copies of the two files.
// Run: build/bench_stay_lines

#include "documents/stay_lines.h"
#include "documents/stay_save.h"
#include "large_database.h"
#include "platform/database.h"
#include "ratio_reporter.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

namespace {

using namespace cmobile;

// The room a new stay is saved into. In the generated file every room's last
// stay is open, so the copy checks this room's guest out first: a new stay
// in a room another holds is refused.
const QString FREED_ROOM = QStringLiteral("0042");

// Checks out the open stays of `room`, as the payment does.
void checkOut(platform::Connection& db, const QString& room)
{
    db.exec(QStringLiteral("update invoice set fg_clear = '0', fg_use = '0' "
                           "where accessory_no = :room and fg_clear = '1'"),
            {{QStringLiteral(":room"), room}});
}

// A program folder holding a copy of the large database (with its indexes or
// without), made once per run and kept for every benchmark that writes.
struct Copy {
    QTemporaryDir dir;
    platform::Connection db;
    QString openStay;  // an open document of kind 1, in another room

    explicit Copy(bool indexed)
    {
        bench::makeLargeProgramFolder(dir.path() + QLatin1Char('/'), indexed);
        db.setDatabaseName(dir.path() + QStringLiteral("/dat_hotel.s3db"));
        checkOut(db, FREED_ROOM);
        openStay = db.scalar(QStringLiteral("select inv_no from invoice where fg_clear = '1' "
                                            "and inv_type = '1' limit 1"))
                       .toString();
    }
};

// The copies made so far, by "indexed"; emptied before the application goes,
// as their connections must close while it lives.
std::map<bool, std::unique_ptr<Copy>> copies;

Copy& copyOf(bool indexed)
{
    std::unique_ptr<Copy>& copy = copies[indexed];
    if (!copy)
        copy = std::make_unique<Copy>(indexed);
    return *copy;
}

// A product code of the generated register, a different one each time.
QString productCode(int64_t i)
{
    return QStringLiteral("P%1").arg(1 + i * 37 % bench::LargeDatabase::kProducts, 5, 10, QLatin1Char('0'));
}

void BM_ProductPick(benchmark::State& state)
{
    bench::LargeDatabaseReader db(state.range(0) != 0);
    int64_t i = 0;
    for (auto _ : state) {
        const Product product = *productByCode(db, productCode(i++));
        benchmark::DoNotOptimize(availableStock(db, product, product.lot_default));
    }
}

void BM_LinePost(benchmark::State& state)
{
    Copy& copy = copyOf(state.range(0));
    int64_t i = 0;
    for (auto _ : state) {
        LineEntry entry;
        entry.TBPart = *productByCode(copy.db, productCode(i++));
        entry.line.M1PRO_NO = entry.TBPart.pro_no;
        entry.line.M1PRO_NAME = entry.TBPart.pro_name;
        entry.line.M1PRO_UNIT = entry.TBPart.pro_unit;
        entry.line.M1PRO_QTY = 2;
        entry.line.M1UNIT_PRICE = entry.TBPart.pro_sprice;
        const PostResult posted =
            POSTINVOICE(copy.db, entry, {copy.openStay, KIND_NO_VAT, QStringLiteral("0"), QStringLiteral("000")});
        state.PauseTiming();
        if (posted.notEnoughStock) {
            state.SkipWithError(("the line post of " + entry.TBPart.pro_no.toStdString()
                                 + " was refused: not enough stock").c_str());
            break;
        }
        copy.db.exec(QStringLiteral("delete from invoice1 where auto = :a"), {{QStringLiteral(":a"), posted.posted.M1AUTO}});
        state.ResumeTiming();
    }
}

// What a refused header save names, in the words of its check.
std::string refusalText(const SaveResult& saved)
{
    switch (saved.check) {
    case SaveCheck::Passed: return "passed";
    case SaveCheck::BadDate: return "the document date is no date";
    case SaveCheck::NoCreditTerm: return "no credit term";
    case SaveCheck::NoStaff: return "no staff";
    case SaveCheck::NoCustomer: return "no customer";
    case SaveCheck::LastBeforeFirst: return "the last night lies before the first";
    case SaveCheck::BadDueDate: return "the due date is no date";
    case SaveCheck::BadDiscount: return "the bill discount is refused";
    case SaveCheck::BadDeposit: return "the deposit is refused";
    case SaveCheck::UnknownCustomer: return "no customer has that code";
    case SaveCheck::UnknownRoom: return "no such room";
    case SaveCheck::RoomOccupied: return "the room is held by " + saved.occupiedBy.toStdString();
    case SaveCheck::RoomChanged: return "the stay's room was changed";
    }
    return "an unknown check";
}

void BM_HeaderSaveAndReload(benchmark::State& state)
{
    Copy& copy = copyOf(state.range(0));
    HeaderInput in;
    in.add = true;
    in.kind = KIND_NO_VAT;
    in.prefix = QStringLiteral("INVN");
    in.header.TOF_NO = QStringLiteral("000");
    in.header.TTIMER = QStringLiteral("0");
    in.dateText = QStringLiteral("31/12/2026");
    in.creditText = QStringLiteral("สด");
    in.staffText = QStringLiteral("พนักงาน 7");
    in.customerCode = QStringLiteral("C000042");
    in.room = FREED_ROOM;
    in.header.TACC_INDEX = 42;
    in.firstNight = QDate(2026, 12, 31);
    in.lastNight = QDate(2027, 1, 2);
    in.typeVat = QStringLiteral("0");
    in.timeOfDay = QStringLiteral("10:00:00");
    for (auto _ : state) {
        const SaveResult saved = POST_MASTER(copy.db, in);
        benchmark::DoNotOptimize(readDocument(copy.db, saved.saved.TINV_NO));
        state.PauseTiming();
        if (saved.check != SaveCheck::Passed) {
            state.SkipWithError(("the header save was refused: " + refusalText(saved)).c_str());
            break;
        }
        // The guest leaves, so the next stay finds the room free.
        checkOut(copy.db, FREED_ROOM);
        state.ResumeTiming();
    }
}

BENCHMARK(BM_ProductPick)->ArgName("indexed")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LinePost)->ArgName("indexed")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeaderSaveAndReload)->ArgName("indexed")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    const int status = bench::runWithRatios();
    copies.clear();
    return status;
}
