#include "rapport.h"

#include "bouteilles.h"
#include "heure.h"
#include "langue.h"
#include "mentionlegale.h"
#include "nombres.h"
#include "statscourbe.h"
#include "verrestandard.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QString>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>
#include <new>

namespace {

const QString tab = QStringLiteral("\t");

// The rules, the header and the chart end at 90 % of the page's width.
double bordDroit(const Imprimante& imp) { return imp.largeurPage() - imp.largeurPage() / 10; }

// A small gap under a rule: a line feed and a carriage return in a 1-point font.
void espace(Imprimante& imp)
{
    imp.setTaillePolice(1);
    imp.imprimeLigne(QStringLiteral("\n\r"));
}

void filet(Imprimante& imp)
{
    imp.ligne(0, imp.y(), bordDroit(imp), imp.y());
    espace(imp);
}

void titreDeSection(Imprimante& imp, const QString& titre)
{
    imp.setTaillePolice(10);
    imp.setGras(true);
    imp.imprimeLigne(titre);
    imp.setGras(false);
}

// A division the page cannot do without; a zero divisor is an error, not an infinite scale.
double divise(double numerateur, double diviseur)
{
    if (diviseur == 0)
        throw ErreurImpression(QCoreApplication::translate("Rapport", "division par zéro"));
    return numerateur / diviseur;
}

// The lines of `texte` no wider than `largeur` in the current font, broken after one of the
// characters `coupures` where one stands in the line, else between any two characters; the
// blanks at a break are dropped.
QStringList coupe(const Imprimante& imp, QString texte, double largeur, const QString& coupures)
{
    QStringList lignes;
    while (imp.largeurTexte(texte) > largeur) {
        QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, texte);
        std::vector<qsizetype> bornes;
        for (qsizetype b = graphemes.toNextBoundary(); b > 0; b = graphemes.toNextBoundary())
            bornes.push_back(b);
        // The longest start that fits, at least one character.
        size_t bas = 0;
        size_t haut = bornes.size() - 1;
        while (bas < haut) {
            const size_t milieu = (bas + haut + 1) / 2;
            if (imp.largeurTexte(texte.left(bornes[milieu]).trimmed()) <= largeur)
                bas = milieu;
            else
                haut = milieu - 1;
        }
        qsizetype fin = bornes[bas];
        for (qsizetype i = fin; i > 0; --i) {
            if (coupures.contains(texte[i - 1]) && !texte.left(i).trimmed().isEmpty()) {
                fin = i;
                break;
            }
        }
        lignes << texte.left(fin).trimmed();
        texte = texte.mid(fin).trimmed();
    }
    lignes << texte;
    return lignes;
}

// A tab in a setting would jump to a stop of the list.
QString sansTabulation(QString texte) { return texte.replace(QLatin1Char('\t'), QLatin1Char(' ')); }

void entete(Imprimante& imp, const Parametres& parametres)
{
    const QString titre = sansTabulation(parametres.titre);
    const QString web = sansTabulation(parametres.web);
    imp.setTaillePolice(8);
    const double largeurWeb = imp.largeurTexte(web + QStringLiteral(" "));
    imp.setTaillePolice(20);
    imp.setGras(true);
    const double ecart = imp.largeurTexte(QStringLiteral("  "));
    const double hauteurMax = 2 * imp.hauteurTexte(QStringLiteral("M"));

    // The title on one line with the web text beside it, ending with one space at the right edge;
    // a long title in a smaller font, down to 14 points.
    for (double taille = 20; taille >= 14; --taille) {
        imp.setTaillePolice(taille);
        if (imp.largeurTexte(titre) + ecart + largeurWeb > bordDroit(imp))
            continue;
        imp.imprimeLigne(titre);
        imp.setTaillePolice(8);
        imp.setGras(false);
        imp.setX(imp.largeurPage() - imp.largeurTexte(web + QStringLiteral(" ")) - imp.largeurPage() / 10);
        imp.setY(imp.y() - imp.hauteurTexte(web));
        imp.imprimeLigne(web);
        filet(imp);
        return;
    }

    // Longer: the title over the whole width, in the largest font whose lines take no more than two
    // lines of 20 points, and the web text on lines of its own under it, each ending at the edge.
    QStringList lignes;
    for (double taille = 20; taille >= 8; --taille) {
        imp.setTaillePolice(taille);
        lignes = coupe(imp, titre, bordDroit(imp), QStringLiteral(" "));
        if (static_cast<double>(lignes.size()) * imp.hauteurTexte(QStringLiteral("M")) <= hauteurMax)
            break;
    }
    for (const QString& ligne : lignes)
        imp.imprimeLigne(ligne);
    imp.setTaillePolice(8);
    imp.setGras(false);
    const double espace = imp.largeurTexte(QStringLiteral(" "));
    if (!web.isEmpty()) {
        for (const QString& ligne : coupe(imp, web, bordDroit(imp) - espace, QStringLiteral(" /.-_?&=#"))) {
            imp.setX(bordDroit(imp) - imp.largeurTexte(ligne + QStringLiteral(" ")));
            imp.imprimeLigne(ligne);
        }
    }
    filet(imp);
}

