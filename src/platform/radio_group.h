#pragma once
// A framed group of radio buttons with a caption, whose chosen item is an
// index (-1 when none): the radio group the screens' layouts are made of.

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QVBoxLayout;

namespace platform {

class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit RadioGroup(QWidget* parent = nullptr);

    // Replaces the items; no item is chosen afterwards.
    void setItems(const QStringList& items);
    QStringList items() const;

    int itemIndex() const;
    // Chooses an item; -1 or an index out of range chooses none.
    void setItemIndex(int index);

signals:
    // The user chose the item `index`.
    void clicked(int index);

private:
    QButtonGroup* buttons_;
    QVBoxLayout* layout_;
};

}  // namespace platform
