// The settings, written once at start-up from the built-in values and kova.ini.
#pragma once

#include "pays.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

struct Parametres {
    QString version;        // versionDuProgramme()
    QString titre;          // title of the printed report
    QString web;            // printed at the top right of the report; tooltip of the panel's logo
    QString logo;           // full path of the panel's logo picture, or empty
    bool noMove = true;     // the panel cannot be dragged
    bool noQuit = false;    // the quit button stays hidden
    bool noPrint = true;    // the print button stays hidden
    double tauxLegal = 0.5; // legal limit, g/l
    // The whole display at this factor of the 1024 x 768 layout, anchored at the top left; with
    // `echelleAuto`, at the largest factor that fits the screen, centred on it over a backdrop.
    double echelle = 1;
    bool echelleAuto = false;
    double rejeu = 20;  // seconds the evening replayed (F5) takes, from the first entry to the return to zero
    QString dossierPdf; // the report is written as a PDF file into this folder instead of printed
    QString langue = QStringLiteral("fr"); // the language spoken: "fr", "en", "de", "nl" or "it" (choisitLangue)
    QString iniIllisible; // the kova.ini found but not readable, whose settings are lost: said once at start-up
    // The audience's country (pays.h), by its code: pays=, else the desktop's territory, else France.
    QString pays = QStringLiteral("fr");
    QString paysInconnu; // the pays= that named no country of the table (France is taken): said once at start-up
    Unite unite = Unite::grammesParLitre; // unite=, else the country's in the language spoken (uniteDuPays)
    // The country's second limit, g/l, for novice, probationary and professional drivers; none where it has none.
    std::optional<double> tauxNovice;
    bool conducteurNovice = false; // conducteur=novice: the program starts with the second limit in force
};

inline constexpr double echelleMin = 0.5;
inline constexpr double echelleMax = 4;
inline constexpr double rejeuMin = 5;
inline constexpr double rejeuMax = 120;

// The version the project states (CMakeLists.txt), as the panel and --version show it.
QString versionDuProgramme();
QString titreParDefaut();
QString webParDefaut();

// The territory the desktop writes numbers and dates for: that of the first locale set of LC_ALL,
// LC_NUMERIC and LANG (de_AT.UTF-8: Austria), whatever LANGUAGE prefers for the language, which
// Qt's system locale would follow; without any, the system locale's.
QLocale::Territory territoireDuSysteme();

// The kova.ini to read for a program started in `dossierCourant`: the one there, else the first that
// exists of kova/kova.ini in $XDG_CONFIG_HOME (~/.config) and then in each folder of $XDG_CONFIG_DIRS
// (/etc/xdg); empty when there is none.
QString fichierParametres(const QString& dossierCourant);

// Reads the kova.ini found by fichierParametres() into every field but `version`; the logo and the
// PDF folder are named relative to that file's folder (the folder may also be absolute, or start
// with "~/", the home folder). `titre` and `web` must hold their built-in values: they are the
// defaults of their keys. A missing file or key leaves the default, silently; a file that exists
// but cannot be read leaves every default and is named in `iniIllisible`. The decimal settings
// take a decimal point or comma. A limit that is not a finite number reads as 0; a scale that is
// not "auto" nor a number from 0.5 to 4 reads as 1, and a replay time that is not a number of
// seconds from 5 to 120 as 20.
// The language is `langue=` of the file, else the first of the desktop's languages that KOVA
// speaks, else French (choisitLangue).
// The country is `pays=`, else the one of the desktop's territory, else France; it gives the unit
// unless `unite=` names one, the general limit when `taux=` is absent (taux= replaces that one
// only), and the second limit. `conducteur=novice`, whatever its case, starts with the second
// limit in force; any other value, or none, with the general one.
void lireParametres(Parametres& parametres, const QString& dossierCourant,
                    const QStringList& languesDuBureau = QLocale::system().uiLanguages(),
                    QLocale::Territory territoireDuBureau = territoireDuSysteme());

// The program's settings for a program started in `dossierCourant`: its version, the built-in title
// and web address, then whatever the kova.ini found there says. Read once, before the application
// object (the display's scale and the language are among them), and handed to the program.
Parametres parametresDuProgramme(const QString& dossierCourant,
                                 const QStringList& languesDuBureau = QLocale::system().uiLanguages(),
                                 QLocale::Territory territoireDuBureau = territoireDuSysteme());

// The one line said on the error output at start-up when pays= names no country of the table;
// before the application object, in the language prepared.
QString textePaysInconnu(const QString& code);

// What the program says, once, when the kova.ini it found at `fichier` cannot be read.
QString texteIniIllisible(const QString& fichier);
