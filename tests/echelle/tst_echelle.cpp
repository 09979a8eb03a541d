// The display scaled at a factor (KOVA_FACTEUR, set by CTest for each run, below 1 as well as
// above), set up as the program sets it up, and widgets shown on the program's window:
// everything is drawn at the factor, every picture at the device's resolution and never enlarged
// after drawing, and the cursor reads the sample under the mouse.
#include "apparence.h"
#include "boites.h"
#include "echelle.h"
#include "ecrancourbe.h"
#include "etiquette.h"
#include "fenetre.h"
#include "fenetreprincipale.h"
#include "forme.h"
#include "image.h"
#include "moteursfactices.h"
#include "soirees.h"
#include "zonedessin.h"

#include <QFileDialog>
#include <QGraphicsView>
#include <QSvgRenderer>
#include <QtTest>

namespace {

// Rows of column x whose pixel is exactly `couleur`.
int lignesDe(const QImage& image, int x, QColor couleur)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        n += image.pixelColor(x, y) == couleur;
    return n;
}

// Opaque pixels of the artwork that the picture seen does not show as they are: where it stands
// in the picture seen, or the least of them where it may stand a pixel around.
int pixelsDifferents(const QImage& vu, const QImage& artwork)
{
    if (vu.size() == artwork.size() + QSize(2, 2)) {
        int moins = INT_MAX;
        for (int dy : {0, 1, 2})
            for (int dx : {0, 1, 2})
                moins = std::min(moins, pixelsDifferents(vu.copy(QRect(QPoint(dx, dy), artwork.size())), artwork));
        return moins;
    }
    int differents = 0;
    for (int y = 0; y < vu.height(); ++y)
        for (int x = 0; x < vu.width(); ++x)
            differents += vu.pixelColor(x, y) != artwork.pixelColor(x, y) && artwork.pixelColor(x, y).alpha() == 255;
    return differents;
}

// The device pixels of a place of a widget on the window: its place on the plateau at the factor,
// each edge on the nearest pixel.
QRect surLaFenetre(const QWidget* widget, const QRect& place, qreal ratio)
{
    const QRectF r(QPointF(widget->mapTo(widget->window(), place.topLeft())) * ratio, QSizeF(place.size()) * ratio);
    const auto bord = [](qreal x) { return static_cast<int>(std::floor(x + 0.5)); };
    return QRect(QPoint(bord(r.left()), bord(r.top())), QPoint(bord(r.right()) - 1, bord(r.bottom()) - 1));
}

// The artwork drawn over `pixels`.
QImage artwork(const QString& nom, QSize pixels)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    QSvgRenderer(QStringLiteral(":/kova/") + nom + QStringLiteral(".svg")).render(&p);
    return image;
}

} // namespace

class TestEchelle : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void artworkALaResolutionDeLEcran();
    void dessineJusquAuBord();
    void iconeDesBoites();
    void imageCopieePixelPourPixel();
    void traitsEnPixelsEntiers();
    void curseurSurLEchantillon();
    void revelationJusquALaColonne();
    void dialogueDeFichierEntier();

private:
    qreal ratio_ = 1;
};

void TestEchelle::initTestCase()
{
    Q_INIT_RESOURCE(resources);
    ratio_ = qEnvironmentVariable("KOVA_FACTEUR").toDouble();
    QCOMPARE(ratioDePixels(), ratio_);
}

void TestEchelle::artworkALaResolutionDeLEcran()
{
    const QPixmap fond = imageSvg(QStringLiteral("fond"), QSize(749, 768));
    QCOMPARE(fond.devicePixelRatio(), ratio_);
    QCOMPARE(fond.size(), QSize(qRound(749 * ratio_), qRound(768 * ratio_)));
    ZoneDessin zone(nullptr, QSize(573, 395), Qt::white);
    QCOMPARE(zone.dessin().devicePixelRatio(), ratio_);
    QCOMPARE(zone.dessin().size(), QSize(qRound(573 * ratio_), qRound(395 * ratio_)));
}

