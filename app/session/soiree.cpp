#include "soiree.h"

#include "bouteilles.h"
#include "ecrivainjson.h"
#include "fichierentier.h"
#include "lecteurjson.h"
#include "tableconsos.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

namespace {

const QString nomFormat = QStringLiteral("kova-soiree");
constexpr int64_t versionFormat = 1;
// An evening of two full tables takes about 8 KiB; anything much larger is not one.
constexpr qsizetype tailleMax = 1024 * 1024;
// A heureSaisie may lie a quarter of an hour past the last step: the screen moves it on after an
// entry at 00:00 of the fourth day.
constexpr int32_t heureSaisieMaxLue = heureSaisieMax + avanceApresEntree;

// What the value of a key must be, a whole sentence for each: %1 the key, in quotes.
//: in an evening file: %1 a key, in quotes
const char* const doitEtreVraiOuFaux = QT_TRANSLATE_NOOP("Soiree", "%1 doit être true ou false");
//: in an evening file: %1 a key, in quotes
const char* const doitEtreUneListe = QT_TRANSLATE_NOOP("Soiree", "%1 doit être une liste");
//: in an evening file: %1 a key, in quotes
const char* const doitEtreUnEntier = QT_TRANSLATE_NOOP("Soiree", "%1 doit être un nombre entier");
//: in an evening file: %1 a key, in quotes
const char* const doitEtreUneHeure = QT_TRANSLATE_NOOP("Soiree", "%1 doit être un texte comme « journée 1 20:30 »");
//: in an evening file: %1 a key, in quotes
const char* const doitEtreUnSexe = QT_TRANSLATE_NOOP("Soiree", "%1 doit être « homme » ou « femme »");
//: in an evening file: %1 a key, in quotes
const char* const doitEtreUneNature =
    QT_TRANSLATE_NOOP("Soiree", "%1 doit être « boisson », « repas » ou « sandwich »");

// What is wrong with a time of the file, a whole sentence for each time: %1 the time as written,
// in quotes.
struct TextesHeure {
    const char* illisible;
    const char* horsDeLaSoiree; // %2 and %3: the first and last times allowed
    const char* horsDuPas;      // %2: the step in minutes
};
const TextesHeure textesHeureSaisie{
    //: in an evening file: %1 the consumer's entry time as written, in quotes
    QT_TRANSLATE_NOOP("Soiree", "heure de saisie %1 illisible (écrite comme « journée 1 20:30 »)"),
    //: in an evening file: %1 the consumer's entry time as written, %2 and %3 the first and last times allowed
    QT_TRANSLATE_NOOP("Soiree", "heure de saisie %1 hors de la soirée (de « %2 » à « %3 »)"),
    //: in an evening file: %1 the consumer's entry time as written, %2 the step in minutes
    QT_TRANSLATE_NOOP("Soiree", "heure de saisie %1 impossible : les heures vont de %2 en %2 minutes")};
const TextesHeure textesHeureConsommation{
    //: in an evening file: %1 the time of an entry as written, in quotes
    QT_TRANSLATE_NOOP("Soiree", "heure %1 illisible (écrite comme « journée 1 20:30 »)"),
    //: in an evening file: %1 the time of an entry as written, %2 and %3 the first and last times allowed
    QT_TRANSLATE_NOOP("Soiree", "heure %1 hors de la soirée (de « %2 » à « %3 »)"),
    //: in an evening file: %1 the time of an entry as written, %2 the step in minutes
    QT_TRANSLATE_NOOP("Soiree", "heure %1 impossible : les heures vont de %2 en %2 minutes")};

const QString homme = QStringLiteral("homme");
const QString femme = QStringLiteral("femme");
const QString boisson = QStringLiteral("boisson");
const QString repas = QStringLiteral("repas");
const QString sandwich = QStringLiteral("sandwich");

int64_t divisionPlancher(int64_t a, int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0); }

// "journée 1 20:30": the day and the clock as the consumption screen shows them.
QString texteHeure(int64_t minutes)
{
    const int64_t jour = divisionPlancher(minutes, minutesParJour);
    const int64_t dansLeJour = minutes - jour * minutesParJour;
    return QStringLiteral("journée %1 %2:%3")
        .arg(jour + 1)
        .arg(dansLeJour / 60, 2, 10, QLatin1Char('0'))
        .arg(dansLeJour % 60, 2, 10, QLatin1Char('0'));
}

