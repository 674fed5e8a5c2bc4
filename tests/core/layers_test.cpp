// The folders of src/ are floors: a file includes from its own floor and the
// floors below it only. An include from above ties a shared unit to a screen
// that needs it, and the next change to that screen rebuilds, and may break,
// everything below. An include is read as the compiler reads it: from the
// including file's folder first, then from src/; a path that climbs ("..")
// is refused outright, whatever it reaches.

#include "test_support.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <utility>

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

// The file under src/ that `inc` names, as "documents/document_rules.h":
// the including file's folder is searched first, then src/. Empty when
// neither holds it.
QString resolved(const QString& srcDir, const Include& inc)
{
    const QDir src(srcDir);
    const QString folder = QFileInfo(inc.file).path();
    for (const QString& candidate : {QDir::cleanPath(folder + QLatin1Char('/') + inc.target),
                                     QDir::cleanPath(inc.target)}) {
        if (QFileInfo::exists(src.filePath(candidate)))
            return candidate;
    }
    return QString();
}

bool climbs(const QString& target)
{
    return target.split(QLatin1Char('/')).contains(QStringLiteral(".."));
}

// The includes of `srcDir` that break the floors, each as
// "<file> includes <target>".
QStringList misplacedIncludes(const QString& srcDir)
{
    QStringList wrong;
    for (const Include& inc : includesUnder(srcDir)) {
        const int own = inc.file == QLatin1String("main.cpp") ? floors.size() : floorOf(inc.file);
        const QString target = resolved(srcDir, inc);
        if (own < 0 || climbs(inc.target) || target.isEmpty() || floorOf(target) < 0
            || floorOf(target) > own)
            wrong << inc.file + QStringLiteral(" includes ") + inc.target;
    }
    return wrong;
}

// A source tree in a scratch folder: each file its text.
QString writeTree(const QString& root, const QList<std::pair<QString, QString>>& files)
{
    for (const auto& [name, text] : files) {
        QDir().mkpath(QFileInfo(root + QLatin1Char('/') + name).path());
        QFile file(root + QLatin1Char('/') + name);
        if (!file.open(QIODevice::WriteOnly))
            ADD_FAILURE() << "cannot write " << name.toStdString();
        file.write(text.toUtf8());
    }
    return root;
}

}  // namespace

TEST(LayersTest, NoFileIncludesFromAFloorAboveItsOwn)
{
    const QString srcDir = sourceFile(QStringLiteral("src"));
    EXPECT_EQ(QStringList(), misplacedIncludes(srcDir));

    // Every floor was read, so a moved source tree cannot pass unread.
    QSet<QString> floorsRead;
    for (const Include& inc : includesUnder(srcDir))
        floorsRead.insert(inc.file.section(QLatin1Char('/'), 0, 0));
    for (const QString& floor : floors)
        EXPECT_TRUE(floorsRead.contains(floor)) << "no include read under src/" << floor.toStdString();
}

// Each way a file of core/ could reach a floor above, and the ways it may
// reach its own floor and those below.
TEST(LayersTest, AnIncludeIsReadFromTheIncludingFilesFolderAndMayNotClimb)
{
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString src = writeTree(scratch.path(), {
        {"platform/base.h", ""},
        {"core/own.h", ""},
        {"documents/document_rules.h", ""},
        {"core/by_floor.cpp", "#include \"core/own.h\"\n#include \"platform/base.h\"\n"},
        {"core/same_folder.cpp", "#include \"own.h\"\n"},
        {"core/climbs_up.cpp", "#include \"../documents/document_rules.h\"\n"},
        {"core/climbs_down.cpp", "#include \"../platform/base.h\"\n"},
        {"core/from_above.cpp", "#include \"documents/document_rules.h\"\n"},
        {"core/nowhere.cpp", "#include \"document_rules.h\"\n"},
        {"main.cpp", "#include \"documents/document_rules.h\"\n"},
    });
    EXPECT_EQ((QStringList{"core/climbs_down.cpp includes ../platform/base.h",
                           "core/climbs_up.cpp includes ../documents/document_rules.h",
                           "core/from_above.cpp includes documents/document_rules.h",
                           "core/nowhere.cpp includes document_rules.h"}),
              [&] {
                  QStringList wrong = misplacedIncludes(src);
                  wrong.sort();
                  return wrong;
              }());
}
