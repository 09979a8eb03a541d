/*
 * Turns a Valeur tree into text. The small constructors build the tree, and Ecrivain walks it
 * recursively into one QString, passing the nesting depth down so each container knows its indent.
 * ecrit then appends the final line feed and converts the text to UTF-8, and chaine quotes every
 * text and member key on the way.
 */
#include "ecrivainjson.h"

#include <algorithm>

namespace json {

namespace {

bool conteneur(const Valeur& v) { return v.type == Valeur::Type::Tableau || v.type == Valeur::Type::Objet; }

// Gathers the whole document in t_, which nothing clears, so one instance serves a single ecrit
// call.
class Ecrivain {
public:
    void valeur(const Valeur& v, int niveau)
    {
        switch (v.type) {
        case Valeur::Type::Nul:
            t_ += QStringLiteral("null");
            break;
        case Valeur::Type::Booleen:
            t_ += v.booleen ? QStringLiteral("true") : QStringLiteral("false");
            break;
        case Valeur::Type::Nombre:
            t_ += v.texte;
            break;
        case Valeur::Type::Texte:
            t_ += chaine(v.texte);
            break;
        case Valeur::Type::Tableau:
            // Elements go one level deeper than the bracket, so their own nested lines indent one
            // more step.
            suite(u'[', u']', v.elements, niveau, [this, niveau](const Valeur& e) { valeur(e, niveau + 1); });
            break;
        case Valeur::Type::Objet:
            suite(u'{', u'}', v.membres, niveau, [this, niveau](const Membre& m) {
                t_ += chaine(m.cle);
                t_ += QStringLiteral(": ");
                valeur(m.valeur, niveau + 1);
            });
            break;
        }
    }

    QString& texte() { return t_; }

private:
    // Let suite test an array element and an object member's value alike when it chooses the
    // layout.
    static const Valeur& valeurDe(const Valeur& v) { return v; }
    static const Valeur& valeurDe(const Membre& m) { return m.valeur; }

    template <class Element, class Ecrit>
    void suite(QChar ouvre, QChar ferme, const std::vector<Element>& elements, int niveau, Ecrit ecritElement)
    {
        // Only direct elements count: [[1]] spreads over lines, while [1, 2] and an empty [] stay
        // on one.
        const bool surUneLigne =
            std::none_of(elements.begin(), elements.end(), [](const Element& e) { return conteneur(valeurDe(e)); });
        t_ += ouvre;
        for (size_t i = 0; i < elements.size(); ++i) {
            if (i > 0)
                t_ += surUneLigne ? QStringLiteral(", ") : QStringLiteral(",");
            if (!surUneLigne)
                retrait(niveau + 1);
            ecritElement(elements[i]);
        }
        // Returns to the container's own depth, so the closing bracket lines up with the line that
        // opened it.
        if (!surUneLigne && !elements.empty())
            retrait(niveau);
        t_ += ferme;
    }

    void retrait(int niveau)
    {
        t_ += u'\n';
        t_ += QString(2 * niveau, u' ');
    }

    QString t_;
};

} // namespace

Valeur texte(const QString& texte)
{
    Valeur v;
    v.type = Valeur::Type::Texte;
    v.texte = texte;
    return v;
}

Valeur nombre(int64_t nombre)
{
    Valeur v;
    v.type = Valeur::Type::Nombre;
    v.texte = QString::number(nombre);
    return v;
}

Valeur booleen(bool booleen)
{
    Valeur v;
    v.type = Valeur::Type::Booleen;
    v.booleen = booleen;
    return v;
}

Valeur tableau(std::vector<Valeur> elements)
{
    Valeur v;
    v.type = Valeur::Type::Tableau;
    v.elements = std::move(elements);
    return v;
}

Valeur objet(std::vector<Membre> membres)
{
    Valeur v;
    v.type = Valeur::Type::Objet;
    v.membres = std::move(membres);
    return v;
}

QString chaine(QStringView texte)
{
    QString c;
    c.reserve(texte.size() + 2);
    c += u'"';
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar x = texte[i];
        if (x == u'"' || x == u'\\') {
            c += u'\\';
            c += x;
        } else if (x.unicode() < 0x20 || x == QChar::ByteOrderMark) {
            // A byte order mark as it is would vanish at the start of a text in some readers (Qt's).
            c += QStringLiteral("\\u%1").arg(x.unicode(), 4, 16, QLatin1Char('0'));
        } else if (x.isHighSurrogate() && i + 1 < texte.size() && texte[i + 1].isLowSurrogate()) {
            c += x;
            c += texte[++i];
        } else if (x.isSurrogate()) {
            c += QChar(QChar::ReplacementCharacter);
        } else {
            c += x;
        }
    }
    c += u'"';
    return c;
}

QByteArray ecrit(const Valeur& valeur)
{
    Ecrivain ecrivain;
    ecrivain.valeur(valeur, 0);
    // The line feed ends the document once, outside the recursion.
    ecrivain.texte() += u'\n';
    return ecrivain.texte().toUtf8();
}

} // namespace json
