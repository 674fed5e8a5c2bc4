/*
 * Shows one stored record in nine text fields and writes it back after editing. The constructor
 * builds the fields and reads the record through OPENMASTER, and the first activation adds the
 * logo and locks the fields. Edit reads the record again before unlocking; Save stores the fields,
 * reads the result back and locks them. Reading goes through Database2 and writing through
 * Database1, and the record last read is kept in loaded and handed to the save along with the new
 * one.
 */
#include "core/cRef_Office_Sql.h"

#include "core/captions.h"
#include "core/myVar.h"
#include "core/officeRecord.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/keyboard.h"
#include "platform/paths.h"

#include <QFrame>
#include <QGridLayout>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace cRef_Office_Sql {
// Becomes null by itself when the window it holds is deleted, which closing the window brings
// about.
QPointer<TRef_Office_Sql> Ref_Office_Sql;
}

namespace {

// English for an English screen; the Thai design captions for every other
// language, Lao included.
constexpr captions::Row captionTable[] = {
    {"", {" ข้อมูลอ้างอิง สถานประกอบการ", "Office Registration"}},
    {"SpeedButton3", {"แ&ก้ไข", "Edit"}},
    {"SpeedButton11", {"Refresh", "Refresh"}},
    {"SpeedButton6", {"&ยกเลิก", "Cancel"}},
    {"SpeedButton8", {"&บันทึก", "Save"}},
    {"SpeedButton2", {"เลิก", "Exit"}},
    {"Label1", {"ชื่อสถานประกอบการ", "Office Name"}},
    {"Label2", {"เลขประจำตัวผู้เสียภาษี", "Tax ID."}},
    {"Label3", {"ที่อยู่", "Address"}},
    {"Label4", {"ต./แขวง  -  อ./เขต"}},
    {"Label5", {"จังหวัด", "Privince"}},
    {"Label6", {"รหัสไปรษณีย์", "Post Code"}},
    {"Label7", {"โทร.", "Tel."}},
    {"Label8", {"แฟกซ์", "Fax."}},
    {"Label9", {"E-Mail", "Email"}},
};

constexpr captions::Texts cancelled = {"ข้อมูล ถูกยกเลิก... ", "Ignore... ",
                                       "ຊ້ອມຼລຸຼກຍກເລຶກ... "};

// This text and the next are shown in Thai on every screen, since they do not go through the
// captions functions.
const char* const noName = "ไม่มีข้อมูลรหัส ... ";
const char* const notSaved = "ไม่สามารถบันทึกได้ ...";
const char* const helpVideo = "help_deraruvudar\\yv_ref_office.mp4";

}  // namespace

TRef_Office_Sql::TRef_Office_Sql(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("Ref_Office_Sql"));
    platform::placeWindow(this, {40, 2});

    // Has to run first: Panel1, Image2 and the speed buttons used below come from the toolbar base
    // class.
    buildToolbar(this);

    auto* grid = new QGridLayout;
    // The address of each member is kept, not its value, so that the loop can create the widget
    // and store it in the member.
    const struct {
        QLineEdit** edit;
        int maxLength;  // 0: no limit
    } edits[] = {{&Edit1, 0}, {&Edit2, 13}, {&Edit3, 80}, {&Edit4, 80}, {&Edit5, 40},
                 {&Edit6, 5}, {&Edit7, 0},  {&Edit8, 0},  {&Edit9, 0}};
    int row = 0;
    // The counter is raised first, so names start at 1 and grid rows at 0: the second entry
    // becomes Label2 and Edit2 in grid row 1. The names have to agree with the keys of
    // captionTable.
    for (const auto& e : edits) {
        ++row;
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("Label%1").arg(row));
        *e.edit = new QLineEdit(this);
        (*e.edit)->setObjectName(QStringLiteral("Edit%1").arg(row));
        if (e.maxLength > 0)
            platform::limitLength(*e.edit, e.maxLength);
        label->setBuddy(*e.edit);
        grid->addWidget(label, row - 1, 0);
        grid->addWidget(*e.edit, row - 1, 1);
    }
    // Carries the record's code from OPENMASTER to the save. It is in neither the grid nor
    // fields(), so locking and the Enter order pass it by.
    Edit11 = new QLineEdit(this);
    Edit11->setObjectName(QStringLiteral("Edit11"));
    Edit11->hide();

    Image1 = new platform::Image(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    // FormActivate scales the logo to this size, so changing it changes the picture too.
    Image1->setMinimumSize(160, 120);
    Image1->setFrameShape(QFrame::StyledPanel);
    Image1->setCursor(Qt::PointingHandCursor);
    grid->addWidget(Image1, 0, 2, 5, 1, Qt::AlignTop);
    grid->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Panel1);
    layout->addLayout(grid);
    layout->addStretch();

    // Enter goes round the fields, from the last back to the first.
    const QList<QLineEdit*> order = fields();
    platform::enterMovesAlong(order);
    platform::enterMovesTo(order.last(), order.first());

    connect(SpeedButton3, &QPushButton::clicked, this, &TRef_Office_Sql::SpeedButton3Click);
    connect(SpeedButton11, &QPushButton::clicked, this, &TRef_Office_Sql::SpeedButton11Click);
    connect(SpeedButton6, &QPushButton::clicked, this, &TRef_Office_Sql::SpeedButton6Click);
    connect(SpeedButton8, &QPushButton::clicked, this, &TRef_Office_Sql::SpeedButton8Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &TRef_Office_Sql::SpeedButton2Click);
    connect(Image1, &platform::Image::clicked, this, &TRef_Office_Sql::Image1Click);
    connect(Image2, &platform::Image::clicked, this, &TRef_Office_Sql::Image1Click);
    platform::onActivate(this, [this] { FormActivate(); });

    // Comes after the widgets have their names, which are the keys of the table.
    captions::apply(this, captionTable, myVar::M_LANGQUE);
    // Both connections need their file name before OPENMASTER reads below.
    Database1.setDatabaseName(myVar::MPROVIDER);
    Database2.setDatabaseName(myVar::MPROVIDER);
    // A file locked by another program leaves the fields empty and says so;
    // Edit and Refresh read the row again.
    dialogs::runGuarded([this] { OPENMASTER(); });
    // A height of 0 leaves it to the layout's minimum to decide how tall the window is.
    resize(640, 0);
}

