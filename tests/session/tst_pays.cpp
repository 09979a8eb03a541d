// The audience's country: its figures, how a setting or the desktop names it, the unit and the texts of a level,
// and the drinks counted in its standard drinks.
#include "notationtaux.h"
#include "pays.h"
#include "tableconsos.h"
#include "verrestandard.h"

#include <QtTest>

#include <cmath>

// Registering Unite and Chiffres with the meta-type system lets them serve as QTest data columns
// and be read back with QFETCH; without it the data-driven tests below do not build.
Q_DECLARE_METATYPE(Unite)
Q_DECLARE_METATYPE(Chiffres)

namespace {

// Dereferences the country of a code without looking at the recognized flag, so it is meant for
// codes in the table; the code test shows an unknown code still yields France, never a null
// country.
const Pays& pays(const char* code) { return *paysDuCode(QString::fromLatin1(code)).pays; }

} // namespace

// QTest runs each private slot in turn; every slot ending in _data fills rows that the slot of the
// same name then reads with QFETCH under the same column names, once per row.
class TestPays : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void chiffres_data();
    void chiffres();
    void tableEntiere();
    void code_data();
    void code();
    void territoire_data();
    void territoire();
    void uniteDuPaysEtDeLaLangue_data();
    void uniteDuPaysEtDeLaLangue();
    void reglageUnite_data();
    void reglageUnite();
    void textesDesNiveaux_data();
    void textesDesNiveaux();
    void grammesDesEntrees();
    void verres_data();
    void verres();
};

// The checked figures of README.md, country by country. A figure changed here must change there, with its source.
void TestPays::chiffres_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<Unite>("unite");
    QTest::addColumn<double>("limite");
    QTest::addColumn<double>("limiteNovice"); // -1: none in force
    QTest::addColumn<double>("grammes");
    // True for fr, be and lu only, the same three countries whose French texts below are written
    // with "gr".
    QTest::addColumn<bool>("gr");

    const auto ligne = [](const char* code, Unite unite, double limite, double novice, double grammes, bool gr) {
        QTest::newRow(code) << QString::fromLatin1(code) << unite << limite << novice << grammes << gr;
    };
    const Unite gl = Unite::grammesParLitre;
    const Unite pm = Unite::pourMille;
    const Unite mg = Unite::milligrammesPour100ml;
    // A novice limit of 0.0, as for de and it, is a limit in force; only gb and gb-sct have none,
    // written as -1.
    ligne("fr", gl, 0.5, 0.2, 10, true);
    ligne("be", gl, 0.5, 0.2, 10, true);
    ligne("lu", gl, 0.5, 0.2, 10, true);
    ligne("ch", pm, 0.5, 0.1, 10, false);
    ligne("de", pm, 0.5, 0.0, 10, false);
    ligne("at", pm, 0.5, 0.1, 20, false);
    ligne("nl", pm, 0.5, 0.2, 10, false);
    ligne("it", gl, 0.5, 0.0, 12, false);
    ligne("gb", mg, 0.8, -1, 8, false);
    ligne("gb-sct", mg, 0.5, -1, 8, false);
    ligne("ie", mg, 0.5, 0.2, 10, false);
}

void TestPays::chiffres()
{
    QFETCH(QString, code);
    QFETCH(Unite, unite);
    QFETCH(double, limite);
    QFETCH(double, limiteNovice);
    QFETCH(double, grammes);
    QFETCH(bool, gr);

    const PaysLu lu = paysDuCode(code);
    QVERIFY(lu.reconnu);
    const Pays& p = *lu.pays;
    QCOMPARE(codeDe(p), code);
    QCOMPARE(p.unite, unite);
    QCOMPARE(p.limite, limite);
    // value_or(-1) maps an absent optional to the column's -1, so an absent limit and a zero limit
    // stay distinct: de compares 0.0 with 0.0, gb compares -1 with -1.
    QCOMPARE(p.limiteNovice.value_or(-1), limiteNovice);
    QCOMPARE(p.grammesVerreStandard, grammes);
    QCOMPARE(p.grammesEnFrancais, gr);
    // A novice limit is stricter than the general one, and a level in mg/100 ml is a whole number of them.
    QVERIFY(p.limiteNovice.value_or(0) < p.limite);
    // QCOMPARE on doubles is fuzzy, so a product such as 0.8 * 100 need only be near its rounding,
    // 80; a limit of 0.805 would fail.
    if (p.unite == Unite::milligrammesPour100ml)
        QCOMPARE(p.limite * 100, std::round(p.limite * 100));
}