// The minutes of a time written as texteHeure writes it (days of up to three digits), or nothing.
std::optional<int64_t> heureDuTexte(QStringView texte)
{
    const QStringView debut = u"journée ";
    if (!texte.startsWith(debut))
        return std::nullopt;
    texte = texte.sliced(debut.size());
    const qsizetype espace = texte.indexOf(u' ');
    if (espace < 1 || espace > 3 || texte.size() != espace + 6 || texte[espace + 3] != u':')
        return std::nullopt;
    const auto nombre = [](QStringView chiffres) -> std::optional<int64_t> {
        int64_t n = 0;
        for (const QChar c : chiffres) {
            if (c < u'0' || c > u'9')
                return std::nullopt;
            n = n * 10 + (c.unicode() - u'0');
        }
        return n;
    };
    const auto jour = nombre(texte.first(espace));
    const auto heures = nombre(texte.sliced(espace + 1, 2));
    const auto minutes = nombre(texte.sliced(espace + 4, 2));
    if (!jour || !heures || !minutes || (espace > 1 && texte[0] == u'0') || *heures > 23 || *minutes > 59)
        return std::nullopt;
    return (*jour - 1) * minutesParJour + *heures * 60 + *minutes;
}

// A number as written, shortened for a message.
QString ecrit(const QString& nombre) { return nombre.size() > 40 ? nombre.first(40) + u'…' : nombre; }

// The evening's fields only: what the file holds.
bool memeSoiree(const Session& a, const Session& b)
{
    if (a.consommateurCourant != b.consommateurCourant || a.deuxCourbes != b.deuxCourbes || a.sexe != b.sexe ||
        a.age != b.age || a.poids != b.poids || a.taille != b.taille || a.heureSaisie != b.heureSaisie)
        return false;
    for (int k = 0; k < 2; ++k) {
        const ListeConsos& la = a.listeConsos[k];
        const ListeConsos& lb = b.listeConsos[k];
        if (la.nbConsos != lb.nbConsos || la.nbConsos < 0 || la.nbConsos > nbMaxConsos)
            return false;
        for (int i = 0; i < la.nbConsos; ++i)
            if (la.consos[i] != lb.consos[i])
                return false;
    }
    return true;
}

// Reads the evening's JSON tree into a fresh session, or says what is wrong and where.
class Lecture {
    Q_DECLARE_TR_FUNCTIONS(Soiree)

public:
    explicit Lecture(QString& probleme) : probleme_(probleme) {}

    bool soiree(const json::Valeur& racine, Session& lue)
    {
        using Type = json::Valeur::Type;
        if (racine.type != Type::Objet)
            return echec(tr("ce n'est pas une soirée KOVA : le texte n'est pas un objet JSON"));
        const json::Valeur* format = racine.membre(u"format");
        if (!format)
            return echec(tr("ce n'est pas une soirée KOVA : « format » manque"));
        if (format->type != Type::Texte || format->texte != nomFormat)
            //: %1: the format name an evening file must carry
            return echec(tr("ce n'est pas une soirée KOVA : « format » n'est pas « %1 »").arg(nomFormat));
        int64_t version = 0;
        QString versionEcrite;
        if (!entier(racine, "version", version, versionEcrite))
            return false;
        if (version > versionFormat)
            return echec(
                //: %1: the file's format version, %2: the newest this program reads
                tr("version %1 plus récente que celle du programme (%2)").arg(ecrit(versionEcrite)).arg(versionFormat));
        if (version < versionFormat)
            //: %1: the file's format version
            return echec(tr("version %1 inconnue").arg(ecrit(versionEcrite)));
        if (!clesConnues(racine, {"format", "version", "consommateurCourant", "deuxCourbes", "consommateurs"}))
            return false;

        int64_t courant = 0;
        QString courantEcrit;
        if (!entier(racine, "consommateurCourant", courant, courantEcrit))
            return false;
        if (courant != 1 && courant != 2)
            //: %1: the number the file gives
            return echec(tr("consommateur courant %1 impossible (1 ou 2)").arg(ecrit(courantEcrit)));
        const json::Valeur* deux = champ(racine, "deuxCourbes", Type::Booleen, doitEtreVraiOuFaux);
        if (!deux)
            return false;
        const json::Valeur* consommateurs = champ(racine, "consommateurs", Type::Tableau, doitEtreUneListe);
        if (!consommateurs)
            return false;
        if (consommateurs->elements.size() != 2)
            //: %1: how many consumers the file holds
            return echec(tr("2 consommateurs attendus, pas %1").arg(consommateurs->elements.size()));
        for (int16_t k = 0; k < 2; ++k) {
            //: where in an evening file: %1 the consumer's number
            lieu_ = tr("consommateur %1").arg(k + 1);
            if (!consommateur(consommateurs->elements[static_cast<size_t>(k)], lue, k))
                return false;
        }
        lue.consommateurCourant = static_cast<int16_t>(courant - 1);
        lue.deuxCourbes = deux->booleen ? drapeauVrai : drapeauFaux;
        return true;
    }

private:
    bool echec(const QString& quoi)
    {
        //: %1: where in the evening file (a consumer, an entry), %2: what is wrong there
        probleme_ = lieu_.isEmpty() ? quoi : tr("%1 : %2").arg(lieu_, quoi);
        return false;
    }

