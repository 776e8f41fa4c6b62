/*
 * Quits by throwing the exit status as an exception.
 */
#include "host/i_system.h"

namespace Host {

void Quit(int status) { throw ExitRequest{status}; }

}  // namespace Host