double profil(Imprimante& imp, const Session& s, int16_t c)
{
    titreDeSection(imp, QCoreApplication::translate("Rapport", "consommateur"));
    const double retrait = arrondiInt32(imp.largeurTexte(QStringLiteral("--")));
    imp.imprimeLigne(s.sexe[c] == 1 ? QCoreApplication::translate("Rapport", " Homme ")
                                    : QCoreApplication::translate("Rapport", " Femme "));
    imp.setX(retrait);
    //: the consumer's age on the report
    imp.imprimeLigne(QCoreApplication::translate("Rapport", "%1 ans ").arg(s.age[c]));
    imp.setX(retrait);
    //: the consumer's height on the report
    imp.imprimeLigne(QCoreApplication::translate("Rapport", "%1 cms ").arg(s.taille[c]));
    imp.setX(retrait);
    //: the consumer's weight on the report
    imp.imprimeLigne(QCoreApplication::translate("Rapport", "%1 kgs").arg(s.poids[c]));
    filet(imp);
    return retrait;
}

// A line's fields, separated by tabs: time, volume, drink, strength, then its count in the country's
// standard drinks, the number alone (the total under the list names them): two columns of entries
// with the words, or with their grams too, would not fit the width of the page.
QString texteConso(const Conso& conso, const Pays& pays, bool premiereColonne)
{
    QString texte = QStringLiteral("- ") + formatHeure(conso.heure) + tab + tab;
    if (estBoisson(conso)) {
        return texte + QString::number(conso.contenance) + QStringLiteral(" cl") + tab + tab +
               nomBouteille(conso.typeAlcool) + tab + QString::number(conso.titrage) + QStringLiteral("%") + tab +
               QLocale().toString(verresStandard(grammesAlcoolPur(conso), pays), 'f', 1);
    }
    texte += conso.nature == natureRepas ? QCoreApplication::translate("Rapport", "repas")
                                         : QCoreApplication::translate("Rapport", "sandwich");
    // A drink's text is four tab stops longer: keep the second column in line.
    if (premiereColonne)
        texte += tab + tab + tab + tab;
    return texte;
}

// Where the fields of the list start, from where a line starts: each field a few spaces after
// the widest of the one before it (a meal's word stands in the volume's place), the second
// column in the middle of the width, or as far right as it fits. A field is reached by as many
// tabs as the line puts before it: the stops it skips stand just before it.
std::vector<double> tabulationsDeLaListe(const Imprimante& imp, const ListeConsos& liste, const Pays& pays,
                                         double largeur)
{
    double heure = 0, volume = 0, nom = 0, titrage = 0, compte = 0;
    for (const Conso& e : liste.consos) {
        if (e.heure == 0)
            continue;
        const QStringList champs = texteConso(e, pays, false).split(tab, Qt::SkipEmptyParts);
        heure = std::max(heure, imp.largeurTexte(champs.value(0)));
        volume = std::max(volume, imp.largeurTexte(champs.value(1)));
        nom = std::max(nom, imp.largeurTexte(champs.value(2)));
        titrage = std::max(titrage, imp.largeurTexte(champs.value(3)));
        compte = std::max(compte, imp.largeurTexte(champs.value(4)));
    }
    const double espace = imp.largeurTexte(QStringLiteral(" "));
    const double ecart = 3 * espace;
    const double xVolume = heure + ecart;
    const double xNom = xVolume + volume + ecart;
    const double xTitrage = xNom + nom + ecart;
    const double xCompte = xTitrage + titrage + ecart;
    const double finColonne = xCompte + compte;
    const double seconde = std::max(finColonne + 2 * ecart, std::min(largeur / 2, largeur - finColonne));
    const auto juste = [espace](double x) { return x - espace / 2; };
    return {juste(xVolume),
            xVolume,
            juste(xNom),
            xNom,
            xTitrage,
            xCompte,
            seconde - espace,
            juste(seconde),
            seconde,
            seconde + juste(xVolume),
            seconde + xVolume,
            seconde + juste(xNom),
            seconde + xNom,
            seconde + xTitrage,
            seconde + xCompte};
}

