// How the curve screen and its two strips make their labels and ticks and name their controls.
#pragma once

#include "etiquette.h"
#include "zonedessin.h"

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRect>
#include <QString>

// A label of the layout by its name: text colour, background colour (none: transparent), border.
Etiquette* etiquette(QWidget* parent, const QString& nom, const QRect& place, const char* texte, const char* fond,
                     bool bordure, const QFont& police, Qt::Alignment alignement = Qt::AlignCenter);

// The name of item i of a control array of the layout: "Labelgr(3)".
QString nomElement(const char* tableau, int i);

// The small fonts of the curve screen: the strips' labels, and the profiles.
QFont policePetite();
QFont policeProfil();

// A tick of a strip's scale: its length in the strip's units, and its colour.
struct Trait {
    int longueur;
    QColor couleur;
};

// One straight line of `couleur` on a picture area, in its user units.
void ligne(ZoneDessin& zone, const QColor& couleur, QPointF de, QPointF a);
