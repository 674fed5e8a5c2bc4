#pragma once
// Document numbers of the stay screen (kinds 1, 2) and the purchase screen
// (kinds 3, 4), without a widget: the series of a kind, the next number, the
// first-number check and the counter row `que`.
//
// A number is the series key (the kind's four-character prefix and the kind
// digit) followed by a six-digit running part. The counter row holds the last
// number issued per kind. A save runs the numbering this way:
//   1. before its transaction: CHECK_NEW_PREFIX; when the series is new the
//      screen asks for the first running number (firstNumberBox, asked by
//      askFirstNumber in document_screen.h) and shows what CHKNEW_NO says
//      about the answer;
//   2. inside its write transaction: GET_RUN_BILL2 (which reads the counter
//      again, so a number another desk took meanwhile is not issued twice),
//      then writeCounter, then the header.
// Every routine reports a failure by throwing: NumberingError when no number
// can be issued, platform::DbError when a statement fails or a counter write
// changes no row (kind RowMissing). The screen turns them into its own
// message through failureMessages, which the screen shows (showFailure in
// document_screen.h).

#include "platform/database.h"
#include "platform/errors.h"

#include <QString>
#include <QStringList>

namespace documents {

// The two screens that issue numbers. Each has its own texts and addresses
// the counter row its own way: the stay screen by of_no "000", the purchase
// screen by que_id 1.
enum class NumberingScreen { Stay, Purchase };

// The counter column of a kind 1..8 ("que_inv_n", "que_inv_v", "que_ord_n",
// ...) and the header table its documents live in ("invoice", "order0",
// "tmpord", "quotation"). Throws platform::Error for another kind.
QString counterColumn(int kind);
QString headerTable(int kind);

// The series key: the kind's prefix followed by the kind digit.
QString seriesKey(const QString& prefix, int kind);

// The placeholder shown in the number field after Add: "TEMP" and a whole
// number 0..999998 without leading zeros. It never reaches a table.
QString temporaryNumber();

// True for exactly six ASCII digits: the only running parts issued or
// continued ("+00001", " 00001", "00001" and "0000a1" are not).
bool isRunningPart(const QString& text);

// What the counter says about a series (CHECK_NEW_PREFIX).
struct SeriesState {
    QString stored;           // the counter column's number; "" when empty or null
    bool newSeries = false;   // NEW_RUN_BILL: the stored number is of another series
    QString lastBill;         // MLAST_BILL: the stored running part (continuing series)
};

// Reads the kind's counter column from the first row of `que` (no condition:
// a missing row reads as empty) and compares its first five characters with
// `key`, exactly.
SeriesState CHECK_NEW_PREFIX(platform::Connection& db, int kind, const QString& key);

// The first-number box of a screen in a screen language ("0" Thai, "1"
// English, "2" Lao): title, prompt and the default answer "000001", which a
// box closed without OK also answers.
struct FirstNumberBox {
    QString title;
    QString prompt;
    QString defaultAnswer;
};
FirstNumberBox firstNumberBox(NumberingScreen screen, const QString& language);

// The warnings the typed first number gets, in the order they are shown (none
// when it is six ASCII digits). They are Thai on every screen language.
QStringList CHKNEW_NO(const QString& NEW_NO);

// The screen's text for a number that cannot be issued now; Lao screens get
// the English one.
QString numberingFailureText(NumberingScreen screen, const QString& language);

// The message a document screen shows, in its language ("0" Thai, "1"
// English, "2" Lao), for a failure of a save, line post or delete of the kind
// given. A lock is named only for a lock; a refused number has its own two
// boxes (showFailure).
QString failureText(platform::Fault fault, const QString& language);

// The messages a document screen shows, one box each, for a failure of the
// kind given: a refused number gets the numbering's failure text, then the
// save's refusal "ไม่สามารถบันทึกข้อมูลได้..."; a lock gets `lockText` where the
// action has a lock text of its own, else the screen's; any other failure
// its failureText.
QStringList failureMessages(NumberingScreen screen, const QString& language, platform::Fault fault,
                            const QString& lockText = QString());

class NumberingError : public platform::Error {
public:
    enum class Reason {
        NoFirstNumber,      // the series is new but no first number was asked for
        BadFirstNumber,     // the typed first number is not six ASCII digits
        BadStoredNumber,    // the counter's running part is not six ASCII digits
        SeriesFull,         // the series has reached 999999
        NumberUsed,         // a document already has the number
    };
    NumberingError(Reason reason, const QString& message)
        : platform::Error(message, platform::Fault::NumberRefused), reason_(reason)
    {
    }
    Reason reason() const { return reason_; }

private:
    Reason reason_;
};

// The next number of the kind's series (M_POST_INV_NO), inside the caller's
// write transaction: a new series takes the key and `NEW_NO` (the first number
// typed in the box; ignored when the series continues), a continuing one the
// stored running part plus one. Throws NumberingError when the number cannot
// be issued, among them a number that a header of the kind's table already
// carries.
QString GET_RUN_BILL2(platform::Connection& db, int kind, const QString& prefix,
                      const QString& NEW_NO = QString());

// Records `number` as the last one of its kind in the counter row, as the
// screen addresses it. Throws platform::DbError when no row changes.
void writeCounter(platform::Connection& db, NumberingScreen screen, int kind, const QString& number);

// After a document was deleted: each counter of kinds 1..4 gets the highest
// number left in its series, or "" when none is left, the series taken from
// the settings row's prefixes as they are now; the counters of kinds 5..8 are
// emptied and the two service counters get the screen's value ("0" stay, ""
// purchase). Runs inside the caller's transaction; throws platform::DbError
// when the counter row or the settings row is missing.
void rewriteCounters(platform::Connection& db, NumberingScreen screen);

}  // namespace documents
