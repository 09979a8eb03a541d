// The whole program as main starts it, in a temporary folder of its own that stands for its
// current directory: it reads the kova.ini there and prints its report to rapport.pdf there. Its
// repeat timers run on a clock the test moves on (horloge()).
#pragma once

#include "horlogepilotee.h"
#include "programme.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <memory>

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
    Programme& operator*() { return *programme_; }
    Programme* operator->() { return programme_.get(); }

private:
    QTemporaryDir dossier_;
    QString dossierMoteur_;
    HorlogePilotee horloge_; // before the program, so that it goes after its timers
    std::unique_ptr<Programme> programme_;
};

class Image;
class Navigation;
// The panel's button of this name in its layout: "btn_courbe", "ImageCourbe(1)".
Image* bouton(const Navigation& panneau, const char* nom);
