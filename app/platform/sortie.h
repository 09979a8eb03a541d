// Ending the program at once, without saving anything. Tests put their own ending in place.
#pragma once

#include <functional>

void quitteProgramme();

// For tests: what quitteProgramme does instead; an empty function restores the real ending.
void remplaceSortie(std::function<void()> sortie);