    static QString nomCle(const char* cle) { return tr("« %1 »").arg(QLatin1String(cle)); }

    // The member `cle` of `objet`, present and of type `type`, or nullptr; `doitEtre` says what its
    // value must be, %1 naming the key. Its texts name their context, which lupdate would take from
    // the return type's namespace.
    const json::Valeur* champ(const json::Valeur& objet, const char* cle, json::Valeur::Type type, const char* doitEtre)
    {
        const json::Valeur* v = objet.membre(QLatin1String(cle));
        if (!v) {
            echec(QCoreApplication::translate("Soiree", "%1 manque").arg(nomCle(cle)));
            return nullptr;
        }
        if (v->type != type) {
            echec(QCoreApplication::translate("Soiree", doitEtre).arg(nomCle(cle)));
            return nullptr;
        }
        return v;
    }

    // A whole number written without fraction or exponent. Beyond 12 digits it counts as
    // ±10^12, outside every range the caller checks; `ecrit` keeps it as written.
    bool entier(const json::Valeur& objet, const char* cle, int64_t& n, QString& ecritAinsi)
    {
        const json::Valeur* v = champ(objet, cle, json::Valeur::Type::Nombre, doitEtreUnEntier);
        if (!v)
            return false;
        ecritAinsi = v->texte;
        QStringView chiffres(v->texte);
        const bool negatif = chiffres.startsWith(u'-');
        if (negatif)
            chiffres = chiffres.sliced(1);
        n = 0;
        for (const QChar c : chiffres) {
            if (c < u'0' || c > u'9')
                //: %1: a key of the evening file, %2: its value
                return echec(tr("%1 vaut %2, un nombre entier est attendu").arg(nomCle(cle), ecrit(v->texte)));
            n = n * 10 + (c.unicode() - u'0');
            if (n > 1'000'000'000'000)
                n = 1'000'000'000'000;
        }
        if (negatif)
            n = -n;
        return true;
    }

    bool clesConnues(const json::Valeur& objet, std::initializer_list<const char*> cles)
    {
        for (const auto& [nom, valeur] : objet.membres) {
            bool connue = false;
            for (const char* cle : cles)
                connue = connue || nom == QLatin1String(cle);
            if (!connue)
                return echec(tr("clé %1 inconnue").arg(json::cite(nom)));
        }
        return true;
    }

    // A time of the evening, from the first step to `plusTard`, on the screen's 5-minute steps.
    bool heure(const json::Valeur& objet, const char* cle, const TextesHeure& textes, int32_t plusTard,
               int32_t& minutes)
    {
        const json::Valeur* v = champ(objet, cle, json::Valeur::Type::Texte, doitEtreUneHeure);
        if (!v)
            return false;
        const std::optional<int64_t> m = heureDuTexte(v->texte);
        if (!m)
            return echec(tr(textes.illisible).arg(json::cite(v->texte)));
        if (*m < heureSaisieMin || *m > plusTard)
            return echec(
                tr(textes.horsDeLaSoiree).arg(json::cite(v->texte), texteHeure(heureSaisieMin), texteHeure(plusTard)));
        if (*m % pasHeureSaisie != 0)
            return echec(tr(textes.horsDuPas).arg(json::cite(v->texte)).arg(pasHeureSaisie));
        minutes = static_cast<int32_t>(*m);
        return true;
    }

