// Host keyboard service and the input-wait hooks.
#pragma once
#include <string>

namespace Host {

// The program is about to wait for a key or click; keys already queued are discarded next.
void InputWaitBegins();

// The queued keys are gone; the program now polls keys and pointer until a key or a left click.
void InputWaitReady();

// The next waiting keystroke as a key text (one character, or "\0" and the scan code), or ""
// when none waits. Never blocks.
std::string NextKey();

// Sleeps until a key or a mouse button comes or, when `seconds` is not negative, until that long
// has passed; at once when a key already waits. The program's waits and pauses call it between
// two polls and poll again after it, so a back-end may return early (on any event of its
// window); the window is kept up to date meanwhile.
void AwaitEvent(double seconds);

}  // namespace Host
