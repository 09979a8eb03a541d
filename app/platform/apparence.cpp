#include "apparence.h"

#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

#include <cmath>

QPixmap imageSvg(const QString& nom, QSize taille)
{
    const QString chemin = QStringLiteral(":/kova/") + nom + QStringLiteral(".svg");
    // The four screens share one background: drawn once.
    const QString cle = chemin + QLatin1Char('@') + QString::number(taille.width()) + QLatin1Char('x') +
                        QString::number(taille.height());
    QPixmap image;
    if (QPixmapCache::find(cle, &image))
        return image;
    QSvgRenderer rendu(chemin);
    if (!rendu.isValid())
        return {};
    image = QPixmap(taille);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        rendu.render(&p);
    }
    QPixmapCache::insert(cle, image);
    return image;
}

const QCursor& curseurMain()
{
    // The tip of the index finger is the hot spot.
    static const QCursor main(imageSvg(QStringLiteral("main"), QSize(32, 32)), 12, 1);
    return main;
}

void installePolices()
{
    const QString humaniste = QStringLiteral("Open Sans");
    QFont::insertSubstitution(QStringLiteral("Trebuchet MS"), humaniste);
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), humaniste);
}

QFont police(const QString& famille, double points, bool gras)
{
    QFont f(famille);
    f.setPixelSize(static_cast<int>(std::lround(points * 96 / 72)));
    f.setBold(gras);
    return f;
}
