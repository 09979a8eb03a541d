#include "ecrancourbe.h"

namespace {
namespace disposition {
constexpr QRect titre{50, 90, 285, 40};
} // namespace disposition
} // namespace

EcranCourbe::EcranCourbe()
    : Ecran(QStringLiteral("courbe"), QStringLiteral(":/kova/titre_courbe.svg"), disposition::titre)
{
}
