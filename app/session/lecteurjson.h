// A strict reader of JSON text (RFC 8259) for the files the program opens: UTF-8 only, each value
// with its place in the text, a key given twice in one object refused, numbers kept as written so
// that the caller decides what it accepts. Nothing beyond the standard: no comments, no trailing
// commas, no NaN.
#pragma once

#include "valeurjson.h"

#include <QByteArray>
#include <QString>

namespace json {

// Where a text is wrong: a phrase in the program's language, and its line and column from 1.
struct Erreur {
    QString quoi;
    int ligne = 0;
    int colonne = 0;
};

// `texte` between quotes for a message, the program's language's («…» in French): its first 40 characters, then "…";
// control characters and line breaks shown as U+FFFD, so that a message stays on one line.
QString cite(QStringView texte);

// Reads `octets`, UTF-8 with or without a leading byte order mark, into `valeur`; false with the
// first fault in `erreur`, `valeur` then unspecified. Arrays and objects nest `profondeurMax` deep
// at most.
bool lit(const QByteArray& octets, Valeur& valeur, Erreur& erreur, int profondeurMax = 16);

} // namespace json
