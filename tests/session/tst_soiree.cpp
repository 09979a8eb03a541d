// The evening file: what it reads into the session, what it refuses (whole, the session untouched,
// saying what and where), the round trip to the same evening and the same curves, writing whole or
// not at all, and the prepared evenings of soirees/.
#include "bouteilles.h"
#include "chemins.h"
#include "contenududossier.h"
#include "courbe.h"
#include "ecrivainjson.h"
#include "fichierentier.h"
#include "fichierillisible.h"
#include "heure.h"
#include "lecteurjson.h"
#include "moteur.h"
#include "petitdisque.h"
#include "sanspassepartout.h"
#include "session.h"
#include "soiree.h"
#include "tableconsos.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

// Tests the evening file from end to end. litSoiree reads JSON text into a Session, and it refuses
// malformed or out-of-range text whole, leaving the session unchanged to the bit and returning a
// French message that locates the fault. texteDeSoiree and enregistreSoiree write the evening, and
// ouvreSoiree opens it again. A reference evening exists both as text and as a session entered by
// hand through ajouteConso, so a read can be compared with what the screens would have built, and
// helpers derive faulty texts by changing one substring of that text. Save failures come from real
// file system conditions or from an AppelsFichier with one call replaced to fail with a chosen
// errno. Session is declared a metatype so whole sessions can travel through QTest data columns.
Q_DECLARE_METATYPE(Session)

namespace {

// An evening of both consumers, as the writer lays it out. Consumer 2's third entry is a digestif.
const QByteArray reference = R"({
  "format": "kova-soiree",
  "version": 1,
  "consommateurCourant": 2,
  "deuxCourbes": true,
  "consommateurs": [
    {
      "sexe": "femme",
      "age": 45,
      "poids": 62,
      "taille": 165,
      "heureSaisie": "journée 1 21:45",
      "consommations": [
        {"heure": "journée 1 19:00", "nature": "boisson", "bouteille": 2, "verre": 2, "contenance": 4, "titrage": 45},
        {"heure": "journée 1 19:30", "nature": "repas"},
        {"heure": "journée 1 19:30", "nature": "boisson", "bouteille": 1, "verre": 1, "contenance": 12, "titrage": 13},
        {"heure": "journée 1 21:30", "nature": "boisson", "bouteille": 3, "verre": 3, "contenance": 2, "titrage": 40}
      ]
    },
    {
      "sexe": "homme",
      "age": 52,
      "poids": 88,
      "taille": 181,
      "heureSaisie": "journée 2 00:15",
      "consommations": [
        {"heure": "journée 1 22:00", "nature": "boisson", "bouteille": 5, "verre": 5, "contenance": 50, "titrage": 5},
        {"heure": "journée 1 23:00", "nature": "sandwich"},
        {"heure": "journée 1 23:30", "nature": "boisson", "bouteille": 3, "verre": 3, "contenance": 2, "titrage": 43},
        {"heure": "journée 2 00:00", "nature": "boisson", "bouteille": 6, "verre": 6, "contenance": 33, "titrage": 6}
      ]
    }
  ]
}
)";

// A drink as the consumption screen enters it.
void boit(Session& s, int16_t k, int16_t heure, int16_t bouteille, int32_t contenance, int32_t titrage)
{
    // The bottle number is passed twice, so the glass always matches the bottle, as in every drink
    // of the reference text. ajouteConso signals a refusal with a negative return, which marks the
    // test failed here rather than later in a comparison that would be harder to read.
    QCOMPARE_GE(ajouteConso(s, k, heure, natureBoisson, bouteille, contenance, bouteille, titrage), 0);
}

void mange(Session& s, int16_t k, int16_t heure, int32_t nature)
{
    // A meal or sandwich carries no bottle, volume, glass or strength, so those are all zero.
    // soireeImpossibleNonEcrite shows that a sandwich with a strength cannot be saved.
    QCOMPARE_GE(ajouteConso(s, k, heure, nature, 0, 0, 0, 0), 0);
}

// The reference evening, entered by hand.
Session soireeDeReference()
{
    // Starts from a default-constructed session, so every field not set below keeps the Session
    // defaults.
    Session s;
    s.sexe = {sexeFemme, sexeHomme};
    s.age = {45, 52};
    s.poids = {62, 88};
    s.taille = {165, 181};
    // Times count minutes from the start of journée 1. 1305 is 21 × 60 + 45, which is journée 1
    // 21:45, and 1455 is 24 × 60 + 15, which is journée 2 00:15, matching the two "heureSaisie"
    // values of the reference text.
    s.heureSaisie = {1305, 1455};
    // 1140 is 19 × 60, which is journée 1 19:00. The entries go in as the file lists them, and
    // ajouteConso keeps each table in time order, so equal times keep this order: the meal at 1170
    // stays before the drink at 1170.
    boit(s, 0, 1140, 2, 4, 45);
    mange(s, 0, 1170, natureRepas);
    boit(s, 0, 1170, 1, 12, 13);
    boit(s, 0, 1290, 3, 2, 40);
    boit(s, 1, 1320, 5, 50, 5);
    mange(s, 1, 1380, natureSandwich);
    boit(s, 1, 1410, 3, 2, 43);
    boit(s, 1, 1440, 6, 33, 6);
    // The session counts consumers from 0 while the file counts them from 1, so this 1 is written
    // as "consommateurCourant": 2.
    s.consommateurCourant = 1;
    // Written as true in the file. A reader that maps it back to anything other than drapeauVrai
    // fails compareSoiree.
    s.deuxCourbes = drapeauVrai;
    return s;
}

// A session that holds something else everywhere, the fields no file touches included.
Session sessionEnCours()
{
    // Differs from the reference in every evening field, so a read that skipped a field would
    // leave a visible trace. Default profiles plus one drink at 720 (journée 1 12:00) in consumer
    // 0's table give the read something to replace.
    Session s;
    donneProfilParDefaut(s, 0);
    donneProfilParDefaut(s, 1);
    boit(s, 0, 720, 5, 25, 4);
    return s;
}

// Every field, bit for bit.
bool memeSession(const Session& a, const Session& b)
{
    // Compares listeConsos as a whole, including the places past nbConsos. This is the strict
    // check used when a refused read must leave the session as it was.
    return a.consommateurCourant == b.consommateurCourant && a.deuxCourbes == b.deuxCourbes && a.sexe == b.sexe &&
           a.age == b.age && a.poids == b.poids && a.taille == b.taille && a.heureSaisie == b.heureSaisie &&
           a.listeConsos == b.listeConsos;
}

// The evening's fields of `lue` against `attendue`: the used entries of each table, not what the
// places past them kept.
void compareSoiree(const Session& lue, const Session& attendue)
{
    // The one-based and zero-based counting of the current consumer is covered here, since
    // attendue holds the session value.
    QCOMPARE(lue.consommateurCourant, attendue.consommateurCourant);
    QCOMPARE(lue.deuxCourbes, attendue.deuxCourbes);
    QCOMPARE(lue.sexe, attendue.sexe);
    QCOMPARE(lue.age, attendue.age);
    QCOMPARE(lue.poids, attendue.poids);
    QCOMPARE(lue.taille, attendue.taille);
    QCOMPARE(lue.heureSaisie, attendue.heureSaisie);
    // Two consumers, and within each only the first nbConsos entries are compared. After entries
    // are erased, places past the end can still hold old values, and those do not belong to the
    // evening.
    for (int k = 0; k < 2; ++k) {
        QCOMPARE(lue.listeConsos[k].nbConsos, attendue.listeConsos[k].nbConsos);
        for (int i = 0; i < attendue.listeConsos[k].nbConsos; ++i)
            QCOMPARE(lue.listeConsos[k].consos[i], attendue.listeConsos[k].consos[i]);
    }
}

// A level to the hundredth of a g/l, as the README gives it.
double centiemes(double taux) { return std::round(taux * 100) / 100; }

// `texte` with its one occurrence of `avant` replaced.
QByteArray remplace(QByteArray texte, const QByteArray& avant, const QByteArray& apres)
{
    // Requires exactly one occurrence, so an edit of the reference can neither miss its target nor
    // change two places at once. QByteArray::replace would otherwise change every occurrence.
    // qFatal stops the whole run, because a broken case would test nothing.
    if (texte.count(avant) != 1)
        qFatal("the fixture holds %s %lld times", avant.constData(), static_cast<long long>(texte.count(avant)));
    return texte.replace(avant, apres);
}

// remplace takes the text by value, so the shared reference stays untouched for the next case.
QByteArray remplaceDansReference(const char* avant, const char* apres) { return remplace(reference, avant, apres); }

// Consumer 2's third entry, the digestif, written otherwise.
QByteArray digestif(const char* champs)
{
    // This group of fields occurs only in consumer 2's third entry, whose strength is 43. Consumer
    // 1's fourth entry has the same bottle, glass and volume but a strength of 40, so remplace
    // still finds a single match.
    return remplaceDansReference(R"("bouteille": 3, "verre": 3, "contenance": 2, "titrage": 43)", champs);
}

