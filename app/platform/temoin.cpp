#include "temoin.h"

#include <QWidget>

#include <cmath>
#include <cstdio>

void temoigne(const QString& ligne)
{
    static const bool actif = !qEnvironmentVariableIsEmpty("KOVA_TEMOIN");
    if (!actif)
        return;
    const QByteArray octets = (QStringLiteral("temoin: ") + ligne + QLatin1Char('\n')).toUtf8();
    std::fwrite(octets.constData(), 1, static_cast<size_t>(octets.size()), stderr);
    std::fflush(stderr);
}

QString placeSurLAffichage(const QWidget* widget)
{
    // Mapped to the desktop through whatever scales the widget: Qt's factor, the window's view.
    const qreal ratio = widget->devicePixelRatio();
    const QPointF coin = widget->mapToGlobal(QPointF(0, 0)) * ratio;
    const QPointF fin = widget->mapToGlobal(QPointF(widget->width(), widget->height())) * ratio;
    const QSizeF taille(fin.x() - coin.x(), fin.y() - coin.y());
    return QStringLiteral("%1 %2 %3 %4")
        .arg(std::lround(coin.x()))
        .arg(std::lround(coin.y()))
        .arg(std::lround(taille.width()))
        .arg(std::lround(taille.height()));
}
