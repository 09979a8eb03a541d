// The program's icon drawn by Qt Svg itself, so that it shows without Qt's SVG icon-engine and
// image-format plugins (a package of their own on recent Debian and Ubuntu, not always installed).
#pragma once

#include <QIcon>
#include <QString>

// The SVG file or resource `chemin` drawn as square pixmaps of the usual icon sizes, from 16 to
// 256 device pixels; an empty icon when it cannot be read.
QIcon iconeSvg(const QString& chemin);