QString lisFichier(const QString& chemin)
{
    QFile f(chemin);
    // An unreadable file gives an empty string, so a comparison with the expected content fails
    // instead of the test stopping.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

bool ecrisFichier(const QString& chemin, const QByteArray& contenu)
{
    QFile f(chemin);
    // True only if the file opened and every byte went out in one write.
    return f.open(QIODevice::WriteOnly) && f.write(contenu) == contenu.size();
}

// Counts the entries of /proc/self/fd. The count is only compared before and after a save, so any
// constant offset from the listing itself cancels out.
qsizetype descripteursOuverts() { return QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::System).size(); }

// Both tables full: an evening of more than 4 KiB.
Session soireePleine()
{
    // Starts from the reference for the profiles and flags, then empties and refills both tables.
    Session s = soireeDeReference();
    for (int16_t k : {0, 1}) {
        s.listeConsos[k] = {};
        // With the 25 places the refusal messages give, the drinks fall every 15 minutes from 600
        // to 960. Each entry is a full drink object, which pushes the text past the 4096 free
        // bytes that disquePlein leaves.
        for (int16_t i = 0; i < nbMaxConsos; ++i)
            boit(s, k, static_cast<int16_t>(600 + 15 * i), 5, 50, 5);
    }
    // Each call to boit checks that ajouteConso accepted the entry, so a table that cannot hold
    // nbMaxConsos entries fails during construction.
    return s;
}

// `texte` with each half of a character that stands alone replaced by U+FFFD, as the writer puts it.
QString sansMoitiesSeules(const QString& texte)
{
    // Works on a copy and walks UTF-16 units. A high half directly followed by a low half is a
    // valid pair, so both are kept and skipped. Any other surrogate unit is replaced. For example,
    // D83C a DF7A DF7A D83C becomes FFFD a FFFD FFFD FFFD, as the "halves alone" row expects.
    QString propre = texte;
    for (qsizetype i = 0; i < propre.size(); ++i) {
        if (propre[i].isHighSurrogate() && i + 1 < propre.size() && propre[i + 1].isLowSurrogate())
            ++i;
        else if (propre[i].isSurrogate())
            propre[i] = QChar::ReplacementCharacter;
    }
    // A string without surrogates comes back unchanged.
    return propre;
}

// {texte: [texte]} written, then read by the program's reader and by Qt's: both find `attendu` as
// the key and as the text, and the bytes are UTF-8 throughout (the program's reader refuses
// anything else).
void relitTexte(const QString& texte, const QString& attendu)
{
    // The same text serves as the only key and as the only element of the array, so escaping is
    // exercised in both positions of one object.
    const QByteArray ecrit = json::ecrit(json::objet({{texte, json::tableau({json::texte(texte)})}}));
    json::Valeur relu;
    json::Erreur erreur;
    // json::lit returns false and fills erreur.quoi on a refusal. The written bytes are shown with
    // the message to locate the fault.
    QVERIFY2(json::lit(ecrit, relu, erreur), qPrintable(erreur.quoi + u'\n' + QString::fromUtf8(ecrit)));
    // Exactly one member and one element, so an escape that split or merged values shows up here.
    QCOMPARE(relu.membres.size(), size_t{1});
    QCOMPARE(relu.membres[0].cle, attendu);
    QCOMPARE(relu.membres[0].valeur.elements.size(), size_t{1});
    QCOMPARE(relu.membres[0].valeur.elements[0].texte, attendu);
    QJsonParseError erreurQt;
    // Qt's parser serves as an independent reader. Agreement shows that the written text is
    // standard JSON and not just something the program's own reader accepts.
    const QJsonObject selonQt = QJsonDocument::fromJson(ecrit, &erreurQt).object();
    QVERIFY2(erreurQt.error == QJsonParseError::NoError, qPrintable(erreurQt.errorString()));
    // keys() lists every member, so a mangled key would appear next to, or instead of, attendu.
    QCOMPARE(selonQt.keys(), QStringList{attendu});
    QCOMPARE(selonQt.value(attendu).toArray().at(0).toString(), attendu);
}

} // namespace

// QTest runs the private slots in declaration order. Each slot ending in _data fills a table whose
// rows run its namesake once per row.
class TestSoiree : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void litLaSoiree();
    void ordreDeLaTable();
    void tableVideEtBornes();
    void refusee_data();
    void refusee();
    void allerRetour_data();
    void allerRetour();
    void allerRetourAuHasard();
    void heuresCommeLEcranLesMontre();
    void memesCourbes();
    void enregistreEtOuvre();
    void echecDEcriture_data();
    void echecDEcriture();
    void disquePlein_data();
    void disquePlein();
    void echecDuSysteme_data();
    void echecDuSysteme();
    void ecrituresCourtes();
    void droitsEtLienGardes();
    void soireeImpossibleNonEcrite();
    void ouvertureImpossible_data();
    void ouvertureImpossible();
    void soireesPreparees_data();
    void soireesPreparees();
    void ceQueChacuneMontre();
    void texteEchappe_data();
    void texteEchappe();
    void textesAuHasard();
    void ecritCommeLu_data();
    void ecritCommeLu();
};

// The evening's fields come from the file; the bottle selected, the curves and their statistics
// stay as they were.
void TestSoiree::litLaSoiree()
{
    // Starts from a session that holds different values in every field, so the read must overwrite
    // each evening field.
    Session s = sessionEnCours();
    const Session avant = s;
    QString probleme;
    // On success litSoiree returns true and leaves probleme empty, as the next check requires.
    QVERIFY2(litSoiree(reference, s, probleme), qPrintable(probleme));
    QVERIFY(probleme.isEmpty());
    const Session attendue = soireeDeReference();
    // Compares the whole table, including the places past the entries. Consumer 0's earlier drink
    // must not survive beyond the read entries, as it would if the read only appended.
    QCOMPARE(s.listeConsos, attendue.listeConsos); // the places past the entries empty, as in a fresh table
    compareSoiree(s, attendue);
    // The expected session is the one before the read, with only the eight evening fields taken
    // from the read result.
    Session autresChamps = avant;
    autresChamps.sexe = s.sexe;
    autresChamps.age = s.age;
    autresChamps.poids = s.poids;
    autresChamps.taille = s.taille;
    autresChamps.heureSaisie = s.heureSaisie;
    autresChamps.listeConsos = s.listeConsos;
    autresChamps.consommateurCourant = s.consommateurCourant;
    autresChamps.deuxCourbes = s.deuxCourbes;
    QVERIFY(memeSession(s, autresChamps));
}

// Entries listed in any order go in as the screen puts them: by time, equal times in the file's
// order; a byte order mark and any JSON layout are read too.
void TestSoiree::ordreDeLaTable()
{
    const QByteArray texte = "\xEF\xBB\xBF"
                             R"({"consommateurs": [
      {"consommations": [
        {"nature": "repas", "heure": "journée 2 12:00"},
        {"heure": "journée 1 20:00", "nature": "boisson", "bouteille": 5, "verre": 5, "contenance": 25, "titrage": 4},
        {"heure": "journ\u00e9e 1 19:00", "nature": "sandwich"},
        {"heure": "journée 1 20:00", "nature": "boisson", "bouteille": 1, "verre": 1, "contenance": 12, "titrage": 12}
      ], "heureSaisie": "journée 1 12:00", "taille": 170, "poids": 70, "age": 30, "sexe": "homme"},
      {"sexe": "homme", "age": 30, "poids": 70, "taille": 170, "heureSaisie": "journée 1 12:00", "consommations": []}
    ], "deuxCourbes": false, "consommateurCourant": 1, "version": 1, "format": "kova-soiree"})";
    Session s;
    QString probleme;
    QVERIFY2(litSoiree(texte, s, probleme), qPrintable(probleme));
    // The expected table is built by entering the file's entries in file order through the same
    // calls the screen uses. ajouteConso then sorts them, which is the order litSoiree must
    // reproduce.
    Session attendue;
    // The file's profile values are expected to equal what donneProfilParDefaut gives, since
    // compareSoiree checks them against this session.
    donneProfilParDefaut(attendue, 0);
    donneProfilParDefaut(attendue, 1);
    // 2160 is 36 × 60, which is journée 2 12:00.
    mange(attendue, 0, 2160, natureRepas);
    boit(attendue, 0, 1200, 5, 25, 4);
    mange(attendue, 0, 1140, natureSandwich);
    boit(attendue, 0, 1200, 1, 12, 12);
    QCOMPARE(s.listeConsos, attendue.listeConsos);
    const auto& c = s.listeConsos[0].consos;
    // Sorted, the table becomes: the sandwich at 1140, the two drinks at 1200, then the meal at
    // 2160.
    QCOMPARE((QList<int32_t>{c[0].heure, c[1].heure, c[2].heure, c[3].heure}),
             (QList<int32_t>{1140, 1200, 1200, 2160}));
    // Of the two drinks at 1200, bottle 5 is listed first in the file and therefore stays first.
    // Equal times keep the file's order.
    QCOMPARE(c[1].typeAlcool, 5);
    QCOMPARE(c[2].typeAlcool, 1);
    compareSoiree(s, attendue);
}

