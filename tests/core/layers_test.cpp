// The folders of src/ are floors: a file includes from its own floor and the
// floors below it only. An include from above ties a shared unit to a screen
// that needs it, and the next change to that screen rebuilds, and may break,
// everything below.

#include "test_support.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

namespace {

// From the ground up; src/main.cpp stands above them all.
const QStringList floors = {"platform", "core", "registries", "rooms",
                            "documents", "purchasing", "reports", "app"};

struct Include {
    QString file;    // as "core/cmain.cpp"
    QString target;  // as "platform/database.h"
};

QList<Include> includesUnder(const QString& srcDir)
{
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*\"([^\"]+)\""),
                                            QRegularExpression::MultilineOption);
    QList<Include> found;
    QDirIterator files(srcDir, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            ADD_FAILURE() << "cannot read " << path.toStdString();
        const QString text = QString::fromUtf8(file.readAll());
        for (auto m = include.globalMatch(text); m.hasNext();)
            found.append({path.mid(srcDir.size() + 1), m.next().captured(1)});
    }
    return found;
}

int floorOf(const QString& relative)
{
    return floors.indexOf(relative.section(QLatin1Char('/'), 0, 0));
}

}  // namespace

TEST(LayersTest, NoFileIncludesFromAFloorAboveItsOwn)
{
    const QList<Include> includes = includesUnder(sourceFile(QStringLiteral("src")));

    QSet<QString> floorsRead;
    for (const Include& inc : includes) {
        const int own = inc.file == QLatin1String("main.cpp") ? floors.size() : floorOf(inc.file);
        ASSERT_GE(own, 0) << inc.file.toStdString() << " lies in a folder that is no floor";
        floorsRead.insert(inc.file.section(QLatin1Char('/'), 0, 0));
        const int target = floorOf(inc.target);
        if (target < 0)
            continue;  // a file of the same folder named without its folder
        EXPECT_LE(target, own) << inc.file.toStdString() << " includes " << inc.target.toStdString();
    }
    // Every floor was read, so a moved source tree cannot pass unread.
    for (const QString& floor : floors)
        EXPECT_TRUE(floorsRead.contains(floor)) << "no include read under src/" << floor.toStdString();
}
