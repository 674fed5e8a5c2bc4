#pragma once
// Two controls of the component library that Qt has no exact match for: a
// radio group (a titled box of exclusive choices whose value is the number of
// the chosen item, -1 for none) and a picture that reports a click.

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QStringList>

namespace platform {

class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit RadioGroup(QWidget* parent = nullptr);

    // Replaces the items, keeping the chosen number where it still exists.
    void setItems(const QStringList& items);
    QStringList items() const;
    int count() const { return buttons_.buttons().size(); }

    // The number of the chosen item, counted from 0; -1 when none is chosen.
    int itemIndex() const { return buttons_.checkedId(); }
    // Chooses an item; a number outside the items chooses none.
    void setItemIndex(int index);

private:
    QButtonGroup buttons_;
};

class Image : public QLabel {
    Q_OBJECT
public:
    explicit Image(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace platform
