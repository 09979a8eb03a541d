// The scale of the whole display. From 1 up, Qt scales every window, font, picture and mouse
// position by a factor that it reads when the application object is made, so the factor is set up
// before it. Below 1 Qt would place and size its widgets at the factor but paint them at 1:1, cut
// at their edges (its own file dialog among them): there Qt is left at 1 and the program's window
// draws its layout through a view scaled by the factor (FenetrePrincipale).
#pragma once

#include <QPoint>
#include <QSize>

class QScreen;

// The program's layout: a screen of 749 x 768 and the panel of 275 x 768 beside it.
inline constexpr QSize tailleDeLaDisposition(1024, 768);

// To call before the application object exists: the display at `facteur` times what the desktop
// asks for already; with `automatique`, at the largest factor (from 0.5 to 4) at which the layout
// fits the whole screen the program starts on, task bars included, as a slide show takes it.
// Returns the factor set up.
double prepareEchelle(double facteur, bool automatique, int argc, char** argv);

// The part of the factor the program's window applies itself: the factor when it is below 1,
// else 1. Set by prepareEchelle, once, before anything is drawn.
double echelleDeLaVue();
// For tests, which draw at several factors in one process: the window's part of the factor.
void fixeEchelleDeLaVue(double echelle);

// The screen the program starts on: the one under the mouse pointer, or the primary one.
QScreen* ecranDeDepart();