// Entry i on line i, entry i + 13 beside it; under them, what the evening's drinks add up to.
void listeDesConsos(Imprimante& imp, const ListeConsos& liste, const Pays& pays, double retrait)
{
    constexpr int lignes = 13;
    titreDeSection(imp, QCoreApplication::translate("Rapport", "consommations"));
    imp.setTabulations(tabulationsDeLaListe(imp, liste, pays, bordDroit(imp) - retrait));
    double grammes = 0;
    for (int i = 0; i < lignes; ++i) {
        QString texte;
        if (liste.consos[i].heure != 0) {
            imp.setX(retrait);
            texte = texteConso(liste.consos[i], pays, true);
        }
        if (i + lignes < nbMaxConsos && liste.consos[i + lignes].heure != 0)
            texte += tab + tab + tab + texteConso(liste.consos[i + lignes], pays, false);
        if (!texte.isEmpty())
            imp.imprimeLigne(texte);
    }
    imp.setTabulations({});
    for (const Conso& e : liste.consos)
        grammes += grammesAlcoolPur(e);
    imp.setX(retrait);
    imp.imprimeLigne(QCoreApplication::translate("Rapport", "Total : %1, %2 g d'alcool pur",
                                                 "the evening's drinks: \"6,0 verres standard\", then whole grams")
                         .arg(texteVerresStandard(grammes, pays, langueDuProgramme()))
                         .arg(std::lround(grammes)));
    filet(imp);
}

// A label centred on x.
void etiquetteCentree(Imprimante& imp, double x, double y, const QString& texte)
{
    imp.setY(y);
    imp.setX(x - imp.largeurTexte(texte) / 2);
    imp.imprimeLigne(texte);
}

double longueurGraduation(int32_t t)
{
    if (t % minutesParJour == 0)
        return 150;
    if (t % 60 == 0)
        return 100;
    if (t % 30 == 0)
        return 70;
    if (t % 15 == 0)
        return 30;
    return 0;
}

// True when a label centred on x1 and one centred on x2 would overprint on the same line.
bool seChevauchent(const Imprimante& imp, double x1, const QString& texte1, double x2, const QString& texte2)
{
    return std::abs(x1 - x2) < (imp.largeurTexte(texte1) + imp.largeurTexte(texte2)) / 2;
}

