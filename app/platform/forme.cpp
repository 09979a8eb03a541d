#include "forme.h"

#include "apparence.h"

Forme::Forme(QWidget* parent, Type type) : QWidget(parent), type_(type)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
}

void Forme::setBordure(const QColor& couleur, int epaisseur, Qt::PenStyle style)
{
    couleurBordure_ = couleur;
    epaisseur_ = epaisseur;
    styleBordure_ = style;
    update();
}

void Forme::setSansBordure()
{
    styleBordure_ = Qt::NoPen;
    update();
}

void Forme::setRemplissage(const QColor& couleur)
{
    remplissage_ = couleur;
    update();
}

void Forme::paintEvent(QPaintEvent*)
{
    Peintre p(this);
    QPen stylo(couleurBordure_, epaisseur_, styleBordure_);
    stylo.setJoinStyle(Qt::MiterJoin);
    if (type_ == Rectangle) {
        if (remplissage_.isValid())
            p.fillRect(rect(), remplissage_);
        dessineCadre(p, rect(), stylo);
        return;
    }
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(stylo);
    p.setBrush(remplissage_.isValid() ? QBrush(remplissage_) : Qt::NoBrush);
    // The outline lies inside the shape's bounds.
    const qreal demi = styleBordure_ == Qt::NoPen ? 0 : epaisseur_ / 2.0;
    p.drawEllipse(QRectF(rect()).adjusted(demi, demi, -demi, -demi));
}
