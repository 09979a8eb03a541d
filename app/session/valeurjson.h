// A JSON value as a tree: what the reader finds in a text and what the writer writes. An object's
// members keep their order; a number is kept as written.
#pragma once

#include <QString>

#include <vector>

namespace json {

struct Membre;

struct Valeur {
    enum class Type { Nul, Booleen, Nombre, Texte, Tableau, Objet };

    Type type = Type::Nul;
    bool booleen = false;
    QString texte; // a text's value, or a number as written
    std::vector<Valeur> elements;
    std::vector<Membre> membres; // an object's, in the order written

    // The member named `cle`, or nullptr.
    const Valeur* membre(QStringView cle) const;
    const Valeur* membre(QLatin1StringView cle) const;
};

struct Membre {
    QString cle;
    Valeur valeur;
};

} // namespace json
