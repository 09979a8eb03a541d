// Letting the program finish what it left for later, without waiting for time to pass.
#pragma once

// Delivers the events posted so far and the timers already due, then what those leave in turn,
// until a pass delivers nothing: what was to happen has happened, and a test may check that
// nothing more did. False when the program never comes to rest.
[[nodiscard]] bool jusquAuRepos();
