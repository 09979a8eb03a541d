// The controls every screen stands on: labels, picture buttons, picture areas, image lists,
// key codes, message boxes.
#include "boites.h"
#include "etiquette.h"
#include "fenetre.h"
#include "image.h"
#include "listeimages.h"
#include "pendantlaquestion.h"
#include "raccourci.h"
#include "sortie.h"
#include "zonedessin.h"

#include <QtTest>

namespace {

// Rows of the picture that hold a pixel of `couleur` in column x.
QList<int> lignesDeCouleur(const QImage& image, int x, QColor couleur)
{
    QList<int> lignes;
    for (int y = 0; y < image.height(); ++y)
        if (image.pixelColor(x, y) == couleur)
            lignes << y;
    return lignes;
}

} // namespace

class TestControles : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Q_INIT_RESOURCE(resources); }
    void etiquetteNeSignaleQueLesVraisChangements();
    void etiquetteMontreLeTexteTelQuel();
    void imageEtSesEvenements();
    void zoneDessinEchelleUtilisateur();
    void zoneDessinGardeLeDessinCache();
    void zoneDessinRedimensionnee();
    void zoneDessinTiretsContinus();
    void zoneDessinTraitEpaisCommeQt_data();
    void zoneDessinTraitEpaisCommeQt();
    void listeImagesNumeroteeDepuis1();
    void codesDesTouches();
    void boiteDansLaFenetre_data();
    void boiteDansLaFenetre();
    void boiteEtToucheFin();
    void raccourciEtBoite();
};

void TestControles::etiquetteNeSignaleQueLesVraisChangements()
{
    QWidget parent;
    Etiquette e(&parent);
    QSignalSpy changements(&e, &Etiquette::texteChange);
    e.setTexte(QStringLiteral("30 ANS"));
    e.setTexte(QStringLiteral("30 ANS"));
    QCOMPARE(changements.size(), 1);
    e.setTexte(QStringLiteral("31"));
    QCOMPARE(changements.size(), 2);
    QCOMPARE(e.texte(), QStringLiteral("31"));
}

// Press, release, click; then a double click: its second press raises the double click only.
// A text that looks like markup (an evening file's name, a translation) is shown as written.
void TestControles::etiquetteMontreLeTexteTelQuel()
{
    const auto colonnesEncrees = [](const QString& texte) {
        QWidget parent;
        Etiquette* e = Etiquette::cree(&parent, QRect(0, 0, 200, 20), QFont(), "#000000", Qt::AlignLeft);
        e->setTexte(texte);
        const QImage image = e->grab().toImage();
        int colonnes = 0;
        for (int x = 0; x < image.width(); ++x) {
            bool encre = false;
            for (int y = 0; y < image.height() && !encre; ++y)
                encre = qGray(image.pixel(x, y)) < 128;
            colonnes += encre;
        }
        return colonnes;
    };
    QVERIFY(colonnesEncrees(QStringLiteral("<b>31</b>")) > 2 * colonnesEncrees(QStringLiteral("31")));
}

void TestControles::imageEtSesEvenements()
{
    QWidget parent;
    parent.resize(100, 100);
    Image image(&parent);
    image.setGeometry(10, 10, 50, 50);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QSignalSpy appuis(&image, &Image::appui);
    QSignalSpy relaches(&image, &Image::relache);
    QSignalSpy clics(&image, &Image::clic);
    QSignalSpy doubles(&image, &Image::doubleClic);

    QTest::mouseClick(&image, Qt::RightButton);
    QCOMPARE(appuis.size(), 1);
    QCOMPARE(appuis.at(0).at(0).value<Qt::MouseButton>(), Qt::RightButton);
    QCOMPARE(relaches.size(), 1);
    QCOMPARE(clics.size(), 1);

    QTest::mouseDClick(&image, Qt::LeftButton);
    QTest::mouseRelease(&image, Qt::LeftButton);
    QCOMPARE(appuis.size(), 1);
    QCOMPARE(doubles.size(), 1);
    QCOMPARE(clics.size(), 1); // the release ending a double click is no click

    // Released outside: no click.
    QTest::mousePress(&image, Qt::LeftButton);
    QTest::mouseRelease(&image, Qt::LeftButton, {}, QPoint(80, 80));
    QCOMPARE(clics.size(), 1);
}