    // A profile value within the profile screen's bounds; `impossible` says one out of them: the value as
    // written, then the bounds.
    bool valeurProfil(const json::Valeur& objet, const char* cle, const char* impossible, Bornes bornes,
                      int16_t& valeur)
    {
        int64_t n = 0;
        QString ecritAinsi;
        if (!entier(objet, cle, n, ecritAinsi))
            return false;
        if (n < bornes.bas || n > bornes.haut)
            return echec(tr(impossible).arg(ecrit(ecritAinsi)).arg(bornes.bas).arg(bornes.haut));
        valeur = static_cast<int16_t>(n);
        return true;
    }

    bool consommateur(const json::Valeur& v, Session& lue, int16_t k)
    {
        using Type = json::Valeur::Type;
        if (v.type != Type::Objet)
            return echec(tr("un objet JSON est attendu"));
        if (!clesConnues(v, {"sexe", "age", "poids", "taille", "heureSaisie", "consommations"}))
            return false;
        const json::Valeur* sexe = champ(v, "sexe", Type::Texte, doitEtreUnSexe);
        if (!sexe)
            return false;
        if (sexe->texte != homme && sexe->texte != femme)
            //: %1: the file's value, in quotes
            return echec(tr("sexe %1 inconnu (« homme » ou « femme »)").arg(json::cite(sexe->texte)));
        lue.sexe[k] = sexe->texte == homme ? sexeHomme : sexeFemme;
        int32_t heureSaisie = 0;
        //: in an evening file: %1 the age written, %2 and %3 the profile's bounds
        if (!valeurProfil(v, "age", QT_TRANSLATE_NOOP("Soiree", "âge %1 ans impossible (%2 à %3 ans)"), bornesAge,
                          lue.age[k]) ||
            //: in an evening file: %1 the weight written, %2 and %3 the profile's bounds
            !valeurProfil(v, "poids", QT_TRANSLATE_NOOP("Soiree", "poids %1 kg impossible (%2 à %3 kg)"), bornesPoids,
                          lue.poids[k]) ||
            //: in an evening file: %1 the height written, %2 and %3 the profile's bounds
            !valeurProfil(v, "taille", QT_TRANSLATE_NOOP("Soiree", "taille %1 cm impossible (%2 à %3 cm)"),
                          bornesTaille, lue.taille[k]) ||
            !heure(v, "heureSaisie", textesHeureSaisie, heureSaisieMaxLue, heureSaisie))
            return false;
        lue.heureSaisie[k] = static_cast<int16_t>(heureSaisie);
        const json::Valeur* consommations = champ(v, "consommations", Type::Tableau, doitEtreUneListe);
        if (!consommations)
            return false;
        if (consommations->elements.size() > nbMaxConsos)
            return echec(tr("%n consommations, %1 au plus", "too many entries for one consumer",
                            static_cast<int>(std::min<size_t>(consommations->elements.size(), INT_MAX)))
                             .arg(nbMaxConsos));
        const QString consommateurLieu = lieu_;
        for (size_t i = 0; i < consommations->elements.size(); ++i) {
            //: where in an evening file: %1 the consumer, %2 the entry's number
            lieu_ = tr("%1, consommation %2").arg(consommateurLieu).arg(i + 1);
            if (!consommation(consommations->elements[i], lue, k))
                return false;
        }
        lieu_ = consommateurLieu;
        return true;
    }

