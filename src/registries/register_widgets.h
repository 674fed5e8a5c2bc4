#pragma once
// Two small controls of the register screens: the record navigator over the
// browse list's current row, and the radio group with its item index.

#include <QButtonGroup>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QPointer>
#include <QToolButton>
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

    QToolButton* firstButton() const { return first_; }
    QToolButton* priorButton() const { return prior_; }
    QToolButton* nextButton() const { return next_; }
    QToolButton* lastButton() const { return last_; }

private:
    void moveTo(int row);

    QPointer<QItemSelectionModel> source_;
    QToolButton* first_;
    QToolButton* prior_;
    QToolButton* next_;
    QToolButton* last_;
};

// A titled group of radio buttons with one item index (-1: none chosen).
class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit RadioGroup(QWidget* parent = nullptr);

    void setItems(const QStringList& items);
    void setItemText(int index, const QString& text);
    QString itemText(int index) const;
    int count() const;

    int itemIndex() const;
    // Chooses an item; emits clicked(index) when the choice changes, as a
    // click on the item would.
    void setItemIndex(int index);

signals:
    void clicked(int index);

private:
    QButtonGroup buttons_;
};
