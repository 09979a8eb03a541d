// Where this build and its sources put what a few tests read or run. Compiled apart, from a file
// the build writes, rather than on each test's compile line: a test's own compile line then holds
// no path of the clone, and the compiler cache serves it to every clone of the project.
#pragma once

#include <QString>

namespace chemins {
QString soirees();      // the prepared evenings (soirees/)
QString readme();       // README.md
QString traductions();  // the translations' sources (traductions/)
QString sourcesDuProgramme(); // app/, where lupdate finds the program's texts
QString lupdate();      // Qt's lupdate
QString programme();    // the program built
QString calcul();       // the engine built
// Libraries of the engine's name that fail: without its function, with a function that nothing
// defines, giving levels that are not finite numbers.
QString calculSansFonction();
QString calculIndefini();
QString calculNonFini();
} // namespace chemins
