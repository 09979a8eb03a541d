#include "etiquette.h"

#include "apparence.h"

#include <QPainter>

#include <algorithm>

Etiquette::Etiquette(QWidget* parent) : QLabel(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Texts come from files and translations: a "<" is a character, never markup.
    setTextFormat(Qt::PlainText);
}

Etiquette* Etiquette::cree(QWidget* parent, const QRect& place, const QFont& police, const char* couleur,
                           Qt::Alignment alignement)
{
    auto* label = new Etiquette(parent);
    label->setGeometry(place);
    label->setFont(police);
    label->setAlignment(alignement);
    label->setCouleurTexte(QColor(QLatin1String(couleur)));
    return label;
}

void Etiquette::setTexte(const QString& texte)
{
    if (texte == text())
        return;
    setText(texte);
    ajuste();
    Q_EMIT texteChange();
}

void Etiquette::setLargeurMax(int largeurMax)
{
    place_ = geometry();
    police_ = font();
    largeurMax_ = std::max(largeurMax, place_.width());
    ajuste();
}

void Etiquette::ajuste()
{
    if (largeurMax_ == 0)
        return;
    const int bord = bordure_ ? 2 : 0;
    const int largeur =
        std::clamp(QFontMetrics(police_, this).horizontalAdvance(text()) + bord, place_.width(), largeurMax_);
    const int surplus = largeur - place_.width();
    const Qt::Alignment alignement = alignment();
    const int gauche = alignement & Qt::AlignRight     ? place_.x() - surplus
                       : alignement & Qt::AlignHCenter ? place_.x() - surplus / 2
                                                       : place_.x();
    setGeometry(gauche, place_.y(), largeur, place_.height());
    QFont police = police_;
    if (!wordWrap()) {
        const int plusPetite = police.pixelSize() * 2 / 3;
        while (police.pixelSize() > plusPetite && QFontMetrics(police, this).horizontalAdvance(text()) > largeur - bord)
            police.setPixelSize(police.pixelSize() - 1);
    }
    setFont(police);
}

void Etiquette::setCouleurTexte(const QColor& couleur)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, couleur);
    setPalette(palette);
}

void Etiquette::setFond(const QColor& couleur)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, couleur);
    setPalette(palette);
    setAutoFillBackground(couleur.isValid());
}

void Etiquette::setBordure(bool bordure)
{
    bordure_ = bordure;
    setContentsMargins(bordure ? QMargins(1, 1, 1, 1) : QMargins());
    ajuste();
    update();
}

QSize Etiquette::sizeHint() const
{
    const int bord = bordure_ ? 2 : 0;
    return fontMetrics().size(0, text()) + QSize(bord, bord);
}

void Etiquette::paintEvent(QPaintEvent* evenement)
{
    if (bordure_) {
        QPainter p(this);
        dessineCadre(p, rect(), QPen(QColor(0x80, 0x80, 0x80), 1));
    }
    QLabel::paintEvent(evenement);
}