// Returns hM, the height of "M" in the 8-point font, which also spaces the footer.
double graphique(Imprimante& imp, const Courbe& courbe, const TauxImprimes& taux)
{
    const double tauxLegal = taux.limite;
    const NotationTaux& notation = taux.notation;
    const StatsCourbe& stats = courbe.stats;
    titreDeSection(imp, QCoreApplication::translate("Rapport", "courbe"));
    imp.setTaillePolice(8);
    imp.imprimeLigne(QString());
    const double hM = imp.hauteurTexte(QStringLiteral("M"));

    // Room left of the vertical axis for the level labels, and as much on the right; milligrams
    // per 100 ml write a longer symbol than the room kept for the others.
    double marge = imp.largeurTexte(QStringLiteral(" 10.00 gr "));
    if (notation.unite() == Unite::milligrammesPour100ml)
        for (const double t : {tauxLegal, stats.tauxMax})
            marge = std::max(marge, imp.largeurTexte(QStringLiteral(" ") + notation.texte(t) + QStringLiteral(" ")));
    marge = arrondiInt32(marge);
    const double largeur = bordDroit(imp) - 2 * marge;
    const double haut = imp.y();
    // Under the chart, when the level is back under the limit for good and at zero: two lines of
    // 10 points, half a line under the times; the novice drivers' limit named first when in force.
    const HeuresLimite heures = heuresLimite(courbe.niveaux, courbe.origine, tauxLegal);
    QStringList textesLimite{texteSousLimite(heures), texteAlcoolemieNulle(heures)};
    if (taux.novice)
        textesLimite.prepend(QCoreApplication::translate("Rapport", "Limite des jeunes conducteurs : %1")
                                 .arg(notation.texte(tauxLegal)));
    imp.setTaillePolice(10);
    const double ligneLimite = imp.hauteurTexte(QStringLiteral("M"));
    imp.setTaillePolice(8);
    // The chart is 0.7 of its width high, less on a page too short for it: under the time axis go
    // at most two lines of times and the lines of the limit, above the footer.
    const double hauteur =
        std::min(0.7 * largeur, imp.hauteurPage() - 9 * hM - 3 * hM - hM / 2 -
                                                       static_cast<double>(textesLimite.size()) * ligneLimite - haut);
    if (hauteur < 0.2 * largeur)
        throw ErreurImpression(QCoreApplication::translate("Rapport", "la page est trop petite pour le rapport"));
    imp.ligne(marge, haut, marge, haut + hauteur);
    const double yB = imp.y();
    imp.ligne(marge, yB, bordDroit(imp) - marge, yB);

    const int32_t h0 = courbe.origine;
    const int32_t fin = courbe.fin;
    const double xs = divise(largeur, fin - h0);
    // The higher of the peak and the limit stands at 90 % of the chart's height; with neither above
    // zero, the default limit.
    double plusHaut = stats.tauxMax >= tauxLegal ? stats.tauxMax : tauxLegal;
    if (plusHaut <= 0)
        plusHaut = Parametres{}.tauxLegal;
    const double ys = divise(largeur * 0.6, plusHaut) * 1.05 * (hauteur / (0.7 * largeur));
    const auto xDe = [&](double t) { return marge + (t - h0) * xs; };

    for (int32_t t = h0; t <= fin; ++t) {
        const double longueur = longueurGraduation(t);
        if (longueur > 0)
            imp.ligne(xDe(t), yB, xDe(t), yB + longueur);
    }

    // The polyline ends on the sample at the end of the time axis: the return to zero, or the
    // last sample of a curve that never gets there. Three lines wide, as on the screen, it stands
    // out from the axes, even where it lies on the time axis at zero.
    imp.setX(marge);
    imp.setY(yB);
    imp.setEpaisseur(3);
    const int32_t dernier = std::min((fin - h0) / 5, nbEchantillons - 1);
    for (int32_t i = 0; i <= dernier; ++i)
        imp.ligneVers(marge + 5.0 * i * xs, yB - courbe.niveaux[static_cast<size_t>(i)] * ys);
    imp.setEpaisseur(1);

    const double yL = yB - tauxLegal * ys;
    imp.ligne(marge, yL, bordDroit(imp) - marge, yL);
    imp.setX(0);
    imp.setY(yL - hM / 2);
    imp.imprimeLigne(QStringLiteral(" ") + notation.texte(tauxLegal));

    // The peak's level stands a line above the limit's (below, for a peak under the limit) where
    // the two would overprint.
    const double yM = yB - stats.tauxMax * ys;
    imp.setX(0);
    if (std::abs(yM - yL) >= hM)
        imp.setY(yM - hM / 2);
    else
        imp.setY(stats.tauxMax >= tauxLegal ? yL - hM / 2 - hM : yL + hM / 2);
    imp.imprimeLigne(QStringLiteral(" ") + notation.texte(stats.tauxMax, Chiffres::auPlusDeuxDecimales));

    const QString debut = formatHeure(h0) + QStringLiteral(" ");
    const QString finale = formatHeure(fin) + QStringLiteral(" ");
    // A curve that never leaves zero has no peak to point at.
    if (stats.tauxMax > 0) {
        const double xM = xDe(stats.heureMax);
        imp.ligne(marge, yM, xM, yM);
        imp.ligneVers(xM, yB);
        // The peak's time goes a line lower where it would overprint the first or the last time.
        const QString pic = formatHeure(stats.heureMax);
        const bool enBas = seChevauchent(imp, xM, pic, marge, debut) || seChevauchent(imp, xM, pic, xDe(fin), finale);
        etiquetteCentree(imp, xM, yB + (enBas ? 2 : 1) * hM, pic);
    }
    etiquetteCentree(imp, marge, yB + hM, debut);
    etiquetteCentree(imp, xDe(fin), yB + hM, finale);

    imp.setTaillePolice(10);
    imp.setY(yB + 3 * hM + hM / 2);
    for (const QString& texte : textesLimite) {
        if (texte.isEmpty())
            continue;
        imp.setX(marge);
        imp.imprimeLigne(texte);
    }
    imp.setTaillePolice(8);
    return hM;
}

