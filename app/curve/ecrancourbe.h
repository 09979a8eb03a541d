// The curve screen: the current consumer's curve (or both consumers') against the legal limit,
// with the level strip at its left, the time strip under it with a marker for every entry, and
// a cursor that reads out the time, the levels, three lights and the risk of an accident, and
// for each curve shown the times it comes back under the legal limit and to zero. The evening
// replayed draws the curves as it runs the cursor along them by themselves: F5, from whatever pane
// holds the keys, shows the screen and starts it, pauses it or goes on; Esc pauses it, and shows
// the whole evening once paused. L switches the limit in force between the general one and the
// novice drivers' one, where the country has a second one: the line, its labels and the times
// under it follow, the cursor stays where it is. Every level is written by the model's notation.
// Its controls are found by their names in the layout (Fenetre::controle).
#pragma once

#include "bandeniveaux.h"
#include "bandetemps.h"
#include "ecrans.h"
#include "etiquette.h"
#include "forme.h"
#include "image.h"
#include "modelesession.h"
#include "parametres.h"
#include "rejeu.h"
#include "zonedessin.h"

#include <array>
#include <utility>

class EcranCourbe : public Ecran {
    Q_OBJECT

public:
    // Shows the session of `modele`, and draws itself again whenever it changes while shown. The
    // evening replayed takes `secondesRejeu`. On `plateau`, F5 and Esc are keys of its window.
    EcranCourbe(ModeleSession& modele, const double& tauxLegal, double secondesRejeu = Parametres{}.rejeu,
                QWidget* plateau = nullptr);

    // The readout at a position of the cursor, in minutes since the axis start: what a move of
    // the mouse over the curve does.
    void curseur(double x);
    // The sample under the cursor.
    int16_t curX() const { return curX_; }

    // The evening replayed: the cursor runs by itself from the axis start to its end, the end of
    // the curves drawn, in the replay's time, the readout following it as it follows the mouse,
    // and the curves are shown up to it only, with their times under the limit and at zero hidden.
    // Nothing without a curve.
    //
    // Paused (F5, Esc, an arrow, the blank screen), the curves stay drawn up to the cursor, which
    // the arrows still move; it goes on from the cursor at the same pace (F5), or the whole
    // evening is shown (the end reached, Esc again, a move of the mouse over the curve, a click in
    // the window, Page Down or Page Up, leaving the screen, any change of the session), the cursor
    // where it was.
    void demarreRejeu();
    void suspendRejeu();
    void reprendRejeu();
    void termineRejeu();
    bool enRejeu() const { return rejeu_.enCours(); }
    bool rejeuSuspendu() const { return suspendu_; }

Q_SIGNALS:
    // The navigation panel must stand above the screen.
    void panneauARelever();

protected:
    // The activation sequence: curves, strips, markers, cursor on the maximum, profiles, the
    // times under the limit and at zero.
    void redessine() override;
    void hideEvent(QHideEvent* evenement) override;
    // While the evening is replayed: the clicks and the page keys of the whole program stop it.
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    // Draws both strips and every marker of the curves shown; without a span (no entry) the level
    // strip alone.
    void afficheAxes();
    void flecheRelachee(int16_t code);
    bool aDesConsos(int16_t k) const { return modele_.aDesEntrees(k); }
    bool deux() const { return modele_.deuxCourbes(); }
    // The axis span: T0 and T1, over both consumers when both curves are shown.
    int32_t debutAxe() const;
    int32_t finAxe() const;
    void placeGuide(Forme* guide, double taux);
    void placeLectures();
    // The whole readout at a position of the cursor, even on the sample it stands on.
    void placeCurseur(double x);
    // No cursor and no readout (a consumer without entries, no curve).
    void sansLecture();
    // One curve's level under the cursor: its guide, its moving label, its readout.
    void montreNiveau(int courbe, double taux);
    void eteintRisques();
    void sansCourbe();
    void ecritHeuresLimite();
    // The novice drivers' limit named over its line, while it is the one in force.
    void nommeLimite();
    // The lowest and the highest level of the curves shown between two columns of the curve area.
    std::pair<double, double> niveauxEntre(int gauche, int droite) const;
    void toucheRelachee(int16_t code);
    // The times of the curves written, unless the replay hides them.
    void montreHeuresLimite();
    // Running or paused: the curves are shown up to the cursor.
    bool rejeuEnVue() const { return enRejeu() || suspendu_; }
    // The cursor's column in the curve area.
    int colonneCurseur() const;

    ZoneDessin* picture1;
    Etiquette* LabelHeureCourbe;
    std::array<Etiquette*, 2> LabelalcoolCourbe{};
    Etiquette* LabelLimite;
    Forme* niveau;
    Forme* niveauphoto;
    BandeNiveaux* bandeNiveaux_;
    BandeTemps* bandeTemps_;
    std::array<Etiquette*, 2> LabelRisque{};
    // By curve: the consumer shown, the other one.
    std::array<Etiquette*, 2> LabelSousLimite{};
    std::array<Etiquette*, 2> LabelAlcoolemieNulle{};
    Image* Image2;
    Image* Image1;
    Forme* SignalcRouge;
    Forme* SignalcJaune;
    Forme* SignalcVert;

    ModeleSession& modele_;
    const double& tauxLegal_;
    int16_t curX_ = 0;
    // The curves drawn, the consumer shown's and the other one's, as the model computed them at the
    // last drawing; the cursor reads them only when both could be computed.
    std::array<const Courbe*, 2> courbes_{};
    bool courbeCalculee_ = false;
    // By curve: whether its times are written.
    std::array<bool, 2> heuresEcrites_{};
    Rejeu rejeu_;
    bool suspendu_ = false;
};