// Every country of the table is one of the rows above, once, France first.
void TestPays::tableEntiere()
{
    QStringList codes;
    for (const Pays& p : lesPays())
        codes << codeDe(p);
    QCOMPARE(codes, (QStringList{QStringLiteral("fr"), QStringLiteral("be"), QStringLiteral("lu"), QStringLiteral("ch"),
                                 QStringLiteral("de"), QStringLiteral("at"), QStringLiteral("nl"), QStringLiteral("it"),
                                 QStringLiteral("gb"), QStringLiteral("gb-sct"), QStringLiteral("ie")}));
    // Addresses are compared: the default country is the very table entry for "fr", not an equal
    // copy.
    QCOMPARE(&paysParDefaut(), &pays("fr"));
}

// pays= whatever its case and blanks; anything else is France, and said.
void TestPays::code_data()
{
    QTest::addColumn<QString>("reglage");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("reconnu");
    QTest::newRow("fr") << "fr"
                        << "fr" << true;
    QTest::newRow("DE") << "DE"
                        << "de" << true;
    QTest::newRow("At") << "At"
                        << "at" << true;
    QTest::newRow("gb-sct") << "gb-sct"
                            << "gb-sct" << true;
    QTest::newRow("GB-SCT") << "GB-SCT"
                            << "gb-sct" << true;
    // Leading and trailing blanks, tab included, are dropped before the code is matched.
    QTest::newRow("blanks") << " \tie "
                            << "ie" << true;
    // "gb" is matched whole, not as the start of "gb-sct", and gives the rest of the United
    // Kingdom.
    QTest::newRow("gb is not Scotland") << "gb"
                                        << "gb" << true;
    // Each unrecognized setting below still yields a country, France, with the recognized flag
    // false so the caller can report it.
    QTest::newRow("uk: France") << "uk"
                                << "fr" << false;
    QTest::newRow("gb_sct: France") << "gb_sct"
                                    << "fr" << false;
    QTest::newRow("sct: France") << "sct"
                                 << "fr" << false;
    QTest::newRow("gb-sct-x: France") << "gb-sct-x"
                                      << "fr" << false;
    QTest::newRow("de_AT, a locale: France") << "de_AT"
                                             << "fr" << false;
    QTest::newRow("empty: France") << ""
                                   << "fr" << false;
    QTest::newRow("français: France") << "français"
                                      << "fr" << false;
}

void TestPays::code()
{
    QFETCH(QString, reglage);
    QFETCH(QString, code);
    QFETCH(bool, reconnu);
    // Dereferenced even for unrecognized rows, since every row expects a country back, France at
    // worst.
    const PaysLu lu = paysDuCode(reglage);
    QCOMPARE(codeDe(*lu.pays), code);
    QCOMPARE(lu.reconnu, reconnu);
}

// The desktop's territory, as a locale such as LANG=de_AT.UTF-8 gives it.
void TestPays::territoire_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("code");
    // The territory alone decides: fr_BE, nl_BE and de_BE all give Belgium. Territories outside
    // the table (US, BR, CA, LI) and the C locale fall back to France.
    const QList<std::pair<const char*, const char*>> cas{
        {"fr_FR", "fr"}, {"fr_BE", "be"}, {"nl_BE", "be"}, {"de_BE", "be"}, {"fr_LU", "lu"}, {"lb_LU", "lu"},
        {"de_LU", "lu"}, {"de_CH", "ch"}, {"fr_CH", "ch"}, {"it_CH", "ch"}, {"de_DE", "de"}, {"de_AT", "at"},
        {"nl_NL", "nl"}, {"it_IT", "it"}, {"en_GB", "gb"}, {"gd_GB", "gb"}, {"cy_GB", "gb"}, {"en_IE", "ie"},
        {"ga_IE", "ie"}, {"en_US", "fr"}, {"pt_BR", "fr"}, {"fr_CA", "fr"}, {"de_LI", "fr"}, {"C", "fr"}};
    for (const auto& [locale, code] : cas)
        QTest::newRow(locale) << QString::fromLatin1(locale) << QString::fromLatin1(code);
}

