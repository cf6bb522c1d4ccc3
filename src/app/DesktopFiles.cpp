/*
 * Decides, without opening any window, which window the program's files go to and which place each
 * file fills. plan walks the arguments once and sorts each by suffix into a Plan field and the
 * window it needs. Files it cannot place go into three lists: missing, unreadable and refused.
 * After the loop, a class file given without a point-values file gets one looked up by
 * pointValuesBeside, and the three lists are joined into the plan's message. pointValuesBeside
 * builds candidate base names, and existing probes them in the class file's folder.
 */
#include "app/DesktopFiles.h"

#include "core/ExamFile.h"

#include <QDir>
#include <QFileInfo>

namespace DesktopFiles {

namespace {

QString suffixOf(const QString &path)
{
    // Lowercased so that "A.KLS2" and "a.kls2" both match the lowercase literals that plan
    // compares against.
    return QFileInfo(path).suffix().toLower();
}

// The first existing file of `names` in `dir`, whatever the case of its suffix.
QString existing(const QDir &dir, const QStringList &names)
{
    // Names are tried in list order, and for each name ".kls1" is tried before ".KLS1", so a file
    // with the class file's own name wins over the proposed names. Only these two spellings of the
    // suffix are tried.
    for (const QString &name : names)
        for (const QString &suffix : {QStringLiteral(".kls1"), QStringLiteral(".KLS1")}) {
            const QFileInfo f(dir.filePath(name + suffix));
            if (f.isFile())
                return f.filePath();
        }
    // An empty result leaves the plan's pointValues empty.
    return QString();
}

} // namespace

QString pointValuesBeside(const QString &classFile)
{
    const QFileInfo info(classFile);
    // completeBaseName drops only the last suffix, so "9A-Fizik klasik.kls2" gives "9A-Fizik
    // klasik".
    const QString base = info.completeBaseName();
    QStringList names{base};
    // The save dialogs propose "<class>-<course> klasik" and "<class> - <course> puan
    // değerleri"; either dash may be the one between class and course.
    const QString klasik = QStringLiteral(" klasik");
    if (base.endsWith(klasik)) {
        const QString sınıfDers = base.chopped(klasik.size());
        // Each dash is taken in turn as the one between class and course. For "9-A-Fizik", the
        // dashes at 1 and 3 give "9 - A-Fizik puan değerleri" and "9-A - Fizik puan değerleri".
        for (qsizetype i = sınıfDers.indexOf(u'-'); i >= 0; i = sınıfDers.indexOf(u'-', i + 1))
            names << sınıfDers.left(i) + QStringLiteral(" - ") + sınıfDers.mid(i + 1) +
                         QStringLiteral(" puan değerleri");
    }
    // names starts with the class file's own base name, so a .kls1 of the same name is found
    // first.
    return existing(info.dir(), names);
}

Plan plan(const QStringList &arguments)
{
    Plan p;
    // Kept apart so the message gives the unreadable files with their reasons first, then the
    // missing ones, then the refused ones.
    QStringList unopened, missing, unreadable;
    // mid(1) skips the program's name, which comes first.
    for (const QString &arg : arguments.mid(1)) {
        const QFileInfo info(arg);
        if (!info.exists()) {
            missing << arg;
            continue;
        }
        const QString suffix = suffixOf(arg);
        // A null place with Menu marks a folder or a file of no known kind; the check below
        // refuses it.
        Window window = Window::Menu;
        QString *place = nullptr;
        // Keeps the exam read here so that OpenFiles can load it without reading it a second time.
        std::optional<SınavDosyası> sınav;
        if (info.isFile() && suffix == QLatin1String("kls2")) {
            window = Window::Classic;
            place = &p.classFile;
        } else if (info.isFile() && suffix == QLatin1String("kls1")) {
            window = Window::Classic;
            place = &p.pointValues;
        } else if (info.isFile() && suffix == QLatin1String("txt")) {
            window = Window::Test;
            place = &p.results;
        } else if (info.isFile() && suffix == QLatin1String(SınavDosyası::kUzantı)) {
            // The file says whose exam it is; one that cannot be read is told with its reason.
            QString hata;
            // Read now because the exam's tür chooses the window; on failure, hata carries the
            // reason into the message.
            sınav = SınavDosyasıOku(arg, &hata);
            if (!sınav) {
                unreadable << arg + QStringLiteral("\n") + hata;
                continue;
            }
            // Every kind other than Test goes to the classic window.
            window = sınav->tür == SınavDosyası::Tür::Test ? Window::Test : Window::Classic;
            place = &p.examFile;
        }
        // An exam file holds the whole exam: nothing else is read into its window.
        const bool yalnızSınav = p.window != Window::Menu &&
                                 (place == &p.examFile || !p.examFile.isEmpty());
        // A file is refused when it has no kind, needs a different window from the first accepted
        // file, finds its place taken (such as a second .kls2), or breaks the exam-file rule.
        if (!place || (p.window != Window::Menu && p.window != window) || !place->isEmpty() ||
            yalnızSınav) {
            unopened << arg;
            continue;
        }
        p.window = window;
        *place = info.absoluteFilePath();
        if (place == &p.examFile)
            p.exam = std::move(sınav);
    }
    // Only when no .kls1 came among the arguments.
    if (!p.classFile.isEmpty() && p.pointValues.isEmpty())
        p.pointValues = pointValuesBeside(p.classFile);

    QStringList parts = unreadable;
    if (!missing.isEmpty())
        parts << QStringLiteral("Dosya bulunamadı:\n") + missing.join(u'\n');
    if (!unopened.isEmpty())
        parts << QStringLiteral("Bu dosya açılamadı:\n") + unopened.join(u'\n') +
                     QStringLiteral("\n\nKlasik sınav dosyaları (.kls2 ve .kls1) klasik sınav "
                                    "penceresinde, sonuç ve optik okuyucu dosyaları (.txt) test "
                                    "sınavı penceresinde, sınav dosyaları (.pusula) kendi "
                                    "sınavının penceresinde açılır; bir seferde bir sınavın "
                                    "dosyaları açılabilir.");
    // With nothing refused, parts is empty and the message stays empty.
    p.message = parts.join(QStringLiteral("\n\n"));
    return p;
}

} // namespace DesktopFiles
