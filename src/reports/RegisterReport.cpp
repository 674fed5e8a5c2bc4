/*
 * Lists a register's rows by a search text, a search choice and a sort choice, and previews the
 * list for printing. OPEN_MASTER() is the one path to the database: Process, Enter in the search
 * field and the first activation all lead there. It builds the statement from the three inputs,
 * reads the rows, fills in their addresses and hands them to the model, from which the grid, the
 * cell click and the print-out then read. The constructor sets Thai texts, and FormActivate()
 * replaces them once when the program's language is English.
 */
#include "reports/RegisterReport.h"

#include "core/myVar.h"
#include "platform/controls.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace reports {

namespace {

// Applied with "0" in the constructor and again only when M_LANGQUE is "1"; in any other language
// the window keeps its first texts.
const captions::Row CAPTIONS[] = {
    {"SpeedButton8", {"พิมพ์", "&Print", ""}},
    {"Button1", {"ประมวลผล", "&Process", ""}},
    {"SpeedButton2", {"เลิก", "&Exit", ""}},
    {"RadioGroup1", {" ค้นหาโดย ", " Search By ", ""}},
    {"RadioGroup2", {" จัด เรียงโดย  ", " Order by By ", ""}},
};

const char* const ENGLISH_PROMPT = "Search for...";

bool thai() { return myVar::M_LANGQUE == QLatin1String("0"); }
bool english() { return myVar::M_LANGQUE == QLatin1String("1"); }

// The items of a group in a language.
template <typename Choice>
QStringList items(std::span<const Choice> choices, const QString& language)
{
    QStringList texts;
    for (const Choice& c : choices)
        texts << captions::caption(c.item, language);
    return texts;
}

// Renames the items of a group already shown (new items would stay hidden).
void setItemTexts(platform::RadioGroup* group, const QStringList& texts)
{
    // The group must already hold at least as many items as there are texts, in the same order.
    for (int i = 0; i < texts.size(); ++i)
        group->setItemText(i, texts[i]);
}

}  // namespace

RegisterReport::RegisterReport(RegisterReportSetup setup, QWidget* parent)
    : QWidget(parent, Qt::Window), setup_(setup)
{
    setUpReportWindow(this, {1000, 620}, {15, 5});
    Database1.setDatabaseName(myVar::MPROVIDER);
    setWindowTitle(QString::fromUtf8(setup_.window.thai));
    const RegisterKind& kind = *setup_.kind;

    RadioGroup1 = platform::named(
        new platform::RadioGroup(this, platform::RadioGroup::CodeChoice::AsClick), "RadioGroup1");
    RadioGroup1->setItems(items(kind.choices, QStringLiteral("0")));
    RadioGroup1->setColumns(2);
    // This group's clicks are not connected: a new sort order takes effect with the next
    // OPEN_MASTER().
    RadioGroup2 = platform::named(new platform::RadioGroup(this), "RadioGroup2");
    RadioGroup2->setItems(items(kind.sorts, QStringLiteral("0")));
    RadioGroup2->setItemIndex(0);
    Label1 = platform::named(new QLabel(QStringLiteral("ชื่อ ที่ต้องการค้นหา"), this), "Label1");
    Edit1 = platform::named(new QLineEdit(this), "Edit1");
    Button1 = platform::named(new QPushButton(this), "Button1");
    SpeedButton8 = platform::named(new QPushButton(this), "SpeedButton8");
    SpeedButton2 = platform::named(new QPushButton(this), "SpeedButton2");

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    QVBoxLayout* search = searchRow(layout, RadioGroup1, RadioGroup2, Label1, Edit1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {Button1, SpeedButton8, SpeedButton2})
        buttons->addWidget(b);
    buttons->addStretch(1);
    search->addLayout(buttons);
    search->addStretch(1);
    model_ = new ReportModel(setup_.columns, this);
    DBGrid2 = reportGrid(this, "DBGrid2", model_);
    layout->addWidget(DBGrid2, 1);
    captions::apply(this, CAPTIONS, QStringLiteral("0"));

    connect(Button1, &QPushButton::clicked, this, &RegisterReport::Button1Click);
    connect(Edit1, &QLineEdit::returnPressed, this, &RegisterReport::OPEN_MASTER);
    connect(RadioGroup1, &platform::RadioGroup::clicked, this, &RegisterReport::RadioGroup1Click);
    connect(DBGrid2, &QTableView::clicked, this, &RegisterReport::DBGrid2CellClick);
    connect(SpeedButton8, &QPushButton::clicked, this, &RegisterReport::SpeedButton8Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &RegisterReport::SpeedButton2Click);
    platform::onActivate(this, [this] { FormActivate(); });

    // Comes after the connections because the group is built with AsClick: choosing the item here
    // also runs RadioGroup1Click(), which sets the prompt.
    if (setup_.nameChoiceAtCreation)
        RadioGroup1->setItemIndex(0);
}

