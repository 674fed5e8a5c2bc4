#pragma once
// A temporary program folder made as scripts/make-program-folder.sh makes one:
// dat_hotel.s3db from db/schema.sql and db/seed.sql, app_path.txt,
// APP_DATABASE.txt "3", App_Cash.txt "0", the folders backup, CSV and picture
// (with temp.jpg), the board pictures, logo.bmp and the document screens'
// refresh.jpg, brand.jpg and business.jpg, all from db/pictures. The
// working folder is the program folder, as when the program is started there.

#include <QString>
#include <QTemporaryDir>
#include <QVariant>
#include <QVariantMap>

class ProgramFolder {
public:
    ProgramFolder();
    ~ProgramFolder();

    // The folder with its trailing separator (what M_PATH holds).
    QString path() const;
    QString file(const QString& name) const { return path() + name; }
    QString databaseFile() const { return file(QStringLiteral("dat_hotel.s3db")); }

    // Runs SQL on the database file outside the program (to arrange a case
    // or to look at what the program wrote). Fails the test on an error.
    void exec(const QString& sql, const QVariantMap& params = {}) const;
    QVariant scalar(const QString& sql, const QVariantMap& params = {}) const;
    // One stored column of the row of `table` whose `keyColumn` holds `key`.
    QVariant stored(const QString& table, const QString& column, const QString& keyColumn,
                    const QVariant& key) const;
    // Inserts one row of `table` from column -> value, every value bound.
    void insert(const QString& table, const QVariantMap& row) const;
    int count(const QString& table, const QString& where = QString(),
              const QVariantMap& params = {}) const;
    // Overwrites the first page of a table in the database file with
    // garbage, as a disk fault would; the file still opens.
    void damageTable(const QString& table) const;

private:
    QTemporaryDir dir_;
    QString previousWorkingFolder_;
};

// Builds a database file from db/schema.sql and db/seed.sql. Throws
// std::runtime_error when a statement fails.
void buildDatabase(const QString& fileName);
// Writes a small JPEG picture of the given colour (a record's own picture).
void writePicture(const QString& fileName, const QString& colour = QStringLiteral("gray"));
// Makes a complete program folder in `folder` (which must exist).
void makeProgramFolder(const QString& folder);
// The source tree's file of that relative name.
QString sourceFile(const QString& relative);

// Sets the shared globals as start-up sets them for a folder that starts
// without error, and the rest as they are at program start (tests start from
// a logged-out program).
void resetGlobals(const QString& programFolder);