void TRef_Office_Sql::FormActivate()
{
    // Activation comes again whenever the user returns to the window; running this twice would
    // lock the fields in the middle of an edit.
    if (!FIRSTRUN)
        return;
    SHOWBUTTON();
    // A missing or unreadable logo leaves the picture empty.
    const QPixmap logo(paths::nativePath(myVar::M_PATH + QStringLiteral("logo.bmp")));
    // The picture fits inside 160 by 120 with its proportions kept: 320 by 120 becomes 160 by 60.
    // A smaller one is enlarged.
    if (!logo.isNull())
        Image1->setPixmap(logo.scaled(Image1->minimumSize(), Qt::KeepAspectRatio,
                                      Qt::SmoothTransformation));
    LOCK_CONTROL();
    FIRSTRUN = false;
}

void TRef_Office_Sql::OPENMASTER()
{
    // If the read throws, neither loaded nor the fields have been touched. If it succeeds, the row
    // replaces whatever was typed.
    const officeRecord::Office o = officeRecord::read(Database2);
    loaded = o;
    Edit1->setText(o.of_name);
    Edit2->setText(o.of_taxid);
    Edit3->setText(o.of_add1);
    Edit4->setText(o.of_add2);
    Edit5->setText(o.of_add4);
    Edit6->setText(o.of_zip);
    Edit7->setText(o.of_tel);
    Edit8->setText(o.of_fax);
    Edit9->setText(o.of_email);
    Edit11->setText(o.of_no);
}

void TRef_Office_Sql::SpeedButton3Click()
{
    // Editing starts from the row as stored now; without it (the file still
    // locked) the window stays as it is.
    OPENMASTER();
    // Save writes in this mode alone, so it is set after the read has succeeded.
    MPROCESS = Mode::Edit;
    setEditing(true);
    FREE_CONTROL();
}

void TRef_Office_Sql::SpeedButton11Click()
{
    // Mode and locks stay as they were; just the contents change.
    OPENMASTER();
}

void TRef_Office_Sql::SpeedButton6Click()
{
    const QString text = captions::message(cancelled, myVar::M_LANGQUE);
    if (!text.isEmpty())
        dialogs::showMessage(text);
    SHOWBUTTON();
    LOCK_CONTROL();
    MPROCESS = Mode::Normal;
}

void TRef_Office_Sql::SpeedButton8Click()
{
    if (Edit1->text().isEmpty()) {
        dialogs::showMessage(QString::fromUtf8(noName));
        Edit2->setFocus();
        return;
    }
    // In the normal mode nothing is written, and the steps below merely show the stored row again.
    if (MPROCESS == Mode::Edit) {
        try {
            // The values are matched by position: code, name, tax id, three address parts, post
            // code, telephone, fax, e-mail. Since they are all text, the compiler would not notice
            // two of them swapped.
            officeRecord::save(Database1,
                               {Edit11->text(), Edit1->text(), Edit2->text(), Edit3->text(),
                                Edit4->text(), Edit5->text(), Edit6->text(), Edit7->text(),
                                Edit8->text(), Edit9->text()},
                               loaded);
        } catch (const platform::Error&) {
            dialogs::showMessage(QString::fromUtf8(notSaved));
            // The window stays in edit mode with the typed text in place, so Save can be pressed
            // again.
            return;
        }
    }
    // Shows what was really stored and renews loaded, which the next save is given.
    OPENMASTER();
    MPROCESS = Mode::Normal;
    SHOWBUTTON();
    LOCK_CONTROL();
}

void TRef_Office_Sql::SpeedButton2Click()
{
    close();
}

void TRef_Office_Sql::Image1Click()
{
    openHelpVideo(QString::fromLatin1(helpVideo));
}

void TRef_Office_Sql::LOCK_CONTROL()
{
    // Read-only rather than disabled, so the text can still be selected and copied.
    setFieldsReadOnly(true);
}

void TRef_Office_Sql::FREE_CONTROL()
{
    setFieldsReadOnly(false);
}

void TRef_Office_Sql::SHOWBUTTON()
{
    // Changes the toolbar alone; callers lock the fields themselves with LOCK_CONTROL.
    setEditing(false);
}

QList<QLineEdit*> TRef_Office_Sql::fields() const
{
    // Serves both as the Enter order and as the set of fields to lock. Call it after the
    // constructor has created them.
    return {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9};
}

void TRef_Office_Sql::setFieldsReadOnly(bool readOnly)
{
    for (QLineEdit* field : fields())
        field->setReadOnly(readOnly);
}
