// The operations on whole consumers, as the navigation panel asks for them and as an evening
// brought in from outside will: the screens learn of them by being drawn again.
#pragma once

#include "session.h"

// Makes `consommateur` the current one.
void changeDeConsommateur(Session& session, int16_t consommateur);

// Consumer 1's profile (not his next entry time) and his whole table copied over consumer 2's,
// who becomes the current one.
void copieLeConsommateur1Sur2(Session& session);

// Empties a consumer's table and gives him the default profile back; the current consumer stays.
void effaceLeConsommateur(Session& session, int16_t consommateur);
