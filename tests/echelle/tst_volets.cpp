// Every pane of the window drawn below a factor of 1 (0.5, and 0.78125 on an 800 x 600 projector)
// holds against its drawing at 1 scaled down: what is drawn at 1 is drawn at the factor, in its
// place and in its colour, down to lines one pixel wide. A painter that forgot the factor, or a
// thin line lost between two device pixels, shows as a run of pixels whose colour is nowhere near.
#include "boites.h"
#include "echelle.h"
#include "fenetreprincipale.h"
#include "navigation.h"
#include "pendantlaquestion.h"
#include "programmedetest.h"

#include <QtTest>

#include <functional>

namespace {

// How far a channel may stray: text drawn at half its size is lighter than at full size.
constexpr int ecartTolere = 96;
// A run this long of pixels of the drawing at 1 missing from the drawing at the factor is a line
// or an edge lost, not the finer grain of small text.
constexpr int plusLongueSerieToleree = 12;

// The colours around a point: the least and the greatest of each channel.
struct Etendue {
    int min[3]{255, 255, 255};
    int max[3]{0, 0, 0};
};

Etendue etendueAutour(const QImage& image, int cx, int cy, int rayon)
{
    Etendue e;
    for (int y = std::max(0, cy - rayon); y <= std::min(image.height() - 1, cy + rayon); ++y)
        for (int x = std::max(0, cx - rayon); x <= std::min(image.width() - 1, cx + rayon); ++x) {
            const QRgb p = image.pixel(x, y);
            const int c[3]{qRed(p), qGreen(p), qBlue(p)};
            for (int i = 0; i < 3; ++i) {
                e.min[i] = std::min(e.min[i], c[i]);
                e.max[i] = std::max(e.max[i], c[i]);
            }
        }
    return e;
}

// The pixels of `reduit` (at the factor) around which a colour of `attendu` (the drawing at 1
// scaled down to the same size) is missing: each channel's extremes near a point of the drawing
// scaled down must be reached near it at the factor. A line drawn crisp at the factor reaches
// further than the same line scaled down; a line lost does not reach it.
QImage manques(const QImage& attendu, const QImage& reduit)
{
    QImage manque(reduit.size(), QImage::Format_Grayscale8);
    manque.fill(0);
    for (int y = 0; y < reduit.height(); ++y)
        for (int x = 0; x < reduit.width(); ++x) {
            const Etendue attendue = etendueAutour(attendu, x, y, 0);
            const Etendue vue = etendueAutour(reduit, x, y, 1);
            for (int i = 0; i < 3; ++i)
                if (vue.min[i] - attendue.min[i] > ecartTolere || attendue.max[i] - vue.max[i] > ecartTolere)
                    manque.setPixel(x, y, 255);
        }
    return manque;
}

// The longest run of missing pixels along a row or a column, and where it starts.
int plusLongueSerie(const QImage& manque, QPoint& ou)
{
    int plusLongue = 0;
    const auto parcours = [&](int n, int longueur, const std::function<bool(int, int)>& manquant,
                              const std::function<QPoint(int, int)>& point) {
        for (int i = 0; i < n; ++i) {
            int serie = 0;
            for (int j = 0; j < longueur; ++j) {
                serie = manquant(i, j) ? serie + 1 : 0;
                if (serie > plusLongue) {
                    plusLongue = serie;
                    ou = point(i, j - serie + 1);
                }
            }
        }
    };
    const auto manquant = [&](int x, int y) { return qGray(manque.pixel(x, y)) > 0; };
    parcours(
        manque.height(), manque.width(), [&](int y, int x) { return manquant(x, y); },
        [](int y, int x) { return QPoint(x, y); });
    parcours(
        manque.width(), manque.height(), [&](int x, int y) { return manquant(x, y); },
        [](int x, int y) { return QPoint(x, y); });
    return plusLongue;
}

// Two consumers with drinks and a meal each, both curves shown.
void remplit(ModeleSession& modele)
{
    for (int16_t k : {0, 1}) {
        modele.ajouteConso(k, 1140, natureBoisson, 5, 25, 5, 5);
        modele.ajouteConso(k, 1200, natureRepas, 0, 0, 0, 0);
        modele.ajouteConso(k, 1230, natureBoisson, 1, 12, 1, 12);
        modele.ajouteConso(k, 1290, natureBoisson, 2, 4, 2, 43);
        modele.ajouteConso(k, 1320, natureBoisson, 6, 25, 6, 12);
    }
    modele.setSexe(1, sexeFemme);
    modele.setDeuxCourbes(true);
}

} // namespace

class TestVolets : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { ProgrammeDeTest::prepare(); }
    void cleanup() { fixeEchelleDeLaVue(1); }
    void tenusALEchelle_data();
    void tenusALEchelle();
};

void TestVolets::tenusALEchelle_data()
{
    QTest::addColumn<QString>("ecran");
    QTest::addColumn<double>("facteur");
    for (const char* ecran : {"Accueil", "consommateur", "consommation", "courbe", "boite"})
        for (double facteur : {0.5, 0.78125})
            QTest::addRow("%s à %g", ecran, facteur) << QString::fromLatin1(ecran) << facteur;
}

void TestVolets::tenusALEchelle()
{
    QFETCH(QString, ecran);
    QFETCH(double, facteur);
    // The window as the program shows it at a factor, with the screen named shown (or a question
    // box over the home screen).
    const auto dessin = [&](double echelle) {
        fixeEchelleDeLaVue(echelle);
        ProgrammeDeTest p;
        remplit(p.modele());
        Ecrans& ecrans = p.objet<Ecrans>();
        if (ecran == u"consommateur")
            ecrans.afficheEcran(p.ecran<EcranConsommateur>());
        else if (ecran == u"consommation")
            ecrans.afficheEcran(p.ecran<EcranConsommation>());
        else if (ecran == u"courbe")
            ecrans.afficheEcran(p.ecran<EcranCourbe>());
        FenetrePrincipale& fenetre = p.fenetre();
        if (!QTest::qWaitForWindowExposed(&fenetre))
            return QImage();
        QImage image;
        if (ecran == u"boite") {
            pendantLaQuestion([&](QWidget&) { image = fenetre.grab().toImage(); });
            Boites().demande(ecrans.courant(), QStringLiteral("Voulez-vous effacer le consommateur 1"));
        } else {
            image = fenetre.grab().toImage();
        }
        return image.convertToFormat(QImage::Format_RGB32);
    };
    const QImage entier = dessin(1);
    const QImage reduit = dessin(facteur);
    QCOMPARE(entier.size(), QSize(1024, 768));
    QCOMPARE(reduit.size(), QSize(qRound(1024 * facteur), qRound(768 * facteur)));

    const QImage manque =
        manques(entier.scaled(reduit.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation), reduit);
    QPoint ou;
    const int serie = plusLongueSerie(manque, ou);
    if (serie > plusLongueSerieToleree) {
        const QString nom = QDir::temp().filePath(QStringLiteral("kova-%1-%2").arg(ecran).arg(facteur));
        entier.save(nom + QStringLiteral("-1.png"));
        reduit.save(nom + QStringLiteral("-reduit.png"));
        manque.save(nom + QStringLiteral("-manque.png"));
        QFAIL(qPrintable(QStringLiteral("%1 pixels in a row missing from (%2, %3) at the factor; see %4-*.png")
                             .arg(serie)
                             .arg(ou.x())
                             .arg(ou.y())
                             .arg(nom)));
    }
}

QTEST_MAIN(TestVolets)
#include "tst_volets.moc"
