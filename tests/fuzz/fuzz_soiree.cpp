// Fuzzing litSoiree, the evening file's reader. The input is the file's bytes.
//
// Checked on every input, from a session that already holds an evening and values in every other field:
// - refused: the session is unchanged to the bit, and the problem is one short line;
// - read: the fields no file holds are unchanged, and the evening is one the screens could have entered: sexes
//   and profile values within the profile screen's, times on the consumption screen's steps and range, at most 25
//   entries ordered by time with nothing past them, each drink a bottle's own glass at a volume and strength the
//   selector and the steps give, food without any;
// - read: Qt's own JSON reader takes the same text as JSON and finds in it the same evening (this file's own plain
//   extraction, the entries put in order by a stable sort);
// - read: the text written from it reads back to the same evening and is written again the same.
#include "bouteilles.h"
#include "session.h"
#include "soiree.h"
#include "tableconsos.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

[[noreturn]] void echec(const char* quoi, const QString& detail = QString())
{
    std::fprintf(stderr, "litSoiree: %s\n  %s\n", quoi, qUtf8Printable(detail));
    std::abort();
}

Session sessionDeDepart()
{
    Session s;
    donneProfilParDefaut(s, 0);
    donneProfilParDefaut(s, 1);
    s.sexe[1] = sexeFemme;
    ajouteConso(s, 0, 720, natureBoisson, 5, 25, 5, 4);
    ajouteConso(s, 1, 900, natureBoisson, 1, 12, 1, 12);
    ajouteConso(s, 1, 960, natureBoisson, 1, 12, 1, 13);
    effaceConsos(s, 1);
    ajouteConso(s, 1, 900, natureRepas, 0, 0, 0, 0); // a strength is left past the table's end
    s.consommateurCourant = 1;
    return s;
}

bool memeSoiree(const Session& a, const Session& b)
{
    return a.consommateurCourant == b.consommateurCourant && a.deuxCourbes == b.deuxCourbes && a.sexe == b.sexe &&
           a.age == b.age && a.poids == b.poids && a.taille == b.taille && a.heureSaisie == b.heureSaisie &&
           a.listeConsos == b.listeConsos;
}

bool dans(int64_t x, int64_t bas, int64_t haut) { return x >= bas && x <= haut; }

// What the profile and consumption screens can have entered, the places past each table as a fresh table's.
const char* impossible(const Session& s)
{
    if (!dans(s.consommateurCourant, 0, 1))
        return "current consumer";
    if (s.deuxCourbes != drapeauVrai && s.deuxCourbes != drapeauFaux)
        return "both-curves flag";
    for (int k = 0; k < 2; ++k) {
        if (s.sexe[k] != sexeHomme && s.sexe[k] != sexeFemme)
            return "sex";
        if (!dans(s.age[k], bornesAge.bas, bornesAge.haut) || !dans(s.poids[k], bornesPoids.bas, bornesPoids.haut) ||
            !dans(s.taille[k], bornesTaille.bas, bornesTaille.haut))
            return "profile value";
        if (!dans(s.heureSaisie[k], heureSaisieMin, heureSaisieMax + avanceApresEntree) || s.heureSaisie[k] % 5 != 0)
            return "entry time";
        const ListeConsos& l = s.listeConsos[k];
        if (!dans(l.nbConsos, 0, nbMaxConsos))
            return "count";
        for (int i = 0; i < nbMaxConsos; ++i) {
            const Conso& c = l.consos[i];
            if (i >= l.nbConsos) {
                if (c != Conso{})
                    return "a place past the table's end";
                continue;
            }
            if (!dans(c.heure, heureSaisieMin, heureSaisieMax) || c.heure % 5 != 0)
                return "an entry's time";
            if (i > 0 && c.heure < l.consos[i - 1].heure)
                return "order";
            if (c.nature == natureRepas || c.nature == natureSandwich) {
                if (c.indexVerre || c.typeAlcool || c.contenance || c.titrage)
                    return "food with a drink's values";
                continue;
            }
            if (c.nature != natureBoisson || !dans(c.typeAlcool, 1, 6))
                return "nature or bottle";
            const Bouteille& b = bouteilles[static_cast<size_t>(c.typeAlcool)];
            if (c.indexVerre != b.indexVerre || !dans(c.contenance, contenanceMin, b.contenanceMax) ||
                !dans(c.titrage, titrageMin, titrageMax))
                return "glass, volume or strength";
        }
    }
    return nullptr;
}

