#include "heure.h"

#include "session.h"

#include <QCoreApplication>

namespace {

// Division rounded towards minus infinity.
int divisionPlancher(int a, int b) { return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0); }

} // namespace

QString formatHeure(int32_t minutes)
{
    const auto m = static_cast<int16_t>(minutes % minutesParJour); // remainder keeps the dividend's sign
    const int h = divisionPlancher(m, 60);
    const int mm = m - 60 * h;
    QString texte = QString::number(h) + (mm < 10 ? QStringLiteral(":0") : QStringLiteral(":")) + QString::number(mm);
    if (texte.size() == 4)
        texte.prepend(u'0');
    return texte;
}

QString libelleJour(int32_t minutes)
{
    //: the day of the evening an hour falls in: 1, 2 or 3
    return QCoreApplication::translate("Heure", "journée %1").arg(divisionPlancher(minutes, minutesParJour) + 1);
}

QString heureEtJour(int32_t minutes)
{
    const QString heure = formatHeure(minutes);
    if (minutes >= 0 && minutes < minutesParJour)
        return heure;
    return heure + QStringLiteral(" (") + libelleJour(minutes) + QLatin1Char(')');
}