// The edges of what the screens give are read: empty tables, 25 entries, the first and the last
// time steps, the entry time a quarter of an hour past the last step, every profile bound, every
// bottle at its smallest and largest volume and strength.
void TestSoiree::tableVideEtBornes()
{
    // Built from a default session, with every value at an edge of what the screens allow.
    Session attendue;
    attendue.sexe = {sexeHomme, sexeFemme};
    attendue.age = {bornesAge.bas, bornesAge.haut};
    attendue.poids = {bornesPoids.haut, bornesPoids.bas};
    attendue.taille = {bornesTaille.bas, bornesTaille.haut};
    // According to the refusal messages, entries run from journée 1 00:05 to journée 4 00:00, and
    // the entry time runs up to journée 4 00:15, one quarter hour further.
    attendue.heureSaisie = {heureSaisieMin, heureSaisieMax + avanceApresEntree};
    // Two drinks for each bottle, one at the smallest volume and highest strength and one at the
    // largest volume and lowest strength.
    for (int16_t b = 1; b <= nbBouteilles; ++b) {
        boit(attendue, 1, heureSaisieMin, b, contenanceMin, titrageMax);
        boit(attendue, 1, heureSaisieMax, b, bouteilles[b].contenanceMax, titrageMin);
    }
    // Fills the remaining places with alternating sandwiches and meals every 5 minutes from 720.
    // With 6 bottles that makes 25 − 12 = 13 entries.
    for (int i = 0; i < nbMaxConsos - 2 * nbBouteilles; ++i)
        mange(attendue, 1, static_cast<int16_t>(720 + 5 * i), i % 2 ? natureRepas : natureSandwich);
    // Checks that the table is exactly full, so a table of nbMaxConsos entries is the one being
    // read.
    QCOMPARE(attendue.listeConsos[1].nbConsos, nbMaxConsos);
    attendue.consommateurCourant = 1;
    Session s = sessionEnCours();
    QString probleme;
    // The text comes from the writer, so this also checks that every edge value is written in a
    // form the reader accepts.
    QVERIFY2(litSoiree(texteDeSoiree(attendue), s, probleme), qPrintable(probleme));
    compareSoiree(s, attendue);
    // sessionEnCours had one drink for consumer 0. The empty table in the file must clear it.
    QCOMPARE(s.listeConsos[0].nbConsos, 0);
}

