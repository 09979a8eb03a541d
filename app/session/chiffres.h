// Numbers written for the audience in a given locale, without group separators: the patterns every level
// and number text of the program uses. Rounding is to the nearest from the exact binary value, exact ties
// away from zero (Qt's fixed notation), and a value that rounds to zero shows no minus sign.
#pragma once

#include <QLocale>
#include <QString>

// `locale` without its group separator: 1000 is "1000", never "1 000".
QLocale sansGroupes(QLocale locale);
// "0.00": 0.5 gives "0.50".
QString chiffresDeuxDecimales(const QLocale& locale, double x);
// "0.##": 2.5 gives "2.5", 3 gives "3".
QString chiffresAuPlusDeuxDecimales(const QLocale& locale, double x);
// The shortest text that reads back as x, plain from 1e-6 up to 1e21, with an exponent beyond.
QString chiffresLePlusCourt(const QLocale& locale, double x);
