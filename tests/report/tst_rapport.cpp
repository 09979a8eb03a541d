// The printed report: its page through a printer that records every operation, then the same page
// written by Qt's printer to a PDF and, from cups_file.sh, through a real print queue.
#include "boites.h"
#include "boitesdetest.h"
#include "bouteilles.h"
#include "calculreference.h"
#include "heure.h"
#include "mentionlegale.h"
#include "moteur.h"
#include "petitdisque.h"
#include "rapport.h"
#include "sanspassepartout.h"
#include "statscourbe.h"
#include "tableconsos.h"
#include "textesnombres.h"
#include "verrestandard.h"

#include <QImage>

#include <sys/resource.h>

#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <csignal>
#include <sys/stat.h>

namespace {

// Page of 12000 x 16000 twips; a character is half as wide as the font size, a line as high.
class ImprimanteEnregistreuse : public Imprimante {
public:
    struct Texte {
        double x, y, taille;
        bool gras;
        QString texte;
    };
    struct Trait {
        double x1, y1, x2, y2;
        bool depuisCurseur;
        int epaisseur;
    };

    static constexpr double W = 12000;
    double H = 16000;

    QList<Texte> textes;
    QList<Trait> traits;
    std::vector<std::vector<double>> tabulations; // every ruler set, in order
    int terminees = 0;
    int annulees = 0;
    QString panneATermine;

    void setTaillePolice(double points) override { taille_ = points; }
    void setGras(bool gras) override { gras_ = gras; }
    void setTabulations(std::vector<double> arrets) override { tabulations.push_back(std::move(arrets)); }
    void imprimeLigne(const QString& texte) override
    {
        textes.append({x_, y_, taille_, gras_, texte});
        x_ = 0;
        y_ += hauteurTexte(texte);
    }
    double x() const override { return x_; }
    void setX(double x) override { x_ = x; }
    double y() const override { return y_; }
    void setY(double y) override { y_ = y; }
    double largeurTexte(const QString& texte) const override
    {
        return static_cast<double>(texte.size()) * taille_ * 10;
    }
    double hauteurTexte(const QString& texte) const override
    {
        return static_cast<double>(texte.count(QLatin1Char('\n')) + 1) * taille_ * 20;
    }
    void ligne(double x1, double y1, double x2, double y2) override { trace(x1, y1, x2, y2, false); }
    void ligneVers(double x, double y) override { trace(x_, y_, x, y, true); }
    void setEpaisseur(int traits) override { epaisseur_ = traits; }
    double largeurPage() const override { return W; }
    double hauteurPage() const override { return H; }
    void termine() override
    {
        if (!panneATermine.isEmpty())
            throw ErreurImpression(panneATermine);
        ++terminees;
    }
    void annule() override { ++annulees; }

    // Where a text stands on the page; the gap under a rule (line feeds) and empty texts take none.
    QRectF boite(const Texte& t) const
    {
        if (t.texte.isEmpty() || t.texte.contains(QLatin1Char('\n')))
            return {};
        return {t.x, t.y, static_cast<double>(t.texte.size()) * t.taille * 10, t.taille * 20};
    }

    const Texte* texte(const QString& t) const
    {
        for (const Texte& e : textes)
            if (e.texte == t)
                return &e;
        return nullptr;
    }

    // The lines printed under a section title, up to the gap under its rule.
    QList<Texte> section(const QString& titre) const
    {
        QList<Texte> lignes;
        qsizetype i = 0;
        while (i < textes.size() && textes[i].texte != titre)
            ++i;
        for (++i; i < textes.size() && !textes[i].texte.contains(QLatin1Char('\n')); ++i)
            lignes.append(textes[i]);
        return lignes;
    }

    // The chart's frame: the vertical axis is the first vertical line of the page.
    struct Cadre {
        double m, yB, cw;
    };
    Cadre cadre() const
    {
        for (const Trait& t : traits)
            if (t.x1 == t.x2 && !t.depuisCurseur)
                return {t.x1, t.y2, W - W / 10 - 2 * t.x1};
        return {};
    }

    // The curve's polyline: every line drawn from the cursor but the last, the peak's vertical guide.
    QList<Trait> polyligne() const
    {
        QList<Trait> resultat;
        for (const Trait& t : traits)
            if (t.depuisCurseur)
                resultat.append(t);
        if (!resultat.isEmpty())
            resultat.removeLast();
        return resultat;
    }

private:
    void trace(double x1, double y1, double x2, double y2, bool depuisCurseur)
    {
        traits.append({x1, y1, x2, y2, depuisCurseur, epaisseur_});
        x_ = x2;
        y_ = y2;
    }

    double taille_ = 10;
    bool gras_ = false;
    int epaisseur_ = 1;
    double x_ = 0;
    double y_ = 0;
};

Conso boisson(int32_t heure, int32_t cl, int32_t bouteille, int32_t titrage)
{
    return {heure, natureBoisson, 1, bouteille, cl, titrage};
}
Conso repas(int32_t heure) { return {heure, natureRepas, 0, 0, 0, 0}; }
Conso sandwich(int32_t heure) { return {heure, natureSandwich, 0, 0, 0, 0}; }

QList<Conso> bieres(int nombre, int32_t debut = 720)
{
    QList<Conso> liste;
    for (int k = 0; k < nombre; ++k)
        liste.append(boisson(debut + 15 * k, 25, 5, 5));
    return liste;
}

// Consumer 0 with these entries and a curve that rises to `pic` at sample `picA` and is back to
// zero at sample `retour` (beyond 2999: never back); stats as the curve screen computes them.
struct Seance {
    Session session;
    CourbeAlcool niveaux{};
    Parametres parametres;