void TestSoiree::refusee_data()
{
    // probleme is a part of the message that the refusal must contain, not the whole message, so
    // the common prefixes can be left out.
    QTest::addColumn<QByteArray>("texte");
    QTest::addColumn<QString>("probleme");
    const auto cas = [](const char* nom, const QByteArray& texte, const char* probleme) {
        QTest::newRow(nom) << texte << QString::fromUtf8(probleme);
    };
    // Not an evening at all.
    cas("vide", "", "le texte est vide");
    cas("blancs", " \n\t", "le texte est vide");
    cas("texte ordinaire", "Soirée du 12", "JSON invalide, ligne 1, colonne 1 : caractère « S » inattendu");
    // Replaces é with one byte that is not valid UTF-8 at that point. On the twelfth line of the
    // text, `      "heureSaisie": "journ` takes 27 columns, so the bad byte is at column 28.
    cas("pas de l'UTF-8",
        remplaceDansReference("journée 1 21:45", "journ\xe9"
                                                 "e 1 21:45"),
        "JSON invalide, ligne 12, colonne 28 : octet invalide en UTF-8");
    // Cuts the text in half, which ends inside a string.
    cas("coupé", reference.first(reference.size() / 2),
        "JSON invalide, ligne 17, colonne 79 : guillemet fermant manquant");
    cas("virgule finale", remplaceDansReference("\"titrage\": 6}", "\"titrage\": 6,}"),
        "JSON invalide, ligne 30, colonne 118 : clé entre guillemets attendue, pas « } »");
    cas("texte après la fin", reference + "{}", "texte en trop après la fin");
    // JSON has no NaN literal, so the reader stops at the letter.
    cas("NaN", remplaceDansReference("\"age\": 45", "\"age\": NaN"), "caractère « N » inattendu");
    // On the ninth line of the text, `      "age": ` takes 13 columns, so the leading zero is at
    // column 14.
    cas("zéro en tête", remplaceDansReference("\"age\": 45", "\"age\": 045"), "ligne 9, colonne 14 : nombre mal formé");
    cas("caractère de contrôle", remplaceDansReference("\"femme\"", "\"fem\tme\""), "caractère de contrôle");
    cas("échappement inconnu", remplaceDansReference("\"femme\"", "\"fem\\qme\""), "« q » inattendu après « \\ »");
    cas("demi-caractère", remplaceDansReference("\"femme\"", "\"\\ud83c\""), "première moitié de caractère");
    // One hundred nested arrays, deeper than the reader accepts. The reader refuses them even
    // though the brackets match.
    cas("imbrication", QByteArray(100, '[') + QByteArray(100, ']'), "imbrication trop profonde");
    cas("pas un objet", "[1, 2]", "ce n'est pas une soirée KOVA : le texte n'est pas un objet JSON");
    cas("autre fichier JSON", R"({"name": "kova", "version": "1.0.0"})",
        "ce n'est pas une soirée KOVA : « format » manque");
    cas("autre format", remplaceDansReference("kova-soiree", "kova-rapport"),
        "ce n'est pas une soirée KOVA : « format » n'est pas « kova-soiree »");
    cas("version plus récente", remplaceDansReference("\"version\": 1", "\"version\": 2"),
        "version 2 plus récente que celle du programme (1)");
    cas("version 0", remplaceDansReference("\"version\": 1", "\"version\": 0"), "version 0 inconnue");
    cas("version en texte", remplaceDansReference("\"version\": 1", "\"version\": \"1\""),
        "« version » doit être un nombre entier");
    cas("clé inconnue", remplaceDansReference("\"version\": 1,", "\"version\": 1, \"titre\": \"Soirée\","),
        "clé « titre » inconnue");
    // On the twenty-second line of the text, `      "age": 52, ` takes 17 columns, so the quote
    // that opens the second "age" is at column 18.
    cas("clé en double", remplaceDansReference("\"age\": 52,", "\"age\": 52, \"age\": 25,"),
        "JSON invalide, ligne 22, colonne 18 : clé « age » en double");
    // The evening's own fields.
    cas("consommateur courant 3", remplaceDansReference("\"consommateurCourant\": 2", "\"consommateurCourant\": 3"),
        "consommateur courant 3 impossible (1 ou 2)");
    cas("consommateur courant 0", remplaceDansReference("\"consommateurCourant\": 2", "\"consommateurCourant\": 0"),
        "consommateur courant 0 impossible (1 ou 2)");
    cas("deux courbes en nombre", remplaceDansReference("\"deuxCourbes\": true", "\"deuxCourbes\": -1"),
        "« deuxCourbes » doit être true ou false");
    // Cuts the text just before the consumers and closes the object, leaving every other field
    // valid.
    cas("sans consommateurs", reference.first(reference.indexOf(",\n  \"consommateurs\"")) + "\n}\n",
        "« consommateurs » manque");
    // Inserts an empty object as a first consumer. The count is refused before the empty
    // consumer's missing fields are looked at.
    cas("trois consommateurs", remplaceDansReference("  \"consommateurs\": [\n", "  \"consommateurs\": [\n{},\n"),
        "2 consommateurs attendus, pas 3");
    // Profiles.
    cas("âge non entier", remplaceDansReference("\"age\": 45", "\"age\": 2.5"),
        "consommateur 1 : « age » vaut 2.5, un nombre entier est attendu");
    // 45.0 is refused like 2.5: an integer field must be written without a fraction.
    cas("âge à virgule nulle", remplaceDansReference("\"age\": 45", "\"age\": 45.0"), "un nombre entier est attendu");
    // The message repeats the number as the file wrote it, even when it is too large for a double.
    cas("âge en exposant", remplaceDansReference("\"age\": 45", "\"age\": 1e400"), "« age » vaut 1e400");
    // A value that fits no integer type is still reported as a range error, with its digits as
    // written.
    cas("âge immense", remplaceDansReference("\"age\": 45", "\"age\": 100000000000000000000045"),
        "âge 100000000000000000000045 ans impossible (15 à 120 ans)");
    // The bounds in the messages are 15 to 120 years, 40 to 150 kg and 140 to 250 cm. Each case
    // sits one unit outside a bound.
    cas("âge 14", remplaceDansReference("\"age\": 45", "\"age\": 14"),
        "consommateur 1 : âge 14 ans impossible (15 à 120 ans)");
    cas("âge 121", remplaceDansReference("\"age\": 52", "\"age\": 121"), "consommateur 2 : âge 121 ans impossible");
    cas("poids 39", remplaceDansReference("\"poids\": 62", "\"poids\": 39"), "poids 39 kg impossible (40 à 150 kg)");
    cas("poids 151", remplaceDansReference("\"poids\": 62", "\"poids\": 151"), "poids 151 kg impossible");
    cas("poids négatif", remplaceDansReference("\"poids\": 62", "\"poids\": -62"), "poids -62 kg impossible");
    cas("taille 139", remplaceDansReference("\"taille\": 165", "\"taille\": 139"),
        "taille 139 cm impossible (140 à 250 cm)");
    cas("taille 251", remplaceDansReference("\"taille\": 165", "\"taille\": 251"), "taille 251 cm impossible");
    cas("âge absent", remplaceDansReference("\"age\": 45,", ""), "consommateur 1 : « age » manque");
    cas("sexe inconnu", remplaceDansReference("\"femme\"", "\"Femme\""),
        "consommateur 1 : sexe « Femme » inconnu (« homme » ou « femme »)");
    cas("sexe en nombre", remplaceDansReference("\"femme\"", "2"), "« sexe » doit être « homme » ou « femme »");
    // The entry time may go up to journée 4 00:15, so 00:20 is the first time past the end.
    cas("heure de saisie au-delà", remplaceDansReference("journée 2 00:15", "journée 4 00:20"),
        "consommateur 2 : heure de saisie « journée 4 00:20 » hors de la soirée "
        "(de « journée 1 00:05 » à « journée 4 00:15 »)");
    // Times go in steps of 5 minutes, so 00:17 lies between two steps.
    cas("heure de saisie entre deux pas", remplaceDansReference("journée 2 00:15", "journée 2 00:17"),
        "heure de saisie « journée 2 00:17 » impossible : les heures vont de 5 en 5 minutes");
    // Tables.
    QByteArray sandwichs; // with the three other entries of consumer 2
    for (int i = 0; i < 23; ++i)
        sandwichs += QByteArray(i ? ", " : "") + R"({"heure": "journée 1 23:00", "nature": "sandwich"})";
    cas("26 consommations", remplaceDansReference(R"({"heure": "journée 1 23:00", "nature": "sandwich"})", sandwichs),
        "consommateur 2 : 26 consommations, 25 au plus");
    // Consumptions are numbered from 1 in messages, so the replaced sandwich, second in the table,
    // is consumption 2.
    cas("consommation en nombre", remplaceDansReference(R"({"heure": "journée 1 23:00", "nature": "sandwich"})", "7"),
        "consommateur 2, consommation 2 : un objet JSON est attendu");
    // The first step of the evening is journée 1 00:05, so midnight of journée 1 lies before it.
    cas("heure avant la soirée", remplaceDansReference("journée 1 19:00", "journée 1 00:00"),
        "consommateur 1, consommation 1 : heure « journée 1 00:00 » hors de la soirée "
        "(de « journée 1 00:05 » à « journée 4 00:00 »)");
    cas("heure après la troisième journée", remplaceDansReference("journée 1 21:30", "journée 4 00:05"),
        "consommateur 1, consommation 4 : heure « journée 4 00:05 » hors de la soirée");
    cas("journée 0", remplaceDansReference("journée 1 21:30", "journée 0 21:30"), "hors de la soirée");
    cas("heure entre deux pas", remplaceDansReference("journée 1 21:30", "journée 1 21:32"),
        "consommation 4 : heure « journée 1 21:32 » impossible : les heures vont de 5 en 5 minutes");
    // Times must carry their day. The message shows the expected form.
    cas("heure sans journée", remplaceDansReference("journée 1 21:30", "21:30"),
        "heure « 21:30 » illisible (écrite comme « journée 1 20:30 »)");
    cas("heure à un chiffre", remplaceDansReference("journée 1 21:30", "journée 1 9:30"), "illisible");
    cas("24 heures", remplaceDansReference("journée 1 21:30", "journée 1 24:00"), "illisible");
    // A time given as a number of minutes is refused, even though that number is how the session
    // stores it.
    cas("heure en minutes", remplaceDansReference("\"journée 1 21:30\"", "1290"),
        "« heure » doit être un texte comme « journée 1 20:30 »");
    cas("nature inconnue", remplaceDansReference("\"sandwich\"", "\"cocktail\""),
        "consommateur 2, consommation 2 : nature « cocktail » inconnue");
    // A meal may carry only its time and nature. A bottle key is refused rather than ignored.
    cas("repas avec une bouteille",
        remplaceDansReference("\"nature\": \"repas\"", "\"nature\": \"repas\", \"bouteille\": 1"),
        "consommateur 1, consommation 2 : clé « bouteille » inattendue pour un repas");
    // Drinks: what the bottle row, the glass selector and the strength steps can give.
    cas("contenance hors du verre", digestif(R"("bouteille": 3, "verre": 3, "contenance": 12, "titrage": 43)"),
        "consommateur 2, consommation 3 : contenance 12 cl impossible pour ce verre (1 à 5 cl)");
    cas("contenance d'un cl de trop", digestif(R"("bouteille": 3, "verre": 3, "contenance": 6, "titrage": 43)"),
        "contenance 6 cl impossible pour ce verre (1 à 5 cl)");
    cas("contenance 0", digestif(R"("bouteille": 3, "verre": 3, "contenance": 0, "titrage": 43)"),
        "contenance 0 cl impossible pour ce verre");
    cas("verre d'une autre bouteille", digestif(R"("bouteille": 3, "verre": 1, "contenance": 2, "titrage": 43)"),
        "consommateur 2, consommation 3 : verre 1 impossible pour la bouteille 3 (verre 3)");
    cas("bouteille 7", digestif(R"("bouteille": 7, "verre": 7, "contenance": 2, "titrage": 43)"),
        "bouteille 7 inconnue (1 à 6)");
    cas("bouteille 0", digestif(R"("bouteille": 0, "verre": 0, "contenance": 2, "titrage": 43)"),
        "bouteille 0 inconnue");
    cas("titrage 63", digestif(R"("bouteille": 3, "verre": 3, "contenance": 2, "titrage": 63)"),
        "titrage 63 % impossible (1 à 62 %)");
    cas("titrage 0", digestif(R"("bouteille": 3, "verre": 3, "contenance": 2, "titrage": 0)"), "titrage 0 %");
    cas("titrage décimal", digestif(R"("bouteille": 3, "verre": 3, "contenance": 2, "titrage": 12.5)"),
        "« titrage » vaut 12.5, un nombre entier est attendu");
    cas("sans titrage", digestif(R"("bouteille": 3, "verre": 3, "contenance": 2)"),
        "consommateur 2, consommation 3 : « titrage » manque");
    cas("clé inconnue dans une boisson",
        digestif(R"("bouteille": 3, "verre": 3, "contenance": 2, "titrage": 43, "x": 1)"), "clé « x » inconnue");
}

// Refused whole: the session is what it was, to the bit.
void TestSoiree::refusee()
{
    // Runs once per row of refusee_data.
    QFETCH(QByteArray, texte);
    QFETCH(QString, probleme);
    Session s = sessionEnCours();
    const Session avant = s;
    QString dit;
    QVERIFY(!litSoiree(texte, s, dit));
    // Checks only that the message contains the expected text. The full message is shown on
    // failure.
    QVERIFY2(dit.contains(probleme), qPrintable(dit));
    // The strict comparison includes the places past each table's end, so a read that had half
    // filled the session is caught.
    QVERIFY(memeSession(s, avant));
}

void TestSoiree::allerRetour_data()
{
    QTest::addColumn<Session>("soiree");
    // The reference evening. Its written form must also equal the reference text byte for byte,
    // which enregistreEtOuvre checks.
    QTest::newRow("référence") << soireeDeReference();
    Session parDefaut;
    donneProfilParDefaut(parDefaut, 0);
    donneProfilParDefaut(parDefaut, 1);
    QTest::newRow("au démarrage") << parDefaut;
    // Entries erased and replaced leave strengths in the places past the table's end.
    Session retouchee = soireeDeReference();
    // Indices count from 0 in table order. This erases consumer 0's meal at 19:30 and consumer 1's
    // drink at journée 2 00:00.
    supprimeConso(retouchee, 0, 1);
    supprimeConso(retouchee, 1, 3);
    // Adds a drink at 1500 (journée 2 01:00) at the highest strength, 62 %, then clears consumer
    // 0's table. The empty table still holds old values in its places.
    boit(retouchee, 1, 1500, 2, 25, 62);
    effaceConsos(retouchee, 0);
    QTest::newRow("effacée et retouchée") << retouchee;
    Session pleine;
    donneProfilParDefaut(pleine, 0);
    donneProfilParDefaut(pleine, 1);
    // Fills both tables to the limit. Times cycle through the last three steps, bottles through 1
    // to 6, volumes through 1 to 5 cl, and strengths rise from 1 to 25 %.
    for (int16_t k : {0, 1})
        for (int i = 0; i < nbMaxConsos; ++i)
            boit(pleine, k, static_cast<int16_t>(heureSaisieMax - 5 * (i % 3)), static_cast<int16_t>(1 + i % 6),
                 1 + i % 5, 1 + i);
    pleine.deuxCourbes = drapeauVrai;
    QTest::newRow("deux tables pleines") << pleine;
}

