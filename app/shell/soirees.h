// Evenings kept in files: Ctrl+S saves the evening under a name the presenter gives, Ctrl+O or the
// command line opens one in place of the evening in progress. An evening opened replaces the
// session whole; one that cannot be read leaves it as it was and says why.
#pragma once

#include "interlocuteur.h"
#include "modelesession.h"

#include <QObject>
#include <QString>

#include <functional>

class QWidget;

class Soirees : public QObject {
    Q_OBJECT

public:
    enum class Dialogue { Enregistrer, Ouvrir };
    // Which file to save to or to open, asked in `dossier`: a file dialog, or what a test gives.
    // Empty when the presenter cancels.
    using DemandeDeFichier = std::function<QString(QWidget* dessus, Dialogue dialogue, const QString& dossier)>;

    // `dessus`: what the dialogs and boxes stand over, the screen shown, which has the keys back once
    // an evening has replaced the one in progress. With `fenetre`, Ctrl+S and Ctrl+O are keys of that
    // window, whatever pane holds the keys.
    Soirees(ModeleSession& modele, Interlocuteur& boites, std::function<QWidget*()> dessus, QWidget* fenetre = nullptr);
    // The dialogs by default; tests answer in their place.
    void setDemande(DemandeDeFichier demande) { demande_ = std::move(demande); }

    // Ctrl+S: asks for a name (".kova" added when missing) and writes the evening whole or not at all.
    void enregistre();
    // Ctrl+O: asks for a file, then opens it.
    void ouvre();
    // Opens `chemin` in place of the evening in progress, asking first when that one has entries.
    // False when nothing was opened.
    bool ouvreFichier(const QString& chemin);

    // The folder the dialogs start in: that of the last evening opened or saved, else ~/Documents
    // when there is one, else the home folder.
    QString dossier() const;

private:
    ModeleSession& modele_;
    Interlocuteur& boites_;
    std::function<QWidget*()> dessus_;
    DemandeDeFichier demande_;
    QString dernierDossier_;
};

// The file dialogs, in the program's language, on *.kova files. They never read a file to name its
// type, and End ends the program from them as from any screen (the answer is then empty).
QString demandeFichierParDialogue(QWidget* dessus, Soirees::Dialogue dialogue, const QString& dossier);
