#pragma once
// What the three room reports compute, with no widget: room income (the
// room-charge lines of the stays of a period with their agent), room use (the
// same lines with the stay's nights) and the booking history (the bookings
// whose nights meet a period). Their statements for the choices of the room
// screen, their row fields and their print-outs.

#include "reports/report_print.h"
#include "reports/report_rows.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace platform {
class Connection;
}

namespace room_reports {

// The row fields, in the CSV file's order; the stays' lines end with their
// VAT mode, which is not exported.
extern const std::array<reports::Field, 37> INCOME_FIELDS;
extern const std::array<reports::Field, 38> USE_FIELDS;
extern const std::array<reports::Field, 21> BOOKING_FIELDS;

// The three reports.
enum class RoomReport {
    Income,   // room-charge lines with their agent
    Use,      // room-charge lines with the stay's nights, no agent
    Bookings  // bookings, agents by name
};

// The agent choice, in the order of its items; no item chosen is All.
enum class AgentChoice { All = 0, One = 1, NoAgent = 2 };

// The sort choices, in the order of their items. The booking history keeps
// its bookings in booking order whatever is chosen.
enum class Sort { BillNo, Date, Time, Staff, Customer, RoomNo, RoomName };

// The choices of one Process.
struct RoomQuery {
    QString fromKey;  // "YYYYMMDD"
    QString toKey;
    QString branch;   // "" all offices; the bookings have none
    QString haveVat;  // picks the kind of the stays
    bool oneRoom = false;
    QString room;  // the start of a room code, as typed
    AgentChoice agent = AgentChoice::All;
    QString agentText;  // the start of an agent's code (stays) or name (bookings)
    int sort = -1;      // -1: the database's order
};

// Room income and room use: the room-charge lines of the stays of the
// period, office and kind, of the chosen room and agent; room use's date sort
// orders by the first night. Booking history: the bookings whose nights meet
// the period, both ends included, active or ended, of the chosen room and
// agent, in booking order.
reports::Statement lineStatement(RoomReport report, const RoomQuery& query);

// The header discounts that MDISC sums: the stays of the period, office and
// kind without VAT, of the chosen room and agent; none under VAT and none for
// the bookings, which carry no amounts.
std::optional<reports::Statement> discountStatement(RoomReport report, const RoomQuery& query);

// The calculated fields of a row: for the stays' lines the VAT split of the
// sales by date (of PRO_QTY, UNIT_PRICE, PRICE, TAX_1, TOTAL_1); the bookings
// have none.
void calculate(RoomReport report, reports::CalcRow& row, const QString& haveVat,
               const QString& typeVat);

// The name of an agent code, "" when there is no such agent.
QString DECODE_BROKER_NAME(platform::Connection& db, const QString& code);

// The print-out in a bill language ("0" Thai, "1" English, "2" Lao), with
// the period of the rows and the five totals as the screen shows them. Room
// income and room use print the same list.
report::Report printout(RoomReport report, const reports::ReportRows& rows,
                        const QString& billLanguage, const QString& from, const QString& to,
                        const QStringList& totals);

}  // namespace room_reports