void TestPays::territoire()
{
    QFETCH(QString, locale);
    QFETCH(QString, code);
    // QLocale parses the name, so the test goes through the same territory value that the
    // desktop's locale gives.
    QCOMPARE(codeDe(paysDuTerritoire(QLocale(locale).territory())), code);
}

// The country's unit, except that German and Dutch say per mille for grams per litre.
void TestPays::uniteDuPaysEtDeLaLangue_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("langue");
    QTest::addColumn<Unite>("unite");
    const Unite gl = Unite::grammesParLitre;
    const Unite pm = Unite::pourMille;
    const Unite mg = Unite::milligrammesPour100ml;
    // The language changes the unit only from g/l to ‰, for de and nl: fr in de gives ‰, while gb
    // in de keeps mg/100 ml and ch in en keeps its own ‰.
    const QList<std::tuple<const char*, const char*, Unite>> cas{
        {"fr", "fr", gl},     {"fr", "en", gl}, {"fr", "de", pm}, {"fr", "nl", pm}, {"fr", "it", gl}, {"be", "fr", gl},
        {"be", "nl", pm},     {"be", "de", pm}, {"be", "en", gl}, {"lu", "fr", gl}, {"lu", "de", pm}, {"ch", "fr", pm},
        {"ch", "it", pm},     {"ch", "en", pm}, {"de", "de", pm}, {"de", "en", pm}, {"at", "de", pm}, {"nl", "nl", pm},
        {"nl", "en", pm},     {"it", "it", gl}, {"it", "de", pm}, {"it", "en", gl}, {"gb", "en", mg}, {"gb", "de", mg},
        {"gb-sct", "nl", mg}, {"ie", "en", mg}, {"ie", "fr", mg}};
    for (const auto& [code, langue, unite] : cas)
        QTest::addRow("%s en %s", code, langue) << QString::fromLatin1(code) << QString::fromLatin1(langue) << unite;
}

void TestPays::uniteDuPaysEtDeLaLangue()
{
    QFETCH(QString, code);
    QFETCH(QString, langue);
    QFETCH(Unite, unite);
    QCOMPARE(uniteDuPays(*paysDuCode(code).pays, langue), unite);
}

// unite= whatever its case and blanks; anything else leaves the country's.
void TestPays::reglageUnite_data()
{
    QTest::addColumn<QString>("reglage");
    QTest::addColumn<Unite>("duPays");
    QTest::addColumn<Unite>("unite");
    const Unite gl = Unite::grammesParLitre;
    const Unite pm = Unite::pourMille;
    const Unite mg = Unite::milligrammesPour100ml;
    // In recognized rows the country's unit is chosen unlike the expected one, so a pass proves
    // the setting won; blanks inside the text, as in " g / l ", are ignored too.
    QTest::newRow("g/l") << "g/l" << mg << gl;
    QTest::newRow("G/L") << "G/L" << mg << gl;
    QTest::newRow("g/l with blanks") << " g / l " << mg << gl;
    QTest::newRow("‰") << "‰" << mg << pm;
    QTest::newRow("promille") << "promille" << mg << pm;
    QTest::newRow("Promille") << "Promille" << gl << pm;
    QTest::newRow("mg/100ml") << "mg/100ml" << gl << mg;
    QTest::newRow("mg/100 ml") << "mg/100 ml" << pm << mg;
    QTest::newRow("MG/100ML") << "MG/100ML" << gl << mg;
    // An empty or unknown setting returns the country's unit unchanged: "gr/l", "pour mille",
    // "mg", "g/dl" and "%" are not accepted spellings.
    QTest::newRow("empty: the country's") << "" << mg << mg;
    QTest::newRow("empty: the country's g/l") << "" << gl << gl;
    QTest::newRow("gr/l: the country's") << "gr/l" << pm << pm;
    QTest::newRow("pour mille: the country's") << "pour mille" << gl << gl;
    QTest::newRow("mg: the country's") << "mg" << gl << gl;
    QTest::newRow("g/dl: the country's") << "g/dl" << mg << mg;
    QTest::newRow("%: the country's") << "%" << gl << gl;
}

