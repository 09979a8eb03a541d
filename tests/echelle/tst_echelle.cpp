// The display scaled by Qt's factor (QT_SCALE_FACTOR, set by CTest for each run, below 1 as well
// as above): everything is drawn at the factor, every picture at the device's resolution and
// never enlarged after drawing, and the cursor reads the sample under the mouse.
#include "apparence.h"
#include "boites.h"
#include "ecrancourbe.h"
#include "etiquette.h"
#include "fenetre.h"
#include "forme.h"
#include "image.h"
#include "moteursfactices.h"
#include "tableconsos.h"
#include "zonedessin.h"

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

// Opaque pixels of the artwork that the picture seen does not show as they are.
int pixelsDifferents(const QImage& vu, const QImage& artwork)
{
    int differents = 0;
    for (int y = 0; y < vu.height(); ++y)
        for (int x = 0; x < vu.width(); ++x)
            differents += vu.pixelColor(x, y) != artwork.pixelColor(x, y) && artwork.pixelColor(x, y).alpha() == 255;
    return differents;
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

private:
    qreal ratio_ = 1;
};

void TestEchelle::initTestCase()
{
    Q_INIT_RESOURCE(resources);
    ratio_ = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
    QVERIFY2(ratio_ > 0, "run with QT_SCALE_FACTOR");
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
    QWidget fenetre;
    fenetre.resize(400, 300);
    auto* volet = new Fenetre(QStringLiteral("essai"), QSize(200, 200));
    volet->setParent(&fenetre);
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
    QCOMPARE(vu.size(), QSize(qRound(400 * ratio_), qRound(300 * ratio_)));
    const auto pixel = [&](QPointF p) { return vu.pixelColor((QPointF(180, 90) + p).toPoint() * ratio_); };
    QCOMPARE(pixel(QPointF(197, 197)), QColor(Qt::red));
    QCOMPARE(pixel(QPointF(152, 152)), QColor(Qt::red));
    QCOMPARE(pixel(QPointF(147, 147)), QColor(Qt::white));
    QCOMPARE(pixel(QPointF(3, 197)), QColor(Qt::blue));
    QCOMPARE(vu.pixelColor(qRound(390 * ratio_), qRound(290 * ratio_)), fenetre.palette().color(QPalette::Window));
}

// The icon of a box is its artwork drawn at the device's resolution, copied pixel for pixel.
void TestEchelle::iconeDesBoites()
{
    Boites::remetAZero();
    QWidget fenetre;
    fenetre.resize(600, 400);
    fenetre.show();
    QImage vu;
    QTimer::singleShot(0, [&] {
        QTRY_VERIFY(Boites::boiteOuverte());
        auto* cadre = Boites::boiteOuverte()->findChild<QWidget*>(QStringLiteral("cadre"));
        vu = cadre->grab(QRect(21, 21, 48, 48)).toImage(); // inside the border and the margin
        QTest::keyClick(Boites::boiteOuverte(), Qt::Key_Return);
    });
    Boites::informe(&fenetre, QStringLiteral("Le rapport est enregistré."));
    const QImage artwork = imageSvg(QStringLiteral("boite_information"), QSize(48, 48)).toImage();
    QCOMPARE(vu.size(), artwork.size());
    QCOMPARE(pixelsDifferents(vu, artwork), 0);
}

// A picture shown at its place is the artwork's own pixels, not an enlargement.
void TestEchelle::imageCopieePixelPourPixel()
{
    Fenetre fenetre(QStringLiteral("essai"), QSize(200, 200));
    Image* image = Image::cree(&fenetre, QRect(13, 27, 120, 100), QStringLiteral("verre5"));
    fenetre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
    const QImage vu = image->grab().toImage();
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

// The mouse at the middle of a sample of the curve area reads that sample.
void TestEchelle::curseurSurLEchantillon()
{
    Session session;
    donneProfilParDefaut(session, 0);
    donneProfilParDefaut(session, 1);
    ajouteConso(session, session.consommateurCourant, 720, natureBoisson, 1, 25, 5, 5);
    // Up by 0.01 g/l a sample for 100 samples, then back down.
    Moteur moteur(factice::pic({.sommet = 1, .sommetA = 100, .retour = 200}));
    double tauxLegal = 0.5;
    EcranCourbe ecran(session, moteur, tauxLegal);
    ecran.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ecran));
    ecran.rafraichit();
    auto* picture1 = ecran.controle<ZoneDessin>(QStringLiteral("picture1"));
    QVERIFY(picture1);
    // The mouse stands on whole device pixels: a sample narrower than two of them (at 0.5) may be
    // read as its neighbour.
    const qreal largeur = (picture1->versPixels({5, 0}) - picture1->versPixels({0, 0})).x() * ratio_;
    const int ecart = largeur < 2 ? 1 : 0;
    for (int echantillon : {3, 57, 150}) {
        const QPointF milieu = picture1->versPixels({5.0 * echantillon + 2.5, -0.5});
        QTest::mouseMove(picture1, milieu.toPoint());
        QTRY_VERIFY2(std::abs(ecran.curX() - echantillon) <= ecart, qPrintable(QString::number(ecran.curX())));
    }
}

QTEST_MAIN(TestEchelle)
#include "tst_echelle.moc"
