#include "apparence.h"

#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>

#include <cmath>

// The screen's own ratio: the application's is never below 1. The program's factor is the same
// on every screen.
qreal ratioDePixels()
{
    const QScreen* ecran = qGuiApp ? QGuiApplication::primaryScreen() : nullptr;
    return ecran ? ecran->devicePixelRatio() : 1.0;
}

Peintre::Peintre(QPaintDevice* support) : QPainter(support)
{
    const qreal voulu = support->devicePixelRatio();
    const QTransform appareil = deviceTransform();
    if (!isActive() || voulu >= 1 || !qFuzzyCompare(appareil.m11(), 1.0))
        return;
    // The painter maps a point p of the widget to p + o, o being the widget's place in its window
    // (nothing for a picture); it must map it to (p + o) x voulu.
    const QPointF o(appareil.dx(), appareil.dy());
    translate(o * (voulu - 1));
    scale(voulu, voulu);
}

QPixmap imageVide(QSize taille)
{
    const qreal ratio = ratioDePixels();
    QPixmap image(QSize(qRound(taille.width() * ratio), qRound(taille.height() * ratio)));
    image.setDevicePixelRatio(ratio);
    return image;
}

QPixmap imageSvg(const QString& nom, QSize taille)
{
    const QString chemin = QStringLiteral(":/kova/") + nom + QStringLiteral(".svg");
    // Each picture is drawn once for its size and shared by whoever shows it: the four screens
    // share one background. Qt's own pixmap cache would not keep one of 2107 x 2160 pixels (a
    // background at 2.8125), larger than its limit, and each screen would draw and keep its own.
    static QHash<QString, QPixmap> dessinees;
    static const bool videesALaFin = [] {
        qAddPostRoutine([] { dessinees.clear(); }); // before the application object goes
        return true;
    }();
    Q_UNUSED(videesALaFin);
    const QString cle = chemin + QLatin1Char('@') + QString::number(taille.width()) + QLatin1Char('x') +
                        QString::number(taille.height()) + QLatin1Char('@') + QString::number(ratioDePixels());
    if (const auto trouvee = dessinees.constFind(cle); trouvee != dessinees.constEnd())
        return *trouvee;
    QSvgRenderer rendu(chemin);
    if (!rendu.isValid())
        return {};
    QPixmap image = imageVide(taille);
    image.fill(Qt::transparent);
    {
        // Over the whole picture, whose size is rounded to whole device pixels: at a fractional
        // factor, artwork drawn to its exact size would leave a half-lit last column at its edge.
        Peintre p(&image);
        rendu.render(&p, QRectF(QPointF(0, 0), image.deviceIndependentSize()));
    }
    dessinees.insert(cle, image);
    return image;
}

void dessineSvg(QPainter& p, const QString& nom, const QRectF& zone)
{
    static QHash<QString, QSvgRenderer*> rendus; // kept for the program's life, a few of them
    QSvgRenderer*& rendu = rendus[nom];
    if (!rendu)
        rendu = new QSvgRenderer(QStringLiteral(":/kova/") + nom + QStringLiteral(".svg"), qApp);
    if (!rendu->isValid())
        return;
    const qreal ratio = p.device()->devicePixelRatio();
    const QSizeF taille(qRound(zone.width() * ratio) / ratio, qRound(zone.height() * ratio) / ratio);
    rendu->render(&p, QRectF(zone.topLeft(), taille));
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
