#pragma once
// Carries out what DesktopFiles decided for the files the program was started with.
#include "app/DesktopFiles.h"

class QWidget;

namespace OpenFiles {
// Opens the plan's window with its files (point values before the class), or leaves the main
// menu as it is; then tells the plan's message, if any. Returns the window opened, or nullptr.
QWidget *open(const DesktopFiles::Plan &plan);
} // namespace OpenFiles