    explicit Seance(const QList<Conso>& consos, double pic = 0.8, int picA = 6, int retour = 24)
    {
        donneProfilParDefaut(session, 0);
        donneProfilParDefaut(session, 1);
        for (qsizetype k = 0; k < consos.size(); ++k)
            session.listeConsos[0].consos[static_cast<size_t>(k)] = consos[k];
        session.listeConsos[0].nbConsos = static_cast<int32_t>(consos.size());
        for (int i = 0; i < nbEchantillons && pic > 0; ++i) {
            double v = 0;
            if (i < picA)
                v = pic * i / picA;
            else if (i < retour)
                v = pic * (retour - i) / (retour - picA);
            niveaux[static_cast<size_t>(i)] = v;
        }
        parametres.titre = titreParDefaut();
        parametres.web = webParDefaut();
    }
    // The current consumer's curve, as the model gives it from the table as it stands now.
    Courbe courbe() const { return courbeDesNiveaux(niveaux, session.listeConsos[session.consommateurCourant]); }
    // The limit and the unit the settings give, the general limit in force.
    TauxImprimes taux() const
    {
        return {NotationTaux(*paysDuCode(parametres.pays).pays, parametres.unite, parametres.langue),
                parametres.tauxLegal, false};
    }
};

// 25 entries of the widest names, volumes and strengths, meals and sandwiches among them, up to
// the last minutes of the third day.
QList<Conso> listePleine()
{
    QList<Conso> consos;
    for (int k = 0; k < 25; ++k) {
        const int32_t heure = 4315 - 25 * (24 - k);
        if (k % 6 == 5)
            consos << (k % 12 == 5 ? sandwich(heure) : repas(heure));
        else
            consos << boisson(heure, 50, k % 3 == 0 ? 4 : k % 3 == 1 ? 3 : 2, 62);
    }
    return consos;
}

// Texts as long as a setting holds: words of every length, or one run of wide letters.
QString texteLong(const QString& motif)
{
    QString texte;
    while (texte.size() < 254)
        texte += motif;
    return texte.left(254);
}

// Real sessions through the reference engine: an afternoon of six entries, an evening of sixteen.
Seance seanceReelle(bool soiree)
{
    Seance seance({});
    Session& s = seance.session;
    if (soiree) {
        struct Entree {
            int32_t nature, bouteille, cl, titrage;
        };
        const Entree entrees[] = {{natureBoisson, 5, 25, 5},  {natureBoisson, 5, 25, 5},  {natureBoisson, 2, 5, 18},
                                  {natureRepas, 0, 0, 0},     {natureBoisson, 1, 12, 12}, {natureBoisson, 1, 12, 12},
                                  {natureBoisson, 1, 12, 12}, {natureBoisson, 6, 25, 6},  {natureBoisson, 4, 10, 15},
                                  {natureBoisson, 5, 25, 5},  {natureBoisson, 3, 4, 40},  {natureSandwich, 0, 0, 0},
                                  {natureBoisson, 5, 25, 5},  {natureBoisson, 5, 25, 5},  {natureBoisson, 4, 10, 15},
                                  {natureBoisson, 3, 4, 40}};
        int16_t heure = 1080;
        for (const Entree& e : entrees) {
            ajouteConso(s, s.consommateurCourant, heure, e.nature, e.bouteille == 0 ? 0 : 1, e.cl,
                        static_cast<int16_t>(e.bouteille), e.titrage);
            heure = static_cast<int16_t>(heure + 20);
        }
    } else {
        s.sexe[0] = 2;
        s.age[0] = 24;
        s.poids[0] = 58;
        s.taille[0] = 165;
        ajouteConso(s, s.consommateurCourant, 1140, natureBoisson, 1, 25, 5, 5);
        ajouteConso(s, s.consommateurCourant, 1170, natureBoisson, 1, 12, 1, 12);
        ajouteConso(s, s.consommateurCourant, 1200, natureRepas, 0, 0, 0, 0);
        ajouteConso(s, s.consommateurCourant, 1260, natureBoisson, 1, 10, 4, 15);
        ajouteConso(s, s.consommateurCourant, 1320, natureBoisson, 1, 4, 3, 40);
        ajouteConso(s, s.consommateurCourant, 1380, natureSandwich, 0, 0, 0, 0);
    }
    Moteur moteur(&reference::calculeAlcoolemie);
    moteur.calcule(s, 0, seance.niveaux);
    return seance;
}

QString executable(const char* nom) { return QStandardPaths::findExecutable(QString::fromUtf8(nom)); }

struct Mot {
    double x, y, xFin, yFin;
    QString texte;
};

// The words of a PDF with the top-left corners of their boxes, in points.
QList<Mot> motsDuPdf(const QString& pdf)
{
    QProcess p;
    p.start(executable("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    static const QRegularExpression motif(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\"[^>]*>"
                       "([^<]*)</word>"));
    QList<Mot> mots;
    auto it = motif.globalMatch(QString::fromUtf8(p.readAllStandardOutput()));
    while (it.hasNext()) {
        const auto m = it.next();
        mots.append({m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                     m.captured(4).toDouble(), m.captured(5)});
    }
    return mots;
}

QString pdfEnTexte(const QString& pdf, const QString& mode = QStringLiteral("-layout"))
{
    QProcess p;
    p.start(executable("pdftotext"), {mode, pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

constexpr double pointsParMm = 72 / 25.4;

// The PDF's page: A4 with 12 mm margins, its rules ending at 90 % of the width between them.
constexpr double bordDroitPdfMm = 12 + 0.9 * (210 - 2 * 12);

// No two texts of the recorded page overprint, and none runs past the right edge of the rules.
void verifieSansChevauchement(const ImprimanteEnregistreuse& imp)
{
    for (qsizetype i = 0; i < imp.textes.size(); ++i) {
        const QRectF a = imp.boite(imp.textes[i]);
        if (a.isEmpty())
            continue;
        QVERIFY2(a.left() >= 0 && a.right() <= imp.W - imp.W / 10, qPrintable(imp.textes[i].texte));
        for (qsizetype j = i + 1; j < imp.textes.size(); ++j) {
            const QRectF b = imp.boite(imp.textes[j]);
            QVERIFY2(b.isEmpty() || a.intersected(b).isEmpty(),
                     qPrintable(imp.textes[i].texte + QStringLiteral(" / ") + imp.textes[j].texte));
        }
    }
}

// No two words of a PDF overprint: their boxes meet at most by a hair (lines one under the other
// touch).
void verifieMotsSepares(const QList<Mot>& mots)
{
    constexpr double cheveu = 0.3;
    for (qsizetype i = 0; i < mots.size(); ++i)
        for (qsizetype j = i + 1; j < mots.size(); ++j) {
            const Mot& a = mots[i];
            const Mot& b = mots[j];
            const bool chevauche = std::min(a.xFin, b.xFin) - std::max(a.x, b.x) > cheveu &&
                                   std::min(a.yFin, b.yFin) - std::max(a.y, b.y) > cheveu;
            QVERIFY2(!chevauche, qPrintable(a.texte + QStringLiteral(" / ") + b.texte));
        }
}

// Where a PDF's page has ink, in millimetres from its top-left corner, and the page's size.
struct Encre {
    QRectF encre;
    QSizeF page;
};
Encre encreDuPdf(const QString& pdf)
{
    constexpr int ppp = 100;
    QTemporaryDir dossier;
    const QString base = dossier.filePath(QStringLiteral("page"));
    if (QProcess::execute(executable("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(ppp),
                                                   QStringLiteral("-singlefile"), pdf, base}) != 0)
        return {};
    const QImage image(base + QStringLiteral(".png"));
    QRect encre;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 250)
                encre |= QRect(x, y, 1, 1);
    const double parMm = ppp / 25.4;
    return {QRectF(encre.left() / parMm, encre.top() / parMm, (encre.right() + 1) / parMm - encre.left() / parMm,
                   (encre.bottom() + 1) / parMm - encre.top() / parMm),
            QSizeF(image.width() / parMm, image.height() / parMm)};
}

// Every mark at least `marges` (left, top, right, bottom, in millimetres) inside the page's edges.
void verifieMarges(const Encre& e, const QMarginsF& marges)
{
    const QString ou = QStringLiteral("encre %1 %2 %3 %4 mm, page %5 x %6 mm")
                           .arg(e.encre.left())
                           .arg(e.encre.top())
                           .arg(e.page.width() - e.encre.right())
                           .arg(e.page.height() - e.encre.bottom())
                           .arg(e.page.width())
                           .arg(e.page.height());
    QVERIFY2(!e.encre.isEmpty(), qPrintable(ou));
    QVERIFY2(e.encre.left() >= marges.left(), qPrintable(ou));
    QVERIFY2(e.encre.top() >= marges.top(), qPrintable(ou));
    QVERIFY2(e.page.width() - e.encre.right() >= marges.right(), qPrintable(ou));
    QVERIFY2(e.page.height() - e.encre.bottom() >= marges.bottom(), qPrintable(ou));
}

// Where a test's PDF goes: into `dossier`, or kept under KOVA_RAPPORT_PDF's prefix to look at.
QString fichierDuTest(const QTemporaryDir& dossier, const QString& nom)
{
    const QString garde = qEnvironmentVariable("KOVA_RAPPORT_PDF");
    const QString fichier =
        garde.isEmpty() ? dossier.filePath(QStringLiteral("rapport.pdf")) : garde + nom + QStringLiteral(".pdf");
    QFile::remove(fichier);
    return fichier;
}

// The list as printed: every line holds its entries' words and nothing run together; every field
// starts where the same field starts on every other line, at least a space after the one before;
// nothing goes past the rules' right end.
void verifieListe(const QList<Mot>& mots, const ListeConsos& liste)
{
    QMap<double, QList<Mot>> lignes; // the words of the list, line by line
    for (const Mot& m : mots)
        if (m.texte == QStringLiteral("-") || !lignes.isEmpty())
            lignes[std::round(m.y * 10) / 10].append(m);
    QMap<double, QList<Mot>> liste13;
    for (auto it = lignes.begin(); it != lignes.end() && liste13.size() < 13; ++it)
        if (it->constFirst().texte == QStringLiteral("-"))
            liste13.insert(it.key(), *it);
    const int nbLignes = std::min(13, liste.nbConsos);
    QCOMPARE(liste13.size(), nbLignes);

    QMap<QString, double> debutDesChamps; // field name (column and place) -> x
    int i = 0;
    for (auto it = liste13.begin(); it != liste13.end(); ++it, ++i) {
        QList<Mot> ligne = *it;
        std::sort(ligne.begin(), ligne.end(), [](const Mot& a, const Mot& b) { return a.x < b.x; });
        QStringList attendus;
        QStringList champs;
        for (int colonne : {0, 1}) {
            const int k = i + 13 * colonne;
            if (k >= liste.nbConsos)
                continue;
            const Conso& e = liste.consos[static_cast<size_t>(k)];
            const QStringList morceaux =
                estBoisson(e)
                    ? QStringList{QStringLiteral("- ") + formatHeure(e.heure),
                                  QString::number(e.contenance) + QStringLiteral(" cl"), nomBouteille(e.typeAlcool),
                                  QString::number(e.titrage) + QStringLiteral("%"),
                                  QLocale().toString(verresStandard(grammesAlcoolPur(e), paysParDefaut()), 'f', 1)}
                    : QStringList{QStringLiteral("- ") + formatHeure(e.heure),
                                  e.nature == natureRepas ? QStringLiteral("repas") : QStringLiteral("sandwich")};
            for (int c = 0; c < morceaux.size(); ++c)
                for (const QString& mot : morceaux[c].split(QLatin1Char(' '))) {
                    attendus << mot;
                    champs << QStringLiteral("%1.%2").arg(colonne).arg(c);
                }
        }
        QStringList vus;
        for (const Mot& m : ligne)
            vus << m.texte;
        QCOMPARE(vus, attendus);
        for (qsizetype w = 0; w < ligne.size(); ++w) {
            QVERIFY2(ligne[w].xFin <= bordDroitPdfMm * pointsParMm + 0.5, qPrintable(ligne[w].texte));
            if (w > 0) // a space at least between words, at 10 points
                QVERIFY2(ligne[w].x - ligne[w - 1].xFin >= 2.2, qPrintable(ligne[w - 1].texte + ligne[w].texte));
            if (w == 0 || champs[w] != champs[w - 1]) {
                const auto connu = debutDesChamps.constFind(champs[w]);
                if (connu == debutDesChamps.constEnd())
                    debutDesChamps.insert(champs[w], ligne[w].x);
                else
                    QVERIFY2(std::abs(*connu - ligne[w].x) < 0.3,
                             qPrintable(champs[w] + QStringLiteral(" ") + ligne[w].texte));
            }
        }
    }
}

} // namespace

class TestRapport : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void page();
    void listeDesConsos_data();
    void listeDesConsos();
    void echelles_data();
    void echelles();
    void etiquettesDesTaux_data();
    void etiquettesDesTaux();
    void axeDesTemps();
    void finDeCourbe_data();
    void finDeCourbe();
    void entete_data();
    void entete();
    void repasSeuls_data();
    void repasSeuls();
    void totalParPays_data();
    void totalParPays();
    void ligneDeZeroDansLePdf();
    void rienAImprimer_data();
    void rienAImprimer();
    void heureDuPic_data();
    void heureDuPic();
    void heuresDeLaLimite_data();
    void heuresDeLaLimite();
    void pageCourte_data();
    void pageCourte();
    void erreurs_data();
    void erreurs();
    void pdf_data();
    void pdf();
    void pdfMiseEnPage_data();
    void pdfMiseEnPage();
    void listeLaPlusLongue();
    void nomDuFichier();
    void pdfEnEchec_data();
    void pdfEnEchec();
    void pdfSurDisquePlein();
    void lienPlante_data();
    void lienPlante();
    void sansImprimante();
    void fileCups();
    void pageCups();

private:
    BoitesDeTest boites_; // what the report said, each test from nothing
};

void TestRapport::init()
{
    boites_ = BoitesDeTest();
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
}


// Header, profile and footer, with their fonts and places.
void TestRapport::page()
{
    Seance seance(bieres(1));
    seance.session.sexe[0] = 2;
    seance.session.age[0] = 41;
    seance.parametres.titre = QStringLiteral("Prévention routière");
    seance.parametres.web = QStringLiteral("www.exemple.org");
    ImprimanteEnregistreuse imp;
    imprime(imp, seance.session, seance.courbe(), seance.parametres, seance.taux(), boites_, nullptr);
    QCOMPARE(boites_.textesMontres(), QStringList());
    QCOMPARE(imp.terminees, 1);
    QCOMPARE(imp.annulees, 0);

    const auto& titre = imp.textes[0];
    QCOMPARE(titre.texte, QStringLiteral("Prévention routière"));
    QCOMPARE(titre.taille, 20.0);
    QVERIFY(titre.gras);
    // On the title's line, ending with a space at 90 % of the page.
    const auto* web = imp.texte(QStringLiteral("www.exemple.org"));
    QVERIFY(web);
    QCOMPARE(web->taille, 8.0);
    QVERIFY(!web->gras);
    QCOMPARE(web->x + 16 * 80, 0.9 * imp.W);
    QCOMPARE(web->y, 400.0 - 160);

    const auto profil = imp.section(QStringLiteral("consommateur"));
    QCOMPARE(profil.size(), 4);
    QCOMPARE(profil[0].texte, QStringLiteral(" Femme "));
    QCOMPARE(profil[0].x, 0.0);
    QCOMPARE(profil[1].texte, QStringLiteral("41 ans "));
    QCOMPARE(profil[1].x, 200.0); // the width of "--" at 10 pt
    QCOMPARE(profil[2].texte, QStringLiteral("170 cms "));
    QCOMPARE(profil[3].texte, QStringLiteral("70 kgs"));
    QCOMPARE(profil[3].x, 200.0);
    QVERIFY(!profil[3].gras);

    // Rules under the header, the profile and the list, and over the footer, all to 90 %.
    int filets = 0;
    for (const auto& t : imp.traits)
        filets += t.x1 == 0 && t.y1 == t.y2 && t.x2 == imp.W - imp.W / 10;
    QCOMPARE(filets, 4);

    const double hM = 160;
    const auto* mention = imp.texte(mentionLegale());
    QVERIFY(mention);
    QCOMPARE(mention->taille, 8.0);
    QCOMPARE(mention->y, imp.H - 9 * hM + hM);
    QCOMPARE(mention->x + imp.largeurTexte(mentionLegale()) / 2, (imp.W - imp.W / 8) / 2);
    // The built-in address, not the configured one, centred 1/80 of the page further right.
    const auto& dernier = imp.textes.last();
    QCOMPARE(dernier.texte, webParDefaut());
    QCOMPARE(dernier.y, mention->y + hM);
    QCOMPARE(dernier.x + imp.largeurTexte(webParDefaut()) / 2, (imp.W - imp.W / 10) / 2);
}

void TestRapport::listeDesConsos_data()
{
    QTest::addColumn<QList<Conso>>("consos");
    QTest::addColumn<QStringList>("lignes");

    // A drink's line ends with its count in standard drinks of 10 g (France); the total of the
    // drinks, with their pure alcohol, follows the list.
    const QString b0 = QStringLiteral("- 12:00\t\t25 cl\t\tbière\t5%\t1,0");
    const QString b1 = QStringLiteral("- 12:15\t\t25 cl\t\tbière\t5%\t1,0");
    const QString t4 = QStringLiteral("\t\t\t\t");
    const QString t3 = QStringLiteral("\t\t\t");
    const auto total = [](const char* texte) { return QString::fromUtf8(texte); };

    QTest::newRow("une boisson") << bieres(1) << QStringList{b0, total("Total : 1,0 verre standard, 10 g d'alcool pur")};
    QTest::newRow("bouteille 4: cocktail")
        << QList<Conso>{boisson(1390, 10, 4, 15)}
        << QStringList{QStringLiteral("- 23:10\t\t10 cl\t\tcocktail\t15%\t1,2"),
                       total("Total : 1,2 verre standard, 12 g d'alcool pur")};
    QTest::newRow("repas et sandwich en première colonne")
        << QList<Conso>{repas(720), sandwich(780)}
        << QStringList{QStringLiteral("- 12:00\t\trepas") + t4, QStringLiteral("- 13:00\t\tsandwich") + t4,
                       total("Total : 0,0 verre standard, 0 g d'alcool pur")};

    QList<Conso> quatorze = bieres(14);
    QStringList lignes;
    for (int i = 0; i < 13; ++i)
        lignes.append(QStringLiteral("- %1\t\t25 cl\t\tbière\t5%\t1,0").arg(formatHeure(720 + 15 * i)));
    QStringList lignes14 = lignes;
    lignes14[0] += t3 + QStringLiteral("- 15:15\t\t25 cl\t\tbière\t5%\t1,0");
    QTest::newRow("14 entrées: la 14e à côté de la 1re")
        << quatorze << lignes14 + QStringList{total("Total : 14,0 verres standard, 140 g d'alcool pur")};

    QList<Conso> avecRepas = bieres(13);
    avecRepas << repas(1200) << sandwich(1230);
    QStringList lignesRepas = lignes;
    lignesRepas[0] = b0 + t3 + QStringLiteral("- 20:00\t\trepas");
    lignesRepas[1] = b1 + t3 + QStringLiteral("- 20:30\t\tsandwich");
    QTest::newRow("repas et sandwich en seconde colonne")
        << avecRepas << lignesRepas + QStringList{total("Total : 13,0 verres standard, 130 g d'alcool pur")};

    QList<Conso> pleine = bieres(24);
    pleine.insert(1, repas(720));
    QStringList lignesPleine;
    for (int i = 0; i < 13; ++i) {
        QString ligne = i == 1 ? QStringLiteral("- 12:00\t\trepas") + t4
                               : QStringLiteral("- %1\t\t25 cl\t\tbière\t5%\t1,0").arg(formatHeure(pleine[i].heure));
        if (i <= 11)
            ligne += t3 + QStringLiteral("- %1\t\t25 cl\t\tbière\t5%\t1,0").arg(formatHeure(pleine[i + 13].heure));
        lignesPleine.append(ligne);
    }
    QTest::newRow("25 entrées: la 13e ligne seule")
        << pleine << lignesPleine + QStringList{total("Total : 24,0 verres standard, 240 g d'alcool pur")};
}

void TestRapport::listeDesConsos()
{
    QFETCH(QList<Conso>, consos);
    QFETCH(QStringList, lignes);
    Seance seance(consos);
    ImprimanteEnregistreuse imp;
    imprime(imp, seance.session, seance.courbe(), seance.parametres, seance.taux(), boites_, nullptr);
    QCOMPARE(imp.terminees, 1);

    const auto liste = imp.section(QStringLiteral("consommations"));
    QStringList textes;
    for (const auto& l : liste) {
        textes.append(l.texte);
        QCOMPARE(l.x, 200.0);
        QCOMPARE(l.taille, 10.0);
        QVERIFY(!l.gras);
    }
    QCOMPARE(textes, lignes);
}

void TestRapport::totalParPays_data()
{
    QTest::addColumn<QString>("pays");
    QTest::addColumn<QString>("compte"); // of the cocktail, 10 cl at 15 %: 12 g
    QTest::addColumn<QString>("total");  // with a beer, 25 cl at 5 %: 22 g
    QTest::newRow("fr, 10 g") << "fr" << "1,2" << "Total : 2,2 verres standard, 22 g d'alcool pur";
    QTest::newRow("gb, units of 8 g") << "gb" << "1,5" << "Total : 2,8 unités d'alcool, 22 g d'alcool pur";
    QTest::newRow("it, 12 g") << "it" << "1,0" << "Total : 1,8 verre standard, 22 g d'alcool pur";
    QTest::newRow("at, 20 g") << "at" << "0,6" << "Total : 1,1 verre standard, 22 g d'alcool pur";
}

// Drinks are counted in the standard drinks of the audience's country, each on its line and all
// of them under the list.
void TestRapport::totalParPays()
{
    QFETCH(QString, pays);
    QFETCH(QString, compte);
    QFETCH(QString, total);
    Seance seance({boisson(1390, 10, 4, 15), repas(1400), boisson(1410, 25, 1, 5)});
    seance.parametres.pays = pays;
    ImprimanteEnregistreuse imp;
    imprime(imp, seance.session, seance.courbe(), seance.parametres, seance.taux(), boites_, nullptr);
    const auto liste = imp.section(QStringLiteral("consommations"));
    QCOMPARE(liste.size(), 4);
    QVERIFY2(liste.at(0).texte.endsWith(u'\t' + compte), qPrintable(liste.at(0).texte));
    QCOMPARE(liste.at(3).texte, total);
}

void TestRapport::echelles_data()
{
    QTest::addColumn<double>("tauxMax");
    QTest::addColumn<double>("tauxLegal");
    QTest::addColumn<double>("hauteurLimite"); // above the time axis, in chart widths
    QTest::addColumn<double>("hauteurPic");
    QTest::addColumn<int>("placePic"); // its label: 0 at its level, -1 a line over the limit's, 1 a line under

    // Labels nearer than a line (160 twips; 0.63 cw is 5796) would overprint: the peak's moves.
    QTest::newRow("pic égal à la limite") << 0.5 << 0.5 << 0.63 << 0.63 << -1;
    QTest::newRow("pic juste au-dessus de la limite") << 0.51 << 0.5 << 0.63 * 0.5 / 0.51 << 0.63 << -1;
    QTest::newRow("pic juste sous la limite") << 0.49 << 0.5 << 0.63 << 0.63 * 0.49 / 0.5 << 1;
    QTest::newRow("pic sous la limite") << 0.3 << 0.5 << 0.63 << 0.378 << 0;
    QTest::newRow("pic au-dessus de la limite") << 1.6 << 0.5 << 0.63 * 0.5 / 1.6 << 0.63 << 0;
}

void TestRapport::echelles()
{
    QFETCH(double, tauxMax);
    QFETCH(double, tauxLegal);
    QFETCH(double, hauteurLimite);
    QFETCH(double, hauteurPic);
    QFETCH(int, placePic);
    Seance seance(bieres(2), tauxMax);
    seance.parametres.tauxLegal = tauxLegal;
    ImprimanteEnregistreuse imp;
    imprime(imp, seance.session, seance.courbe(), seance.parametres, seance.taux(), boites_, nullptr);

    const auto [m, yB, cw] = imp.cadre();
    QCOMPARE(m, 800.0);              // " 10.00 gr " at 8 pt
    const auto& axe = imp.traits[3]; // after the three rules
    QCOMPARE(axe.y2 - axe.y1, 0.7 * cw);

    const double yL = yB - hauteurLimite * cw;
    const double yM = yB - hauteurPic * cw;
    bool limite = false;
    for (const auto& t : imp.traits)
        limite |= t.x1 == m && t.x2 == imp.W * 0.9 - m && qFuzzyCompare(t.y1, yL) && qFuzzyCompare(t.y2, yL);
    QVERIFY(limite);

    const auto* etiquetteLimite =
        imp.texte(QStringLiteral(" ") + texteDeuxDecimales(tauxLegal) + QStringLiteral(" gr/l"));
    const auto* etiquettePic =
        imp.texte(QStringLiteral(" ") + texteAuPlusDeuxDecimales(tauxMax) + QStringLiteral(" gr/l"));
    QVERIFY(etiquetteLimite && etiquettePic);
    QCOMPARE(etiquetteLimite->y, yL - 80);
    QCOMPARE(etiquettePic->y, placePic == 0 ? yM - 80 : yL - 80 + placePic * 160);
    verifieSansChevauchement(imp);

    // The guides from the axis to the peak and down to the time axis.
    const double xM = m + 30 * cw / 120;
    qsizetype k = imp.traits.size() - 1;
    while (!imp.traits[k].depuisCurseur)
        --k;
    const auto& vertical = imp.traits[k];
    const auto& horizontal = imp.traits[k - 1];
    QCOMPARE(horizontal.x1, m);
    QVERIFY(qFuzzyCompare(horizontal.y1, yM) && qFuzzyCompare(horizontal.y2, yM));
    QCOMPARE(horizontal.x2, xM);
    QCOMPARE(vertical.x2, xM);
    QCOMPARE(vertical.y2, yB);
}

void TestRapport::etiquettesDesTaux_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("pays");
    QTest::addColumn<double>("tauxLegal");
    QTest::addColumn<double>("tauxMax");
    QTest::addColumn<QString>("limite");
    QTest::addColumn<QString>("pic");

