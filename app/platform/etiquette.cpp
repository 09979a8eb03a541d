#include "etiquette.h"

#include "apparence.h"

Etiquette::Etiquette(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

Etiquette* Etiquette::cree(QWidget* parent, const QRect& place, const QFont& police, const char* couleur,
                           Qt::Alignment alignement)
{
    auto* label = new Etiquette(parent);
    label->setGeometry(place);
    label->setFont(police);
    label->setAlignement(alignement);
    label->setCouleurTexte(QColor(QLatin1String(couleur)));
    return label;
}

void Etiquette::setTexte(const QString& texte)
{
    if (texte == texte_)
        return;
    texte_ = texte;
    update();
    Q_EMIT texteChange();
}

void Etiquette::setAlignement(Qt::Alignment alignement)
{
    alignement_ = alignement;
    update();
}

void Etiquette::setRetourALaLigne(bool retour)
{
    retourALaLigne_ = retour;
    update();
}

void Etiquette::setCouleurTexte(const QColor& couleur)
{
    couleurTexte_ = couleur;
    update();
}

void Etiquette::setFond(const QColor& couleur)
{
    fond_ = couleur;
    update();
}

void Etiquette::setBordure(bool bordure)
{
    bordure_ = bordure;
    update();
}

QSize Etiquette::sizeHint() const
{
    const int bord = bordure_ ? 2 : 0;
    return fontMetrics().size(0, texte_) + QSize(bord, bord);
}

void Etiquette::paintEvent(QPaintEvent*)
{
    Peintre p(this);
    if (fond_.isValid())
        p.fillRect(rect(), fond_);
    QRect zone = rect();
    if (bordure_) {
        p.setPen(QColor(0x80, 0x80, 0x80));
        p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
        zone.adjust(1, 1, -1, -1);
    }
    if (texte_.isEmpty())
        return;
    p.setPen(couleurTexte_);
    p.setFont(font());
    p.drawText(zone, static_cast<int>(alignement_) | (retourALaLigne_ ? Qt::TextWordWrap : 0), texte_);
}