void piedDePage(Imprimante& imp, double hM)
{
    const double W = imp.largeurPage();
    imp.setY(imp.hauteurPage() - 9 * hM);
    imp.ligne(0, imp.y(), bordDroit(imp), imp.y());
    imp.imprimeLigne(QString());

    imp.setTaillePolice(8);
    imp.setX((W - W / 8) / 2 - imp.largeurTexte(mentionLegale()) / 2);
    imp.imprimeLigne(mentionLegale());
    // The program's own address, whatever kova.ini puts in the header.
    imp.setX((W - W / 10) / 2 - imp.largeurTexte(webParDefaut()) / 2);
    imp.imprimeLigne(webParDefaut());
}

void imprimeLaPage(Imprimante& imp, const Session& s, const Courbe& courbe, const Parametres& parametres,
                   const TauxImprimes& taux)
{
    const int16_t c = s.consommateurCourant;
    entete(imp, parametres);
    const double retrait = profil(imp, s, c);
    listeDesConsos(imp, s.listeConsos[c], *paysDuCode(parametres.pays).pays, retrait);
    const double hM = graphique(imp, courbe, taux);
    piedDePage(imp, hM);
    imp.termine();
}

} // namespace

bool imprime(Imprimante& imprimante, const Session& session, const Courbe& courbe, const Parametres& parametres,
             const TauxImprimes& taux, Interlocuteur& boites, QWidget* parent)
{
    // Before the printer is asked anything: with no entry there is no page to make.
    const int16_t c = session.consommateurCourant;
    const auto& consos = session.listeConsos[c].consos;
    if (std::none_of(consos.begin(), consos.end(), [](const Conso& e) { return e.heure != 0; })) {
        boites.informe(
            parent,
            //: %1: the consumer's number, 1 or 2
            QCoreApplication::translate("Rapport", "Rien à imprimer : le consommateur %1 n'a aucune consommation.")
                .arg(c + 1),
            QStringLiteral("KOVA"));
        return false;
    }
    QString description;
    try {
        imprimeLaPage(imprimante, session, courbe, parametres, taux);
        return true;
    } catch (const ErreurImpression& e) {
        description = e.description();
    } catch (const std::bad_alloc&) {
        description = QCoreApplication::translate("Rapport", "mémoire insuffisante");
    } catch (const std::exception& e) {
        description = QString::fromUtf8(e.what());
    }
    //: %1: why the report could not be printed
    boites.signaleErreur(parent, QCoreApplication::translate("Rapport", "Erreur d'impression : %1").arg(description),
                          QStringLiteral("kova"));
    imprimante.annule();
    return false;
}

QString fichierDuRapport(const QString& dossier, const QDateTime& quand, int16_t consommateur)
{
    //: The date and time in the report's file name, as QDateTime::toString() reads it; no colon, which
    //: some file systems refuse.
    const QString date = quand.toString(QCoreApplication::translate("Rapport", "yyyy-MM-dd HH'h'mm"));
    //: The report's file name: %1 the date and time, %2 the consumer's number.
    const QString nom =
        QCoreApplication::translate("Rapport", "KOVA %1 consommateur %2").arg(date).arg(consommateur + 1);
    const QDir ici(dossier);
    // A link is a name taken too, even one that leads nowhere.
    const auto pris = [](const QString& f) { return QFileInfo(f).exists() || QFileInfo(f).isSymLink(); };
    QString fichier = ici.filePath(nom + QStringLiteral(".pdf"));
    for (int n = 2; pris(fichier); ++n)
        fichier = ici.filePath(nom + QStringLiteral(" (%1).pdf").arg(n));
    return fichier;
}
