// The program's look: pictures from the artwork, fonts and the hand pointer.
#pragma once

#include <QCursor>
#include <QFont>
#include <QPixmap>

// A picture of the artwork by its name (the resource ":/kova/<nom>.svg") at a size in pixels.
// A missing picture gives an empty one.
QPixmap imageSvg(const QString& nom, QSize taille);

// The hand pointer of every clickable picture.
const QCursor& curseurMain();

// Maps the typefaces the layout names ("Trebuchet MS", "MS Sans Serif") to the humanist sans
// installed with the program, so that text looks the same on every machine.
void installePolices();

// A font of the layout: its size in points at 96 dots per inch, so that 21.75 pt is 29 px
// whatever the screen reports.
QFont police(const QString& famille, double points, bool gras = false);