// Written, then read into another session: the same evening, and the same text written again.
void TestSoiree::allerRetour()
{
    QFETCH(Session, soiree);
    const QByteArray texte = texteDeSoiree(soiree);
    // Decoding and re-encoding leaves the bytes unchanged only if they are valid UTF-8, since
    // invalid sequences would be replaced.
    QVERIFY(QString::fromUtf8(texte).toUtf8() == texte);
    Session s = sessionEnCours();
    QString probleme;
    QVERIFY2(litSoiree(texte, s, probleme), qPrintable(probleme));
    compareSoiree(s, soiree);
    // Writing the read session gives the same bytes. This shows that the writer depends only on
    // the fields the read restores, not on the places past each table's end.
    QCOMPARE(texteDeSoiree(s), texte);
}

// Evenings entered at random through the table operations, adding and erasing as the screens do,
// come back the same.
void TestSoiree::allerRetourAuHasard()
{
    // A fixed seed, so every run tries the same 300 evenings and a failure can be reproduced.
    QRandomGenerator hasard(20261213);
    for (int essai = 0; essai < 300; ++essai) {
        Session soiree;
        // QRandomGenerator::bounded excludes its upper bound, so adding 1 makes both bounds
        // reachable.
        const auto entre = [&](int bas, int haut) { return static_cast<int16_t>(hasard.bounded(bas, haut + 1)); };
        for (int16_t k : {0, 1}) {
            soiree.sexe[k] = entre(1, 2);
            soiree.age[k] = entre(bornesAge.bas, bornesAge.haut);
            soiree.poids[k] = entre(bornesPoids.bas, bornesPoids.haut);
            soiree.taille[k] = entre(bornesTaille.bas, bornesTaille.haut);
            // Entry times are multiples of 5 from 5 up to the last allowed entry time.
            soiree.heureSaisie[k] = static_cast<int16_t>(5 * entre(1, (heureSaisieMax + avanceApresEntree) / 5));
            // Up to 40 operations on a table of 25 places. The return of ajouteConso is not
            // checked here, so the loop keeps going once a table is full.
            for (int n = entre(0, 40); n > 0; --n) {
                const auto heure = static_cast<int16_t>(5 * entre(1, heureSaisieMax / 5));
                const int16_t b = entre(0, nbBouteilles);
                // One time in four, when the table has entries, an entry chosen at random is
                // erased. Erasing leaves old values past the end, which compareSoiree must ignore.
                if (hasard.bounded(4) == 0 && soiree.listeConsos[k].nbConsos > 0)
                    supprimeConso(soiree, k, entre(0, soiree.listeConsos[k].nbConsos - 1));
                else if (b == 0)
                    ajouteConso(soiree, k, heure, hasard.bounded(2) ? natureRepas : natureSandwich, 0, 0, 0, 0);
                else
                    ajouteConso(soiree, k, heure, natureBoisson, b, entre(contenanceMin, bouteilles[b].contenanceMax),
                                b, entre(titrageMin, titrageMax));
            }
        }
        // Either consumer may be current, which is written as 1 or 2.
        soiree.consommateurCourant = entre(0, 1);
        soiree.deuxCourbes = hasard.bounded(2) ? drapeauVrai : drapeauFaux;
        Session lue = sessionEnCours();
        QString probleme;
        QVERIFY2(litSoiree(texteDeSoiree(soiree), lue, probleme), qPrintable(probleme));
        compareSoiree(lue, soiree);
    }
}

// A time reads in the file as the consumption screen shows it: its day, then its clock.
void TestSoiree::heuresCommeLEcranLesMontre()
{
    Session s;
    donneProfilParDefaut(s, 0);
    donneProfilParDefaut(s, 1);
    // Walks every step that the entry time can take, up to one quarter hour past the last step of
    // the evening.
    for (int32_t heure = heureSaisieMin; heure <= heureSaisieMax + avanceApresEntree; heure += pasHeureSaisie) {
        s.heureSaisie[0] = static_cast<int16_t>(heure);
        // The expected text is built with the screen's own helpers. For example, 1455 gives
        // "journée 2 00:15", as in the reference text.
        const QString ecrit = QStringLiteral("\"heureSaisie\": \"%1 %2\"")
                                  .arg(libelleJour(static_cast<int16_t>(heure)), formatHeure(heure));
        QVERIFY2(QString::fromUtf8(texteDeSoiree(s)).contains(ecrit), qPrintable(ecrit));
    }
}

// An evening saved and opened again gives the same curves and statistics to the last bit, with the
// real engine.
void TestSoiree::memesCourbes()
{
    QTemporaryDir dossier;
    // The file name holds a non-ASCII character, so the path goes through the file name encoding.
    const QString chemin = dossier.filePath(QStringLiteral("soirée.kova"));
    Session soiree = soireeDeReference();
    QString raison;
    QVERIFY2(enregistreSoiree(soiree, chemin, raison), qPrintable(raison));
    Session ouverte = sessionEnCours();
    QVERIFY2(ouvreSoiree(chemin, ouverte, raison), qPrintable(raison));
    Moteur moteur;
    for (int16_t k : {0, 1}) {
        // courbeDe gives no value when there is no curve. Both sessions must give one.
        const std::optional<Courbe> avant = courbeDe(soiree, moteur, k);
        const std::optional<Courbe> apres = courbeDe(ouverte, moteur, k);
        QVERIFY(avant && apres);
        // Requires a positive level at index 20, so that matching curves are not merely all zero.
        QVERIFY(avant->niveaux[20] > 0);
        // Compares the whole level array as raw bytes, which is stricter than comparing the
        // doubles with tolerance.
        QVERIFY(std::memcmp(avant->niveaux.data(), apres->niveaux.data(), sizeof(CourbeAlcool)) == 0);
        QCOMPARE(apres->stats.tauxMax, avant->stats.tauxMax);
        QCOMPARE(apres->stats.heureMax, avant->stats.heureMax);
        QCOMPARE(apres->stats.heureRetourZero, avant->stats.heureRetourZero);
        QCOMPARE(apres->fin, avant->fin);
    }
}

// Saved as UTF-8 text, over an earlier file of the name, and opened again.
void TestSoiree::enregistreEtOuvre()
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("soirée.kova"));
    // An earlier file of the same name that the save must replace.
    QVERIFY(ecrisFichier(chemin, "ancienne"));
    QString raison = QStringLiteral("rien");
    QVERIFY2(enregistreSoiree(soireeDeReference(), chemin, raison), qPrintable(raison));
    // The saved text equals the reference text exactly, so the reference is laid out just as the
    // writer lays it out.
    QCOMPARE(lisFichier(chemin), QString::fromUtf8(reference));
    // A single file in the folder: nothing the save wrote on the way is left beside it.
    QCOMPARE(QDir(dossier.path()).entryList(QDir::Files), QStringList{QStringLiteral("soirée.kova")});
    Session s = sessionEnCours();
    QString probleme;
    QVERIFY2(ouvreSoiree(chemin, s, probleme), qPrintable(probleme));
    compareSoiree(s, soireeDeReference());
}

void TestSoiree::echecDEcriture_data()
{
    // raison must equal the message exactly.
    QTest::addColumn<QString>("cas");
    QTest::addColumn<QString>("raison");
    QTest::newRow("dossier protégé") << "protégé"
                                     << "accès refusé";
    QTest::newRow("chemin d'un dossier") << "dossier"
                                         << "c'est un dossier";
    QTest::newRow("dossier absent") << "absent"
                                    << "le dossier ou le fichier n'existe pas";
    QTest::newRow("sous un fichier") << "fichier"
                                     << "un élément du chemin n'est pas un dossier";
    QTest::newRow("nom trop long") << "long"
                                   << "nom trop long";
    QTest::newRow("pseudo-système de fichiers") << "proc"
                                                << "ce dossier ne peut pas recevoir de fichier";
}