    bool consommation(const json::Valeur& v, Session& lue, int16_t k)
    {
        using Type = json::Valeur::Type;
        if (v.type != Type::Objet)
            return echec(tr("un objet JSON est attendu"));
        int32_t minutes = 0;
        if (!heure(v, "heure", textesHeureConsommation, heureSaisieMax, minutes))
            return false;
        const json::Valeur* nature = champ(v, "nature", Type::Texte, doitEtreUneNature);
        if (!nature)
            return false;
        if (nature->texte == repas || nature->texte == sandwich) {
            for (const auto& [nom, valeur] : v.membres)
                if (nom != QLatin1String("heure") && nom != QLatin1String("nature"))
                    //: %1: a key of the evening file, %2: the kind of entry ("repas")
                    return echec(tr("clé %1 inattendue pour un %2").arg(json::cite(nom), nature->texte));
            const int32_t code = nature->texte == repas ? natureRepas : natureSandwich;
            ajouteConso(lue, k, static_cast<int16_t>(minutes), code, 0, 0, 0, 0);
            return true;
        }
        if (nature->texte != boisson)
            return echec(
                //: %1: the file's value, in quotes
                tr("nature %1 inconnue (« boisson », « repas » ou « sandwich »)").arg(json::cite(nature->texte)));
        if (!clesConnues(v, {"heure", "nature", "bouteille", "verre", "contenance", "titrage"}))
            return false;
        int64_t typeAlcool = 0, indexVerre = 0, contenance = 0, titrage = 0;
        QString ecritAinsi;
        if (!entier(v, "bouteille", typeAlcool, ecritAinsi))
            return false;
        const Bouteille* b = donneesBouteille(static_cast<int>(std::clamp<int64_t>(typeAlcool, -1, nbBouteilles + 1)));
        if (!b)
            //: %1: the file's bottle number, %2: the number of bottles
            return echec(tr("bouteille %1 inconnue (1 à %2)").arg(ecrit(ecritAinsi)).arg(nbBouteilles));
        if (!entier(v, "verre", indexVerre, ecritAinsi))
            return false;
        if (indexVerre != b->indexVerre)
            //: %1: the file's glass number, %2: the bottle, %3: the glass that bottle is served in
            return echec(tr("verre %1 impossible pour la bouteille %2 (verre %3)")
                             .arg(ecrit(ecritAinsi))
                             .arg(typeAlcool)
                             .arg(b->indexVerre));
        if (!entier(v, "contenance", contenance, ecritAinsi))
            return false;
        if (contenance < contenanceMin || contenance > b->contenanceMax)
            //: %1: the file's volume, %2 and %3: the glass's bounds
            return echec(tr("contenance %1 cl impossible pour ce verre (%2 à %3 cl)")
                             .arg(ecrit(ecritAinsi))
                             .arg(contenanceMin)
                             .arg(b->contenanceMax));
        if (!entier(v, "titrage", titrage, ecritAinsi))
            return false;
        if (titrage < titrageMin || titrage > titrageMax)
            return echec(
                //: %1: the file's strength, %2 and %3: the bottle's bounds, in % vol
                tr("titrage %1 % impossible (%2 à %3 %)").arg(ecrit(ecritAinsi)).arg(titrageMin).arg(titrageMax));
        ajouteConso(lue, k, static_cast<int16_t>(minutes), natureBoisson, static_cast<int32_t>(indexVerre),
                    static_cast<int32_t>(contenance), static_cast<int16_t>(typeAlcool), static_cast<double>(titrage));
        return true;
    }

    QString& probleme_;
    QString lieu_; // "consommateur 2, consommation 3": where the reading is
};

QString tropGrand(qint64 octets)
{
    //: %1: the file's size, %2: the largest evening file read
    return QCoreApplication::translate("Soiree", "trop grand pour une soirée (%1 Kio, %2 Kio au plus)")
        .arg((octets + 1023) / 1024)
        .arg(tailleMax / 1024);
}

} // namespace

QByteArray texteDeSoiree(const Session& session)
{
    // A value of the session as the file words it, or its number when the screens could not have
    // set it (such a file does not read back).
    const auto mot = [](auto valeur, std::initializer_list<std::pair<int, const QString*>> mots) {
        for (const auto& [v, m] : mots)
            if (valeur == v)
                return json::texte(*m);
        return json::nombre(valeur);
    };
    const auto membre = [](const char* cle, json::Valeur valeur) {
        return json::Membre{QLatin1String(cle), std::move(valeur)};
    };
    std::vector<json::Valeur> consommateurs;
    for (int k = 0; k < 2; ++k) {
        const ListeConsos& liste = session.listeConsos[k];
        std::vector<json::Valeur> consommations;
        for (int i = 0; i < std::clamp(liste.nbConsos, 0, nbMaxConsos); ++i) {
            const Conso& c = liste.consos[i];
            std::vector<json::Membre> champs{
                membre("heure", json::texte(texteHeure(c.heure))),
                membre("nature",
                       mot(c.nature, {{natureBoisson, &boisson}, {natureRepas, &repas}, {natureSandwich, &sandwich}}))};
            if (c.nature == natureBoisson)
                champs.insert(champs.end(), {membre("bouteille", json::nombre(c.typeAlcool)),
                                             membre("verre", json::nombre(c.indexVerre)),
                                             membre("contenance", json::nombre(c.contenance)),
                                             membre("titrage", json::nombre(c.titrage))});
            consommations.push_back(json::objet(std::move(champs)));
        }
        consommateurs.push_back(json::objet({
            membre("sexe", mot(session.sexe[k], {{sexeHomme, &homme}, {sexeFemme, &femme}})),
            membre("age", json::nombre(session.age[k])),
            membre("poids", json::nombre(session.poids[k])),
            membre("taille", json::nombre(session.taille[k])),
            membre("heureSaisie", json::texte(texteHeure(session.heureSaisie[k]))),
            membre("consommations", json::tableau(std::move(consommations))),
        }));
    }
    const json::Valeur deuxCourbes = session.deuxCourbes == drapeauVrai   ? json::booleen(true)
                                     : session.deuxCourbes == drapeauFaux ? json::booleen(false)
                                                                          : json::nombre(session.deuxCourbes);
    return json::ecrit(json::objet({
        membre("format", json::texte(nomFormat)),
        membre("version", json::nombre(versionFormat)),
        membre("consommateurCourant", json::nombre(session.consommateurCourant + 1)),
        membre("deuxCourbes", deuxCourbes),
        membre("consommateurs", json::tableau(std::move(consommateurs))),
    }));
}