// With the top at minus the height, a level v is drawn at y = -v; pens are in pixels.
void TestControles::zoneDessinEchelleUtilisateur()
{
    QWidget parent;
    ZoneDessin zone(&parent, QSize(200, 100), Qt::white);
    zone.setLargeurEchelle(50);
    zone.setHauteurEchelle(2);
    zone.setHautEchelle(-2);
    QCOMPARE(zone.versPixels({25, -1}), QPointF(100, 50));
    QCOMPARE(zone.versPixels({0, 0}), QPointF(0, 100));

    zone.setCouleur(255, 0, 0);
    zone.setEpaisseur(3);
    zone.setPointCourant(0, -1);
    zone.ligneVers(50, -1);
    QCOMPARE(zone.pointCourant(), QPointF(50, -1));
    const QList<int> lignes = lignesDeCouleur(zone.dessin().toImage(), 100, Qt::red);
    QVERIFY2(lignes.size() >= 2 && lignes.size() <= 3 && lignes.contains(50),
             qPrintable(QString::number(lignes.size())));

    zone.efface();
    QCOMPARE(zone.pointCourant(), QPointF(0, 0));
    QVERIFY(lignesDeCouleur(zone.dessin().toImage(), 100, Qt::red).isEmpty());
}

// A hidden area keeps what is drawn into it and shows it when it appears.
void TestControles::zoneDessinGardeLeDessinCache()
{
    QWidget parent;
    parent.resize(300, 200);
    ZoneDessin zone(&parent, QSize(200, 100), Qt::white);
    zone.setCouleur(0, 0, 255);
    zone.setPointCourant(0, 20);
    zone.ligneVers(200, 20);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QCOMPARE(zone.grab().toImage().pixelColor(100, 20), QColor(Qt::blue));
}

// Resizing keeps the size of the unit and what was drawn.
void TestControles::zoneDessinRedimensionnee()
{
    QWidget parent;
    parent.resize(500, 200);
    ZoneDessin zone(&parent, QSize(200, 100), Qt::white);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    zone.setLargeurEchelle(100);
    zone.setHauteurEchelle(10);
    zone.setCouleur(0, 0, 0);
    zone.setPointCourant(0, 2);
    zone.ligneVers(100, 2); // pixel row 20
    zone.resize(400, 50);
    QCOMPARE(zone.largeurEchelle(), 200.0f);
    QCOMPARE(zone.hauteurEchelle(), 5.0f);
    QCOMPARE(zone.dessin().size(), QSize(400, 50));
    QCOMPARE(zone.versPixels({150, 2}), QPointF(300, 20));
    QVERIFY(lignesDeCouleur(zone.dessin().toImage(), 100, Qt::black).contains(20));
}

// A dashed curve drawn as many short lines, each from where the last ended, keeps one dash
// pattern: it shows gaps all along, not a solid line made of segments that each start a dash.
void TestControles::zoneDessinTiretsContinus()
{
    QWidget parent;
    ZoneDessin zone(&parent, QSize(400, 40), Qt::white);
    zone.setCouleur(0, 0, 0);
    zone.setStyle(SurfaceDessin::Tirets);
    zone.setEpaisseur(3);
    zone.setPointCourant(0, 20);
    for (int x = 2; x <= 400; x += 2) {
        zone.ligneVers(static_cast<float>(x), 20);
        zone.setPointCourant(static_cast<float>(x), 20);
    }
    const QImage image = zone.dessin().toImage();
    int vides = 0;
    for (int x = 10; x < 390; ++x)
        vides += image.pixelColor(x, 20) == QColor(Qt::white);
    QVERIFY2(vides > 380 / 6, qPrintable(QString::number(vides)));

    // A line that does not follow on starts its own pattern.
    zone.efface();
    zone.setPointCourant(0, 10);
    zone.ligneVers(2, 10);
    zone.setPointCourant(10, 10);
    zone.ligneVers(12, 10);
    const QImage deux = zone.dessin().toImage();
    QVERIFY(deux.pixelColor(1, 10) != QColor(Qt::white) && deux.pixelColor(11, 10) != QColor(Qt::white));
    QCOMPARE(deux.pixelColor(6, 10), QColor(Qt::white));
}

void TestControles::zoneDessinTraitEpaisCommeQt_data()
{
    QTest::addColumn<int>("style");
    QTest::newRow("plein") << int(SurfaceDessin::Plein);
    QTest::newRow("tirets") << int(SurfaceDessin::Tirets);
}

