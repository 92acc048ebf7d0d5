#pragma once

// The hourglass pointer. It doubles as the program's busy flag: commands
// started from a picture button, a grid double-click or a day double-click do
// nothing while it shows. It does not nest: restoring always brings back the
// normal arrow, as the commands expect when one calls another.
class BusyPointer
{
public:
    BusyPointer() { show(); }
    ~BusyPointer() { restore(); }
    BusyPointer(const BusyPointer &) = delete;
    BusyPointer &operator=(const BusyPointer &) = delete;

    static void show();
    static void restore();
    static bool isBusy();
};
