#pragma once
// Small controls of the register screens: the record navigator over the
// browse list's current row, the radio group as the registers use it, and the
// grid that lays out a register page's entry fields.

#include "platform/controls.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QItemSelectionModel>
#include <QPointer>
#include <QWidget>

// First, Prior, Next and Last over the current row of a list (the current
// index of a selection model, which the grid and the screen share).
class DBNavigator : public QWidget {
    Q_OBJECT
public:
    explicit DBNavigator(QWidget* parent = nullptr);

    // The list the buttons move; null detaches them.
    void setDataSource(QItemSelectionModel* source);

    void first();
    void prior();
    void next();
    void last();

    QWidget* nextButton() const { return nextButton_; }

private:
    void moveTo(int row);

    QPointer<QItemSelectionModel> source_;
    QWidget* nextButton_;
};

// Shows the picture of a customer, product or room in `image`, scaled to fit
// it, and names it in `name`: "<code>.jpg", or "ไม่พบรูป ..." when temp.jpg
// stands in. When neither file can be read both show that nothing was found
// and platform::FileError is thrown for the caller's error box.
void showRecordPicture(QLabel* image, QLabel* name, const QString& mPath, const QString& code);

// A register's radio group under its given name, its items side by side;
// choosing an item in code acts as a click on it.
platform::RadioGroup* registerRadioGroup(QWidget* parent, const char* name, int items);

// The entry fields of a register page, one row each: the label (right-aligned,
// captioned by the register's caption table under its objectName), the
// field, and what stands beside it (a note, a search button).
class FieldGrid {
public:
    explicit FieldGrid(QWidget* page);

    // A plain edit of at most `maxLength` characters (0: no limit).
    QLineEdit* edit(const char* name, int maxLength = 0);
    // A label for captions: a note beside a field, a figure.
    QLabel* label(const char* name);
    // A row; its label is the field's buddy, which names the field in the
    // screen's messages. An empty labelName gives a row without label (a
    // second address line).
    void addRow(QWidget* field, const char* labelName, QWidget* beside = nullptr);
    // Ends the rows: what is left of the page's height stays below them.
    void finish();

    QGridLayout* layout() const { return grid_; }

private:
    QWidget* page_;
    QGridLayout* grid_;
    int row_ = 0;
};
