#include "modelesession.h"

#include "tableconsos.h"

#include <algorithm>

namespace {
int16_t dansLesBornes(int valeur, Bornes bornes)
{
    return static_cast<int16_t>(std::clamp(valeur, int{bornes.bas}, int{bornes.haut}));
}
} // namespace

ModeleSession::ModeleSession(Moteur& moteur, QObject* parent) : QObject(parent), moteur_(moteur)
{
    donneProfilParDefaut(session_, 0);
    donneProfilParDefaut(session_, 1);
    moteur_.setSurEchec([this](const QStringList& fichiers) { Q_EMIT moteurEnEchec(fichiers); });
}

void ModeleSession::publie(Changements quoi, int16_t k, bool deuxAvant)
{
    if (quoi & (Profil | Table | Soiree))
        for (int16_t i : {0, 1})
            if (k < 0 || i == k)
                courbeAJour_[static_cast<size_t>(i)] = false;
    if (deuxCourbes() != deuxAvant)
        quoi |= Mode;
    if (quoi & Soiree) {
        Q_EMIT soireeRemplacee();
        Q_EMIT change(quoi | Profil | HeureSaisie | Table | Courant | Mode);
        return;
    }
    if (quoi & Profil)
        Q_EMIT profilChange(k);
    if (quoi & HeureSaisie)
        Q_EMIT heureSaisieChange(k);
    if (quoi & Table)
        Q_EMIT tableChange(k);
    if (quoi & Courant)
        Q_EMIT courantChange();
    if (quoi & Mode)
        Q_EMIT modeChange();
    if (quoi)
        Q_EMIT change(quoi);
}

void ModeleSession::setValeur(std::array<int16_t, 2> Session::*valeurs, int16_t k, int valeur, Bornes bornes)
{
    int16_t& v = (session_.*valeurs)[static_cast<size_t>(k)];
    const int16_t borne = dansLesBornes(valeur, bornes);
    if (v == borne)
        return;
    v = borne;
    publie(Profil, k, deuxCourbes());
}

void ModeleSession::setSexe(int16_t k, int16_t sexe)
{
    if ((sexe != sexeHomme && sexe != sexeFemme) || session_.sexe[static_cast<size_t>(k)] == sexe)
        return;
    session_.sexe[static_cast<size_t>(k)] = sexe;
    publie(Profil, k, deuxCourbes());
}

void ModeleSession::setAge(int16_t k, int age) { setValeur(&Session::age, k, age, bornesAge); }
void ModeleSession::setPoids(int16_t k, int poids) { setValeur(&Session::poids, k, poids, bornesPoids); }
void ModeleSession::setTaille(int16_t k, int taille) { setValeur(&Session::taille, k, taille, bornesTaille); }

void ModeleSession::setHeureSaisie(int16_t k, int16_t heure)
{
    int16_t& h = session_.heureSaisie[static_cast<size_t>(k)];
    if (h == heure)
        return;
    h = heure;
    publie(HeureSaisie, k, deuxCourbes());
}

int32_t ModeleSession::ajouteConso(int16_t k, int16_t heure, int32_t nature, int32_t indexVerre, int32_t contenance,
                                   int16_t typeAlcool, double titrage)
{
    const bool deux = deuxCourbes();
    const int32_t position = ::ajouteConso(session_, k, heure, nature, indexVerre, contenance, typeAlcool, titrage);
    if (position >= 0)
        publie(Table, k, deux);
    return position;
}

void ModeleSession::remplaceConso(int16_t k, int16_t position, int16_t heure, int32_t nature, int32_t indexVerre,
                                  int32_t contenance, int16_t typeAlcool, double titrage)
{
    const bool deux = deuxCourbes();
    ::supprimeConso(session_, k, position);
    ::ajouteConso(session_, k, heure, nature, indexVerre, contenance, typeAlcool, titrage);
    publie(Table, k, deux);
}

bool ModeleSession::supprimeConso(int16_t k, int16_t position)
{
    const bool deux = deuxCourbes();
    if (!::supprimeConso(session_, k, position))
        return false;
    publie(Table, k, deux);
    return true;
}

void ModeleSession::effaceConsos(int16_t k)
{
    if (session_.listeConsos[static_cast<size_t>(k)].nbConsos == 0)
        return;
    const bool deux = deuxCourbes();
    ::effaceConsos(session_, k);
    publie(Table, k, deux);
}

void ModeleSession::choisit(int16_t k)
{
    if (k == session_.consommateurCourant)
        return;
    session_.consommateurCourant = k;
    publie(Courant, k, deuxCourbes());
}

void ModeleSession::copieLe1Sur2()
{
    const bool deux = deuxCourbes();
    const bool courantChange = session_.consommateurCourant != 1;
    session_.age[1] = session_.age[0];
    session_.poids[1] = session_.poids[0];
    session_.taille[1] = session_.taille[0];
    session_.sexe[1] = session_.sexe[0];
    session_.listeConsos[1] = session_.listeConsos[0];
    session_.consommateurCourant = 1;
    publie(Profil | Table | (courantChange ? Courant : Changements()), 1, deux);
}

void ModeleSession::efface(int16_t k)
{
    const bool deux = deuxCourbes();
    ::effaceConsos(session_, k);
    donneProfilParDefaut(session_, k);
    publie(Profil | HeureSaisie | Table, k, deux);
}

bool ModeleSession::deuxCourbes() const
{
    return session_.deuxCourbes != drapeauFaux && aDesEntrees(0) && aDesEntrees(1);
}

void ModeleSession::setDeuxCourbes(bool deux)
{
    const bool avant = deuxCourbes();
    session_.deuxCourbes = deux && aDesEntrees(0) && aDesEntrees(1) ? drapeauVrai : drapeauFaux;
    publie({}, -1, avant);
}

void ModeleSession::remplace(const Session& soiree)
{
    const bool deux = deuxCourbes();
    session_.sexe = soiree.sexe;
    session_.heureSaisie = soiree.heureSaisie;
    session_.listeConsos = soiree.listeConsos;
    session_.consommateurCourant = soiree.consommateurCourant;
    session_.deuxCourbes = soiree.deuxCourbes;
    for (size_t k : {0u, 1u}) {
        session_.age[k] = dansLesBornes(soiree.age[k], bornesAge);
        session_.poids[k] = dansLesBornes(soiree.poids[k], bornesPoids);
        session_.taille[k] = dansLesBornes(soiree.taille[k], bornesTaille);
    }
    publie(Soiree, -1, deux);
}

const Courbe* ModeleSession::courbe(int16_t k)
{
    const auto i = static_cast<size_t>(k);
    if (!courbeAJour_[i]) {
        std::optional<Courbe> calculee = courbeDe(session_, moteur_, k);
        if (!calculee)
            return nullptr;
        courbes_[i] = *calculee;
        courbeAJour_[i] = true;
    }
    return &courbes_[i];
}

void ModeleSession::setLimites(double generale, std::optional<double> novice, bool enVigueur)
{
    limiteGenerale_ = generale;
    limiteNovice_ = novice;
    noviceEnVigueur_ = enVigueur && novice.has_value();
    limite_ = noviceEnVigueur_ ? *novice : generale;
}

void ModeleSession::setNoviceEnVigueur(bool novice)
{
    if (!limiteNovice_ || novice == noviceEnVigueur_)
        return;
    noviceEnVigueur_ = novice;
    limite_ = novice ? *limiteNovice_ : limiteGenerale_;
    publie(Limite, -1, deuxCourbes());
}
