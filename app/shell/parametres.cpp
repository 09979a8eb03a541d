#include "parametres.h"

#include "fichierini.h"
#include "langue.h"
#include "nombres.h"
#include "version.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cmath>

namespace {
// The INI reader gives the defaults for a file it cannot open or read: this tells that case apart.
bool lisible(const QString& chemin)
{
    QFile fichier(chemin);
    char octet = 0;
    return fichier.open(QIODevice::ReadOnly) && fichier.read(&octet, 1) >= 0;
}

// The leading number of a decimal setting, where a French hand writes the decimal comma ("0,2",
// "1,5") as well as the point.
double nombreDecimal(QString texte) { return nombreEnTete(texte.replace(u',', u'.')); }

// A leading "~/", or "~" alone, is the home folder, as a shell would read it.
QString sansTilde(const QString& chemin)
{
    if (chemin == u"~" || chemin.startsWith(u"~/"))
        return QDir::homePath() + chemin.sliced(1);
    return chemin;
}
} // namespace

QString versionDuProgramme() { return QStringLiteral(KOVA_VERSION); }

QString titreParDefaut() { return QStringLiteral("ORBALE"); }
QString webParDefaut() { return QStringLiteral("www.alcool-info-service.fr"); }

QLocale::Territory territoireDuSysteme()
{
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const QString nom = qEnvironmentVariable(variable);
        if (!nom.isEmpty())
            return QLocale(nom).territory();
    }
    return QLocale::system().territory();
}

QString fichierParametres(const QString& dossierCourant)
{
    const QString nom = QStringLiteral("kova.ini");
    const QString courant = QDir(dossierCourant).filePath(nom);
    if (QFileInfo(courant).isFile())
        return courant;
    // Started from a desktop menu, the current directory is the home folder: the settings are where
    // a desktop keeps them, the user's own before the machine's.
    for (const QString& dossier : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation)) {
        const QString chemin = QDir(dossier).filePath(QStringLiteral("kova/") + nom);
        if (QFileInfo(chemin).isFile())
            return chemin;
    }
    return {};
}

void lireParametres(Parametres& p, const QString& dossierCourant, const QStringList& languesDuBureau,
                    QLocale::Territory territoireDuBureau)
{
    const QString ini = fichierParametres(dossierCourant);
    p.iniIllisible = !ini.isEmpty() && !lisible(ini) ? ini : QString();
    const QString dossier = QFileInfo(ini).absolutePath();
    const auto lit = [&](const char* section, const char* cle, const QString& defaut) {
        return ini.isEmpty() ? defaut
                             : litValeurIni(ini, QString::fromLatin1(section), QString::fromLatin1(cle), defaut);
    };
    const auto oui = [](const QString& valeur) { return valeur == QLatin1String("yes"); };

    p.titre = lit("kova impression", "titre", p.titre);
    p.web = lit("kova impression", "web", p.web);

    // The logo is named relative to the file's folder and must be an ordinary file.
    const QString logo = lit("kova", "logo1024", QString());
    const QString chemin = QDir::cleanPath(dossier + QLatin1Char('/') + logo);
    p.logo = !logo.isEmpty() && QFileInfo(chemin).isFile() ? QDir::toNativeSeparators(chemin) : QString();

    p.noMove = oui(lit("kova", "noMove", QStringLiteral("yes")));
    p.noQuit = oui(lit("kova", "noQuit", QStringLiteral("no")));
    p.noPrint = oui(lit("kova", "noPrint", QStringLiteral("yes")));
    // A limit beyond the doubles is no number at all, and reads as 0 like any other text that is not one.
    const double taux = nombreDecimal(lit("kova", "taux", QStringLiteral("0.5")));
    p.tauxLegal = std::isfinite(taux) ? taux : 0.0;

    const QString echelle = lit("kova", "echelle", QString());
    p.echelleAuto = echelle.compare(QLatin1String("auto"), Qt::CaseInsensitive) == 0;
    const double facteur = nombreDecimal(echelle);
    p.echelle = !p.echelleAuto && facteur >= echelleMin && facteur <= echelleMax ? facteur : 1.0;

    const double rejeu = nombreDecimal(lit("kova", "rejeu", QString()));
    p.rejeu = rejeu >= rejeuMin && rejeu <= rejeuMax ? rejeu : Parametres{}.rejeu;

    const QString pdf = lit("kova impression", "pdf", QString());
    p.dossierPdf = pdf.isEmpty() ? QString() : QDir::cleanPath(QDir(dossier).filePath(sansTilde(pdf)));

    p.langue = choisitLangue(lit("kova", "langue", QString()), languesDuBureau);

    // The country: pays= names it (an empty one is no country), else the desktop's territory does.
    const QString codePays = lit("kova", "pays", QString());
    const PaysLu pays = codePays.isEmpty() ? PaysLu{&paysDuTerritoire(territoireDuBureau), true} : paysDuCode(codePays);
    p.pays = codeDe(*pays.pays);
    p.paysInconnu = pays.reconnu ? QString() : codePays;
    p.unite = uniteDuReglage(lit("kova", "unite", QString()), uniteDuPays(*pays.pays, p.langue));
    // Its limit unless taux= is there: a key absent gives back whichever default it is asked with.
    const bool tauxAbsent = lit("kova", "taux", QStringLiteral("0")) != lit("kova", "taux", QStringLiteral("1"));
    if (tauxAbsent)
        p.tauxLegal = pays.pays->limite;
    p.tauxNovice = pays.pays->limiteNovice;
    p.conducteurNovice =
        lit("kova", "conducteur", QString()).trimmed().compare(QLatin1String("novice"), Qt::CaseInsensitive) == 0;
}

Parametres parametresDuProgramme(const QString& dossierCourant, const QStringList& languesDuBureau,
                                 QLocale::Territory territoireDuBureau)
{
    Parametres p;
    p.version = versionDuProgramme();
    p.titre = titreParDefaut();
    p.web = webParDefaut();
    lireParametres(p, dossierCourant, languesDuBureau, territoireDuBureau);
    return p;
}

QString textePaysInconnu(const QString& code)
{
    return texteTraduit("Parametres", QT_TRANSLATE_NOOP("Parametres", "kova.ini : pays « %1 » inconnu, KOVA compte "
                                                                      "comme en France (pays=fr).\n"))
        .arg(code);
}

QString texteIniIllisible(const QString& fichier)
{
    // No-break spaces keep the colon with its word when the box wraps the line.
    return QCoreApplication::translate("Parametres", "Le fichier de réglages ne peut pas être lu\u00a0:\n%1\n\n"
                                                     "KOVA garde ses réglages par défaut.")
        .arg(fichier);
}
