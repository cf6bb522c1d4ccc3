#pragma once
// Every reader of outside input opens a path, so a fuzz input is written to a scratch file
// first: the readers are exercised exactly as the program calls them.
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>

namespace fuzz {

// Writes the bytes to this process's scratch file with the given extension and returns its
// path. The file is replaced at every call and removed when the process ends.
QString scratchFile(const uint8_t *data, size_t size, const char *extension);

// The lines of one of the program's text files holding the bytes, read as the windows read
// them. A scratch file always reads: a failure stops the fuzzing.
QStringList lines(const uint8_t *data, size_t size, const char *extension);

// The Qt setup every target needs once (a core application for the text codecs).
void initialiseOnce();

} // namespace fuzz

// Targets define LLVMFuzzerTestOneInput; libFuzzer or fuzz/Replay.cpp calls it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);
