// Numbers as the user reads them: the display patterns, in the user's locale and without group separators.
#pragma once

#include <QString>

// Rounding is to the nearest from the exact binary value, exact ties away from zero (0.125 gives 0.13, 2.675 gives
// 2.67); a value that rounds to zero shows no minus sign. Infinities and NaN show the locale's own text.

// The pattern "0.00": 0.5 gives "0.50" (French "0,50").
QString texteDeuxDecimales(double x);

// The pattern "0.##": 2.5 gives "2.5", 3 gives "3", 0.126 gives "0.13".
QString texteAuPlusDeuxDecimales(double x);

// A blood-alcohol rate, "0.00 gr/l": 0.5 gives "0.50 gr/l".
QString texteTaux(double x);

// The shortest text that reads back as x: 0.5 gives "0.5", 1.0 gives "1". Plain decimals from 1e-6 up to 1e21,
// an exponent beyond, so that no value makes a text hundreds of digits long.
QString texteLePlusCourt(double x);
