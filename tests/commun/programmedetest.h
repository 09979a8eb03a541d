// The whole program as main starts it, in a temporary folder of its own that stands for its
// current directory: it reads the kova.ini there and prints its report to rapport.pdf there. Its
// repeat timers run on a clock the test moves on (horloge()). A test reaches what it checks through
// the session model and the layout: the panes and objects of the window by their class or name,
// their controls by their names (Fenetre::controle).
#pragma once

#include "accueil.h"
#include "boitesdetest.h"
#include "ecranconsommateur.h"
#include "ecranconsommation.h"
#include "ecrancourbe.h"
#include "ecrans.h"
#include "horlogepilotee.h"
#include "navigation.h"
#include "programme.h"
#include "rideau.h"
#include "soirees.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <type_traits>

class ProgrammeDeTest {
public:
    // Once per test program, before the first one: what every window needs (prepareApplication()),
    // and settings read from each program's own folder only, never from the machine's or the user's.
    static void prepare();

    // Started at once with this kova.ini (none when null), taking its engine from beside a program in
    // `dossierMoteur` (beside the tests when empty).
    explicit ProgrammeDeTest(const QByteArray& ini = QByteArray(), const QString& dossierMoteur = QString());
    // Not started: the test lays out the folder, then calls demarre().
    struct APreparer {};
    explicit ProgrammeDeTest(APreparer);

    enum class Rapport {
        DansLeDossier,     // to rapport.pdf
        CommeLeDitKovaIni, // to the default printer, or into the PDF folder kova.ini names
    };
    // Starts it from what the folder holds now; the program started before ends first.
    void demarre(Rapport rapport = Rapport::DansLeDossier);

    QString chemin(const QString& nom) const { return dossier_.filePath(nom); }
    QString dossier() const { return dossier_.path(); }
    QString rapport() const { return chemin(QStringLiteral("rapport.pdf")); }
    // Writes a file of the folder, kova.ini or a logo.
    void ecrit(const QString& nom, const QByteArray& contenu) const;

    HorlogePilotee& horloge() { return horloge_; }
    // What its boxes said, and the answers they give (Non unless told).
    BoitesDeTest& boites() { return boites_; }

    FenetrePrincipale& fenetre() { return programme_->fenetre(); }
    ModeleSession& modele() { return programme_->modele(); }
    // The settings it started with, as it read them.
    const Parametres& parametres() const { return parametres_; }
    // The one pane of class T in the window: ecran<EcranCourbe>(), ecran<Navigation>().
    template <class T> T& ecran()
    {
        static_assert(std::is_base_of_v<Fenetre, T>);
        return objet<T>();
    }
    // A pane by its name: "courbe", "Navigation".
    Fenetre& volet(const QString& nom) { return objet<Fenetre>(nom); }
    // The one object of class T the window holds, by its name when given: objet<Ecrans>(), objet<Soirees>().
    // The panes stand on the window's plateau, which below a factor of 1 is drawn through a view
    // and is no longer the window's child.
    template <class T> T& objet(const QString& nom = QString())
    {
        T* trouve = fenetre().plateau()->findChild<T*>(nom);
        if (!trouve)
            trouve = fenetre().findChild<T*>(nom);
        if (!trouve)
            qFatal("nothing of class %s named \"%s\" in the window", T::staticMetaObject.className(), qPrintable(nom));
        return *trouve;
    }

private:
    QTemporaryDir dossier_;
    QString dossierMoteur_;
    Parametres parametres_;
    HorlogePilotee horloge_; // before the program, so that it goes after its timers
    BoitesDeTest boites_;    // likewise
    std::unique_ptr<Programme> programme_;
};

class Image;
// The panel's button of this name in its layout: "btn_courbe", "ImageCourbe(1)".
Image* bouton(const Navigation& panneau, const char* nom);
