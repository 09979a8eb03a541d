// Reads one value of an INI file the way the Windows private-profile functions do.
#pragma once

#include <QString>
#include <QStringView>

// The value of `cle` in `section` of the file at `chemin`, or `defaut` when the file cannot be read or has no such
// section or key. Names match whatever their case, blanks around names and values are dropped, one pair of matching
// quotes around the value is removed, lines starting with ';' are comments, and the first matching line wins.
// A NUL byte ends a line. At most 254 characters are returned, the default included.
QString litValeurIni(const QString& chemin, QStringView section, QStringView cle, const QString& defaut);
