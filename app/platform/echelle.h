// The scale of the whole display. Qt scales every window, font, picture and mouse position by a
// factor that it reads when the application object is made, so the factor is set up before it.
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

// The screen the program starts on: the one under the mouse pointer, or the primary one.
QScreen* ecranDeDepart();