    const QLocale fr(QLocale::French, QLocale::France);
    QTest::newRow("français") << fr << "fr" << 0.5 << 0.8 << QStringLiteral(" 0,50 gr/l") << QStringLiteral(" 0,8 gr/l");
    QTest::newRow("anglais") << QLocale(QLocale::English, QLocale::UnitedStates) << "fr" << 0.5 << 0.8
                             << QStringLiteral(" 0.50 g/l") << QStringLiteral(" 0.8 g/l");
    QTest::newRow("pic entier, sans virgule")
        << fr << "fr" << 0.8 << 1.0 << QStringLiteral(" 0,80 gr/l") << QStringLiteral(" 1 gr/l");
    QTest::newRow("pic à deux décimales")
        << fr << "fr" << 0.2 << 0.456 << QStringLiteral(" 0,20 gr/l") << QStringLiteral(" 0,46 gr/l");
    QTest::newRow("allemand, de : pour mille") << QLocale(QLocale::German, QLocale::Germany) << "de" << 0.5 << 0.8
                                                << QStringLiteral(" 0,50 ‰") << QStringLiteral(" 0,8 ‰");
    // The longest symbol, at the highest peak the chart's margin must hold.
    QTest::newRow("anglais, gb : mg/100 ml, plus larges que la marge")
        << QLocale(QLocale::English, QLocale::UnitedKingdom) << "gb" << 0.8 << 9.876 << QStringLiteral(" 80 mg/100 ml")
        << QStringLiteral(" 988 mg/100 ml");
}

