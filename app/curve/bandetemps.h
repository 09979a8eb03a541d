// The time strip under the curve: its span from the axis start to the axis end, with the
// quarter-hour, hour and midnight ticks, a marker for every entry of the consumers shown, the
// times of both ends, the moving time of the cursor, and the profile of each consumer shown.
#pragma once

#include "etiquette.h"
#include "image.h"
#include "session.h"
#include "zonedessin.h"

#include <QWidget>

#include <array>

class BandeTemps : public QWidget {
    Q_OBJECT

public:
    // At its place on the curve screen.
    explicit BandeTemps(QWidget* ecran);

    // The span of the axis, in minutes of the day: where the markers and the cursor's time stand,
    // whether or not it is drawn.
    void setPlage(int32_t debut, int32_t fin);
    // Clears the drawing; markers and labels stay as they are.
    void efface();
    // Clears the strip and draws the ticks of its span.
    void dessine();

    // Row 0 holds the markers of the consumer shown, with the drink, meal or sandwich as tooltip;
    // row 1 those of the other one. An entry without a time has none.
    void montreMarqueurs(int rangee, const ListeConsos& liste);
    void cacheMarqueurs(int rangee);
    // The times of the axis start and end; an empty one is hidden.
    void ecritBornes(const QString& debut, const QString& fin);
    // The cursor's time, centred on it (minutes since the axis start), never past the end's time.
    void montreHeure(const QString& texte, double minutes);
    void cacheHeure();
    // A consumer's profile in row 0 or 1: "H 30 ans" over "170cm 70kg", the tooltip in words.
    void ecritProfil(int rangee, const Session& session, int16_t consommateur);
    void montreProfilAutre(bool visible);

private:
    // The pixel column of a time, in minutes since the axis start.
    double x(double minutes) const;

    ZoneDessin* picture2;
    Etiquette* LabelInfo;
    Etiquette* LabelInfoPhoto;
    Etiquette* heureDebut;
    Etiquette* heureFin;
    Etiquette* heureniveau;
    std::array<Image*, 25> imageVerre{};
    std::array<Image*, 25> photo_imageVerre{};
    int32_t debut_ = 0;
    int32_t fin_ = 0;
};
