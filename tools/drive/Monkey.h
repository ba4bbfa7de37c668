#pragma once

namespace Drive {

class Driver;

// Makes that many inputs as a restless child would: taps, most of them on buttons so that it gets about, double taps,
// drags, the back key, suspends, and changes in how ads answer. Pauses are short, so much of it lands mid-animation.
void Monkey(Driver& driver, int inputs);

}  // namespace Drive
