// The clock and day texts shown for a time in minutes from 00:00 of the first day.
#pragma once

#include <QString>
#include <cstdint>

// hh:mm of the day: 545 gives "09:05", 2000 gives "09:20". A negative time keeps its sign
// in the hours: -30 gives "-1:30".
QString formatHeure(int32_t minutes);

// "journée " and the day number in the program's language: 0 to 1439 give "journée 1". The
// evening file writes its own, always in French (soiree.h).
QString libelleJour(int32_t minutes);

// The clock text, with the day after it when it is not the first: 155 gives "02:35", 1595
// "02:35 (journée 2)".
QString heureEtJour(int32_t minutes);