// "journée D HH:MM" in minutes.
int32_t minutes(const QString& texte)
{
    static const QRegularExpression forme(QStringLiteral("^journée (\\d+) (\\d\\d):(\\d\\d)$"));
    const QRegularExpressionMatch m = forme.match(texte);
    if (!m.hasMatch())
        echec("read, but Qt finds a time it cannot read", texte);
    return (m.captured(1).toInt() - 1) * 1440 + m.captured(2).toInt() * 60 + m.captured(3).toInt();
}

// The evening as Qt's JSON reader finds it in the text.
Session selonQt(QByteArray octets, const Session& depart)
{
    if (octets.startsWith("\xEF\xBB\xBF"))
        octets.remove(0, 3);
    QJsonParseError erreur;
    const QJsonDocument document = QJsonDocument::fromJson(octets, &erreur);
    if (erreur.error != QJsonParseError::NoError || !document.isObject())
        echec("read, but not JSON to Qt", erreur.errorString());
    const QJsonObject racine = document.object();
    Session s = depart;
    s.consommateurCourant = static_cast<int16_t>(racine.value(u"consommateurCourant").toInt() - 1);
    s.deuxCourbes = racine.value(u"deuxCourbes").toBool() ? drapeauVrai : drapeauFaux;
    const QJsonArray consommateurs = racine.value(u"consommateurs").toArray();
    for (int k = 0; k < 2; ++k) {
        const QJsonObject c = consommateurs.at(k).toObject();
        s.sexe[k] = c.value(u"sexe").toString() == u"homme" ? sexeHomme : sexeFemme;
        s.age[k] = static_cast<int16_t>(c.value(u"age").toInt());
        s.poids[k] = static_cast<int16_t>(c.value(u"poids").toInt());
        s.taille[k] = static_cast<int16_t>(c.value(u"taille").toInt());
        s.heureSaisie[k] = static_cast<int16_t>(minutes(c.value(u"heureSaisie").toString()));
        std::vector<Conso> table;
        for (const QJsonValue v : c.value(u"consommations").toArray()) {
            const QJsonObject e = v.toObject();
            const QString nature = e.value(u"nature").toString();
            Conso conso{.heure = minutes(e.value(u"heure").toString())};
            if (nature == u"boisson") {
                conso.typeAlcool = e.value(u"bouteille").toInt();
                conso.indexVerre = e.value(u"verre").toInt();
                conso.contenance = e.value(u"contenance").toInt();
                conso.titrage = e.value(u"titrage").toInt();
            } else {
                conso.nature = nature == u"repas" ? natureRepas : natureSandwich;
            }
            table.push_back(conso);
        }
        std::stable_sort(table.begin(), table.end(), [](const Conso& a, const Conso& b) { return a.heure < b.heure; });
        s.listeConsos[k] = ListeConsos{};
        s.listeConsos[k].nbConsos = static_cast<int32_t>(table.size());
        std::copy(table.begin(), table.end(), s.listeConsos[k].consos.begin());
    }
    return s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const QByteArray octets(reinterpret_cast<const char*>(donnees), static_cast<qsizetype>(taille));
    static const Session depart = sessionDeDepart();
    Session s = depart;
    QString probleme;
    if (!litSoiree(octets, s, probleme)) {
        if (!memeSoiree(s, depart))
            echec("refused, but the session changed", probleme);
        if (probleme.isEmpty() || probleme.size() > 300 || probleme.contains(u'\n'))
            echec("refused, but the problem is not one short line", probleme);
        return 0;
    }
    if (!probleme.isEmpty())
        echec("read, and a problem said", probleme);
    if (const char* quoi = impossible(s))
        echec("read into an evening the screens could not have entered:", QString::fromUtf8(quoi));
    if (!memeSoiree(s, selonQt(octets, depart)))
        echec("read, but Qt's JSON reader finds another evening in the text");
    const QByteArray texte = texteDeSoiree(s);
    Session relue = depart;
    if (!litSoiree(texte, relue, probleme))
        echec("the text written does not read back", probleme);
    if (!memeSoiree(relue, s))
        echec("the text written reads back to another evening", QString::fromUtf8(texte));
    if (texteDeSoiree(relue) != texte)
        echec("the evening read back is written otherwise", QString::fromUtf8(texte));
    return 0;
}
