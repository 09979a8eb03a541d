// The strip of the consumption screen: a consumer's entries as up to 25 small pictures in time
// order, each with its time, the red frame of the selected one with its description on the
// information line, and the eraser. It shows and selects; the screen changes the session.
#pragma once

#include "etiquette.h"
#include "forme.h"
#include "image.h"
#include "listeimages.h"
#include "pays.h"
#include "session.h"

#include <QWidget>

#include <array>
#include <cstdint>

class BandeauConsos : public QWidget {
    Q_OBJECT

public:
    // At its place on `ecran`, its black panel and eraser shown, no entry yet; drinks counted in
    // `pays`'s standard drinks.
    BandeauConsos(const Pays& pays, QWidget* ecran);

    // Picture, time and tooltip of each entry of `liste`; empty places hidden. A drink's tooltip
    // gives its pure alcohol and its count in standard drinks under its description. The
    // selection stays where it is.
    void afficheListeConsos(const ListeConsos& liste);

    // Selects picture `idx`: the red frame on it, its description on the information line.
    void afficheCadre(int16_t idx);
    // The red frame and the information line go.
    void effaceSelection();
    bool entreeSelectionnee() const { return !cadre->isHidden(); }
    // The place of the red frame, meaningful while an entry is selected.
    int16_t positionCadre() const { return positionCadre_; }

Q_SIGNALS:
    // The presenter picked picture `idx`, which is now selected (a click on the selected
    // picture drops the selection instead, and says nothing).
    void entreeChoisie(int16_t idx);
    // A click on the eraser while picture `idx` is selected.
    void suppressionDemandee(int16_t idx);
    // A double click on the eraser, whose first click came before it.
    void effacementDemande();

private:
    void cliqueMiniVerre(int16_t i);

    // Controls, by their names in the layout.
    std::array<Image*, 25> ImageMiniVerre{};
    std::array<Etiquette*, 25> LabeMminiVerre{};
    Forme* cadre;
    Etiquette* InfoVerre;

    const Pays& pays_;
    std::array<QString, 25> descriptions_; // what the information line says of each entry
    ListeImages listeImageMiniVerres;
    int16_t positionCadre_ = 0;
};