// A thick curve, stroked in pieces, looks as Qt strokes it whole: round joins at sharp corners,
// round ends when solid, and one dash pattern along its length when dashed.
void TestControles::zoneDessinTraitEpaisCommeQt()
{
    QFETCH(int, style);
    QPolygonF zigzag;
    for (int i = 0; i <= 12; ++i)
        zigzag << QPointF(12 + 31 * i, i % 2 ? 12 : 88 - 3 * i);
    QWidget parent;
    ZoneDessin zone(&parent, QSize(400, 100), Qt::white);
    zone.setCouleur(0, 0, 255);
    zone.setStyle(style);
    zone.setEpaisseur(3);
    zone.setPointCourant(static_cast<float>(zigzag[0].x()), static_cast<float>(zigzag[0].y()));
    for (const QPointF& point : std::as_const(zigzag))
        zone.ligneVers(static_cast<float>(point.x()), static_cast<float>(point.y()));
    const QImage dessin = zone.dessin().toImage().convertToFormat(QImage::Format_RGB32);

    QImage qt(dessin.size(), QImage::Format_RGB32);
    qt.fill(Qt::white);
    QPainter p(&qt);
    p.setRenderHint(QPainter::Antialiasing);
    const bool plein = style == SurfaceDessin::Plein;
    p.setPen(
        QPen(Qt::blue, 3, plein ? Qt::SolidLine : Qt::DashLine, plein ? Qt::RoundCap : Qt::FlatCap, Qt::RoundJoin));
    p.drawPolyline(zigzag);
    p.end();

    int differents = 0;
    for (int y = 0; y < qt.height(); ++y)
        for (int x = 0; x < qt.width(); ++x)
            differents += std::abs(qRed(dessin.pixel(x, y)) - qRed(qt.pixel(x, y))) > 96;
    QVERIFY2(differents <= 4, qPrintable(QString::number(differents)));
}

void TestControles::listeImagesNumeroteeDepuis1()
{
    ListeImages liste;
    QPixmap rouge(4, 4);
    rouge.fill(Qt::red);
    liste.ajoute(rouge, QStringLiteral("biere"), QStringLiteral("25"));
    liste.ajoute(QPixmap(4, 4), QStringLiteral("vin"), QStringLiteral("12"));
    QCOMPARE(liste.nombre(), 2);
    QCOMPARE(liste.image(1).cacheKey(), rouge.cacheKey());
    QCOMPARE(liste.cle(2), QStringLiteral("vin"));
    QCOMPARE(liste.tag(1), QStringLiteral("25"));
    QVERIFY(liste.image(0).isNull());
    QVERIFY(liste.image(3).isNull());
    QCOMPARE(liste.tag(-1), QString());
}

void TestControles::codesDesTouches()
{
    const QList<std::pair<int, int16_t>> cas{{Qt::Key_End, 35}, {Qt::Key_Left, 37}, {Qt::Key_Right, 39},
                                             {Qt::Key_A, 65},   {Qt::Key_5, 53},    {Qt::Key_F1, 0}};
    for (const auto& [cle, code] : cas) {
        const QKeyEvent e(QEvent::KeyRelease, cle, Qt::NoModifier);
        QCOMPARE(codeTouche(&e), code);
    }
}

namespace {

// A window holding a screen pane at its right, with a button on the screen.
struct FenetreAvecEcran {
    QWidget fenetre;
    Fenetre* ecran = new Fenetre(QStringLiteral("ecran"), QSize(400, 300));
    Image* bouton = Image::cree(ecran, QRect(10, 10, 50, 50), QString(), true);
    FenetreAvecEcran()
    {
        fenetre.resize(600, 400);
        ecran->setParent(&fenetre);
        ecran->move(150, 60);
        fenetre.show();
    }
};
} // namespace

// A question is drawn inside the window it is asked from, centred over the screen, above every
// pane and taking their clicks and keys until answered; Return answers the highlighted answer.
void TestControles::boiteDansLaFenetre_data()
{
    QTest::addColumn<QString>("gestes");
    QTest::addColumn<bool>("oui");
    QTest::newRow("click Oui") << "clic Oui" << true;
    QTest::newRow("click Non") << "clic Non" << false;
    QTest::newRow("Return") << "Return" << true;
    QTest::newRow("Escape") << "Escape" << false;
    QTest::newRow("right arrow, Return") << "Right Return" << false;
    QTest::newRow("Tab twice, Return") << "Tab Tab Return" << true;
}

