#include "textesnombres.h"

#include "chiffres.h"

// In the default locale, which the program's language sets (prepareLangue).
QString texteDeuxDecimales(double x) { return chiffresDeuxDecimales(QLocale(), x); }

QString texteAuPlusDeuxDecimales(double x) { return chiffresAuPlusDeuxDecimales(QLocale(), x); }

QString texteTaux(double x) { return texteDeuxDecimales(x) + QStringLiteral(" gr/l"); }

QString texteLePlusCourt(double x) { return chiffresLePlusCourt(QLocale(), x); }