void TestPays::reglageUnite()
{
    QFETCH(QString, reglage);
    QFETCH(Unite, duPays);
    QFETCH(Unite, unite);
    QCOMPARE(uniteDuReglage(reglage, duPays), unite);
}

// A level as each audience reads it. The French rows with France, Belgium and Luxembourg are the program's own
// texts as they are written today: texteTaux ("0,69 gr/l"), texteAuPlusDeuxDecimales with " gr/l" on the report,
// texteLePlusCourt with " gr" on the level strip.
void TestPays::textesDesNiveaux_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<Unite>("unite");
    QTest::addColumn<QString>("langue");
    QTest::addColumn<double>("taux");
    QTest::addColumn<Chiffres>("motif"); // lePlusCourt: the level strip's text (texteGraduation)
    QTest::addColumn<QString>("texte");

    const Unite gl = Unite::grammesParLitre;
    const Unite pm = Unite::pourMille;
    const Unite mg = Unite::milligrammesPour100ml;
    // Fixed two decimals, as the readout: 0.5 gives "0,50".
    const Chiffres deux = Chiffres::deuxDecimales;
    // Two decimals at most, trailing zeros dropped: 0.5 gives "0,5" and 1.0 gives "1".
    const Chiffres auPlus = Chiffres::auPlusDeuxDecimales;
    // The strip keeps as many decimals as the value needs: 0.125 stays "0,125" rather than
    // rounding to two places.
    const Chiffres strip = Chiffres::lePlusCourt;
    const auto ligne = [](const char* nom, const char* code, Unite unite, const char* langue, double taux,
                          Chiffres motif, const char* texte) {
        QTest::newRow(nom) << QString::fromLatin1(code) << unite << QString::fromLatin1(langue) << taux << motif
                           << QString::fromUtf8(texte);
    };

    // French in France, Belgium, Luxembourg: the program's own texts.
    ligne("fr readout", "fr", gl, "fr", 0.69, deux, "0,69 gr/l");
    ligne("fr readout 0.5", "fr", gl, "fr", 0.5, deux, "0,50 gr/l");
    // 0.125 is exact in binary and its tie rounds up to 0,13, while 2.675 is stored just below
    // itself and gives 2,67.
    ligne("fr readout tie up", "fr", gl, "fr", 0.125, deux, "0,13 gr/l");
    ligne("fr readout under the tie", "fr", gl, "fr", 2.675, deux, "2,67 gr/l");
    // A small negative level rounds to zero without a minus sign.
    ligne("fr readout no minus zero", "fr", gl, "fr", -0.001, deux, "0,00 gr/l");
    ligne("fr readout no group separator", "fr", gl, "fr", 1234.5, deux, "1234,50 gr/l");
    ligne("fr report peak", "fr", gl, "fr", 0.5, auPlus, "0,5 gr/l");
    ligne("fr report peak 1", "fr", gl, "fr", 1.0, auPlus, "1 gr/l");
    ligne("fr report peak 0.126", "fr", gl, "fr", 0.126, auPlus, "0,13 gr/l");
    ligne("fr strip 1", "fr", gl, "fr", 1, strip, "1 gr");
    ligne("fr strip 0.5", "fr", gl, "fr", 0.5, strip, "0,5 gr");
    ligne("fr strip 0.2", "fr", gl, "fr", 0.2, strip, "0,2 gr");
    ligne("fr strip 0.125, as taux= gives it", "fr", gl, "fr", 0.125, strip, "0,125 gr");
    ligne("fr strip 0", "fr", gl, "fr", 0, strip, "0 gr");
    ligne("be fr readout", "be", gl, "fr", 0.69, deux, "0,69 gr/l");
    ligne("be fr strip", "be", gl, "fr", 0.2, strip, "0,2 gr");
    ligne("lu fr readout", "lu", gl, "fr", 0.69, deux, "0,69 gr/l");
    // An unknown language falls back to French, with its comma and "gr/l".
    ligne("unknown language writes as French", "fr", gl, "xx", 0.69, deux, "0,69 gr/l");

    // Everywhere else the proper symbol, with the language's decimal sign.
    ligne("fr en readout", "fr", gl, "en", 0.69, deux, "0.69 g/l");
    // Outside French in fr, be and lu, the strip uses the full symbol, so here "g/l" and not "g".
    ligne("fr en strip", "fr", gl, "en", 1, strip, "1 g/l");
    ligne("fr en strip 0.2", "fr", gl, "en", 0.2, strip, "0.2 g/l");
    ligne("fr it readout", "fr", gl, "it", 0.69, deux, "0,69 g/l");
    ligne("fr fr unite=‰", "fr", pm, "fr", 0.69, deux, "0,69 ‰");
    ligne("fr fr unite=‰ strip", "fr", pm, "fr", 0.5, strip, "0,5 ‰");
    ligne("fr de", "fr", pm, "de", 0.69, deux, "0,69 ‰");
    ligne("be nl", "be", pm, "nl", 0.69, deux, "0,69 ‰");
    ligne("ch fr: no gr outside fr, be, lu", "ch", pm, "fr", 0.69, deux, "0,69 ‰");
    ligne("ch fr unite=g/l", "ch", gl, "fr", 0.69, deux, "0,69 g/l");
    ligne("ch fr unite=g/l strip", "ch", gl, "fr", 0.5, strip, "0,5 g/l");
    ligne("de de readout", "de", pm, "de", 0.69, deux, "0,69 ‰");
    ligne("de de strip 0.5", "de", pm, "de", 0.5, strip, "0,5 ‰");
    ligne("de de strip novice 0", "de", pm, "de", 0, strip, "0 ‰");
    ligne("de de report peak", "de", pm, "de", 1.2, auPlus, "1,2 ‰");
    ligne("de en", "de", pm, "en", 0.69, deux, "0.69 ‰");
    ligne("at de", "at", pm, "de", 0.1, strip, "0,1 ‰");
    ligne("nl nl", "nl", pm, "nl", 0.69, deux, "0,69 ‰");
    ligne("it it", "it", gl, "it", 0.69, deux, "0,69 g/l");
    ligne("it it strip", "it", gl, "it", 1, strip, "1 g/l");

    // Milligrams per 100 ml: whole numbers, the two-decimal g/l read in hundredths.
    ligne("gb en readout", "gb", mg, "en", 0.69, deux, "69 mg/100 ml");
    ligne("gb en limit", "gb", mg, "en", 0.8, strip, "80 mg/100 ml");
    ligne("gb en strip 1", "gb", mg, "en", 1, strip, "100 mg/100 ml");
    ligne("gb en report peak", "gb", mg, "en", 1.5, auPlus, "150 mg/100 ml");
    ligne("gb en 0.685 as 0.69 g/l", "gb", mg, "en", 0.685, deux, "69 mg/100 ml");
    ligne("gb en tie up", "gb", mg, "en", 0.125, deux, "13 mg/100 ml");
    ligne("gb en under the tie", "gb", mg, "en", 2.675, deux, "267 mg/100 ml");
    ligne("gb en 0.05", "gb", mg, "en", 0.05, deux, "5 mg/100 ml");
    ligne("gb en zero", "gb", mg, "en", 0, deux, "0 mg/100 ml");
    ligne("gb en no minus zero", "gb", mg, "en", -0.001, deux, "0 mg/100 ml");
    // 123.456 gives 12346 with no thousands separator in English.
    ligne("gb en no group separator", "gb", mg, "en", 123.456, deux, "12346 mg/100 ml");
    ligne("gb fr", "gb", mg, "fr", 0.69, deux, "69 mg/100 ml");
    ligne("gb-sct en limit", "gb-sct", mg, "en", 0.5, strip, "50 mg/100 ml");
    ligne("ie en novice limit", "ie", mg, "en", 0.2, strip, "20 mg/100 ml");
    ligne("fr fr unite=mg/100ml", "fr", mg, "fr", 0.69, deux, "69 mg/100 ml");
}