// What stands in the bottom-right corner of a pane is drawn there, at the factor: below 1 Qt's own
// painters would draw at 1:1 and leave it beyond the pane's edge.
void TestEchelle::dessineJusquAuBord()
{
    const QRect coin(150, 150, 50, 50);
    FenetrePrincipale fenetre;
    fenetre.dimensionne(QSize(400, 300));
    auto* volet = new Fenetre(QStringLiteral("essai"), QSize(200, 200));
    volet->setParent(fenetre.plateau());
    volet->move(180, 90);
    volet->setCouleurFond(Qt::white);
    auto* forme = new Forme(volet, Forme::Rectangle);
    forme->setGeometry(coin);
    forme->setRemplissage(Qt::red);
    forme->setSansBordure();
    auto* etiquette =
        Etiquette::cree(volet, QRect(0, 150, 50, 50), police(QStringLiteral("MS Sans Serif"), 8), "#000000");
    etiquette->setFond(Qt::blue);
    fenetre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
    const QImage vu = fenetre.grab().toImage();
    QCOMPARE(vu.size(), QSize(qCeil(400 * ratio_), qCeil(300 * ratio_)));
    const auto pixel = [&](QPointF p) { return vu.pixelColor((QPointF(180, 90) + p).toPoint() * ratio_); };
    QCOMPARE(pixel(QPointF(197, 197)), QColor(Qt::red));
    QCOMPARE(pixel(QPointF(152, 152)), QColor(Qt::red));
    QCOMPARE(pixel(QPointF(147, 147)), QColor(Qt::white));
    QCOMPARE(pixel(QPointF(3, 197)), QColor(Qt::blue));
    QCOMPARE(vu.pixelColor(qRound(390 * ratio_), qRound(290 * ratio_)), couleurDuFond);
}

// The icon of a box is its artwork drawn at the device's resolution, copied pixel for pixel.
void TestEchelle::iconeDesBoites()
{
    FenetrePrincipale fenetre;
    fenetre.dimensionne(QSize(600, 400));
    auto* volet = new Fenetre(QStringLiteral("essai"), QSize(600, 400));
    volet->setParent(fenetre.plateau());
    fenetre.show();
    QImage vu;
    QTimer::singleShot(0, [&] {
        QTRY_VERIFY(Boites::boiteOuverte());
        auto* cadre = Boites::boiteOuverte()->findChild<QWidget*>(QStringLiteral("cadre"));
        // Inside the border and the margin, give or take the rounding of its place: a pixel around.
        vu = fenetre.grab().toImage().copy(surLaFenetre(cadre, QRect(21, 21, 48, 48), ratio_).adjusted(-1, -1, 1, 1));
        QTest::keyClick(Boites::boiteOuverte(), Qt::Key_Return);
    });
    Boites().informe(volet, QStringLiteral("Le rapport est enregistré."));
    // Drawn over the pixels its place covers, one more or less than 48 x factor as its place falls.
    int differents = INT_MAX;
    for (int d : {-1, 0, 1})
        differents = std::min(differents, pixelsDifferents(vu.copy(QRect(QPoint(0, 0), vu.size() + QSize(d, d))),
                                                           artwork(QStringLiteral("boite_information"),
                                                                   vu.size() - QSize(2, 2) + QSize(d, d))));
    QCOMPARE(differents, 0);
}

