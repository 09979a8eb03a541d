// What the program shows, told line by line on the error output when the environment variable
// KOVA_TEMOIN is set: the screen shown, a box or a tooltip and where they stand, the panel's
// version label, and when what it painted is on the display. The program draws everything inside
// its one window, so the end-to-end tests read here what the window manager cannot tell them;
// nothing else reads it.
#pragma once

#include <QString>

class QWidget;

void temoigne(const QString& ligne);

// "x y width height" of a widget on the display, in the display's own pixels.
QString placeSurLAffichage(const QWidget* widget);
