#pragma once
// Reading a whole file that came from outside, without trusting its size: a file that grows
// while it is read, or a device that never ends, must not take all the memory.
#include <QByteArray>
#include <QIODevice>
#include <optional>

// Reads the device to its end; nothing (nullopt) when it holds more than `cap` bytes. The
// buffer grows with what is read, so a small file costs a small buffer. A read error ends the
// reading early: callers check the device's error afterwards.
std::optional<QByteArray> readBounded(QIODevice &device, qint64 cap);
