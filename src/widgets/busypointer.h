#pragma once

// The hourglass pointer while a piece of work runs: shown when the guard is
// made and taken back when it goes, on every way out. Guards nest; the arrow
// comes back when the outermost one goes. A message box or a dialog is shown
// outside any guard, so that the user answers it with the normal arrow.
class BusyPointer
{
public:
    BusyPointer();
    ~BusyPointer();
    BusyPointer(const BusyPointer &) = delete;
    BusyPointer &operator=(const BusyPointer &) = delete;
};
