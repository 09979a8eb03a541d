#include "image.h"

#include "apparence.h"

#include <QMouseEvent>
#include <QPainter>

Image::Image(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TranslucentBackground); }

Image* Image::cree(QWidget* parent, const QRect& place, const QString& dessin, bool cliquable)
{
    auto* image = new Image(parent);
    image->setGeometry(place);
    if (!dessin.isEmpty())
        image->setImage(imageSvg(dessin, place.size()));
    image->setCliquable(cliquable);
    return image;
}

void Image::setImage(const QPixmap& image)
{
    image_ = image;
    update();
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
    if (image_.isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(rect(), image_);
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
