// The command line, read before the application object and any window exist, so that it answers
// without a display: --help and --version print and end the program, one file names the evening to
// open, anything else is refused.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

struct ReponseLigneDeCommande {
    int code = 0;   // the exit status
    QString sortie; // for the standard output
    QString erreur; // for the standard error
};

// What `arguments` (argv without the program) ask of the program started as `programme`: nothing
// when the windows should open, with the evening file to open in `soiree` (empty for none), or the
// answer that ends it.
std::optional<ReponseLigneDeCommande> repondLigneDeCommande(const QString& programme, const QStringList& arguments,
                                                            QString* soiree = nullptr);

// Reads argv, prints the answer if there is one and gives its exit status; nothing when the
// program should start, with the evening file to open in `soiree`.
std::optional<int> traiteLigneDeCommande(int argc, char* argv[], QString& soiree);
