#include "mentionlegale.h"

#include <QCoreApplication>

QString mentionLegale()
{
    return QCoreApplication::translate("MentionLegale", "KOVA est un outil de prévention : les courbes sont des "
                                                        "estimations, pas une mesure de l'alcoolémie.");
}