void TestPays::textesDesNiveaux()
{
    QFETCH(QString, code);
    QFETCH(Unite, unite);
    QFETCH(QString, langue);
    QFETCH(double, taux);
    QFETCH(Chiffres, motif);
    QFETCH(QString, texte);

    // The texts follow the language given, never the default locale.
    const QLocale avant;
    // A default locale with other number conventions would show any text that reads the default
    // instead of the given language.
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    const NotationTaux notation(*paysDuCode(code).pays, unite, langue);
    // The strip's text has its own method; the other two patterns both go through texte with the
    // pattern.
    const QString obtenu =
        motif == Chiffres::lePlusCourt ? notation.texteGraduation(taux) : notation.texte(taux, motif);
    // Restored before QCOMPARE, since a failing QCOMPARE returns from the slot and would leave the
    // Japanese default for the rows that follow.
    QLocale::setDefault(avant);
    QCOMPARE(obtenu, texte);
    // The notation keeps the unit it was given even when the country's own differs, as with France
    // in ‰.
    QCOMPARE(notation.unite(), unite);
    // Every text ends in a space and the symbol its method reports, so the symbol getters agree
    // with the texts: "gr" for the French strip, "gr/l" for the readout.
    QVERIFY(obtenu.endsWith(QLatin1Char(' ') +
                            (motif == Chiffres::lePlusCourt ? notation.symboleGraduation() : notation.symbole())));
}

