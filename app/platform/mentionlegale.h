// The legal notice, the same words at the foot of the home screen and of the printed report.
#pragma once

#include <QString>

QString mentionLegale();