// A picture shown at its place is the artwork's own pixels, not an enlargement.
void TestEchelle::imageCopieePixelPourPixel()
{
    FenetrePrincipale fenetre;
    fenetre.dimensionne(QSize(200, 200));
    auto* volet = new Fenetre(QStringLiteral("essai"), QSize(200, 200));
    volet->setParent(fenetre.plateau());
    // At a place that stands on whole device pixels at every factor run.
    Image* image = Image::cree(volet, QRect(32, 32, 120, 100), QStringLiteral("verre5"));
    fenetre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
    const QImage vu = fenetre.grab().toImage().copy(surLaFenetre(image, image->rect(), ratio_));
    const QImage artwork = imageSvg(QStringLiteral("verre5"), QSize(120, 100)).toImage();
    QCOMPARE(vu.size(), artwork.size());
    QCOMPARE(pixelsDifferents(vu, artwork), 0);
}

// A line of the layout's width w is round(w x ratio) whole device pixels thick: a thin one has
// no half-lit row, crisp at any scale.
void TestEchelle::traitsEnPixelsEntiers()
{
    ZoneDessin zone(nullptr, QSize(200, 100), Qt::white);
    zone.setCouleur(255, 0, 0);
    zone.setPointCourant(0, 20);
    zone.ligneVers(200, 20);
    zone.setCouleur(0, 0, 255);
    zone.setEpaisseur(3);
    zone.setPointCourant(0, 60);
    zone.ligneVers(200, 60);
    const QImage image = zone.dessin().toImage();
    const int x = image.width() / 2;
    QCOMPARE(lignesDe(image, x, Qt::red), qRound(ratio_));
    for (int y = 0; y < image.height(); ++y) { // no row half-lit between white and red
        const QColor c = image.pixelColor(x, y);
        QVERIFY(!(c.red() == 255 && c.green() > 0 && c.green() < 255));
    }
    QVERIFY(std::abs(lignesDe(image, x, Qt::blue) - qRound(3 * ratio_)) <= 1);
}

// A picture area shown up to a column, after others on either side: the lines drawn over its
// background up to that column, the background alone beyond it, at every factor; then shown whole
// again.
void TestEchelle::revelationJusquALaColonne()
{
    FenetrePrincipale fenetre;
    fenetre.dimensionne(QSize(400, 300));
    auto* zone = new ZoneDessin(fenetre.plateau(), QSize(300, 200), Qt::white);
    zone->move(40, 40);
    zone->setCouleur(255, 0, 0);
    zone->setPointCourant(0, 100);
    zone->ligneVers(300, 100);
    zone->retiensFond();
    zone->setCouleur(0, 0, 255);
    zone->setEpaisseur(3);
    zone->setPointCourant(0, 40);
    zone->ligneVers(300, 40);
    zone->ligneVers(0, 180);
    fenetre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
    for (int colonne : {250, 131, 200, 77}) {
        zone->revele(colonne);
        QCoreApplication::processEvents();
    }
    const QRect place = surLaFenetre(zone, zone->rect(), ratio_);
    const QImage vu = fenetre.grab().toImage().copy(place);

    // Up to the limit the blue line; beyond it every row as at the right edge, which shows no blue:
    // the limit's red row alone on white.
    const double limite = 77 * ratio_;
    const auto bleu = [](QColor c) { return c.blue() > 200 && c.red() < 120; };
    int rangeeBleue = -1;
    for (int y = 0; y < vu.height() && rangeeBleue < 0; ++y)
        if (vu.pixelColor(1, y) == QColor(Qt::blue))
            rangeeBleue = y;
    QVERIFY(rangeeBleue >= 0);
    const int droite = vu.width() - 3; // inside the area, whatever the rounding of its edges
    bool rouge = false;
    for (int y = 0; y < vu.height(); ++y) {
        QVERIFY(!bleu(vu.pixelColor(droite, y)));
        rouge = rouge || (vu.pixelColor(droite, y).red() > 200 && vu.pixelColor(droite, y).green() < 120);
    }
    QVERIFY(rouge);
    for (int x = 0; x <= droite; ++x) {
        if (x < limite - 1)
            QVERIFY2(bleu(vu.pixelColor(x, rangeeBleue)), qPrintable(QString::number(x)));
        else if (x > limite + 1)
            for (int y = 0; y < vu.height(); ++y)
                if (vu.pixel(x, y) != vu.pixel(droite, y))
                    QFAIL(qPrintable(QStringLiteral("(%1, %2) drawn beyond the limit").arg(x).arg(y)));
    }
    zone->reveleTout();
    const QImage entier = fenetre.grab().toImage().copy(place);
    QVERIFY(bleu(entier.pixelColor(droite, rangeeBleue)));
}

