#include "ecranconsommation.h"

namespace {
namespace disposition {
constexpr QRect Titre{50, 97, 285, 40};
} // namespace disposition
} // namespace

EcranConsommation::EcranConsommation()
    : Ecran(QStringLiteral("consommation"), QStringLiteral(":/kova/titre_consommation.svg"), disposition::Titre)
{
}