// Nothing is written, an earlier file of the name is kept as it was, and the reason is the system's in French.
void TestSoiree::echecDEcriture()
{
    QFETCH(QString, cas);
    QFETCH(QString, raison);
    QTemporaryDir dossier;
    // The folder "protégé" holds an earlier evening, and the plain file "fichier" serves as a path
    // component that is not a folder.
    const QString protege = dossier.filePath(QStringLiteral("protégé"));
    QVERIFY(QDir().mkpath(protege));
    const QString ancienne = QDir(protege).filePath(QStringLiteral("soirée.kova"));
    QVERIFY(ecrisFichier(ancienne, reference));
    QVERIFY(ecrisFichier(dossier.filePath(QStringLiteral("fichier")), "x"));
    QString chemin;
    if (cas == u"protégé")
        chemin = ancienne;
    else if (cas == u"dossier")
        chemin = protege;
    else if (cas == u"absent")
        chemin = dossier.filePath(QStringLiteral("absent/soirée.kova"));
    else if (cas == u"long")
        chemin = dossier.filePath(QString(300, u'n') + QStringLiteral(".kova"));
    else if (cas == u"proc")
        chemin = QStringLiteral("/proc/soirée.kova");
    else
        chemin = dossier.filePath(QStringLiteral("fichier/soirée.kova"));
    // Every case runs with "protégé" set to read and execute only, so saving into it is refused
    // for its owner too.
    QVERIFY(QFile::setPermissions(protege, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
    // Gives the owner write access back when the test leaves, even through a skip or a failure, so
    // QTemporaryDir can delete the folder.
    const auto rendLeDossier =
        qScopeGuard([&] { QFile::setPermissions(protege, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); });
    {
        const SansPassePartout sansPassePartout;
        // If a file can still be created in the folder, the case cannot be tested on this system.
        // The probe is removed and the test is skipped.
        if (QFile essai(QDir(protege).filePath(QStringLiteral("essai"))); essai.open(QIODevice::WriteOnly)) {
            essai.remove();
            QSKIP("this system writes into the folder whatever its mode");
        }
        QString dit;
        QVERIFY(!enregistreSoiree(sessionEnCours(), chemin, dit));
        QCOMPARE(dit, raison);
    }
    // The earlier file keeps its bytes whichever case failed.
    QCOMPARE(lisFichier(ancienne), QString::fromUtf8(reference));
    // Hidden entries are listed too, so a dot-named file left over from the save would be seen.
    QCOMPARE(QDir(protege).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("soirée.kova")});
    QCOMPARE(QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("fichier")});
}

void TestSoiree::disquePlein_data()
{
    QTest::addColumn<bool>("existante"); // an evening saved there before
    QTest::addColumn<int>("libres");     // bytes left free once filled
    QTest::addColumn<Session>("soiree"); // the evening saved

    // Zero free bytes with the small session, then 4096 free bytes with an evening larger than
    // that, so that only its start fits.
    QTest::newRow("sur une soirée, disque plein") << true << 0 << sessionEnCours();
    QTest::newRow("nouveau fichier, disque plein") << false << 0 << sessionEnCours();
    QTest::newRow("sur une soirée, place pour une partie") << true << 4096 << soireePleine();
    QTest::newRow("nouveau fichier, place pour une partie") << false << 4096 << soireePleine();
}

// On a real full file system: refused with its reason, an earlier file as it was to the byte, and
// nothing left beside it; also when the disk has room for the start of the evening only.
void TestSoiree::disquePlein()
{
    QFETCH(bool, existante);
    QFETCH(int, libres);
    QFETCH(Session, soiree);
    // Requires the text to be larger than the free space. Otherwise the save could succeed and the
    // case would test nothing.
    QCOMPARE_GT(texteDeSoiree(soiree).size(), libres);
    const PetitDisque disque;
    // Mounting a small file system of its own needs root. Without it the case is skipped.
    if (!disque.monte())
        QSKIP("a file system of its own needs root (mount)");
    const QString chemin = disque.chemin(QStringLiteral("soirée.kova"));
    if (existante)
        QVERIFY(ecrisFichier(chemin, reference));
    // Fills the disk until only libres bytes are free, after any earlier file has been written.
    QVERIFY(disque.remplit(libres));
    // A snapshot of the folder, compared after the failed save: same files with the same contents,
    // and nothing added.
    const auto avant = contenuDuDossier(disque.dossier());

    QString raison;
    QVERIFY(!enregistreSoiree(soiree, chemin, raison));
    QCOMPARE(raison, QStringLiteral("plus de place sur le disque"));
    QCOMPARE(contenuDuDossier(disque.dossier()), avant);
}

void TestSoiree::echecDuSysteme_data()
{
    // Calls are named for the save's steps: open, write, a write that fails after a partial first
    // one, sync, close and rename.
    QTest::addColumn<QString>("appel"); // the call that fails
    QTest::addColumn<int>("erreur");
    QTest::addColumn<QString>("raison");

    QTest::newRow("ouverture: trop de fichiers") << "ouverture" << EMFILE << "trop de fichiers ouverts";
    QTest::newRow("écriture: disque plein") << "écriture" << ENOSPC << "plus de place sur le disque";
    QTest::newRow("écriture coupée: disque plein") << "suite" << ENOSPC << "plus de place sur le disque";
    QTest::newRow("écriture: quota") << "écriture" << EDQUOT << "quota de disque dépassé";
    QTest::newRow("synchronisation: support")
        << "synchronisation" << EIO << "erreur de lecture ou d'écriture du support";
    QTest::newRow("synchronisation: disque plein") << "synchronisation" << ENOSPC << "plus de place sur le disque";
    QTest::newRow("fermeture: disque plein") << "fermeture" << ENOSPC << "plus de place sur le disque";
    // Renaming can fail as well, and the error of the failing call decides the message.
    QTest::newRow("nommage: disque plein") << "nommage" << ENOSPC << "plus de place sur le disque";
    QTest::newRow("nommage: accès refusé") << "nommage" << EACCES << "accès refusé";
    // EPROTO has no wording of the program's own, so the message falls back to the system's text
    // inside "erreur du système (…)".
    QTest::newRow("erreur sans mot du programme")
        << "écriture" << EPROTO << QStringLiteral("erreur du système (%1)").arg(qt_error_string(EPROTO));
}

// Each call of a save failing in turn, as the system would make it fail, the others the system's
// own: the reason is that call's error, the earlier file as it was, nothing left beside it, no
// descriptor left open.
void TestSoiree::echecDuSysteme()
{
    QFETCH(QString, appel);
    QFETCH(int, erreur);
    QFETCH(QString, raison);
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("soirée.kova"));
    QVERIFY(ecrisFichier(chemin, reference));
    const auto avant = contenuDuDossier(dossier.path());
    // The descriptor count before the save. A failing path that leaves a descriptor open changes
    // it.
    const qsizetype descripteurs = descripteursOuverts();

    // AppelsFichier::systeme gives the real calls. The copy has exactly one of them replaced
    // below.
    const AppelsFichier systeme = AppelsFichier::systeme();
    AppelsFichier appels = systeme;
    // Fails the way POSIX calls do: errno is set and -1 is returned.
    const auto echoue = [erreur] {
        errno = erreur;
        return -1;
    };
    if (appel == u"ouverture")
        appels.ouvre = [echoue](const char*, int, mode_t) { return echoue(); };
    else if (appel == u"écriture")
        appels.ecrit = [echoue](int, const char*, size_t) -> ssize_t { return echoue(); };
    else if (appel == u"suite")
        appels.ecrit = [echoue, systeme, debut = true](int fd, const char* octets, size_t taille) mutable -> ssize_t {
            if (!debut)
                return echoue();
            debut = false;
            return systeme.ecrit(fd, octets, std::min<size_t>(taille, 100));
        };
    else if (appel == u"synchronisation")
        appels.synchronise = [echoue](int) { return echoue(); };
    else if (appel == u"fermeture")
        appels.ferme = [echoue, systeme](int fd) { return systeme.ferme(fd) == 0 ? echoue() : -1; };
    else
        appels.renomme = [echoue](const char*, const char*, bool) { return echoue(); };

    QString dit;
    // Passes the modified calls to the save.
    QVERIFY(!enregistreSoiree(sessionEnCours(), chemin, dit, appels));
    QCOMPARE(dit, raison);
    // The earlier evening and the folder's listing are as they were before.
    QCOMPARE(contenuDuDossier(dossier.path()), avant);
    QCOMPARE(descripteursOuverts(), descripteurs);
}

// A system that takes a few bytes at a time still gets the whole evening.
void TestSoiree::ecrituresCourtes()
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("soirée.kova"));
    QVERIFY(ecrisFichier(chemin, reference));
    const AppelsFichier systeme = AppelsFichier::systeme();
    AppelsFichier appels = systeme;
    // Each write takes at most 7 bytes and reports the short count. An evening of more than 4096
    // bytes thus needs hundreds of writes, and the save must keep writing until the whole text is
    // out.
    appels.ecrit = [systeme](int fd, const char* octets, size_t taille) {
        return systeme.ecrit(fd, octets, std::min<size_t>(taille, 7));
    };
    QString raison;
    QVERIFY2(enregistreSoiree(soireePleine(), chemin, raison, appels), qPrintable(raison));
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), texteDeSoiree(soireePleine()));
    // Hidden entries are listed too, so no partial file is left under another name.
    QCOMPARE(QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("soirée.kova")});
}

