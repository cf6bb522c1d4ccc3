/*
 * Writes each fuzz input's bytes to a scratch file for this process and reads it back with the
 * program's line reader, so the readers get a real path. A single function-local Scratch builds
 * the base path from the temp folder and the process id on first use. At normal exit it removes
 * the file for each known extension. initialiseOnce makes a core application only when none exists
 * yet.
 */
#include "FuzzInput.h"

#include "core/LineFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace fuzz {

namespace {

// The scratch files' common path; they go when the process ends normally.
struct Scratch {
    std::string base;
    Scratch()
        : base(QDir::tempPath().toLocal8Bit().toStdString() + "/pusula-fuzz-" +
               std::to_string(::getpid()))
    {
    }
    ~Scratch()
    {
        for (const char *ext : {".txt", ".ayr", ".kls1", ".kls2", ".xls", ".xlsx", ".ods"})
            std::remove((base + ext).c_str());
    }
};

const std::string &scratchBase()
{
    // The Scratch is built on the first call and destroyed at normal process exit, which removes
    // the files.
    static const Scratch scratch;
    return scratch.base;
}

} // namespace

QString scratchFile(const uint8_t *data, size_t size, const char *extension)
{
    const std::string path = scratchBase() + extension;
    std::FILE *f = std::fopen(path.c_str(), "wb");
    if (!f)
        std::abort(); // the fuzzing itself cannot go on
    // "wb" truncates the previous input, and an empty input leaves an empty file.
    if (size > 0 && std::fwrite(data, 1, size, f) != size)
        std::abort();
    std::fclose(f);
    return QString::fromStdString(path);
}

QStringList lines(const uint8_t *data, size_t size, const char *extension)
{
    initialiseOnce();
    const LineFile::ReadResult file = LineFile::read(scratchFile(data, size, extension));
    if (!file.ok)
        std::abort();
    return file.lines;
}

void initialiseOnce()
{
    static int argc = 1;
    static char name[] = "pusula-fuzz";
    static char *argv[] = {name, nullptr};
    // argc and argv are static because QCoreApplication keeps referring to them for as long as it
    // lives.
    static QCoreApplication *app = QCoreApplication::instance()
                                       ? nullptr
                                       : new QCoreApplication(argc, argv);
    (void)app;
}

} // namespace fuzz
