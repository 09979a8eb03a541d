/*
 * Builds the curve screen's named labels, names the items of control arrays, gives its two small
 * fonts, and draws one straight line on a picture area by setting the colour, then the current
 * point, then a line to the end.
 */
#include "etiquettes.h"

#include "apparence.h"

Etiquette* etiquette(QWidget* parent, const QString& nom, const QRect& place, const char* texte, const char* fond,
                     bool bordure, const QFont& police, Qt::Alignment alignement)
{
    Etiquette* l = Etiquette::cree(parent, place, police, texte, alignement);
    l->setObjectName(nom);
    // Without a background colour, no fill is set on the label.
    if (fond)
        l->setFond(QColor(QLatin1String(fond)));
    l->setBordure(bordure);
    return l;
}

QString nomElement(const char* tableau, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(tableau)).arg(i); }

QFont policePetite() { return police(QStringLiteral("MS Sans Serif"), 8.25); }
QFont policeProfil() { return police(QStringLiteral("Small Fonts"), 6); }

void ligne(ZoneDessin& zone, const QColor& couleur, QPointF de, QPointF a)
{
    zone.setCouleur(couleur.red(), couleur.green(), couleur.blue());
    // The start goes in as the current point, so the line runs from it to the end.
    zone.setPointCourant(static_cast<float>(de.x()), static_cast<float>(de.y()));
    zone.ligneVers(static_cast<float>(a.x()), static_cast<float>(a.y()));
}
