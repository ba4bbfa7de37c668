#pragma once

namespace Drive {

class Driver;

// If a tutorial step is on screen, waits for it to settle, taps what it asks for, and answers true.
bool TapTutorialStep(Driver& driver);
// Taps one step after another, until none has shown for two seconds.
void FollowTutorial(Driver& driver);
// For the start of a run: waits for the loading screen, by when the tables are read, and marks every step as done.
void SkipTutorial(Driver& driver);

}  // namespace Drive
