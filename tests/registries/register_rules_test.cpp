// The register base's plain routines that every register relies on.

#include "registries/register_rules.h"
#include "test_support.h"

#include <QStandardItemModel>

namespace {

using registers::Caption;
using registers::Language;
using registers::LaoFallback;

TEST(RegisterRules, LaoCaptionsFallBackAsTheScreenSays)
{
    const Caption own{"Label1", "ไทย", "English", QStringLiteral("ລາວ")};
    // A Lao text that is given but blank counts as a caption and shows as nothing. Only a caption
    // built without its fourth value, like `none` below, falls back to the language the screen
    // names.
    const Caption emptied{"Label2", "ไทย", "English", QString()};
    const Caption none{"Label3", "ไทย", "English"};
    EXPECT_QSTRING_EQ("ລາວ", captionText(own, Language::Lao, LaoFallback::Thai));
    EXPECT_QSTRING_EQ("", captionText(emptied, Language::Lao, LaoFallback::Thai));
    EXPECT_QSTRING_EQ("ไทย", captionText(none, Language::Lao, LaoFallback::Thai));
    EXPECT_QSTRING_EQ("English", captionText(none, Language::Lao, LaoFallback::English));
    EXPECT_QSTRING_EQ("English", captionText(own, registers::screenLanguage("1"), LaoFallback::Thai));
    // Any language code other than "1" and "2" shows the Thai design captions.
    EXPECT_QSTRING_EQ("ไทย", captionText(own, registers::screenLanguage("7"), LaoFallback::Thai));
}

TEST(RegisterRules, SearchesTheListByCodeAndByName)
{
    QStandardItemModel list;
    for (const char* name : {"Smith", "smart", "Smart", "Sm"})
        list.appendRow(new QStandardItem(QString::fromUtf8(name)));
    // The exact search ignores case but needs the whole text, and the first match wins: "SMART"
    // stops at row 1 ("smart") before row 2, while "Smar" matches no row.
    EXPECT_EQ(1, registers::locateExact(list, 0, "SMART"));
    EXPECT_EQ(-1, registers::locateExact(list, 0, "Smar"));
    EXPECT_EQ(0, registers::locatePrefix(list, 0, "Sm"));
    // The prefix search minds case: "Sma" passes "Smith" and "smart" and stops at row 2, and "SMA"
    // finds nothing.
    EXPECT_EQ(2, registers::locatePrefix(list, 0, "Sma"));
    EXPECT_EQ(-1, registers::locatePrefix(list, 0, "SMA"));
}

TEST(RegisterRules, ShowsStoredValuesAsTheFieldsDo)
{
    EXPECT_QSTRING_EQ("2.5", registers::displayText(QVariant(2.5)));
    EXPECT_QSTRING_EQ("5", registers::displayText(QVariant(5.0)));
    EXPECT_QSTRING_EQ("", registers::displayText(QVariant()));
    // Text comes back unchanged, so a code keeps its leading zeros.
    EXPECT_QSTRING_EQ("0000041", registers::displayText(QVariant(QStringLiteral("0000041"))));
}

}  // namespace