// The mouse at the middle of a sample of the curve area reads that sample.
void TestEchelle::curseurSurLEchantillon()
{
    // Up by 0.01 g/l a sample for 100 samples, then back down.
    Moteur moteur(factice::pic({.sommet = 1, .sommetA = 100, .retour = 200}));
    ModeleSession modele(moteur);
    modele.ajouteConso(0, 720, natureBoisson, 1, 25, 5, 5);
    double tauxLegal = 0.5;
    FenetrePrincipale fenetre;
    fenetre.dimensionne(QSize(749, 768));
    EcranCourbe ecran(modele, tauxLegal);
    ecran.setParent(fenetre.plateau());
    fenetre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
    ecran.rafraichit();
    // The mouse moves on the window, through whatever scales the screen.
    QWidget* souris = fenetre.findChild<QGraphicsView*>() ? fenetre.findChild<QGraphicsView*>()->viewport()
                                                          : static_cast<QWidget*>(&fenetre);
    auto* picture1 = ecran.controle<ZoneDessin>(QStringLiteral("picture1"));
    QVERIFY(picture1);
    // The mouse stands on whole device pixels: a sample narrower than two of them (at 0.5) may be
    // read as its neighbour.
    const qreal largeur = (picture1->versPixels({5, 0}) - picture1->versPixels({0, 0})).x() * ratio_;
    const int ecart = largeur < 2 ? 1 : 0;
    for (int echantillon : {3, 57, 150}) {
        const QPointF milieu = picture1->versPixels({5.0 * echantillon + 2.5, -0.5});
        QTest::mouseMove(souris, souris->mapFromGlobal(picture1->mapToGlobal(milieu)).toPoint());
        QTRY_VERIFY2(std::abs(ecran.curX() - echantillon) <= ecart, qPrintable(QString::number(ecran.curX())));
    }
}

// Qt's file dialog over the window shows all it holds: drawn at Qt's own factor, never below 1
// (below it Qt would draw it at 1:1 and cut it), at least at its content's size, on the screen.
void TestEchelle::dialogueDeFichierEntier()
{
    FenetrePrincipale fenetre;
    fenetre.dimensionne(QSize(749, 768));
    auto* volet = new Fenetre(QStringLiteral("essai"), QSize(749, 768));
    volet->setParent(fenetre.plateau());
    fenetre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
    bool vu = false;
    QTimer::singleShot(0, [&] {
        auto* boite = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(boite);
        QVERIFY(boite->devicePixelRatio() >= 1);
        QCOMPARE(boite->devicePixelRatio(), std::max<qreal>(1, ratio_));
        QVERIFY(boite->width() >= boite->minimumSizeHint().width());
        QVERIFY(boite->height() >= boite->minimumSizeHint().height());
        QVERIFY(boite->screen()->availableGeometry().contains(
            QRect(QPoint(0, 0), boite->size()).translated(boite->screen()->availableGeometry().topLeft())));
        vu = true;
        boite->reject();
    });
    QCOMPARE(demandeFichierParDialogue(volet, Soirees::Dialogue::Enregistrer, QDir::tempPath()), QString());
    QVERIFY(vu);
}

// The factor set up before the application object, as the program does.
int main(int argc, char** argv)
{
    prepareEchelle(qEnvironmentVariable("KOVA_FACTEUR").toDouble(), false, argc, argv);
    QApplication application(argc, argv);
    TestEchelle test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_echelle.moc"
