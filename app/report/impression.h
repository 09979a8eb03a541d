// Printing the report of the current consumer when the panel's print button asks for it: the
// question, the printer (one a test gives, a PDF file in the folder kova.ini names, or the
// system's default printer) and the boxes that say what could not be done or where the file went.
#pragma once

#include "imprimante.h"
#include "interlocuteur.h"
#include "modelesession.h"
#include "parametres.h"

#include <QObject>

#include <functional>
#include <memory>

class Impression : public QObject {
    Q_OBJECT

public:
    using FabriqueImprimante = std::function<std::unique_ptr<Imprimante>()>;

    // The report of `modele`'s current consumer, its boxes over what `dessus` gives (the screen
    // shown). Without `fabrique`, the printer kova.ini chooses.
    Impression(ModeleSession& modele, Interlocuteur& boites, const Parametres& parametres, std::function<QWidget*()> dessus,
               FabriqueImprimante fabrique, QObject* parent = nullptr);

    // "Voulez-vous imprimer ?", and on Oui the report.
    void demande();
    // The report, his curve computed from the session as it stands, whatever screen was shown before.
    void imprime();

private:
    ModeleSession& modele_;
    Interlocuteur& boites_;
    const Parametres& parametres_;
    std::function<QWidget*()> dessus_;
    FabriqueImprimante fabrique_;
};
