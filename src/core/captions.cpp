#include "core/captions.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

namespace captions {
namespace {

const char* textOf(const Texts& texts, const QString& language)
{
    if (language == QLatin1String("0"))
        return texts.thai;
    if (language == QLatin1String("1"))
        return texts.english;
    if (language == QLatin1String("2"))
        return texts.lao;
    return "";
}

void setCaption(QWidget* control, const QString& text)
{
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
    else if (auto* group = qobject_cast<QGroupBox*>(control))
        group->setTitle(text);
    else
        control->setWindowTitle(text);
}

}  // namespace

QString caption(const Texts& texts, const QString& language)
{
    const char* text = textOf(texts, language);
    return QString::fromUtf8(*text ? text : texts.thai);
}

QString message(const Texts& texts, const QString& language)
{
    return QString::fromUtf8(textOf(texts, language));
}

void apply(QWidget* form, std::span<const Row> table, const QString& language)
{
    for (const Row& row : table) {
        QWidget* control = *row.control
                               ? form->findChild<QWidget*>(QString::fromLatin1(row.control))
                               : form;
        Q_ASSERT_X(control, "captions::apply", row.control);
        if (control)
            setCaption(control, caption(row.texts, language));
    }
}

}  // namespace captions