// The grams of each entry are the dose the engine is given for it, position by position.
void TestPays::grammesDesEntrees()
{
    Session s;
    ajouteConso(s, 0, 720, natureBoisson, 3, 25, 2, 5);  // a beer: 25 cl at 5 %
    ajouteConso(s, 0, 700, natureRepas, 0, 0, 0, 0);     // a meal
    ajouteConso(s, 0, 760, natureSandwich, 0, 0, 0, 0);  // a sandwich
    ajouteConso(s, 0, 800, 5, 1, 2, 4, 43);              // 2 cl at 43 %: any nature up to 5 is a drink
    ajouteConso(s, 0, 820, natureBoisson, 2, 10, 1, 12); // wine: 10 cl at 12 %
    ajouteConso(s, 0, 830, natureBoisson, 2, 75, 1, 13); // a bottle of wine: 75 cl at 13 %
    // With 0 % strength this drink weighs no alcohol, like the meal and the sandwich.
    ajouteConso(s, 0, 840, natureBoisson, 3, 33, 2, 0);  // alcohol-free
    const ListeConsos& liste = s.listeConsos[0];
    const EntreesMoteur entrees = entreesMoteur(liste);

    double total = 0;
    double totalMoteur = 0;
    // All nbMaxConsos slots are walked, empty ones past the seven entries included, so the engine
    // must also get 0 for an unused place.
    for (int i = 0; i < nbMaxConsos; ++i) {
        QCOMPARE(grammesAlcoolPur(liste.consos[i]), entrees.doses[i]);
        total += grammesAlcoolPur(liste.consos[i]);
        totalMoteur += entrees.doses[i];
    }
    QCOMPARE(total, totalMoteur);

    // volume x strength x 0.8 g/ml, in the table's order of time
    const QList<double> attendus{0, 10, 0, 6.88, 9.6, 78, 0, 0};
    for (int i = 0; i < attendus.size(); ++i)
        QCOMPARE(grammesAlcoolPur(liste.consos[i]), attendus[i]);
    QCOMPARE(total, 10 + 6.88 + 9.6 + 78);
}

