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
// display's resolution. Qt's painters follow a picture's resolution only above 1: on a picture
// made below it (a factor of 0.78 on an 800 x 600 projector) they would draw at 1:1 and be cut at
// the edges, so the scale is applied here. Elsewhere it is a plain QPainter: a widget is painted
// at the factor by Qt above 1, by the window's view below.
class Peintre : public QPainter {
public:
    explicit Peintre(QPaintDevice* support);
};

// What a painter draws in whole pixels of the display, whatever its scale: at a fractional factor
// the edges of a widget fall inside the display's pixels, and a picture or a thin line laid on the
// layout's pixels would lose its last column or row, or fall between two rows.
//
// The display's pixels that `zone` covers (its edges rounded to the nearest, as Qt clips a
// widget), in the device's own coordinates.
QRect pixelsCouverts(const QPainter& p, const QRectF& zone);
// Draws `image` over the pixels `zone` covers: pixel for pixel when it has their size, otherwise
// fitted to them, smoothly, so that no row or column of it is lost.
void dessineImage(QPainter& p, const QRectF& zone, const QPixmap& image);
// The artwork named `nom` drawn straight at the device pixels `zone` covers, at each paint, kept as
// no picture: a pane's background, the home screen's page, a button's face. Each paint draws it the
// same, whether it covers the whole of it or a part.
void dessineArtwork(QPainter& p, const QRectF& zone, const QString& nom);
// The outline of `zone`, inside it, with `stylo` (its colour, style and width in pixels of the
// layout), on the pixels `zone` covers and at least one pixel wide: a thin border stays whole at
// every factor, at the edges of a widget too.
void dessineCadre(QPainter& p, const QRectF& zone, const QPen& stylo);

// A picture of the artwork by its name (the resource ":/kova/<nom>.svg") at a size in pixels of
// the layout, drawn at the display's resolution. A missing picture gives an empty one.
QPixmap imageSvg(const QString& nom, QSize taille);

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
