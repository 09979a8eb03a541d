#include "pays.h"

#include <array>

namespace {

// The United Kingdom counts units of 8 g, and calls them so in every language.
constexpr std::array<MotsVerreStandard, 4> unitesBritanniques{{
    {"fr", "unité d'alcool", "unités d'alcool"},
    {"en", "unit", "units"},
    {"de", "Alkoholeinheit", "Alkoholeinheiten"},
    {"nl", "alcoholeenheid", "alcoholeenheden"},
}};

// One row per country, with the sources of README.md. Limits in g/l whatever the unit.
constexpr Unite gl = Unite::grammesParLitre;
constexpr Unite pm = Unite::pourMille;
constexpr Unite mg = Unite::milligrammesPour100ml;
constexpr std::array<Pays, 11> tablePays{{
    // code, territory, unit, general limit, novice limit, grams of a standard drink, gr in French, words
    {"fr", QLocale::France, gl, 0.5, 0.2, 10, true, {}},
    {"be", QLocale::Belgium, gl, 0.5, 0.2, 10, true, {}},
    {"lu", QLocale::Luxembourg, gl, 0.5, 0.2, 10, true, {}},
    {"ch", QLocale::Switzerland, pm, 0.5, 0.1, 10, false, {}},
    {"de", QLocale::Germany, pm, 0.5, 0.0, 10, false, {}},
    {"at", QLocale::Austria, pm, 0.5, 0.1, 20, false, {}},
    {"nl", QLocale::Netherlands, pm, 0.5, 0.2, 10, false, {}},
    {"it", QLocale::Italy, gl, 0.5, 0.0, 12, false, {}},
    {"gb", QLocale::UnitedKingdom, mg, 0.8, std::nullopt, 8, false, unitesBritanniques},
    {"gb-sct", QLocale::AnyTerritory, mg, 0.5, std::nullopt, 8, false, unitesBritanniques},
    {"ie", QLocale::Ireland, mg, 0.5, 0.2, 10, false, {}},
}};

} // namespace

std::span<const Pays> lesPays() { return tablePays; }

const Pays& paysParDefaut() { return tablePays.front(); }

PaysLu paysDuCode(QStringView code)
{
    const QStringView nom = code.trimmed();
    for (const Pays& pays : tablePays)
        if (nom.compare(QLatin1StringView(pays.code), Qt::CaseInsensitive) == 0)
            return {&pays, true};
    return {&paysParDefaut(), false};
}

const Pays& paysDuTerritoire(QLocale::Territory territoire)
{
    for (const Pays& pays : tablePays)
        if (territoire != QLocale::AnyTerritory && pays.territoire == territoire)
            return pays;
    return paysParDefaut();
}

Unite uniteDuPays(const Pays& pays, QStringView langue)
{
    const bool ditPromille = langue == u"de" || langue == u"nl";
    return pays.unite == Unite::grammesParLitre && ditPromille ? Unite::pourMille : pays.unite;
}

Unite uniteDuReglage(QStringView reglage, Unite sinon)
{
    QString nom = reglage.toString().toLower();
    nom.remove(u' ');
    nom.remove(u'\t');
    if (nom == u"g/l")
        return Unite::grammesParLitre;
    if (nom == u"‰" || nom == u"promille")
        return Unite::pourMille;
    if (nom == u"mg/100ml")
        return Unite::milligrammesPour100ml;
    return sinon;
}

QString codeDe(const Pays& pays) { return QString::fromLatin1(pays.code); }
