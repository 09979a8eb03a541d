#include "etiquette.h"

Etiquette::Etiquette(QWidget* parent) : QLabel(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void Etiquette::setTexte(const QString& texte)
{
    if (texte == text())
        return;
    setText(texte);
    Q_EMIT texteChange();
}
