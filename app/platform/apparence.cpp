#include "apparence.h"

#include "dessinsvg.h"
#include "echelle.h"

#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QScreen>

#include <cmath>
#include <map>
#include <memory>

// The screen's own ratio, which Qt applies, times the part of the factor the window's view
// applies below 1. The program's factor is the same on every screen.
qreal ratioDePixels()
{
    const QScreen* ecran = qGuiApp ? QGuiApplication::primaryScreen() : nullptr;
    return (ecran ? ecran->devicePixelRatio() : 1.0) * echelleDeLaVue();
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

namespace {
// Each file of the artwork read once, and each picture made of it drawn once for its size and
// shared by whoever shows it (the glasses of the consumption screen, the panel's buttons).
struct Dessins {
    QHash<QString, QPixmap> parTaille;
    QHash<qint64, QString> source; // the artwork a picture was drawn from, by the picture's key
    std::map<QString, std::unique_ptr<DessinSvg>> lus; // each file of the artwork read once
};

Dessins& dessins()
{
    static Dessins tous;
    static const bool videsALaFin = [] {
        qAddPostRoutine([] { tous = Dessins(); }); // before the application object goes
        return true;
    }();
    Q_UNUSED(videsALaFin);
    return tous;
}

const DessinSvg& lu(const QString& chemin)
{
    std::unique_ptr<DessinSvg>& dessin = dessins().lus[chemin];
    if (!dessin)
        dessin = std::make_unique<DessinSvg>(chemin);
    return *dessin;
}

// The artwork at `chemin` drawn over a picture of `pixels` device pixels, kept by its size.
QPixmap dessine(const QString& chemin, QSize pixels, qreal ratio)
{
    Dessins& d = dessins();
    const QString cle = chemin + QLatin1Char('@') + QString::number(pixels.width()) + QLatin1Char('x') +
                        QString::number(pixels.height()) + QLatin1Char('@') + QString::number(ratio);
    if (const auto trouvee = d.parTaille.constFind(cle); trouvee != d.parTaille.constEnd())
        return *trouvee;
    const DessinSvg& rendu = lu(chemin);
    if (!rendu.isValid())
        return {};
    QPixmap image(pixels);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    {
        // Over the whole picture, whose size is whole device pixels: at a fractional factor,
        // artwork drawn to its exact size would leave a half-lit last column at its edge.
        Peintre p(&image);
        rendu.dessine(p, QRectF(QPointF(0, 0), image.deviceIndependentSize()));
    }
    d.parTaille.insert(cle, image);
    d.source.insert(image.cacheKey(), chemin);
    return image;
}
} // namespace

QRect pixelsCouverts(const QPainter& p, const QRectF& zone)
{
    const QRectF d = p.deviceTransform().mapRect(zone);
    // Rounded as Qt rounds the bounds of what a widget may paint: a half goes up.
    const auto premier = [](qreal bord) { return static_cast<int>(std::floor(bord + 0.5)); };
    return QRect(QPoint(premier(d.left()), premier(d.top())), QPoint(premier(d.right()) - 1, premier(d.bottom()) - 1));
}

namespace {
// Draws in the device's own pixels until it goes.
class EnPixels {
public:
    explicit EnPixels(QPainter& p) : p_(p)
    {
        p_.save();
        p_.setWorldTransform(p_.deviceTransform().inverted() * p_.worldTransform());
    }
    ~EnPixels() { p_.restore(); }
    EnPixels(const EnPixels&) = delete;
    EnPixels& operator=(const EnPixels&) = delete;

private:
    QPainter& p_;
};
} // namespace

void dessineImage(QPainter& p, const QRectF& zone, const QPixmap& image)
{
    if (image.isNull() || !p.deviceTransform().isInvertible())
        return;
    const QRect pixels = pixelsCouverts(p, zone);
    EnPixels enPixels(p);
    QPixmap brute = image;
    if (brute.size() != pixels.size()) {
        // Artwork is drawn again for those pixels; any other picture is fitted to them.
        const QString source = dessins().source.value(image.cacheKey());
        if (!source.isEmpty())
            brute = dessine(source, pixels.size(), 1);
    }
    brute.setDevicePixelRatio(1);
    if (brute.size() == pixels.size()) {
        p.drawPixmap(pixels.topLeft(), brute);
        return;
    }
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(pixels, brute);
}

void dessineArtwork(QPainter& p, const QRectF& zone, const QString& nom)
{
    if (!p.deviceTransform().isInvertible())
        return;
    const QRect pixels = pixelsCouverts(p, zone);
    if (pixels.isEmpty())
        return;
    EnPixels enPixels(p);
    lu(QStringLiteral(":/kova/") + nom + QStringLiteral(".svg")).dessine(p, QRectF(pixels));
}

void dessineCadre(QPainter& p, const QRectF& zone, const QPen& stylo)
{
    if (stylo.style() == Qt::NoPen || !p.deviceTransform().isInvertible())
        return;
    const QRect pixels = pixelsCouverts(p, zone);
    const int epaisseur = std::max(1, static_cast<int>(std::lround(stylo.widthF() * p.deviceTransform().m11())));
    if (pixels.width() < epaisseur || pixels.height() < epaisseur)
        return;
    EnPixels enPixels(p);
    QPen enPixelsEntiers(stylo);
    enPixelsEntiers.setWidth(epaisseur);
    enPixelsEntiers.setCosmetic(true);
    enPixelsEntiers.setJoinStyle(Qt::MiterJoin);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(enPixelsEntiers);
    p.setBrush(Qt::NoBrush);
    // The pen's middle runs half its width inside the outermost pixels.
    const qreal demi = epaisseur / 2.0;
    p.drawRect(QRectF(pixels).adjusted(demi, demi, -demi, -demi));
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
    const qreal ratio = ratioDePixels();
    return dessine(QStringLiteral(":/kova/") + nom + QStringLiteral(".svg"),
                   QSize(qRound(taille.width() * ratio), qRound(taille.height() * ratio)), ratio);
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
