// The evening file (.kova): both consumers as the presenter prepared them, written as readable
// JSON and read back whole or not at all. What it reads is only ever what the screens could have
// entered, so that an evening opened shows and computes as one entered by hand. Problems and
// reasons are short phrases for a box, in the program's language (the file's own words, its keys
// and values, stay as the file writes them, in French); the caller names the file.
#pragma once

#include "fichierentier.h"
#include "session.h"

#include <QByteArray>
#include <QString>

// Writes the evening: both consumers' profiles, entry times and tables, the current consumer and the both-curves mode.
QByteArray texteDeSoiree(const Session& session);

// Reads an evening. On success puts it into `session` (profiles sexe/age/poids/taille, heureSaisie, listeConsos,
// consommateurCourant, deuxCourbes; every other field untouched) and returns true; on failure leaves `session`
// untouched, returns false and sets `probleme` to a short text naming the first problem and where it is
// (e.g. "consommateur 2, consommation 3 : contenance 12 cl impossible pour ce verre (1 à 5 cl)"). The entries of a
// table go in as the consumption screen puts them: ordered by time, entries of equal time in the file's order.
bool litSoiree(const QByteArray& texte, Session& session, QString& probleme);

// Whole or not at all (ecritFichierEntier, over an earlier file of that name): on any failure that file stays as it
// was and nothing is left beside it. False with the reason in `raison`: the system's error in the program's language,
// or, for an evening the screens could not have made, what in it would not read back (nothing is then written).
// `appels`: the system's calls, or a test's.
bool enregistreSoiree(const Session& session, const QString& chemin, QString& raison,
                      const AppelsFichier& appels = AppelsFichier::systeme());

// Reads the file (cannot be read, not a file, or larger than an evening can be -> false with the reason), then
// litSoiree.
bool ouvreSoiree(const QString& chemin, Session& session, QString& probleme);