// Saved over an earlier file, the evening keeps that file's permissions; saved through a link, it
// replaces the file the link leads to and the link stays.
void TestSoiree::droitsEtLienGardes()
{
    QTemporaryDir dossier;
    const QString vraie = dossier.filePath(QStringLiteral("vraie.kova"));
    const QString lien = dossier.filePath(QStringLiteral("lien.kova"));
    QVERIFY(ecrisFichier(vraie, "ancienne"));
    // Owner read and write plus group read, a mode that differs from a fresh file's default.
    QVERIFY(QFile::setPermissions(vraie, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    // lien.kova is a symbolic link to vraie.kova, and the save is given the link's path.
    QVERIFY(QFile::link(vraie, lien));
    QString raison;
    QVERIFY2(enregistreSoiree(soireeDeReference(), lien, raison), qPrintable(raison));
    // The link is still a link and still leads to the same file, so the new text replaced the
    // target rather than the link.
    QVERIFY(QFileInfo(lien).isSymLink());
    QCOMPARE(QFileInfo(lien).symLinkTarget(), vraie);
    QCOMPARE(lisFichier(vraie), QString::fromUtf8(reference));
    // ReadUser and WriteUser reflect the running user's access, not the file's mode, so they are
    // masked out before comparing with the mode that was set.
    QCOMPARE(QFileInfo(vraie).permissions() & ~(QFile::ReadUser | QFile::WriteUser),
             QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    // System is listed too, so a stray link or special file would be seen. Exactly these two names
    // remain.
    QCOMPARE(QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
             (QStringList{QStringLiteral("lien.kova"), QStringLiteral("vraie.kova")}));
}

// An evening the screens could not have made is not written: it would not open again.
void TestSoiree::soireeImpossibleNonEcrite()
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("soirée.kova"));
    Session s = soireeDeReference();
    // 300 is above the 120-year bound.
    s.age[0] = 300;
    QString raison;
    QVERIFY(!enregistreSoiree(s, chemin, raison));
    // The message is the reader's own refusal, prefixed. The save checks the evening by the same
    // rules that opening applies.
    QCOMPARE(raison, QStringLiteral("cette soirée ne pourrait pas être rouverte : consommateur 1 : âge 300 ans "
                                    "impossible (15 à 120 ans)"));
    // Nothing is created when the check fails.
    QVERIFY(!QFile::exists(chemin));
    s = soireeDeReference();
    // A sandwich's strength has no place in the file, so the evening would read back differently.
    // The save refuses it with its own message.
    s.listeConsos[1].consos[1].titrage = 5; // a sandwich with a strength: the file keeps none
    QVERIFY(!enregistreSoiree(s, chemin, raison));
    QCOMPARE(raison, QStringLiteral("cette soirée ne pourrait pas être rouverte telle quelle"));
    QVERIFY(!QFile::exists(chemin));
}

void TestSoiree::ouvertureImpossible_data()
{
    QTest::addColumn<QString>("cas");
    QTest::addColumn<QString>("probleme");
    QTest::newRow("absent") << "absent"
                            << "le fichier n'existe pas";
    QTest::newRow("dossier") << "dossier"
                             << "c'est un dossier";
    QTest::newRow("tube") << "tube"
                          << "ce n'est pas un fichier ordinaire";
    QTest::newRow("illisible") << "illisible"
                               << "accès refusé";
    // 1 MiB plus one byte is reported as 1025 Kio: 1048577 / 1024 is just above 1024, and the size
    // is rounded up.
    QTest::newRow("énorme") << "énorme"
                            << "fichier trop grand pour une soirée (1025 Kio, 1024 Kio au plus)";
    // A well-formed file with a bad value in it: opening it gives the reader's message.
    QTest::newRow("faux") << "faux"
                          << "consommateur 2, consommation 3 : contenance 12 cl impossible pour ce verre";
}

// Refused with its reason; the session untouched.
void TestSoiree::ouvertureImpossible()
{
    QFETCH(QString, cas);
    QFETCH(QString, probleme);
    QTemporaryDir dossier;
    // The file is named after its case. For "absent" nothing is created.
    const QString chemin = dossier.filePath(cas);
    // Built only for "illisible" and dropped when the test ends.
    std::optional<FichierIllisible> illisible;
    if (cas == u"dossier") {
        QVERIFY(QDir().mkpath(chemin));
    } else if (cas == u"tube") {
        // A named pipe. Opening it for reading in the usual blocking way would wait for a writer,
        // so it must be refused before it is read.
        QCOMPARE(::mkfifo(QFile::encodeName(chemin).constData(), 0600), 0);
    } else if (cas == u"illisible") {
        illisible.emplace(chemin, reference);
        if (!illisible->illisible())
            QSKIP("this system reads the file whatever its mode");
    } else if (cas == u"énorme") {
        QFile f(chemin);
        // resize makes a file of 1 MiB plus one byte without writing its contents.
        QVERIFY(f.open(QIODevice::WriteOnly) && f.resize(1024 * 1024 + 1));
    } else if (cas == u"faux") {
        QVERIFY(ecrisFichier(chemin, digestif(R"("bouteille": 3, "verre": 3, "contenance": 12, "titrage": 43)")));
    }
    Session s = sessionEnCours();
    const Session avant = s;
    QString dit;
    QVERIFY(!ouvreSoiree(chemin, s, dit));
    // Messages must begin with the expected text, so the reason comes first.
    QVERIFY2(dit.startsWith(probleme), qPrintable(dit));
    // The strict comparison: nothing of a refused file reaches the session.
    QVERIFY(memeSession(s, avant));
}

void TestSoiree::soireesPreparees_data()
{
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<int>("consommateur"); // the one whose peak the README gives
    QTest::addColumn<double>("pic");       // g/l, to the hundredth
    QTest::addColumn<QString>("heurePic");
    // pic is in g/l, rounded to the hundredth, and heurePic uses the screen's notation.
    QTest::newRow("apéritif et dîner") << "aperitif-et-diner.kova" << 0 << 0.86 << "journée 1 23:05";
    QTest::newRow("homme et femme, l'homme") << "homme-et-femme.kova" << 0 << 0.69 << "journée 1 23:45";
    QTest::newRow("homme et femme, la femme") << "homme-et-femme.kova" << 1 << 0.82 << "journée 1 23:45";
    QTest::newRow("jusqu'au matin") << "jusquau-matin.kova" << 0 << 1.41 << "journée 2 03:00";
}

// Each prepared evening opens, is written as the program writes it, and peaks where the README says.
void TestSoiree::soireesPreparees()
{
    QFETCH(QString, fichier);
    QFETCH(int, consommateur);
    QFETCH(double, pic);
    QFETCH(QString, heurePic);
    // chemins::soirees() gives the folder of the prepared evenings.
    const QString chemin = chemins::soirees() + u'/' + fichier;
    Session s = sessionEnCours();
    QString probleme;
    QVERIFY2(ouvreSoiree(chemin, s, probleme), qPrintable(probleme));
    // The prepared file equals the writer's output, so these files are kept exactly as the program
    // would save them.
    QCOMPARE(QString::fromUtf8(texteDeSoiree(s)), lisFichier(chemin));
    Moteur moteur;
    const auto k = static_cast<int16_t>(consommateur);
    const std::optional<Courbe> courbe = courbeDe(s, moteur, k);
    QVERIFY(courbe);
    const StatsCourbe& stats = courbe->stats;
    // The peak is compared after rounding to the hundredth, the precision of the expected values.
    QCOMPARE(centiemes(stats.tauxMax), pic);
    // The peak time is turned into the screen's form with the same helpers the screens use.
    QCOMPARE(libelleJour(static_cast<int16_t>(stats.heureMax)) + u' ' + formatHeure(stats.heureMax), heurePic);
}

// What each prepared evening is there to show, with the real engine.
void TestSoiree::ceQueChacuneMontre()
{
    Moteur moteur;
    // On failure it only warns and returns the untouched default session, so the checks that
    // follow fail with a visible message.
    const auto ouvre = [](const char* fichier) {
        Session s;
        QString probleme;
        if (!ouvreSoiree(chemins::soirees() + u'/' + QLatin1String(fichier), s, probleme))
            qWarning("%s: %s", fichier, qPrintable(probleme));
        return s;
    };
    // A consumer's curve, which the engine gives.
    const auto courbe = [&moteur](const Session& s, int16_t k) {
        const std::optional<Courbe> c = courbeDe(s, moteur, k);
        if (!c)
            qFatal("no curve");
        return *c;
    };
    // The level at a time of the day, from a consumer's curve.
    const auto taux = [](const Courbe& c, int32_t heure) {
        // Levels are kept every 5 minutes from the curve's origine. For example, with an origine
        // of 1140, time 1230 gives index (1230 − 1140) / 5 = 18.
        return c.niveaux[static_cast<size_t>((heure - c.origine) / 5)];
    };

    // Dinner at 20:00 holds the level back: without the meal, the same drinks give more half an
    // hour and an hour later, and a higher peak.
    Session diner = ouvre("aperitif-et-diner.kova");
    // The dinner is entry 2 of consumer 0's table, counting from 0. Removing it gives the same
    // drinks without the meal.
    QCOMPARE(diner.listeConsos[0].consos[2].nature, natureRepas);
    Session sansRepas = diner;
    QVERIFY(supprimeConso(sansRepas, 0, 2));
    const Courbe avec = courbe(diner, 0);
    const Courbe sans = courbe(sansRepas, 0);
    // 1230 and 1260 are 20:30 and 21:00, half an hour and an hour after the 20:00 dinner. The gap
    // must exceed 0.1 g/l.
    for (int32_t heure : {1230, 1260})
        QCOMPARE_LT(taux(avec, heure) + 0.1, taux(sans, heure));
    // The level at 20:30 is 0.50 g/l with the meal and 0.62 without.
    QCOMPARE(centiemes(taux(avec, 1230)), 0.50); // as the README says
    QCOMPARE(centiemes(taux(sans, 1230)), 0.62);
    QCOMPARE_LT(avec.stats.tauxMax, sans.stats.tauxMax);

    // The same drinks, body and age: the woman's level is higher all along, both curves shown.
    Session deux = ouvre("homme-et-femme.kova");
    QCOMPARE(deux.deuxCourbes, drapeauVrai);
    QCOMPARE(deux.sexe, (std::array<int16_t, 2>{sexeHomme, sexeFemme}));
    QCOMPARE(deux.age[0], deux.age[1]);
    QCOMPARE(deux.poids[0], deux.poids[1]);
    QCOMPARE(deux.taille[0], deux.taille[1]);
    // The two tables are equal, so the curves can differ only through sex.
    QCOMPARE(deux.listeConsos[0], deux.listeConsos[1]);
    const CourbeAlcool homme = courbe(deux, 0).niveaux;
    const CourbeAlcool femme = courbe(deux, 1).niveaux;
    // Compares from index 1 for as long as the man's level stays positive. The woman's level must
    // be higher at each point.
    for (size_t i = 1; homme[i] > 0; ++i)
        QCOMPARE_GT(femme[i], homme[i]);

    // Breakfast, the last entry, finds him still over the legal limit.
    Session matin = ouvre("jusquau-matin.kova");
    const ListeConsos& table = matin.listeConsos[0];
    // The last used entry of the table, the one whose index is one less than nbConsos.
    const Conso& petitDejeuner = table.consos[static_cast<size_t>(table.nbConsos - 1)];
    QCOMPARE(petitDejeuner.nature, natureRepas);
    QCOMPARE(libelleJour(static_cast<int16_t>(petitDejeuner.heure)), QStringLiteral("journée 2"));
    const Courbe nuit = courbe(matin, 0);
    // The level at breakfast time is above 0.5 g/l and rounds to 0.74.
    QCOMPARE_GT(taux(nuit, petitDejeuner.heure), 0.5);
    QCOMPARE(centiemes(taux(nuit, petitDejeuner.heure)), 0.74);
}

// No value of an evening holds a text the presenter typed today (its texts are the file's own
// words and times); the writer under it escapes whatever a text holds, keys included.
void TestSoiree::texteEchappe_data()
{
    QTest::addColumn<QString>("texte");
    // ecrit is the quoted, escaped string that json::chaine gives, compared as UTF-8 bytes.
    QTest::addColumn<QByteArray>("ecrit"); // as a JSON string, in UTF-8
    QTest::addColumn<QString>("relu");     // what a reader finds in it
    const auto cas = [](const char* nom, const QString& texte, const QByteArray& ecrit, const QString& relu) {
        QTest::newRow(nom) << texte << ecrit << relu;
    };
    const QString simple = QStringLiteral("journée 1 20:30");
    cas("plain", simple, R"("journée 1 20:30")", simple);
    const QString guillemets = QStringLiteral(R"(il dit "non" \ C:\soirées\)");
    // Quotes and backslashes are escaped with a backslash, while é is written as raw UTF-8.
    cas("quotes and backslashes", guillemets, R"("il dit \"non\" \\ C:\\soirées\\")", guillemets);
    const QString lignes = QStringLiteral("a\nb\r\tc\x7f/");
    cas("line breaks, tab, delete and slash", lignes, "\"a\\u000ab\\u000d\\u0009c\x7f/\"", lignes);
    QString controles;
    QByteArray controlesEcrits = "\"";
    for (char16_t c = 0; c < 0x20; ++c) {
        controles += QChar(c);
        controlesEcrits += QStringLiteral("\\u%1").arg(int(c), 4, 16, QLatin1Char('0')).toLatin1();
    }
    controlesEcrits += '"';
    cas("every control character, the null one too", controles, controlesEcrits, controles);
    // U+FEFF is escaped wherever it occurs, so a written text never holds a raw byte order mark.
    const QString marque = QStringLiteral("\uFEFFa\uFEFF");
    cas("byte order marks, escaped", marque, R"("\ufeffa\ufeff")", marque);
    const QString ailleurs = QStringLiteral("Ærø 中 €\U0001F37A");
    // Characters beyond ASCII go out as raw UTF-8. The valid pair of halves stays one character.
    cas("beyond ASCII, a pair of halves kept", ailleurs, "\"" + ailleurs.toUtf8() + '"', ailleurs);
    // Every half without its partner becomes U+FFFD, including a low half after a low half and a
    // high half at the end.
    const QString seules = QString(QChar(0xD83C)) + u'a' + QChar(0xDF7A) + QChar(0xDF7A) + QChar(0xD83C);
    const QString remplacees = QStringLiteral("\uFFFDa\uFFFD\uFFFD\uFFFD");
    cas("halves alone, as U+FFFD", seules, "\"" + remplacees.toUtf8() + '"', remplacees);
}

void TestSoiree::texteEchappe()
{
    QFETCH(QString, texte);
    QFETCH(QByteArray, ecrit);
    QFETCH(QString, relu);
    // json::chaine gives the quoted text. Comparing its UTF-8 form checks the exact bytes that
    // would reach the file.
    QCOMPARE(json::chaine(texte).toUtf8(), ecrit);
    relitTexte(texte, relu);
}

// Texts of any UTF-16 units, the awkward ones often, come back as written.
void TestSoiree::textesAuHasard()
{
    // A fixed seed, so the 500 texts are the same on each run.
    QRandomGenerator hasard(20260214);
    // Units that need care: quote, backslash, slash, null, 0x1F, DEL, é, U+2028, a high half, a
    // low half, U+FFFD and U+FEFF.
    const char16_t difficiles[] = {u'"', u'\\', u'/', 0, 0x1F, 0x7F, 0xE9, 0x2028, 0xD83C, 0xDF7A, 0xFFFD, 0xFEFF};
    for (int essai = 0; essai < 500; ++essai) {
        QString texte;
        // Each text has 0 to 11 units. About half come from the list and half are any 16-bit
        // value, halves included.
        for (int n = hasard.bounded(12); n > 0; --n)
            texte += QChar(hasard.bounded(2) ? difficiles[hasard.bounded(int(std::size(difficiles)))]
                                             : static_cast<char16_t>(hasard.bounded(0x10000)));
        // Halves that end up alone are expected back as U+FFFD. Pairs that happen to form stay as
        // they are.
        relitTexte(texte, sansMoitiesSeules(texte));
        // A failing check inside relitTexte only leaves the helper. This stops the loop and names
        // the text by its UTF-8 bytes in hexadecimal, so it can be rebuilt.
        if (QTest::currentTestFailed())
            QFAIL(
                qPrintable(QStringLiteral("text %1: %2").arg(essai).arg(QString::fromLatin1(texte.toUtf8().toHex()))));
    }
}

void TestSoiree::ecritCommeLu_data()
{
    QTest::addColumn<QByteArray>("texte");
    QTest::newRow("the reference evening") << reference;
    // Keys out of order, empty and nested containers, every scalar kind, a number with an exponent
    // and a key needing escapes, all laid out as the writer indents them.
    QTest::newRow("keys in no order, nested, empty and scalar containers") << QByteArray(R"({
  "z": [],
  "a": {},
  "m": [1, -2, 3.5e-7, true, false, null, "x"],
  "b": {"y": "1", "x": 2},
  "c": [
    [],
    {"é\"": "\\"},
    [
      {}
    ]
  ]
}
)");
}

// What the reader finds in a text the writer lays out again byte for byte: members in their order,
// numbers as written.
void TestSoiree::ecritCommeLu()
{
    QFETCH(QByteArray, texte);
    json::Valeur valeur;
    json::Erreur erreur;
    QVERIFY2(json::lit(texte, valeur, erreur), qPrintable(erreur.quoi));
    // The writer must give back the exact bytes: indentation, member order, numbers as written and
    // the final newline.
    QCOMPARE(json::ecrit(valeur), texte);
}

// Builds a main function that runs the tests without a graphical application object.
QTEST_GUILESS_MAIN(TestSoiree)
#include "tst_soiree.moc"
