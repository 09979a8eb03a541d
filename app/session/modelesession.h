// The session of a demonstration as the program changes it: the two consumers' profiles and
// tables, the current consumer, the both-curves mode, and the curves computed from them. It changes
// only through the operations below, and says after each one what changed, so that whatever shows
// the session redraws itself from it; nothing else writes it. The curves are computed when first
// asked for after a change that affects them, and kept until the next one.
#pragma once

#include "courbe.h"
#include "moteur.h"
#include "notationtaux.h"
#include "session.h"

#include <QObject>
#include <QStringList>

#include <array>
#include <optional>

class ModeleSession : public QObject {
    Q_OBJECT

public:
    enum Changement {
        Profil = 0x1,      // sex, age, weight or height of a consumer
        HeureSaisie = 0x2, // a consumer's next entry time
        Table = 0x4,       // a consumer's entries
        Courant = 0x8,     // the current consumer
        Mode = 0x10,       // whether both curves are shown
        Soiree = 0x20,     // the whole evening replaced
        Limite = 0x40,     // the limit in force switched between the general and the novice one
    };
    Q_DECLARE_FLAGS(Changements, Changement)
    Q_FLAG(Changements)

    // Both consumers with the default profile and no entry, the first one current; the curves come
    // from `moteur`, which must outlive the model.
    explicit ModeleSession(Moteur& moteur, QObject* parent = nullptr);

    const Session& session() const { return session_; }
    int16_t courant() const { return session_.consommateurCourant; }
    bool aDesEntrees(int16_t consommateur) const { return premiereHeure(session_, consommateur) != 0; }

    // A consumer's profile, each value kept within its bounds (bornesAge, bornesPoids, bornesTaille);
    // `sexe` is sexeHomme or sexeFemme.
    void setSexe(int16_t consommateur, int16_t sexe);
    void setAge(int16_t consommateur, int age);
    void setPoids(int16_t consommateur, int poids);
    void setTaille(int16_t consommateur, int taille);
    // The time the consumption screen enters his next entry at.
    void setHeureSaisie(int16_t consommateur, int16_t heure);

    // His table, as tableconsos.h keeps it: the position of the new entry, or -1 when the table is
    // full (nothing changes then).
    int32_t ajouteConso(int16_t consommateur, int16_t heure, int32_t nature, int32_t indexVerre, int32_t contenance,
                        int16_t typeAlcool, double titrage);
    // The entry at `position` replaced by a new one, placed by its time: one change.
    void remplaceConso(int16_t consommateur, int16_t position, int16_t heure, int32_t nature, int32_t indexVerre,
                       int32_t contenance, int16_t typeAlcool, double titrage);
    bool supprimeConso(int16_t consommateur, int16_t position);
    void effaceConsos(int16_t consommateur);

    // The panel's operations on whole consumers: `consommateur` becomes the current one; consumer
    // 1's profile (not his entry time) and table copied over consumer 2's, who becomes the current
    // one; a consumer's table emptied and his default profile given back, the current one staying.
    void choisit(int16_t consommateur);
    void copieLe1Sur2();
    void efface(int16_t consommateur);

    // Both curves are shown only while both consumers have entries: asked for otherwise, the mode
    // stays off.
    void setDeuxCourbes(bool deux);
    bool deuxCourbes() const;

    // An evening read from a file in place of the one in progress: its profiles (within their
    // bounds), entry times, tables, current consumer and mode.
    void remplace(const Session& soiree);

    // Consumer k's curve from his profile and table as they stand; null while the engine cannot
    // compute one (each call tries again).
    const Courbe* courbe(int16_t consommateur);

    // The legal limits drawn against the curves, g/l: the general one and, where the country has
    // one, the second one of novice, probationary and professional drivers, which `novice` puts in
    // force (nothing without one). Set at start-up, before anything is shown; an evening opened
    // keeps them. By default 0.5 alone, as without settings.
    void setLimites(double generale, std::optional<double> novice, bool enVigueur);
    // The limit in force: the reference stays valid and follows the limit switched.
    const double& limite() const { return limite_; }
    std::optional<double> limiteNovice() const { return limiteNovice_; }
    bool noviceEnVigueur() const { return noviceEnVigueur_; }
    // Switches the limit in force between the two; nothing where there is no second one.
    void setNoviceEnVigueur(bool novice);

    // How every level is written, made once from the settings; the program's own French by default.
    void setNotation(const NotationTaux& notation) { notation_ = notation; }
    const NotationTaux& notation() const { return notation_; }

Q_SIGNALS:
    void profilChange(int16_t consommateur);
    void heureSaisieChange(int16_t consommateur);
    void tableChange(int16_t consommateur);
    void courantChange();
    void modeChange();
    void soireeRemplacee();
    // Once after each operation that changed anything, after the signals above: all it changed.
    void change(ModeleSession::Changements quoi);
    // The engine could not be used, once, at the first computation that failed: the library files
    // concerned (Moteur::setSurEchec).
    void moteurEnEchec(const QStringList& fichiers);

private:
    // Says what an operation changed, of `consommateur` (-1: of both), the mode included when it
    // changed with it, and drops the curves it made stale.
    void publie(Changements quoi, int16_t consommateur, bool deuxAvant);
    void setValeur(std::array<int16_t, 2> Session::*valeurs, int16_t consommateur, int valeur, Bornes bornes);

    Moteur& moteur_;
    Session session_;
    std::array<Courbe, 2> courbes_{};
    std::array<bool, 2> courbeAJour_{};
    double limiteGenerale_ = 0.5;
    std::optional<double> limiteNovice_;
    bool noviceEnVigueur_ = false;
    double limite_ = 0.5;
    NotationTaux notation_{paysParDefaut(), Unite::grammesParLitre, QStringLiteral("fr")};
};

Q_DECLARE_OPERATORS_FOR_FLAGS(ModeleSession::Changements)