// A drink counted in each country's standard drinks, with each language's words.
void TestPays::verres_data()
{
    QTest::addColumn<double>("grammes");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("langue");
    QTest::addColumn<double>("nombre");
    QTest::addColumn<QString>("texte");

    const auto ligne = [](const char* nom, double grammes, const char* code, const char* langue, double nombre,
                          const char* texte) {
        QTest::newRow(nom) << grammes << QString::fromLatin1(code) << QString::fromLatin1(langue) << nombre
                           << QString::fromUtf8(texte);
    };
    // The count is the grams over the country's standard drink, rounded to one decimal: 16 / 10 =
    // 1.6.
    ligne("fr 16 g", 16, "fr", "fr", 1.6, "1,6 verre standard");
    ligne("fr 10 g", 10, "fr", "fr", 1.0, "1,0 verre standard");
    // French turns plural only from 2.0: 19.4 g gives 1.94, shown as 1.9 singular, while 19.5 g
    // gives 1.95, rounded to 2.0 plural.
    ligne("fr 19.4 g: singular below 2", 19.4, "fr", "fr", 1.9, "1,9 verre standard");
    ligne("fr 19.5 g: 2.0, plural", 19.5, "fr", "fr", 2.0, "2,0 verres standard");
    ligne("fr 60 g", 60, "fr", "fr", 6.0, "6,0 verres standard");
    ligne("fr 6.88 g", 6.88, "fr", "fr", 0.7, "0,7 verre standard");
    ligne("fr nothing", 0, "fr", "fr", 0.0, "0,0 verre standard");
    ligne("fr in English", 16, "fr", "en", 1.6, "1.6 standard drinks");
    ligne("fr unknown language: French", 16, "fr", "xx", 1.6, "1,6 verre standard");
    ligne("be nl", 16, "be", "nl", 1.6, "1,6 standaardglazen");
    ligne("ch it", 16, "ch", "it", 1.6, "1,6 unità alcoliche");
    ligne("de de", 16, "de", "de", 1.6, "1,6 Standardgläser");
    // German is plural even at 1.0, unlike French.
    ligne("de de 10 g: 1.0, plural", 10, "de", "de", 1.0, "1,0 Standardgläser");
    // Austria's 20 g drink: 78 / 20 = 3.9 and 10 / 20 = 0.5.
    ligne("at de 78 g", 78, "at", "de", 3.9, "3,9 Standardgläser");
    ligne("at de 10 g", 10, "at", "de", 0.5, "0,5 Standardgläser");
    ligne("nl nl", 16, "nl", "nl", 1.6, "1,6 standaardglazen");
    ligne("it it 12 g", 12, "it", "it", 1.0, "1,0 unità alcoliche");
    ligne("it it 9.6 g", 9.6, "it", "it", 0.8, "0,8 unità alcoliche");
    ligne("gb en 16 g", 16, "gb", "en", 2.0, "2.0 units");
    ligne("gb en 8 g", 8, "gb", "en", 1.0, "1.0 units");
    // 10 / 8 = 1.25 exactly, and its tie rounds away from zero to 1.3.
    ligne("gb en 10 g: the tie away from zero", 10, "gb", "en", 1.3, "1.3 units");
    ligne("gb fr", 10, "gb", "fr", 1.3, "1,3 unité d'alcool");
    ligne("gb fr plural", 16, "gb", "fr", 2.0, "2,0 unités d'alcool");
    ligne("gb de", 16, "gb", "de", 2.0, "2,0 Alkoholeinheiten");
    ligne("gb nl", 16, "gb", "nl", 2.0, "2,0 alcoholeenheden");
    // The words depend on country and language together: English says "standard drinks" for fr and
    // ie but "units" for gb, while gb in Italian uses the same words as ch in Italian.
    ligne("gb it: the language's words", 16, "gb", "it", 2.0, "2,0 unità alcoliche");
    ligne("gb-sct en", 16, "gb-sct", "en", 2.0, "2.0 units");
    ligne("ie en", 16, "ie", "en", 1.6, "1.6 standard drinks");
    // 10000 / 10 = 1000.0, written without a group separator.
    ligne("ie en 10 kg: no group separator", 10000, "ie", "en", 1000.0, "1000.0 standard drinks");
}

void TestPays::verres()
{
    QFETCH(double, grammes);
    QFETCH(QString, code);
    QFETCH(QString, langue);
    QFETCH(double, nombre);
    QFETCH(QString, texte);
    const Pays& p = *paysDuCode(code).pays;
    // The number is checked apart from its text, so rounding and wording fail separately.
    QCOMPARE(verresStandard(grammes, p), nombre);
    QCOMPARE(texteVerresStandard(grammes, p, langue), texte);
}

// The tests run without creating an application object, as nothing here needs an event loop.
QTEST_APPLESS_MAIN(TestPays)
#include "tst_pays.moc"