RegisterReport::~RegisterReport()
{
    // The child widgets are deleted by the base destructor, after this class's members. The grid
    // lets go of the model first, so it does not read from it during that teardown.
    DBGrid2->setModel(nullptr);
}

void RegisterReport::FormActivate()
{
    if (!MFIRSTSHOW)
        return;
    Edit1->setFocus();
    if (!setup_.nameChoiceAtCreation)
        RadioGroup1->setItemIndex(0);
    // The last search choice, which Thai and English select for the first listing; with 4 choices
    // that is index 3. Other languages stay on the first choice.
    const int all = RadioGroup1->count() - 1;
    if (thai()) {
        RadioGroup1->setItemIndex(all);
    } else if (english()) {
        const QString language = myVar::M_LANGQUE;
        setWindowTitle(QString::fromUtf8(setup_.window.english));
        captions::apply(this, CAPTIONS, language);
        setItemTexts(RadioGroup1, items(setup_.kind->choices, language));
        RadioGroup1->setItemIndex(all);
        // Set again after the choice, whatever the click handler did with the prompt.
        Label1->setText(QString::fromLatin1(ENGLISH_PROMPT));
        setItemTexts(RadioGroup2, items(setup_.kind->sorts, language));
        RadioGroup2->setItemIndex(0);
        model_->setTitles(language);
    }
    OPEN_MASTER();
    // OPEN_MASTER() has just enabled Print if it found rows; it is switched off again here, so
    // printing waits for a search the user runs.
    SpeedButton8->setEnabled(false);
    // Cleared last: if the first listing throws, the next activation starts it again.
    MFIRSTSHOW = false;
}

void RegisterReport::OPEN_MASTER()
{
    const RegisterKind& kind = *setup_.kind;
    const Statement statement =
        registerStatement(kind, RadioGroup1->itemIndex(), RadioGroup2->itemIndex(), Edit1->text());
    std::optional<ReportRows> read = readReportRows(Database1, statement, kind.fields);
    // A lock stopped the read, and its message has been shown. The previous rows and the state of
    // Print stay as they are.
    if (!read)
        return;
    // The addresses have to be written while the rows can still be changed; once in the model they
    // are const.
    fillAddresses(*read, kind.address);
    read->finish();
    model_->setRows(std::make_shared<const ReportRows>(std::move(*read)));
    SpeedButton8->setEnabled(!rows().isEmpty());
}

void RegisterReport::Button1Click()
{
    OPEN_MASTER();
    Edit1->setFocus();
}

void RegisterReport::RadioGroup1Click()
{
    const int choice = RadioGroup1->itemIndex();
    // The prompt follows the choice in Thai only; English has one prompt for every choice. The
    // range test covers index -1, when no item is chosen.
    if (thai() && choice >= 0 && choice < int(setup_.kind->choices.size()))
        Label1->setText(QString::fromUtf8(setup_.kind->choices[size_t(choice)].prompt));
    else if (english())
        Label1->setText(QString::fromLatin1(ENGLISH_PROMPT));
    Edit1->clear();
    Edit1->setFocus();
}

void RegisterReport::DBGrid2CellClick()
{
    const int choice = RadioGroup1->itemIndex();
    if (choice < 0 || choice >= int(setup_.kind->choices.size()))
        return;
    const SearchChoice& c = setup_.kind->choices[size_t(choice)];
    const QModelIndex current = DBGrid2->currentIndex();
    // A choice that matches all rows needs no search text. For the others the clicked row's value
    // in the choice's own column is copied, whichever cell was clicked; no search runs until
    // Process or Enter.
    if (c.match == Match::All)
        Edit1->clear();
    else if (current.isValid())
        Edit1->setText(rows().text(current.row(), QString::fromLatin1(c.column)));
    Edit1->setFocus();
}

report::Report RegisterReport::printout() const
{
    return titledAs(registerList(*setup_.kind, rows()), this);
}

void RegisterReport::SpeedButton8Click()
{
    report::preview(printout(), this);
}

}  // namespace reports