void TestRapport::etiquettesDesTaux()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, pays);
    QFETCH(double, tauxLegal);
    QFETCH(double, tauxMax);
    QFETCH(QString, limite);
    QFETCH(QString, pic);
    QLocale::setDefault(locale);
    Seance seance(bieres(1), tauxMax);
    seance.parametres.tauxLegal = tauxLegal;
    seance.parametres.langue = QLocale::languageToCode(locale.language());
    seance.parametres.pays = pays;
    seance.parametres.unite = uniteDuPays(*paysDuCode(pays).pays, seance.parametres.langue);
    ImprimanteEnregistreuse imp;
    imprime(imp, seance.session, seance.courbe(), seance.parametres, seance.taux(), boites_, nullptr);
    const auto* l = imp.texte(limite);
    const auto* p = imp.texte(pic);
    QVERIFY2(l, qPrintable(limite));
    QVERIFY2(p, qPrintable(pic));
    QCOMPARE(l->x, 0.0);
    QCOMPARE(p->x, 0.0);
    QCOMPARE(l->taille, 8.0);
    // Both stand left of the chart's vertical axis.
    const double marge = imp.cadre().m;
    const auto largeur = [&l](const QString& texte) { return static_cast<double>(texte.size()) * l->taille * 10; };
    QVERIFY(largeur(limite) <= marge && largeur(pic) <= marge);
}

// A curve from 23:50 to 01:50: ticks of every quarter hour, the longest at midnight, and the
// three times centred under their places.
void TestRapport::axeDesTemps()
{
    Seance seance({boisson(1430, 25, 5, 5)}, 0.4, 3, 24);
    QCOMPARE(seance.courbe().stats.heureRetourZero, 1550);
    ImprimanteEnregistreuse imp;
    imprime(imp, seance.session, seance.courbe(), seance.parametres, seance.taux(), boites_, nullptr);
    const auto [m, yB, cw] = imp.cadre();
    const auto xDe = [&](int32_t t) { return m + (t - 1430) * cw / 120; };

    QList<std::pair<int32_t, double>> graduations;
    for (const auto& t : imp.traits)
        if (!t.depuisCurseur && t.x1 == t.x2 && t.y1 == yB && t.y2 > yB)
            graduations.append({static_cast<int32_t>(std::lround((t.x1 - m) * 120 / cw)) + 1430, t.y2 - yB});
    const QList<std::pair<int32_t, double>> attendues{{1440, 150}, {1455, 30}, {1470, 70}, {1485, 30},
                                                      {1500, 100}, {1515, 30}, {1530, 70}, {1545, 30}};
    QCOMPARE(graduations, attendues);

    const QList<std::pair<QString, int32_t>> heures{
        {QStringLiteral("00:05"), 1445}, {QStringLiteral("23:50 "), 1430}, {QStringLiteral("01:50 "), 1550}};
    for (const auto& [texte, t] : heures) {
        const auto* e = imp.texte(texte);
        QVERIFY2(e, qPrintable(texte));
        QCOMPARE(e->y, yB + 160);
        QCOMPARE(e->x + imp.largeurTexte(texte) / 2, xDe(t));
    }
}

void TestRapport::finDeCourbe_data()
{
    QTest::addColumn<int>("retour");
    QTest::addColumn<int>("points");
    QTest::addColumn<int32_t>("fin");

    QTest::newRow("retour à zéro") << 24 << 25 << int32_t{720 + 120};
    QTest::newRow("jamais revenue à zéro") << 4000 << 3000 << int32_t{720 + 5 * 2999};
}

// The polyline runs from the left of the time axis to its end, where the end time is printed.
void TestRapport::finDeCourbe()
{
    QFETCH(int, retour);
    QFETCH(int, points);
    QFETCH(int32_t, fin);
    Seance seance(bieres(3), 0.9, 6, retour);
    ImprimanteEnregistreuse imp;
    imprime(imp, seance.session, seance.courbe(), seance.parametres, seance.taux(), boites_, nullptr);
    const auto [m, yB, cw] = imp.cadre();

    const auto courbe = imp.polyligne();
    QCOMPARE(courbe.size(), points);
    QCOMPARE(courbe.first().x2, m);
    QCOMPARE(courbe.first().y2, yB);
    QCOMPARE(courbe.last().x2, m + cw);
    QCOMPARE(courbe.last().y2, yB - seance.niveaux[static_cast<size_t>(points - 1)] * cw * 0.63 / 0.9);
    const QString heureFin = formatHeure(fin) + QStringLiteral(" ");
    const auto* e = imp.texte(heureFin);
    QVERIFY2(e, qPrintable(heureFin));
    QCOMPARE(e->x + imp.largeurTexte(heureFin) / 2, m + cw);
}

