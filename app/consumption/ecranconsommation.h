// The consumption screen: the presenter picks a bottle, its strength, the volume on the glass
// and the time, and validates; meals and sandwiches go in the same way. The strip below shows
// the entries in time order; a selected entry is loaded back into the screen and replaced by
// the next validation. A small picture shows the current consumer's curve.
#pragma once

#include "ecrans.h"
#include "etiquette.h"
#include "forme.h"
#include "image.h"
#include "listeimages.h"
#include "moteur.h"
#include "repetition.h"
#include "selecteurverre.h"
#include "session.h"
#include "zonedessin.h"

#include <array>

inline bool bouteilleValide(int b) { return b >= 1 && b <= 6; }

class EcranConsommation : public Ecran {
    Q_OBJECT

public:
    // Runs the load sequence and registers the steps of codes 1, 2, 9 and 10.
    EcranConsommation(Session& session, Moteur& moteur, const double& tauxLegal, Repetition& repetition);
    Image* Titre() const { return titre(); }

    // Shows the current consumer's strip and redraws the preview.
    void afficheListeConsos();
    // Selects entry `idx` of the strip: red frame, information line, entry loaded, its time.
    void afficheCadre(int16_t idx);
    // Loads the drink of strip picture `index` into the bottle row and the glass selector.
    void litTagMiniVerre(int16_t index);
    // Drops the selection of the strip: the red frame and the information line go.
    void effaceSelection();

    int titrage(int bouteille) const { return titrages_[static_cast<size_t>(bouteille)]; }

    // Controls, by their names in the layout; arrays by their index (bottles 1..6, strip 0..24).
    Image* Image1;
    Image* Image3;
    Image* Image2;
    Etiquette* Heure;
    Etiquette* jour;
    Image* Image4;
    std::array<Image*, 7> bouteille{};
    std::array<Etiquette*, 7> alcool{};
    std::array<Etiquette*, 7> titrageLabel{}; // `titrage(i)` of the layout
    Forme* cadre_bouteille;
    Image* labelMoinsTitrage;
    Image* labelPlusTitrage;
    Image* Image10;
    Image* Image11;
    Image* Image12;
    ZoneDessin* Picture1;
    UserControl1* ctlVerre;
    Forme* Shape2;
    std::array<Image*, 25> ImageMiniVerre{};
    std::array<Etiquette*, 25> LabeMminiVerre{};
    Forme* cadre;
    Etiquette* InfoVerre;
    Image* gomme;
    ListeImages listeImageVerres;
    ListeImages listeImageMiniVerres;

    bool entreeSelectionnee() const { return !cadre->isHidden(); }
    const QString& tagMiniVerre(int i) const { return tagsMiniVerre_[static_cast<size_t>(i)]; }

protected:
    // The strip and the time of the current consumer.
    void redessine() override;

private:
    void montreHeure();
    void selectionneBouteille(int16_t i);
    void montreTitrage(int i);
    void entre(int32_t nature);
    void cliqueMiniVerre(int16_t i);
    void gommeClic();
    void gommeDoubleClic();
    void construitBandeau();

    Session& session_;
    Moteur& moteur_;
    const double& tauxLegal_;
    std::array<int, 7> titrages_{}; // current strength of each bottle, shared by both consumers
    std::array<QString, 25> tagsMiniVerre_;
    int16_t positionCadre_ = 0;
};
