// Writes JSON text (RFC 8259) for the files the program saves: members in the order given, every
// text escaped, valid UTF-8 whatever the text holds, laid out for a reader.
#pragma once

#include "valeurjson.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

namespace json {

Valeur texte(const QString& texte);
Valeur nombre(int64_t nombre);
Valeur booleen(bool booleen);
Valeur tableau(std::vector<Valeur> elements);
Valeur objet(std::vector<Membre> membres);

// `texte` as a JSON string, between its quotes: a quote and a backslash escaped, control
// characters as \u00XX and U+FEFF as \ufeff, half a character alone (a surrogate without its other
// half) as U+FFFD; everything else as it is.
QString chaine(QStringView texte);

// `valeur` as UTF-8 text ending in a line feed, two spaces of indent per level. An array or an
// object that holds arrays or objects has one line for each of its elements; any other fits on
// one line ({"heure": "journée 1 20:30", "nature": "repas"}). A number is written as its text,
// which must be a JSON number (nombre(), or one read by json::lit).
QByteArray ecrit(const Valeur& valeur);

} // namespace json
