// The mouse driver of interrupt 33h as every host stands in for it; each host gives the driver
// its kind and its pointer.
#pragma once
#include <cstdint>

#include "host/i_mouse.h"

namespace Host {

// A driver that answers, no vector at all, a vector to a bare IRET, one whose reset fails.
enum class DriverKind { Present, Absent, Iret, Refuses };

// The driver this host offers.
DriverKind MouseDriverKind();
// The host's share of every interrupt 33h call that reaches the driver.
void OnMouseCall();
// Shows or hides the host's pointer.
void SetPointerShown(bool shown);
// Function 3: the buttons down (bit 0 left, bit 1 right) in bx, the pointer's page pixel in cx, dx.
void ReportPointer(MouseRegisters& r);

}  // namespace Host
