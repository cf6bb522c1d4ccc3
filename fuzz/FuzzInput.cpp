#include "FuzzInput.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace fuzz {

namespace {

std::string &scratchBase()
{
    static std::string base = [] {
        const QByteArray dir = QDir::tempPath().toLocal8Bit();
        std::string b = dir.toStdString() + "/pusula-fuzz-" + std::to_string(::getpid());
        std::atexit([] {
            for (const char *ext : {".txt", ".ayr", ".kls1", ".kls2", ".xls", ".xlsx", ".ods"})
                std::remove((scratchBase() + ext).c_str());
        });
        return b;
    }();
    return base;
}

} // namespace

QString scratchFile(const uint8_t *data, size_t size, const char *extension)
{
    const std::string path = scratchBase() + extension;
    std::FILE *f = std::fopen(path.c_str(), "wb");
    if (!f)
        std::abort(); // the fuzzing itself cannot go on
    if (size > 0 && std::fwrite(data, 1, size, f) != size)
        std::abort();
    std::fclose(f);
    return QString::fromStdString(path);
}

void initialiseOnce()
{
    static int argc = 1;
    static char name[] = "pusula-fuzz";
    static char *argv[] = {name, nullptr};
    static QCoreApplication *app = QCoreApplication::instance()
                                       ? nullptr
                                       : new QCoreApplication(argc, argv);
    (void)app;
}

} // namespace fuzz