bool litSoiree(const QByteArray& texte, Session& session, QString& probleme)
{
    if (texte.size() > tailleMax) {
        //: in an evening file: %1 a text found, in quotes
        probleme = QCoreApplication::translate("Soiree", "texte %1").arg(tropGrand(texte.size()));
        return false;
    }
    if (texte.trimmed().isEmpty()) {
        probleme = QCoreApplication::translate("Soiree", "le texte est vide");
        return false;
    }
    json::Valeur racine;
    json::Erreur erreur;
    if (!json::lit(texte, racine, erreur)) {
        //: %3: the JSON reader's reason
        probleme = QCoreApplication::translate("Soiree", "JSON invalide, ligne %1, colonne %2 : %3")
                       .arg(erreur.ligne)
                       .arg(erreur.colonne)
                       .arg(erreur.quoi);
        return false;
    }
    Session lue; // its tables empty, as a fresh session's
    if (!Lecture(probleme).soiree(racine, lue))
        return false;
    session.sexe = lue.sexe;
    session.age = lue.age;
    session.poids = lue.poids;
    session.taille = lue.taille;
    session.heureSaisie = lue.heureSaisie;
    session.listeConsos = lue.listeConsos;
    session.consommateurCourant = lue.consommateurCourant;
    session.deuxCourbes = lue.deuxCourbes;
    return true;
}

bool enregistreSoiree(const Session& session, const QString& chemin, QString& raison, const AppelsFichier& appels)
{
    const QByteArray texte = texteDeSoiree(session);
    // What is written opens again, to the same evening.
    {
        Session relue = session;
        QString probleme;
        if (!litSoiree(texte, relue, probleme)) {
            raison =
                //: %1: what the check of the written file found wrong
                QCoreApplication::translate("Soiree", "cette soirée ne pourrait pas être rouverte : %1").arg(probleme);
            return false;
        }
        if (!memeSoiree(relue, session)) {
            raison = QCoreApplication::translate("Soiree", "cette soirée ne pourrait pas être rouverte telle quelle");
            return false;
        }
    }
    const QFileInfo info(chemin);
    if (info.isDir()) {
        raison = raisonSysteme(EISDIR);
        return false;
    }
    if (info.exists() && !info.isWritable()) {
        raison = QCoreApplication::translate("Soiree", "le fichier existant est protégé en écriture");
        return false;
    }
    return ecritFichierEntier(chemin, texte, SiLeFichierExiste::LeRemplacer, raison, appels);
}

bool ouvreSoiree(const QString& chemin, Session& session, QString& probleme)
{
    const QFileInfo info(chemin);
    if (!info.exists()) {
        probleme = QCoreApplication::translate("Soiree", "le fichier n'existe pas");
        return false;
    }
    if (info.isDir()) {
        probleme = raisonSysteme(EISDIR);
        return false;
    }
    if (!info.isFile()) {
        probleme = QCoreApplication::translate("Soiree", "ce n'est pas un fichier ordinaire");
        return false;
    }
    if (info.size() > tailleMax) {
        //: %1: a file's path, in quotes
        probleme = QCoreApplication::translate("Soiree", "fichier %1").arg(tropGrand(info.size()));
        return false;
    }
    // No more than an evening can take, even from a file that grows meanwhile.
    QByteArray texte;
    if (!litFichier(chemin, tailleMax + 1, texte, probleme))
        return false;
    return litSoiree(texte, session, probleme);
}