void TestRapport::entete_data()
{
    QTest::addColumn<QString>("titre");
    QTest::addColumn<QString>("web");
    QTest::addColumn<double>("taille"); // of the title; 0: smaller than 20 points, at least 8
    QTest::addColumn<int>("lignes");    // of the title; 0: more than one
    QTest::addColumn<bool>("aCote");    // the web text on the title's line

    const QString association = QString::fromUtf8("Association Prévention Routière Alsace Nord");
    const QString titreLong = texteLong(QString::fromUtf8("Prévention routière du Bas-Rhin et des Vosges "));
    const QString webLong = texteLong(QStringLiteral("www.prevention-routiere-alsace-nord.example.org/ateliers/"));
    QTest::newRow("titre ordinaire") << titreParDefaut() << webParDefaut() << 20.0 << 1 << true;
    // 43 characters of 10 twips a point, two spaces of 20 points and the address: 19 points fit.
    QTest::newRow("titre d'association") << association << webParDefaut() << 19.0 << 1 << true;
    QTest::newRow("titre de 254 caractères") << titreLong << webParDefaut() << 0.0 << 0 << false;
    QTest::newRow("titre de 254 caractères sans espace")
        << QString(254, QLatin1Char('W')) << webParDefaut() << 0.0 << 0 << false;
    QTest::newRow("adresse de 254 caractères") << titreParDefaut() << webLong << 20.0 << 1 << false;
    QTest::newRow("titre et adresse de 254 caractères") << titreLong << webLong << 0.0 << 0 << false;
    QTest::newRow("titre vide, adresse longue") << QString() << webLong << 20.0 << 1 << false;
}

// The title and the web text never overprint nor run past the rules: a long title gets a smaller
// font beside the address, then wraps over the whole width, the address on lines of its own.
void TestRapport::entete()
{
    QFETCH(QString, titre);
    QFETCH(QString, web);
    QFETCH(double, taille);
    QFETCH(int, lignes);
    QFETCH(bool, aCote);
    Seance seance(bieres(25)); // with a full list, the page still holds
    seance.parametres.titre = titre;
    seance.parametres.web = web;
    ImprimanteEnregistreuse imp;
    QVERIFY(imprime(imp, seance.session, seance.courbe(), seance.parametres, seance.taux(), boites_, nullptr));
    QCOMPARE(boites_.textesMontres(), QStringList());
    verifieSansChevauchement(imp);

    // The header: the title's lines in bold, then the web text's.
    QList<ImprimanteEnregistreuse::Texte> lignesDuTitre;
    QList<ImprimanteEnregistreuse::Texte> lignesDuWeb;
    for (const auto& t : imp.textes) {
        if (t.texte == QStringLiteral("consommateur"))
            break;
        if (!t.texte.contains(QLatin1Char('\n')))
            (t.gras ? lignesDuTitre : lignesDuWeb).append(t);
    }
    QStringList titres;
    QStringList webs;
    for (const auto& t : lignesDuTitre) {
        titres << t.texte;
        QCOMPARE(t.taille, lignesDuTitre[0].taille);
    }
    // Ending with one space at the rules' end.
    for (const auto& w : lignesDuWeb) {
        webs << w.texte;
        QCOMPARE(w.taille, 8.0);
        QCOMPARE(w.x + static_cast<double>(w.texte.size() + 1) * 80, 0.9 * imp.W);
    }
    // Nothing lost: broken between words, or within a word too long for a line.
    QCOMPARE(titres.join(QString()).remove(QLatin1Char(' ')), QString(titre).remove(QLatin1Char(' ')));
    QCOMPARE(webs.join(QString()), web);

    const double tailleTitre = lignesDuTitre[0].taille;
    if (lignes > 0)
        QCOMPARE(titres.size(), lignes);
    else
        QVERIFY(titres.size() > 1);
    if (taille > 0)
        QCOMPARE(tailleTitre, taille);
    else
        QVERIFY2(tailleTitre >= 8 && tailleTitre < 20, qPrintable(QString::number(tailleTitre)));
    QVERIFY(static_cast<double>(titres.size()) * tailleTitre * 20 <= 2 * 400);

    const double basDuTitre = lignesDuTitre.last().y + tailleTitre * 20;
    if (aCote) {
        QCOMPARE(lignesDuWeb.size(), 1);
        QCOMPARE(lignesDuWeb[0].y + 160, basDuTitre);
    } else {
        QCOMPARE(lignesDuWeb.first().y, basDuTitre);
    }
    // The rule runs under the whole header.
    QCOMPARE(imp.traits[0].y1, lignesDuWeb.last().y + 160);
}

void TestRapport::repasSeuls_data()
{
    QTest::addColumn<QList<Conso>>("consos");
    QTest::addColumn<double>("tauxLegal");
    QTest::addColumn<int32_t>("fin"); // of the time axis

    QTest::newRow("un repas: une heure") << QList<Conso>{repas(720)} << 0.5 << int32_t{780};
    QTest::newRow("repas et sandwich: de l'un à l'autre")
        << QList<Conso>{repas(720), sandwich(915)} << 0.5 << int32_t{915};
    QTest::newRow("sandwich à 23:45, limite nulle") << QList<Conso>{sandwich(1425)} << 0.0 << int32_t{1485};
}

// A consumer who only ate gets his page: his meals listed, a level of 0 along a time axis from
// his first entry to his last, an hour at least, no peak to point at, never above the limit and
// no time at zero.
void TestRapport::repasSeuls()
{
    QFETCH(QList<Conso>, consos);
    QFETCH(double, tauxLegal);
    QFETCH(int32_t, fin);
    Seance seance(consos, 0.0);
    seance.parametres.tauxLegal = tauxLegal;
    ImprimanteEnregistreuse imp;
    QVERIFY(imprime(imp, seance.session, seance.courbe(), seance.parametres, seance.taux(), boites_, nullptr));
    QCOMPARE(boites_.textesMontres(), QStringList());
    QCOMPARE(imp.terminees, 1);
    verifieSansChevauchement(imp);
    QCOMPARE(imp.section(QStringLiteral("consommations")).size(), consos.size() + 1); // and the total

    // The curve lies on the time axis from one end to the other, a point a sample.
    const auto [m, yB, cw] = imp.cadre();
    const int32_t h0 = consos[0].heure;
    QList<ImprimanteEnregistreuse::Trait> courbe;
    for (const auto& t : imp.traits)
        if (t.depuisCurseur)
            courbe.append(t);
    QCOMPARE(courbe.size(), (fin - h0) / 5 + 1);
    for (const auto& t : courbe) {
        QCOMPARE(t.y2, yB);
        QCOMPARE(t.epaisseur, 3); // wider than the axis it lies on
    }
    QCOMPARE(courbe.last().x2, m + cw);

    // The level reads 0 (over the limit's label when that is 0 too); under the axis only its two
    // ends, and under them a level never above the limit, at zero from the first entry.
    const auto* niveau = imp.texte(QStringLiteral(" 0 gr/l"));
    QVERIFY(niveau);
    QCOMPARE(niveau->y, tauxLegal > 0 ? yB - 80 : yB - 80 - 160);
    QStringList heures;
    QStringList dessous;
    for (const auto& t : imp.textes)
        if (t.y > yB && t.y < imp.H - 9 * 160)
            (t.y == yB + 160 ? heures : dessous) << t.texte;
    QCOMPARE(heures, (QStringList{formatHeure(h0) + QStringLiteral(" "), formatHeure(fin) + QStringLiteral(" ")}));
    QCOMPARE(dessous, QStringList{QStringLiteral("Jamais au-dessus de la limite")}); // never rose: no time at zero
    const auto* derniere = imp.texte(heures[1]);
    QCOMPARE(derniere->x + imp.largeurTexte(heures[1]) / 2, m + cw);
}

// On paper, the curve of a consumer who only ate is seen along the time axis: the line there is
// as wide as a curve, three times the limit's. Measured on the PDF's page as pdftoppm draws it.
void TestRapport::ligneDeZeroDansLePdf()
{
    if (executable("pdftoppm").isEmpty())
        QSKIP("pdftoppm (poppler-utils) manque");
    QTemporaryDir dossier;
    const QString fichier = fichierDuTest(dossier, QStringLiteral("ligne-de-zero"));
    Seance seance({repas(1140), sandwich(1290)}, 0.0);
    {
        ImprimanteQt imp(fichier);
        QVERIFY(imprime(imp, seance.session, seance.courbe(), seance.parametres, seance.taux(), boites_, nullptr));
    }
    const QString base = dossier.filePath(QStringLiteral("page"));
    QCOMPARE(
        QProcess::execute(executable("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("300"),
                                                   QStringLiteral("-singlefile"), fichier, base}),
        0);
    const QImage page(base + QStringLiteral(".png"));
    QVERIFY(!page.isNull());
    const auto encre = [&page](int x, int y) { return qGray(page.pixel(x, y)) < 128; };

    // The chart's vertical axis: the longest run of ink down a column.
    int xAxe = 0, haut = 0, bas = 0;
    for (int x = 0; x < page.width(); ++x)
        for (int y = 0, debut = 0; y <= page.height(); ++y) {
            if (y < page.height() && encre(x, y))
                continue;
            if (y - debut > bas - haut)
                xAxe = x, haut = debut, bas = y;
            debut = y + 1;
        }
    QVERIFY(bas - haut > 300);
    // The time axis: the lowest row of ink running right from it (the first tick runs below).
    int droite = xAxe;
    for (int y = bas - 1; y > bas - 60 && droite - xAxe < 600; --y) {
        droite = xAxe;
        while (droite + 1 < page.width() && encre(droite + 1, y))
            ++droite;
        bas = y + 1;
    }
    QVERIFY(droite - xAxe > 600);

    // Across the middle of the chart, the thinnest each line gets over a few columns (a tick under
    // the axis lengthens it at its own column): the limit above, the axis at the foot.
    int limite = page.height(), zero = page.height();
    for (int x = (xAxe + droite) / 2; x < (xAxe + droite) / 2 + 40; ++x) {
        int yZero = bas - 1;
        while (!encre(x, yZero) && yZero > bas - 8)
            --yZero;
        int epaisseurZero = 0;
        for (int y = yZero; y < page.height() && encre(x, y); ++y)
            ++epaisseurZero;
        for (int y = yZero; y >= 0 && encre(x, y); --y)
            ++epaisseurZero;
        zero = std::min(zero, epaisseurZero - 1);
        for (int y = haut + 2, debut = -1; y < yZero - 10; ++y) {
            if (encre(x, y) && debut < 0)
                debut = y;
            else if (!encre(x, y) && debut >= 0) {
                limite = std::min(limite, y - debut);
                debut = -1;
            }
        }
    }
    QVERIFY2(limite > 0 && limite < 6, qPrintable(QString::number(limite)));
    QVERIFY2(zero >= 2 * limite, qPrintable(QStringLiteral("zero %1, limite %2").arg(zero).arg(limite)));
}

