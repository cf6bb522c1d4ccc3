#pragma once
// What the program sets for its whole process before it does anything, so that what it shows
// and writes is the same on every machine: a Turkish teacher's, an English one, a server.

namespace ProcessSetup {

// Before the application object of a command-line run: the commands draw their reports off
// screen whatever QT_QPA_PLATFORM says (a desktop session's "xcb" without a display would
// otherwise end the command).
void offscreenForCommands();

// Once the application object exists, since it sets the C library's locale from the
// environment: LC_NUMERIC goes back to "C", so C libraries (libxlsxwriter) write their numbers
// with a dot (a workbook's "8,625" is a broken workbook); and the program's own texts (dates,
// decimal commas) are Turkish whatever the system's locale.
void locale();

} // namespace ProcessSetup