void TestControles::boiteDansLaFenetre()
{
    QFETCH(QString, gestes);
    QFETCH(bool, oui);
    FenetreAvecEcran f;
    QSignalSpy clics(f.bouton, &Image::clic);
    QSignalSpy touches(f.ecran, &Fenetre::toucheRelachee);
    pendantLaQuestion([&](QWidget& boite) {
        QCOMPARE(boite.window(), &f.fenetre);
        QCOMPARE(boite.geometry(), f.fenetre.rect());
        QCOMPARE(f.fenetre.children().last(), &boite); // above every pane
        const QWidget* cadre = boite.findChild<QWidget*>(QStringLiteral("cadre"));
        const QPoint centre = cadre->mapTo(&f.fenetre, cadre->rect().center());
        const QPoint centreEcran = f.ecran->geometry().center();
        QVERIFY(std::abs(centre.x() - centreEcran.x()) <= 1 && std::abs(centre.y() - centreEcran.y()) <= 1);
        QVERIFY(boite.findChild<QWidget*>(QStringLiteral("Oui")) && boite.findChild<QWidget*>(QStringLiteral("Non")));
        // The screen under the box hears nothing.
        QTest::mouseClick(&boite, Qt::LeftButton, {}, f.bouton->mapTo(&f.fenetre, f.bouton->rect().center()));
        QTest::keyClick(&boite, Qt::Key_PageDown);
        for (const QString& geste : gestes.split(QLatin1Char(' '))) {
            if (geste == u"clic")
                continue;
            if (geste == u"Oui" || geste == u"Non")
                QTest::mouseClick(boite.findChild<QWidget*>(geste), Qt::LeftButton);
            else
                QTest::keyClick(&boite, QKeySequence::fromString(geste)[0].key());
        }
    });
    f.ecran->setFocus();
    QCOMPARE(Boites().demande(f.ecran, QStringLiteral("Voulez-vous quitter ?")), oui);
    QVERIFY(!Boites::boiteOuverte());
    QCOMPARE(f.fenetre.focusWidget(), f.ecran); // the keys are back with the screen
    QCOMPARE(clics.size(), 0);
    QCOMPARE(touches.size(), 0);
}

// End ends the program even while a question waits; the question's action does not run. A box
// asked for without any window shown is a window of its own.
void TestControles::boiteEtToucheFin()
{
    int sorties = 0;
    remplaceSortie([&] { ++sorties; });
    FenetreAvecEcran f;
    pendantLaQuestion([](QWidget& boite) { QTest::keyClick(&boite, Qt::Key_End); });
    QVERIFY(!Boites().demande(f.ecran, QStringLiteral("Voulez-vous effacer toutes les consommations ?")));
    QCOMPARE(sorties, 1);

    f.fenetre.hide();
    bool seule = false;
    pendantLaQuestion([&](QWidget& boite) {
        seule = boite.isWindow();
        QTest::keyClick(&boite, Qt::Key_Return);
    });
    Boites().informe(nullptr, QStringLiteral("Le rapport est enregistré."));
    QVERIFY(seule);
    remplaceSortie({});
}

// A shortcut of the window acts on its key from any pane, once per press; while a question waits it
// does nothing and leaves the key to the box: Escape answers Non there.
void TestControles::raccourciEtBoite()
{
    FenetreAvecEcran f;
    f.fenetre.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.fenetre));
    int echap = 0;
    int f5 = 0;
    ajouteRaccourci(&f.fenetre, QKeySequence(Qt::Key_Escape), [&] { ++echap; });
    ajouteRaccourci(&f.fenetre, QKeySequence(Qt::Key_F5), [&] { ++f5; });
    f.ecran->setFocus();
    QTest::keyClick(f.ecran, Qt::Key_Escape);
    QTest::keyClick(f.ecran, Qt::Key_F5);
    QCOMPARE(echap, 1);
    QCOMPARE(f5, 1);
    pendantLaQuestion([](QWidget& boite) {
        QTest::keyClick(&boite, Qt::Key_F5);
        QTest::keyClick(&boite, Qt::Key_Escape);
        // The first answer counts: Oui only when the box did not hear Escape, and never left waiting.
        QTest::mouseClick(boite.findChild<QWidget*>(QStringLiteral("Oui")), Qt::LeftButton);
    });
    QVERIFY(!Boites().demande(f.ecran, QStringLiteral("Voulez-vous quitter ?")));
    QVERIFY(!Boites::boiteOuverte());
    QCOMPARE(echap, 1);
    QCOMPARE(f5, 1);
    QTest::keyClick(f.ecran, Qt::Key_Escape);
    QCOMPARE(echap, 2);
}

QTEST_MAIN(TestControles)
#include "tst_controles.moc"