void TestRapport::rienAImprimer_data()
{
    QTest::addColumn<int16_t>("consommateur");

    QTest::newRow("consommateur 1") << int16_t{0};
    QTest::newRow("consommateur 2") << int16_t{1};
}

// A consumer without any entry, whatever the other has: one short box, and neither the printer
// nor any file is touched.
void TestRapport::rienAImprimer()
{
    QFETCH(int16_t, consommateur);
    Seance seance({});
    Session& s = seance.session;
    ListeConsos& autre = s.listeConsos[static_cast<size_t>(1 - consommateur)];
    autre.consos[0] = boisson(720, 25, 5, 5);
    autre.nbConsos = 1;
    s.consommateurCourant = consommateur;
    const QStringList message{
        QString::fromUtf8("Rien à imprimer : le consommateur %1 n'a aucune consommation.").arg(consommateur + 1)};

    ImprimanteEnregistreuse imp;
    QVERIFY(!imprime(imp, s, seance.courbe(), seance.parametres, seance.taux(), boites_, nullptr));
    QCOMPARE(boites_.textesMontres(), message);
    QVERIFY(imp.textes.isEmpty() && imp.traits.isEmpty() && imp.tabulations.empty());
    QCOMPARE(imp.terminees + imp.annulees, 0);

    boites_.oublie();
    QTemporaryDir dossier;
    {
        ImprimanteQt pdf(dossier.filePath(QStringLiteral("rapport.pdf")));
        QVERIFY(!imprime(pdf, s, seance.courbe(), seance.parametres, seance.taux(), boites_, nullptr));
    }
    QCOMPARE(boites_.textesMontres(), message);
    QCOMPARE(QDir(dossier.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList());
}

void TestRapport::heureDuPic_data()
{
    QTest::addColumn<int>("picA");   // the peak's sample
    QTest::addColumn<int>("retour"); // the sample back at zero; beyond 2999, never
    QTest::addColumn<int>("ligne");  // under the time axis, where the peak's time stands

    // Labels of 5 and 6 characters at 8 points overprint nearer than 440 twips; cw is 9200.
    QTest::newRow("pic au milieu") << 12 << 24 << 1;
    QTest::newRow("pic au début d'une courbe sans fin") << 6 << 4000 << 2;
    QTest::newRow("pic juste avant la fin") << 23 << 24 << 2;
}

// The peak's time stands under the axis beside the first and last times, or a line lower where
// it would overprint one of them.
void TestRapport::heureDuPic()
{
    QFETCH(int, picA);
    QFETCH(int, retour);
    QFETCH(int, ligne);
    Seance seance(bieres(1), 0.8, picA, retour);
    ImprimanteEnregistreuse imp;
    QVERIFY(imprime(imp, seance.session, seance.courbe(), seance.parametres, seance.taux(), boites_, nullptr));
    verifieSansChevauchement(imp);
    const auto [m, yB, cw] = imp.cadre();
    const auto* pic = imp.texte(formatHeure(720 + 5 * picA));
    QVERIFY(pic);
    QCOMPARE(pic->y, yB + ligne * 160);
}

void TestRapport::heuresDeLaLimite_data()
{
    QTest::addColumn<int32_t>("debut"); // the first entry
    QTest::addColumn<double>("pic");
    QTest::addColumn<int>("retour"); // the sample back at zero; beyond 2999, never
    QTest::addColumn<QStringList>("lignes");

    // From 0.8 at sample 6 down to zero at 24: above 0.5 up to sample 12.
    QTest::newRow("au-dessus de la limite")
        << 720 << 0.8 << 24
        << QStringList{QStringLiteral("Sous la limite à 13:05"), QStringLiteral("Alcoolémie nulle à 14:00")};
    QTest::newRow("jamais au-dessus") << 720 << 0.4 << 24
                                      << QStringList{QStringLiteral("Jamais au-dessus de la limite"),
                                                     QStringLiteral("Alcoolémie nulle à 14:00")};
    QTest::newRow("après minuit") << 1380 << 0.8 << 24
                                  << QStringList{QStringLiteral("Sous la limite à 00:05 (journée 2)"),
                                                 QStringLiteral("Alcoolémie nulle à 01:00 (journée 2)")};
    // Down to zero at sample 4000, past the last one: no time at zero to print.
    QTest::newRow("jamais revenue à zéro")
        << 720 << 0.8 << 4000 << QStringList{QStringLiteral("Sous la limite à 17:20 (journée 6)")};
}

// Under the chart's times, at the chart's left, in 10 points: when the level is back under the
// limit for good, and at zero.
void TestRapport::heuresDeLaLimite()
{
    QFETCH(int32_t, debut);
    QFETCH(double, pic);
    QFETCH(int, retour);
    QFETCH(QStringList, lignes);
    Seance seance(bieres(1, debut), pic, 6, retour);
    ImprimanteEnregistreuse imp;
    QVERIFY(imprime(imp, seance.session, seance.courbe(), seance.parametres, seance.taux(), boites_, nullptr));
    verifieSansChevauchement(imp);
    const auto [m, yB, cw] = imp.cadre();
    double y = 0;
    for (const QString& ligne : lignes) {
        const auto* texte = imp.texte(ligne);
        QVERIFY2(texte, qPrintable(ligne));
        QCOMPARE(texte->taille, 10.0);
        QCOMPARE(texte->x, m);
        QVERIFY(texte->y >= yB + 3 * 160); // under two lines of times
        QVERIFY(texte->y > y);
        QVERIFY(imp.boite(*texte).bottom() <= imp.H - 9 * 160); // above the footer's rule
        y = texte->y;
    }
    int autres = 0;
    for (const auto& t : imp.textes)
        autres += t.texte.startsWith(QStringLiteral("Sous la")) || t.texte.startsWith(QStringLiteral("Jamais")) ||
                  t.texte.startsWith(QStringLiteral("Alcoolémie"));
    QCOMPARE(autres, lignes.size());
}

void TestRapport::pageCourte_data()
{
    QTest::addColumn<double>("hauteurPage");
    QTest::addColumn<bool>("entiere"); // the chart at its full height, 0.7 of its width
    QTest::addColumn<QString>("message");

    // From the chart's top at 2480, 0.7 cw is 6440, and its times and the footer take 12 lines.
    QTest::newRow("page haute") << 16000.0 << true << QString();
    QTest::newRow("page courte: la courbe moins haute") << 10000.0 << false << QString();
    QTest::newRow("page trop courte") << 6000.0 << false
                                      << QString::fromUtf8(
                                             "Erreur d'impression : la page est trop petite pour le rapport");
}

// A page too short for the whole chart gets a lower one, its levels in the same proportions; a
// page with no room for a readable chart gets none.
void TestRapport::pageCourte()
{
    QFETCH(double, hauteurPage);
    QFETCH(bool, entiere);
    QFETCH(QString, message);
    Seance seance(bieres(2));
    ImprimanteEnregistreuse imp;
    imp.H = hauteurPage;
    imprime(imp, seance.session, seance.courbe(), seance.parametres, seance.taux(), boites_, nullptr);
    if (!message.isEmpty()) {
        QCOMPARE(boites_.textesMontres(), QStringList{message});
        QCOMPARE(imp.annulees, 1);
        return;
    }
    QCOMPARE(imp.terminees, 1);
    verifieSansChevauchement(imp);
    const auto [m, yB, cw] = imp.cadre();
    const auto& axe = imp.traits[3];
    const double hauteur = axe.y2 - axe.y1;
    QCOMPARE(qFuzzyCompare(hauteur, 0.7 * cw), entiere);
    QCOMPARE(imp.texte(QStringLiteral(" 0,8 gr/l"))->y, yB - 0.9 * hauteur - 80);

    // Everything but the footer above the footer's rule.
    const double pied = imp.H - 9 * 160;
    for (const auto& t : imp.traits)
        QVERIFY(std::max(t.y1, t.y2) <= pied);
    for (qsizetype i = 0; i < imp.textes.size() - 3; ++i)
        QVERIFY2(imp.boite(imp.textes[i]).bottom() <= pied, qPrintable(imp.textes[i].texte));
}

void TestRapport::pdfMiseEnPage_data()
{
    QTest::addColumn<QString>("nom"); // of the PDF kept with KOVA_RAPPORT_PDF
    QTest::addColumn<QString>("titre");
    QTest::addColumn<QString>("web");
    QTest::addColumn<int>("seance"); // 0 an evening, 1 the full list, 2 meals only

    const QString association = QString::fromUtf8("Association Prévention Routière Alsace Nord");
    const QString titreLong = texteLong(QString::fromUtf8("Prévention routière du Bas-Rhin et des Vosges "));
    const QString webLong = texteLong(QStringLiteral("www.prevention-routiere-alsace-nord.example.org/ateliers/"));
    QTest::newRow("titre ordinaire") << QStringLiteral("ordinaire") << titreParDefaut() << webParDefaut() << 0;
    QTest::newRow("titre d'association") << QStringLiteral("association") << association << webParDefaut() << 0;
    QTest::newRow("adresse de 254 caractères") << QStringLiteral("adresse") << titreParDefaut() << webLong << 0;
    QTest::newRow("titre et adresse de 254 caractères, 25 entrées")
        << QStringLiteral("longs") << titreLong << webLong << 1;
    QTest::newRow("titre sans espace, 25 entrées")
        << QStringLiteral("sans-espace") << QString(254, QLatin1Char('W')) << webParDefaut() << 1;
    QTest::newRow("repas seuls") << QStringLiteral("repas") << association << webParDefaut() << 2;
}

// The page as Qt's printer writes it: one page, no two words overprinting, every mark at least
// 10 mm inside the edges, the title and the address whole and in order.
void TestRapport::pdfMiseEnPage()
{
    QFETCH(QString, nom);
    QFETCH(QString, titre);
    QFETCH(QString, web);
    QFETCH(int, seance);
    if (executable("pdftotext").isEmpty() || executable("pdftoppm").isEmpty())
        QSKIP("pdftotext et pdftoppm (poppler-utils) manquent");
    QTemporaryDir dossier;
    const QString fichier = fichierDuTest(dossier, nom);
    Seance s = seance == 0   ? seanceReelle(true)
               : seance == 1 ? Seance(listePleine())
                             : Seance({repas(1140), sandwich(1290)}, 0.0);
    s.parametres.titre = titre;
    s.parametres.web = web;
    {
        ImprimanteQt imp(fichier);
        QVERIFY(imprime(imp, s.session, s.courbe(), s.parametres, s.taux(), boites_, nullptr));
    }
    QCOMPARE(boites_.textesMontres(), QStringList());

    const QString texte = pdfEnTexte(fichier, QStringLiteral("-raw"));
    QCOMPARE(texte.count(QLatin1Char('\f')), 1);
    QString sansBlancs = texte;
    sansBlancs.remove(QRegularExpression(QStringLiteral("\\s")));
    QVERIFY2(sansBlancs.startsWith(QString(titre).remove(QLatin1Char(' ')) + web + QStringLiteral("consommateur")),
             qPrintable(texte));
    QVERIFY(sansBlancs.contains(QString(mentionLegale()).remove(QLatin1Char(' '))));
    if (seance == 2)
        QVERIFY(texte.contains(QRegularExpression(QStringLiteral("(^|\\s)0 gr/l"))));
    verifieMotsSepares(motsDuPdf(fichier));
    verifieMarges(encreDuPdf(fichier), QMarginsF(10, 10, 10, 10));
}

void TestRapport::erreurs_data()
{
    QTest::addColumn<QList<Conso>>("consos");
    QTest::addColumn<double>("tauxLegal");
    QTest::addColumn<QString>("panne");
    QTest::addColumn<QString>("message");

    QTest::newRow("imprimante qui refuse") << bieres(2) << 0.5 << QStringLiteral("plus de papier")
                                           << QStringLiteral("Erreur d'impression : plus de papier");
}

// One box, the document cancelled, nothing sent.
void TestRapport::erreurs()
{
    QFETCH(QList<Conso>, consos);
    QFETCH(double, tauxLegal);
    QFETCH(QString, panne);
    QFETCH(QString, message);
    Seance seance(consos, !consos.isEmpty() && estBoisson(consos[0]) ? 0.8 : 0.0);
    seance.parametres.tauxLegal = tauxLegal;
    ImprimanteEnregistreuse imp;
    imp.panneATermine = panne;
    imprime(imp, seance.session, seance.courbe(), seance.parametres, seance.taux(), boites_, nullptr);
    QCOMPARE(boites_.textesMontres(), QStringList{message});
    QCOMPARE(imp.annulees, 1);
    QCOMPARE(imp.terminees, 0);
}

void TestRapport::pdf_data()
{
    QTest::addColumn<bool>("soiree");
    QTest::addColumn<QStringList>("lignes"); // texts that pdftotext finds on one line

    QTest::newRow("après-midi, une colonne") << false
                                             << QStringList{QStringLiteral("Femme"),
                                                            QStringLiteral("24 ans"),
                                                            QStringLiteral("165 cms"),
                                                            QStringLiteral("58 kgs"),
                                                            QStringLiteral("- 19:00 +25 cl +bière +5% +1,0"),
                                                            QStringLiteral("- 20:00 +repas"),
                                                            QStringLiteral("- 21:00 +10 cl +cocktail +15% +1,2"),
                                                            QStringLiteral("- 23:00 +sandwich"),
                                                            QStringLiteral("^ *Total : 4,6 verres standard, 46 g d'alcool pur$")};
    QTest::newRow("soirée, deux colonnes")
        << true
        << QStringList{QStringLiteral("Homme"),
                       QStringLiteral("- 18:00 +25 cl +bière +5% +1,0 +- 22:20 +25 cl +bière +5% +1,0"),
                       QStringLiteral("- 18:40 +5 cl +apéritif +18% +0,7 +- 23:00 +4 cl +digestif +40% +1,3"),
                       QStringLiteral("- 19:00 +repas$"),
                       QStringLiteral("- 21:40 +sandwich$"),
                       QStringLiteral("- 22:00 +25 cl +bière +5% +1,0$")};
}

// The same page written by Qt's printer to a PDF, read back as text and as a picture.
// KOVA_RAPPORT_PDF=/tmp/rapport- keeps the PDFs (/tmp/rapport-soiree.pdf, ...) to look at.
void TestRapport::pdf()
{
    QFETCH(bool, soiree);
    QFETCH(QStringList, lignes);
    if (executable("pdftotext").isEmpty() || executable("pdftoppm").isEmpty())
        QSKIP("pdftotext et pdftoppm (poppler-utils) manquent");
    QTemporaryDir dossier;
    const QString fichier = fichierDuTest(dossier, soiree ? QStringLiteral("soiree") : QStringLiteral("apres-midi"));
    Seance seance = seanceReelle(soiree);
    const StatsCourbe stats = seance.courbe().stats;
    QVERIFY(stats.tauxMax > 0.5 && stats.heureRetourZero > 0);
    const HeuresLimite limite =
        heuresLimite(seance.niveaux, seance.session.listeConsos[0].consos[0].heure, seance.parametres.tauxLegal);
    QVERIFY(limite.sousLimite && limite.nulle);
    const mode_t masque = ::umask(027);
    {
        ImprimanteQt imp(fichier);
        imprime(imp, seance.session, seance.courbe(), seance.parametres, seance.taux(), boites_, nullptr);
    }
    ::umask(masque);
    QCOMPARE(boites_.textesMontres(), QStringList());
    // Readable as the user's mask says, like any document saved.
    QCOMPARE(QFileInfo(fichier).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
             QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);

    const QString texte = pdfEnTexte(fichier);
    lignes << titreParDefaut() + QStringLiteral(" +") + webParDefaut() << QStringLiteral("^consommations$")
           << QStringLiteral("^courbe$") << QStringLiteral("^ *0,50 gr/l$")
           << QStringLiteral("^ *") + texteAuPlusDeuxDecimales(stats.tauxMax) + QStringLiteral(" gr/l$")
           << formatHeure(seance.session.listeConsos[0].consos[0].heure) + QStringLiteral(" +") +
                  formatHeure(stats.heureMax) + QStringLiteral(" +") + formatHeure(stats.heureRetourZero)
           << QStringLiteral("^ *") + QRegularExpression::escape(texteSousLimite(limite)) + QStringLiteral("$")
           << QStringLiteral("^ *") + QRegularExpression::escape(texteAlcoolemieNulle(limite)) + QStringLiteral("$")
           << QRegularExpression::escape(mentionLegale())
           << QStringLiteral("^ *") + webParDefaut() + QStringLiteral("$");
    for (const QString& l : lignes) {
        const QRegularExpression motif(l, QRegularExpression::MultilineOption);
        QVERIFY2(motif.match(texte).hasMatch(), qPrintable(l + QStringLiteral(" manque dans :\n") + texte));
    }
    QCOMPARE(texte.count(QLatin1Char('\f')), 1); // one page

    const QList<Mot> mots = motsDuPdf(fichier);
    verifieListe(mots, seance.session.listeConsos[0]);
    verifieMotsSepares(mots);

    // The rules start at the left margin and end at 90 % of the width within the margins; nothing
    // comes nearer an edge than 10 mm; the footer sits near the foot.
    const Encre e = encreDuPdf(fichier);
    verifieMarges(e, QMarginsF(10, 10, 10, 10));
    QVERIFY2(std::abs(e.encre.left() - 12) < 0.5, qPrintable(QString::number(e.encre.left())));
    QVERIFY2(std::abs(e.encre.right() - bordDroitPdfMm) < 1, qPrintable(QString::number(e.encre.right())));
    QVERIFY2(e.encre.top() < 16, qPrintable(QString::number(e.encre.top())));
    QVERIFY2(e.encre.bottom() > 255, qPrintable(QString::number(e.encre.bottom())));
}

// 25 entries of the widest names, volumes and strengths, meals and sandwiches among them.
void TestRapport::listeLaPlusLongue()
{
    if (executable("pdftotext").isEmpty())
        QSKIP("pdftotext (poppler-utils) manque");
    Seance seance(listePleine());
    QTemporaryDir dossier;
    const QString fichier = fichierDuTest(dossier, QStringLiteral("pleine"));
    {
        ImprimanteQt imp(fichier);
        imprime(imp, seance.session, seance.courbe(), seance.parametres, seance.taux(), boites_, nullptr);
    }
    QCOMPARE(boites_.textesMontres(), QStringList());
    verifieListe(motsDuPdf(fichier), seance.session.listeConsos[0]);
}

// Named for what it is and when; a second report of the same minute never overwrites the first.
void TestRapport::nomDuFichier()
{
    QTemporaryDir dossier;
    const QDateTime quand(QDate(2026, 12, 12), QTime(21, 5, 42));
    const QString premier = fichierDuRapport(dossier.path(), quand, 0);
    QCOMPARE(premier, dossier.filePath(QStringLiteral("KOVA 2026-12-12 21h05 consommateur 1.pdf")));
    QFile(premier).open(QIODevice::WriteOnly);
    QCOMPARE(fichierDuRapport(dossier.path(), quand, 0),
             dossier.filePath(QStringLiteral("KOVA 2026-12-12 21h05 consommateur 1 (2).pdf")));
    QCOMPARE(fichierDuRapport(dossier.path(), quand, 1),
             dossier.filePath(QStringLiteral("KOVA 2026-12-12 21h05 consommateur 2.pdf")));
    // A link takes a name too, even one that leads nowhere.
    QVERIFY(QFile::link(dossier.filePath(QStringLiteral("nulle part")),
                        dossier.filePath(QStringLiteral("KOVA 2026-12-12 21h05 consommateur 2.pdf"))));
    QCOMPARE(fichierDuRapport(dossier.path(), quand, 1),
             dossier.filePath(QStringLiteral("KOVA 2026-12-12 21h05 consommateur 2 (2).pdf")));
}

void TestRapport::pdfEnEchec_data()
{
    QTest::addColumn<QString>("fichier");    // the PDF's place in the folder
    QTest::addColumn<QString>("contrainte"); // what else stands in the way: "taille", "lecture seule"
    QTest::addColumn<QString>("message");    // %1: the folder

    QTest::newRow("dossier inexistant") << QStringLiteral("absent/rapport.pdf") << QString()
                                        << QString::fromUtf8(
                                               "Erreur d'impression : le dossier « %1/absent » n'existe pas");
    QTest::newRow("dossier qui est un fichier")
        << QStringLiteral("un-fichier/rapport.pdf") << QString()
        << QString::fromUtf8("Erreur d'impression : « %1/un-fichier » n'est pas un dossier");
    QTest::newRow("rapport du même nom venu entre-temps")
        << QStringLiteral("pris.pdf") << QString()
        << QString::fromUtf8("Erreur d'impression : le fichier « %1/pris.pdf » n'a pas pu être écrit : un fichier de "
                             "ce nom existe déjà");
    QTest::newRow("dossier en lecture seule")
        << QStringLiteral("rapport.pdf") << QStringLiteral("lecture seule")
        << QString::fromUtf8(
               "Erreur d'impression : le fichier « %1/rapport.pdf » n'a pas pu être écrit : accès refusé");
    QTest::newRow("taille de fichier limitée")
        << QStringLiteral("rapport.pdf") << QStringLiteral("taille")
        << QString::fromUtf8("Erreur d'impression : le fichier « %1/rapport.pdf » n'a pas pu être écrit : fichier "
                             "trop grand pour le support");
}

// Through Qt's printer, a failed page leaves no file behind, not even a part of one, and what was
// there stays as it was. "taille": a limit on the size of the files this process writes.
void TestRapport::pdfEnEchec()
{
    QFETCH(QString, fichier);
    QFETCH(QString, contrainte);
    QFETCH(QString, message);
    QTemporaryDir dossier;
    for (const char* nom : {"un-fichier", "pris.pdf"}) {
        QFile f(dossier.filePath(QString::fromUtf8(nom)));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(nom);
    }
    Seance seance(bieres(20));
    rlimit avant{};
    getrlimit(RLIMIT_FSIZE, &avant);
    if (contrainte == u"taille") {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limite = avant;
        limite.rlim_cur = 3000;
        setrlimit(RLIMIT_FSIZE, &limite);
    }
    if (contrainte == u"lecture seule")
        QVERIFY(QFile::setPermissions(dossier.path(), QFile::ReadOwner | QFile::ExeOwner));
    {
        const SansPassePartout sansPassePartout;
        ImprimanteQt imp(dossier.filePath(fichier));
        QVERIFY(!imprime(imp, seance.session, seance.courbe(), seance.parametres, seance.taux(), boites_, nullptr));
        imp.annule(); // twice is harmless
    }
    setrlimit(RLIMIT_FSIZE, &avant);
    QFile::setPermissions(dossier.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(boites_.textesMontres(), QStringList{message.arg(dossier.path())});
    QCOMPARE(QDir(dossier.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             (QStringList{QStringLiteral("pris.pdf"), QStringLiteral("un-fichier")}));
    QFile pris(dossier.filePath(QStringLiteral("pris.pdf")));
    QVERIFY(pris.open(QIODevice::ReadOnly));
    QCOMPARE(pris.readAll(), QByteArray("pris.pdf"));
}

// On a real full file system: the error box says so, and no file is left, not even a part of one.
void TestRapport::pdfSurDisquePlein()
{
    const PetitDisque disque;
    if (!disque.monte())
        QSKIP("a file system of its own needs root (mount)");
    QVERIFY(disque.remplit());
    Seance seance(bieres(20));
    {
        ImprimanteQt imp(disque.chemin(QStringLiteral("rapport.pdf")));
        QVERIFY(!imprime(imp, seance.session, seance.courbe(), seance.parametres, seance.taux(), boites_, nullptr));
    }
    QCOMPARE(boites_.textesMontres(),
             QStringList{QString::fromUtf8("Erreur d'impression : le fichier « %1/rapport.pdf » n'a pas pu être "
                                           "écrit : plus de place sur le disque")
                             .arg(disque.dossier())});
    QCOMPARE(QDir(disque.dossier()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("remplissage")});
}

void TestRapport::lienPlante_data()
{
    QTest::addColumn<QString>("lien");     // the name the link stands under
    QTest::addColumn<bool>("versFichier"); // to a file that exists, or to a name nothing holds
    QTest::addColumn<bool>("ecrit");       // the report is written all the same

    const QString passage = QStringLiteral(".rapport.pdf.en-cours");
    QTest::newRow("nom de passage, vers un fichier") << passage << true << true;
    QTest::newRow("nom de passage, vers rien") << passage << false << true;
    QTest::newRow("nom du rapport, vers un fichier") << QStringLiteral("rapport.pdf") << true << false;
    QTest::newRow("nom du rapport, vers rien") << QStringLiteral("rapport.pdf") << false << false;
}

// A link planted in the PDF folder under a name the report takes, for good or while it is being
// written, is never written through: the file it leads to stays as it was, or is not made.
void TestRapport::lienPlante()
{
    QFETCH(QString, lien);
    QFETCH(bool, versFichier);
    QFETCH(bool, ecrit);
    QTemporaryDir dossier;
    QTemporaryDir ailleurs;
    const QString victime = ailleurs.filePath(QStringLiteral("victime"));
    if (versFichier) {
        QFile f(victime);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("intact");
    }
    QVERIFY(QFile::link(victime, dossier.filePath(lien)));
    const QString rapport = dossier.filePath(QStringLiteral("rapport.pdf"));
    Seance seance(bieres(1));
    {
        ImprimanteQt imp(rapport);
        QCOMPARE(imprime(imp, seance.session, seance.courbe(), seance.parametres, seance.taux(), boites_, nullptr), ecrit);
    }

    if (versFichier) {
        QFile f(victime);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("intact"));
    } else {
        QVERIFY(!QFileInfo::exists(victime));
    }
    QCOMPARE(QFileInfo(dossier.filePath(lien)).symLinkTarget(), victime);
    QStringList attendus{lien};
    if (ecrit)
        attendus << QStringLiteral("rapport.pdf");
    attendus.sort();
    QCOMPARE(QDir(dossier.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             attendus);
    if (ecrit) {
        QCOMPARE(boites_.textesMontres(), QStringList());
        QVERIFY(!QFileInfo(rapport).isSymLink());
        QFile f(rapport);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray pdf = f.readAll();
        QVERIFY(pdf.startsWith("%PDF") && pdf.trimmed().endsWith("%%EOF"));
    } else {
        QCOMPARE(
            boites_.textesMontres(),
            QStringList{QString::fromUtf8("Erreur d'impression : le fichier « %1 » n'a pas pu être écrit : un fichier "
                                          "de ce nom existe déjà")
                            .arg(rapport)});
    }
}

void TestRapport::sansImprimante()
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        QSKIP("une imprimante est installée ici : on n'y imprime pas de test");
    Seance seance(bieres(1));
    ImprimanteQt imp;
    imprime(imp, seance.session, seance.courbe(), seance.parametres, seance.taux(), boites_, nullptr);
    QCOMPARE(boites_.textesMontres(),
             QStringList{QString::fromUtf8("Erreur d'impression : aucune imprimante n'est installée")});
}

// Run by cups_file.sh, whose private CUPS server has a file queue as the default printer.
void TestRapport::fileCups()
{
    if (qEnvironmentVariableIsEmpty("KOVA_FILE_CUPS"))
        QSKIP("seulement depuis cups_file.sh");
    QCOMPARE(QPrinterInfo::defaultPrinter().printerName(), qEnvironmentVariable("KOVA_FILE_CUPS"));
    Seance seance = seanceReelle(true);
    ImprimanteQt imp;
    imprime(imp, seance.session, seance.courbe(), seance.parametres, seance.taux(), boites_, nullptr);
    QCOMPARE(boites_.textesMontres(), QStringList());
}

// Run by cups_file.sh on the page its queue wrote: every mark at least 10 mm inside the edges, or
// inside what its printer can print where that is more (KOVA_MARGES_CUPS: left, top, right and
// bottom, in millimetres), and no two words overprinting.
void TestRapport::pageCups()
{
    const QString page = qEnvironmentVariable("KOVA_PAGE_CUPS");
    if (page.isEmpty())
        QSKIP("seulement depuis cups_file.sh");
    const QStringList minimum = qEnvironmentVariable("KOVA_MARGES_CUPS").split(QLatin1Char(' '));
    QCOMPARE(minimum.size(), 4);
    const auto marge = [&minimum](int i) { return std::max(10.0, minimum[i].toDouble()); };
    verifieMarges(encreDuPdf(page), QMarginsF(marge(0), marge(1), marge(2), marge(3)));
    verifieMotsSepares(motsDuPdf(page));
}

QTEST_MAIN(TestRapport)
#include "tst_rapport.moc"
