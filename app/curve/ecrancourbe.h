// The curve screen: the current consumer's curve (or both consumers') against the legal limit,
// with the level strip at its left, the time strip under it with a marker for every entry, and
// a cursor that reads out the time, the levels, three lights and the risk of an accident.
#pragma once

#include "ecrans.h"
#include "etiquette.h"
#include "forme.h"
#include "image.h"
#include "moteur.h"
#include "session.h"
#include "zonedessin.h"

#include <array>

class EcranCourbe : public Ecran {
    Q_OBJECT

public:
    EcranCourbe(Session& session, Moteur& moteur, const double& tauxLegal);

    // Draws both strips and every marker; stops early when there is no span to draw.
    void afficheAxes();
    // The readout at a position of the cursor, in minutes since the axis start.
    void curseur(double x);
    int16_t curX() const { return curX_; }

    // Controls, by their names in the layout.
    ZoneDessin* picture1;
    Etiquette* LabelHeureCourbe;
    std::array<Etiquette*, 2> LabelalcoolCourbe{};
    Forme* niveau;
    Forme* niveauphoto;
    ZoneDessin* Picture3;
    Etiquette* niveau0gr;
    Etiquette* niveau1;
    Etiquette* niveau2;
    std::array<Etiquette*, 8> Labelgr{};
    Etiquette* LabelTauxLegal;
    ZoneDessin* picture2;
    Etiquette* LabelInfo;
    Etiquette* LabelInfoPhoto;
    Etiquette* heureDebut;
    Etiquette* heureFin;
    Etiquette* heureniveau;
    std::array<Image*, 25> imageVerre{};
    std::array<Image*, 25> photo_imageVerre{};
    std::array<Etiquette*, 2> LabelRisque{};
    Image* Image2;
    Image* Image1;
    Forme* SignalcRouge;
    Forme* SignalcJaune;
    Forme* SignalcVert;

Q_SIGNALS:
    // The navigation panel must stand above the screen.
    void panneauARelever();

protected:
    // The activation sequence: curves, strips, markers, cursor on the maximum, profiles.
    void redessine() override;

private:
    void basculeDeuxCourbes();
    void flecheRelachee(int16_t code);
    bool aDesConsos(int16_t k) const;
    bool deux() const { return session_.deuxCourbes != 0; }
    // The axis span: T0 and T1, over both consumers when both curves are shown.
    int32_t debutAxe() const;
    int32_t finAxe() const;
    // Pixels of the time strip for a time, and of the level strip for a level.
    double xTemps(double minutesDepuisT0) const;
    double yNiveau(double taux) const;
    // Places a level label centred on its level (at the zero line for zero), not below niveau0gr.
    void placeNiveau(Etiquette* label, double taux, bool centre);
    void placeGuide(Forme* guide, double taux);
    void placeLectures();
    void montreNiveau(Forme* guide, Etiquette* etiquette, Etiquette* lecture, double taux);
    void ecritProfil(Etiquette* label, int16_t k);
    void eteintRisques();
    void sansCourbe();

    Session& session_;
    Moteur& moteur_;
    const double& tauxLegal_;
    int16_t curX_ = 0;
    bool courbeCalculee_ = false; // the cursor reads the curves only once they are computed
};
