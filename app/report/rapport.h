// The one-page handout of the current consumer: header, profile, drinks and meals, his curve
// against the legal limit with the times he is back under it and at zero, and a footer.
#pragma once

#include "courbe.h"
#include "imprimante.h"
#include "interlocuteur.h"
#include "notationtaux.h"
#include "parametres.h"
#include "session.h"

class QDateTime;
class QWidget;

// How the report writes levels, and the limit it draws: those in force when it is printed.
struct TauxImprimes {
    NotationTaux notation;
    double limite = 0.5; // g/l
    bool novice = false; // the novice drivers' limit, named under the chart
};

// Prints the page of `session.consommateurCourant` with his curve `courbe` against `taux.limite`.
// Any failure shows one error box of `boites` over `parent` (the visible screen) and cancels the
// document. A consumer without any entry gets a box saying so, and the printer is not used at all.
// True when the page was printed.
bool imprime(Imprimante& imprimante, const Session& session, const Courbe& courbe, const Parametres& parametres,
             const TauxImprimes& taux, Interlocuteur& boites, QWidget* parent);

// The PDF file of a report in `dossier`, named for what it is and when it was made, never one
// that exists already, nor a link: "KOVA 2026-12-12 21h05 consommateur 1.pdf", then "... (2).pdf".
QString fichierDuRapport(const QString& dossier, const QDateTime& quand, int16_t consommateur);
