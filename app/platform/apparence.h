// The program's look: pictures from the artwork, fonts and the hand pointer.
#pragma once

#include <QCursor>
#include <QFont>
#include <QPainter>
#include <QPixmap>

// Device pixels per pixel of the layout: 1 on the 1024 x 768 layout, more or less when the
// display is scaled (kova.ini's echelle, or the desktop's own density).
qreal ratioDePixels();

// A painter on a widget or on a picture of imageVide(), drawing in pixels of the layout at the
// display's resolution. Qt's painters follow the display's scale only above 1: below it (a
// factor of 0.78 on an 800 x 600 projector) they would draw at 1:1 and be cut at the edges, so
// the scale is applied here. Above 1 it is a plain QPainter.
class Peintre : public QPainter {
public:
    explicit Peintre(QPaintDevice* support);
};

// A picture of the artwork by its name (the resource ":/kova/<nom>.svg") at a size in pixels of
// the layout, drawn at the display's resolution. A missing picture gives an empty one.
QPixmap imageSvg(const QString& nom, QSize taille);

// The artwork named `nom`, drawn at each paint rather than kept as a picture: for a background as
// large as a screen, which would hold 18 MB at 2.8125. Shared by whoever draws it; drawn over
// `zone`, widened to whole device pixels so that its last column is covered.
void dessineSvg(QPainter& p, const QString& nom, const QRectF& zone);

// An empty picture of `taille` pixels of the layout, at the display's resolution.
QPixmap imageVide(QSize taille);

// The hand pointer of every clickable picture.
const QCursor& curseurMain();

// Maps the typefaces the layout names ("Trebuchet MS", "MS Sans Serif") to the humanist sans
// installed with the program, so that text looks the same on every machine.
void installePolices();

// A font of the layout: its size in points at 96 dots per inch, so that 21.75 pt is 29 px
// whatever the screen reports.
QFont police(const QString& famille, double points, bool gras = false);
