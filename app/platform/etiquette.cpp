#include "etiquette.h"

Etiquette::Etiquette(QWidget* parent) : QLabel(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

Etiquette* Etiquette::cree(QWidget* parent, const QRect& place, const QFont& police, const char* couleur,
                           Qt::Alignment alignement)
{
    auto* label = new Etiquette(parent);
    label->setGeometry(place);
    label->setFont(police);
    label->setAlignment(alignement);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(couleur)));
    return label;
}

void Etiquette::setTexte(const QString& texte)
{
    if (texte == text())
        return;
    setText(texte);
    Q_EMIT texteChange();
}
