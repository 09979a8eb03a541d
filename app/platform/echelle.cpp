#include "echelle.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <vector>

namespace {
double vue = 1;
} // namespace

double echelleDeLaVue() { return vue; }
void fixeEchelleDeLaVue(double echelle) { vue = echelle; }

double prepareEchelle(double facteur, bool automatique, int argc, char** argv)
{
    // Fractional factors as they are (1.40625 on 1920 x 1080), not rounded to whole ones.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    if (automatique) {
        // The screens are known only to an application object: a short-lived one measures them,
        // on a copy of the arguments, which it may change.
        std::vector<char*> arguments(argv, argv + argc + 1);
        int nombre = argc;
        QGuiApplication mesure(nombre, arguments.data());
        const QRect zone = ecranDeDepart()->geometry();
        facteur = std::min(static_cast<double>(zone.width()) / tailleDeLaDisposition.width(),
                           static_cast<double>(zone.height()) / tailleDeLaDisposition.height());
        facteur = std::clamp(facteur, 0.5, 4.0);
    }
    if (facteur <= 1) {
        vue = facteur;
        return facteur;
    }
    bool lu = false;
    const double bureau = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&lu);
    qputenv("QT_SCALE_FACTOR", QByteArray::number((lu && bureau > 0 ? bureau : 1.0) * facteur, 'g', 17));
    return facteur;
}

QScreen* ecranDeDepart()
{
    QScreen* ecran = QGuiApplication::screenAt(QCursor::pos());
    return ecran ? ecran : QGuiApplication::primaryScreen();
}
