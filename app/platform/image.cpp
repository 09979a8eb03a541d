#include "image.h"

#include "apparence.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

Image::Image(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TranslucentBackground); }

Image* Image::cree(QWidget* parent, const QRect& place, const QString& dessin, bool cliquable)
{
    auto* image = new Image(parent);
    image->setGeometry(place);
    image->dessin_ = dessin;
    image->tailleDessin_ = place.size();
    image->setCliquable(cliquable);
    return image;
}

void Image::setImage(const QPixmap& image)
{
    image_ = image;
    dessin_.clear();
    update();
}

const QPixmap& Image::image() const
{
    if (image_.isNull() && !dessin_.isEmpty())
        image_ = imageSvg(dessin_, tailleDessin_);
    return image_;
}

void Image::setCliquable(bool cliquable)
{
    if (cliquable)
        setCursor(curseurMain());
    else
        unsetCursor();
}

void Image::paintEvent(QPaintEvent*)
{
    if (image_.isNull() && !dessin_.isEmpty() && size() == tailleDessin_) {
        Peintre p(this);
        dessineArtwork(p, rect(), dessin_);
        return;
    }
    if (image().isNull())
        return;
    Peintre p(this);
    // A picture drawn for its place is copied pixel for pixel; any other keeps its proportions,
    // centred in its place (a logo of any shape).
    const QSizeF naturelle = image_.deviceIndependentSize();
    if (std::abs(naturelle.width() - width()) < 1 && std::abs(naturelle.height() - height()) < 1) {
        dessineImage(p, rect(), image_);
        return;
    }
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QSizeF taille = naturelle.scaled(QSizeF(size()), Qt::KeepAspectRatio);
    const QRectF cible(QPointF((width() - taille.width()) / 2, (height() - taille.height()) / 2), taille);
    p.drawPixmap(cible, image_, QRectF(image_.rect()));
}

void Image::mousePressEvent(QMouseEvent* evenement)
{
    apresDoubleClic_ = false;
    Q_EMIT appui(evenement->button());
}

void Image::mouseReleaseEvent(QMouseEvent* evenement)
{
    Q_EMIT relache(evenement->button());
    if (!apresDoubleClic_ && rect().contains(evenement->position().toPoint()))
        Q_EMIT clic();
    apresDoubleClic_ = false;
}

void Image::mouseDoubleClickEvent(QMouseEvent*)
{
    apresDoubleClic_ = true;
    Q_EMIT doubleClic();
}
