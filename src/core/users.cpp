/*
 * Turns rows of the user table into User values and back, and decides whether a save may go
 * through. Reads pass through readUsers; saves go from a User to columnsOf, then parametersOf,
 * whose keys are the placeholders of the insert and update statements. Both saves first test the
 * signed-in level in cmain::MPASS, then do their checks and the write inside one transaction. That
 * level is shared with the rest of the program, and logOut resets it with the working-staff
 * globals before it signals the screens.
 */
#include "core/users.h"

#include "core/cmain.h"
#include "core/myVar.h"

#include "platform/conversions.h"
#include "platform/row_merge.h"

#include <QSqlQuery>
#include <algorithm>

namespace users {
namespace {

// Lists the whole table when used alone; a where clause may be appended, and the blanks at the
// ends keep the two apart.
const char* const selectUsers = " select * from market ";
const char* const whereName = " where usrname = :pold_usrname ";
const char* const whereLogin = " where usrname = :pusrname  and passwd = :ppasswd ";
const char* const selectStaff = " select sale_no, sale_name from sale  where sale_no =:q_sale_no ";
const char* const decodeStaff =
    "select sale_no, sale_name from sale where sale_no =:q_t_no order by sale_no ";
const char* const selectNames = "select usrname from market ";
const char* const insertStatement =
    " insert into market (usrname, passwd, name, ac1, per_no) "
    " values (:pusrname, :ppasswd, :pname, :pac1, :pper_no) ";
// A rename needs both names: the row is found by :pold_usrname while usrname is set from
// :pusrname.
const char* const updateStatement =
    " update market set usrname = :pusrname, passwd = :ppasswd, name = :pname, "
    " ac1 = :pac1, per_no = :pper_no  where usrname = :pold_usrname ";

// Columns are fetched by name, so the column order of the table does not matter. An empty ac1
// reads as 0, which isOn treats as no level.
QList<User> readUsers(QSqlQuery query)
{
    QList<User> list;
    while (query.next()) {
        list.append({query.value(QStringLiteral("usrname")).toString(),
                     query.value(QStringLiteral("passwd")).toString(),
                     query.value(QStringLiteral("name")).toString(),
                     query.value(QStringLiteral("ac1")).toInt(),
                     query.value(QStringLiteral("per_no")).toString()});
    }
    return list;
}

QStringList loginNames(platform::Connection& db)
{
    QSqlQuery q_locate = db.exec(QString::fromLatin1(selectNames));
    QStringList names;
    while (q_locate.next())
        names << q_locate.value(0).toString();
    return names;
}

// The columns a save writes, by name.
QVariantMap columnsOf(const User& user)
{
    // The keys must match the placeholders of both statements once ":p" is put before them, and
    // they are also what the merge in updateUser pairs values by.
    return {{"usrname", user.usrname},
            {"passwd", user.passwd},
            {"name", user.name},
            {"ac1", user.ac1},
            {"per_no", user.per_no}};
}

// Derives each placeholder from its column name: "ac1" becomes ":pac1". The old name is no column,
// so updateUser adds it separately.
QVariantMap parametersOf(const QVariantMap& columns)
{
    QVariantMap params;
    for (auto it = columns.cbegin(); it != columns.cend(); ++it)
        params.insert(QStringLiteral(":p") + it.key(), it.value());
    return params;
}

// Only the administrator keeps the users, and only while signed in: a
// logout or another user's login ends it.
bool administratorSignedIn()
{
    return cmain::MPASS == 1;
}

// Whether a user other than `except` has level 1.
bool anotherAdministrator(platform::Connection& db, const QString& except)
{
    // The user being saved is left out because its row still holds the old level when this runs.
    return db.exec(QStringLiteral(" select usrname from market where ac1 = 1 and usrname <> :pold_usrname "),
                   {{":pold_usrname", except}})
        .next();
}

// on[] by level 0, 1, 2, 3, 4, 5.
const MenuRight rights[] = {
    {"mmlogin", {true, true, true, true, true, true}},
    {"mmaccessory", {false, true, true, true, true, true}},
    {"mmback", {false, true, true, true, true, true}},
    {"mminstock", {false, true, true, true, true, false}},
    {"mmbooking", {true, true, true, true, true, false}},
    {"mmoutstock", {false, true, true, true, true, true}},
    {"mmedit", {false, true, true, true, true, false}},
    {"mmcash", {false, true, true, true, true, true}},
    {"mmref", {false, true, true, true, true, true}},
    {"mmreport", {false, true, true, false, false, false}},
    {"mmabout", {true, true, true, true, true, true}},
};

const MenuSwitch logout[] = {
    {"mmlogin", true},
    {"mmabout", true},
    {"mmaccessory", false},
    {"mmback", false},
    {"mminstock", false},
    {"mmoutstock", false},
    {"mmedit", false},
    {"mmcash", false},
    {"mmref", false},
    {"mmreport", false},
};

}  // namespace

QList<User> allUsers(platform::Connection& db)
{
    return readUsers(db.exec(QString::fromLatin1(selectUsers)));
}

QList<User> findUsers(platform::Connection& db, const QString& name, const QString& password)
{
    return readUsers(db.exec(QString::fromLatin1(selectUsers) + QString::fromLatin1(whereLogin),
                             {{":pusrname", convert::Trim(name)}, {":ppasswd", convert::Trim(password)}}));
}

bool grantsEditPermission(platform::Connection& db, const QString& name, const QString& password)
{
    QSqlQuery query_pass = db.exec(
        QStringLiteral("select usrname, passwd, ac1 from market "
                       "where usrname =:pusrname and passwd =:ppasswd"),
        {{":pusrname", name}, {":ppasswd", password}});
    // A row without a level (ac1 empty) grants nothing.
    if (!query_pass.next())
        return false;
    // An empty level converts to 0 and so falls below the range; level 4 is refused at the other
    // end.
    const int level = query_pass.value(2).toInt();
    return level >= 1 && level <= 3;
}

std::optional<Staff> findStaff(platform::Connection& db, const QString& code)
{
    QSqlQuery query_per = db.exec(QString::fromLatin1(selectStaff), {{":q_sale_no", code}});
    if (!query_per.next())
        return std::nullopt;
    return Staff{query_per.value(0).toString(), query_per.value(1).toString()};
}

// An unknown code and a staff member with an empty name both give ""; findStaff tells them apart.
QString staffName(platform::Connection& db, const QString& code)
{
    QSqlQuery query_temp = db.exec(QString::fromLatin1(decodeStaff), {{":q_t_no", code}});
    return query_temp.next() ? query_temp.value(1).toString() : QString();
}

bool newNameTaken(platform::Connection& db, const QString& name)
{
    const QStringList names = loginNames(db);
    // The test runs one way only: with "admin" stored, "adm" is refused but "admin2" is not. An
    // empty name is refused as soon as one user exists, since every string starts with it.
    return std::any_of(names.cbegin(), names.cend(),
                       [&](const QString& existing) { return existing.startsWith(name); });
}

bool nameOfAnotherUser(platform::Connection& db, const QString& name, const QString& oldName)
{
    // An unchanged name passes at once, so a user's own row is not counted as a duplicate. Whole
    // names are compared here, so a rename to "ad" passes while "admin" exists.
    return name != oldName && loginNames(db).contains(name);
}

bool isBlankPassword(const QString& password)
{
    return convert::Trim(password).isEmpty();
}

Saved insertUser(platform::Connection& db, const User& user)
{
    if (!administratorSignedIn())
        return Saved::NotAllowed;
    Saved saved = Saved::Yes;
    db.transaction([&] {
        if (newNameTaken(db, user.usrname)) {
            saved = Saved::NameTaken;
            // Leaves only the lambda, before anything is written; the reason travels out through
            // saved.
            return;
        }
        db.exec(QString::fromLatin1(insertStatement), parametersOf(columnsOf(user)));
    });
    return saved;
}

Saved updateUser(platform::Connection& db, const User& edited, const User& loaded,
                 const QString& oldName)
{
    if (!administratorSignedIn())
        return Saved::NotAllowed;
    Saved saved = Saved::Yes;
    db.transaction([&] {
        // The row is read again inside the transaction, because the merge needs its present values
        // and not those the panel loaded.
        const QList<User> stored = readUsers(db.exec(QString::fromLatin1(selectUsers)
                                                         + QString::fromLatin1(whereName),
                                                     {{":pold_usrname", oldName}}));
        if (stored.isEmpty())
            throw platform::DbError(QStringLiteral("The user \"%1\" was not found").arg(oldName));
        // If the panel loaded level 3 and left it, and another window has since stored 2, then 2
        // is written. The checks below must use this merged result, as it is what gets stored.
        const QVariantMap written =
            rowMerge::merge(columnsOf(edited), columnsOf(loaded), columnsOf(stored.first()));
        if (nameOfAnotherUser(db, written.value("usrname").toString(), oldName)) {
            saved = Saved::NameTaken;
            return;
        }
        // Only a step down from level 1 costs the extra query: stored 1 and written 2 with no
        // other administrator is refused, while 2 to 3 passes straight on.
        if (stored.first().ac1 == 1 && written.value("ac1").toInt() != 1
            && !anotherAdministrator(db, oldName)) {
            saved = Saved::LastAdministrator;
            return;
        }
        QVariantMap params = parametersOf(written);
        params.insert(QStringLiteral(":pold_usrname"), oldName);
        db.exec(QString::fromLatin1(updateStatement), params);
    });
    return saved;
}

void logOut()
{
    // The state is cleared before the signal goes out, so a directly connected screen already sees
    // the login ended.
    cmain::MPASS = 0;
    for (QString* working : {&myVar::M_USER_NO, &myVar::M_USER_NAME, &myVar::M_POS_USER_NO,
                             &myVar::M_POS_USER_NAME})
        working->clear();
    myVar::MPASS_EDIT = false;
    emit loginEvents().loggedOut();
}

LoginEvents& loginEvents()
{
    // Created on the first call and shared from then on, so senders and listeners meet at the same
    // object.
    static LoginEvents events;
    return events;
}

std::span<const MenuRight> menuRights()
{
    return rights;
}

std::span<const MenuSwitch> logoutMenu()
{
    return logout;
}

bool isOn(const MenuRight& right, int level)
{
    // Mapping other levels to 0 also keeps the index within the six entries: 3 reads on[3], while
    // 7 or -1 reads on[0].
    return right.on[level >= 1 && level <= 5 ? level : 0];
}

}  // namespace users
