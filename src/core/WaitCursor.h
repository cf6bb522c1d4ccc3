#pragma once
// Shows the wait cursor for the lifetime of the object, so every way out of a long
// command restores the normal one.
class WaitCursor
{
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};
