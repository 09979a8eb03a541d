// Reading a number back from a text that comes from outside the program (kova.ini, the command
// line), and rounding reals.
#pragma once

#include <QStringView>
#include <cstdint>

// The number at the start of a text: leading blanks are skipped, then an optional sign,
// digits with an optional '.' and fraction, and an optional exponent are read up to the
// first character that cannot continue the number. A text without one reads as 0.
// "12 ANS" gives 12, "0.8" gives 0.8, "0,8" gives 0, "abc" gives 0. The value is the nearest double, as C's strtod
// gives it in the "C" locale: too large reads as an infinity, too small as a zero, each with the text's sign.
double nombreEnTete(QStringView texte);

// Nearest integer, halves to the even neighbour (12.5 gives 12, 13.5 gives 14). Values
// beyond the type's range give its nearest bound and NaN gives 0, so no text can overflow.
int16_t arrondiInt16(double x);
int32_t arrondiInt32(double x);

// x rounded to hundredths from its exact binary value, exact ties away from zero, as the number
// texts show it (texteDeuxDecimales: 0.125 gives 0.13, 2.675 gives 2.67): the double nearest to the
// hundredths shown. x is finite.
double arrondiCentiemes(double x);
