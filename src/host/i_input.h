// Host keyboard service and the input-wait hooks.
#pragma once
#include <string>

namespace Host {

// The program is about to wait for a key or click; keys already queued are discarded next.
void InputWaitBegins();

// The queued keys are gone; the program now polls keys and pointer until a key or a left click.
void InputWaitReady();

// The next waiting keystroke as a key text (one character, or "\0" and the scan code), or ""
// when none waits. Never blocks for more than a few milliseconds.
std::string NextKey();

}  // namespace Host
