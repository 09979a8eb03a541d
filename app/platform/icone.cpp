#include "icone.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

QIcon iconeSvg(const QString& chemin)
{
    QSvgRenderer rendu(chemin);
    if (!rendu.isValid())
        return {};
    // Sizes in device pixels, at a pixel ratio of 1: on a display at another ratio Qt takes the
    // nearest larger picture (at 2, a window's 16 to 128 are the 32 to 256 drawn here). Pictures
    // made at the display's ratio would be listed by Qt 6.4 in device pixels, then scaled up again.
    QIcon icone;
    for (const int cote : {16, 22, 24, 32, 48, 64, 96, 128, 256}) {
        QPixmap image(cote, cote);
        image.fill(Qt::transparent);
        QPainter peintre(&image);
        rendu.render(&peintre);
        peintre.end();
        icone.addPixmap(image);
    }
    return icone;
}
