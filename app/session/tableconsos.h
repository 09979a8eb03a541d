// The four operations that keep a consumer's table in order, each on the consumer it names. None
// of them touches the curves.
#pragma once

#include "session.h"

// Adds an entry after every entry of equal or earlier time. Returns its position, or -1 when
// the table is full (the table is then unchanged). `titrage` is rounded halves to even.
int32_t ajouteConso(Session& session, int16_t consommateur, int16_t heure, int32_t nature, int32_t indexVerre,
                    int32_t contenance, int16_t typeAlcool, double titrage);

// Opens a gap where an entry of time `heure` belongs and returns its position; -1 if all 25
// positions are used and none is later.
int32_t placeConso(Session& session, int16_t consommateur, int16_t heure);

// Empties the table.
void effaceConsos(Session& session, int16_t consommateur);

// Deletes the entry at `position` and closes the gap. False when the position is not a used one.
bool supprimeConso(Session& session, int16_t consommateur, int16_t position);
