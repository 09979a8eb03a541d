#include "etiquette.h"

#include "apparence.h"

#include <algorithm>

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
    ajuste();
    update();
    Q_EMIT texteChange();
}

void Etiquette::setLargeurMax(int largeurMax)
{
    place_ = geometry();
    largeurMax_ = std::max(largeurMax, place_.width());
    ajuste();
}

void Etiquette::ajuste()
{
    if (largeurMax_ == 0)
        return;
    const int bord = bordure_ ? 2 : 0;
    const int largeur = std::clamp(fontMetrics().horizontalAdvance(texte_) + bord, place_.width(), largeurMax_);
    const int surplus = largeur - place_.width();
    const int gauche = alignement_ & Qt::AlignRight     ? place_.x() - surplus
                       : alignement_ & Qt::AlignHCenter ? place_.x() - surplus / 2
                                                        : place_.x();
    setGeometry(gauche, place_.y(), largeur, place_.height());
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
        dessineCadre(p, rect(), QPen(QColor(0x80, 0x80, 0x80), 1));
        zone.adjust(1, 1, -1, -1);
    }
    if (texte_.isEmpty())
        return;
    p.setPen(couleurTexte_);
    QFont police = font();
    if (largeurMax_ > 0 && !retourALaLigne_) {
        const int plusPetite = police.pixelSize() * 2 / 3;
        while (police.pixelSize() > plusPetite && QFontMetrics(police, this).horizontalAdvance(texte_) > zone.width())
            police.setPixelSize(police.pixelSize() - 1);
    }
    p.setFont(police);
    p.drawText(zone, static_cast<int>(alignement_) | (retourALaLigne_ ? Qt::TextWordWrap : 0), texte_);
}
