#include "ecranconsommateur.h"

namespace {
namespace disposition {
constexpr QRect titre{50, 98, 285, 40};
} // namespace disposition
} // namespace

EcranConsommateur::EcranConsommateur()
    : Ecran(QStringLiteral("consommateur"), QStringLiteral(":/kova/titre_consommateur.svg"), disposition::titre)
{
}
