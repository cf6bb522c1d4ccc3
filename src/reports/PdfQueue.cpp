/*
 * A pool of worker threads, one for each reported hardware thread, writes queued documents through
 * the writer while the caller keeps adding more. add() blocks whenever as many jobs wait as there
 * are threads. Each job carries its slot in m_results, so results stay in queue order whatever
 * order the threads finish in. m_pending counts jobs added but not yet finished, and finish() and
 * the destructor both wait for it to reach zero. All shared state is guarded by the one mutex.
 */
#include "reports/PdfQueue.h"

#include "reports/ReportPainter.h"

#include <QDir>

#include <algorithm>
#include <exception>
#include <new>

PdfQueue::PdfQueue(Writer writer) : m_writer(std::move(writer))
{
    if (!m_writer)
        m_writer = [](const ReportDocument &doc, const QString &path, QString *error) {
            return writeReportPdf(doc, path, error);
        };
    // hardware_concurrency() may return 0 when the count is unknown, so max keeps at least one
    // worker; the same number caps how many jobs wait.
    const unsigned n = std::max(1u, std::thread::hardware_concurrency());
    m_capacity = int(n);
    for (unsigned i = 0; i < n; ++i)
        m_threads.emplace_back([this] { work(); });
}

PdfQueue::~PdfQueue()
{
    {
        std::unique_lock lock(m_mutex);
        // Waiting for every job to finish before setting m_stopping means no worker stops while
        // work is still queued, so nothing added is dropped.
        m_done.wait(lock, [this] { return m_pending == 0; });
        m_stopping = true;
    }
    m_wake.notify_all();
    for (std::thread &t : m_threads)
        t.join();
}

void PdfQueue::add(ReportDocument doc, const QString &path, const QString &shownName)
{
    {
        std::unique_lock lock(m_mutex);
        m_room.wait(lock, [this] { return int(m_jobs.size()) < m_capacity; });
        m_jobs.push_back({std::move(doc), path, shownName.isEmpty() ? path : shownName,
                          int(m_results.size())});
        m_results.push_back({path, QString(), false});
        ++m_pending;
    }
    m_wake.notify_one();
}

void PdfQueue::work()
{
    for (;;) {
        Job job;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
            // The queue can only be empty here when stopping, since otherwise the wait needs a
            // job; leftover jobs are still drained first.
            if (m_jobs.empty())
                return;
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
        }
        // A place has just been freed, so one add() blocked on a full queue may go on.
        m_room.notify_one();
        // A failure while drawing (memory running out on a huge class) fails this file, not
        // the program: the other files go on and the caller is told which one it was.
        const QString name = QDir::toNativeSeparators(job.shownName);
        QString error;
        try {
            if (!m_writer(job.doc, job.path, &error) && error.isEmpty())
                error = QStringLiteral("PDF dosyası yazılamadı: %1").arg(name);
            else if (!error.isEmpty() && job.shownName != job.path)
                error.replace(QDir::toNativeSeparators(job.path), name);
        } catch (const std::bad_alloc &) {
            error = QStringLiteral("PDF dosyası yazılamadı: %1 (bellek yetmedi)").arg(name);
        } catch (const std::exception &e) {
            error = QStringLiteral("PDF dosyası yazılamadı: %1 (%2)").arg(name, QString::fromLocal8Bit(e.what()));
        } catch (...) {
            error = QStringLiteral("PDF dosyası yazılamadı: %1").arg(name);
        }
        job.doc = ReportDocument{}; // its pictures go now, not when the next job comes
        {
            std::lock_guard lock(m_mutex);
            m_results[size_t(job.index)].error = error;
            m_results[size_t(job.index)].done = true;
            --m_pending;
        }
        m_done.notify_all();
    }
}

bool PdfQueue::finish(QString *error)
{
    std::unique_lock lock(m_mutex);
    m_done.wait(lock, [this] { return m_pending == 0; });
    for (const Result &r : m_results)
        if (!r.error.isEmpty()) {
            if (error)
                *error = r.error;
            // This is the first failure in queue order, which need not be the first one that
            // happened in time.
            return false;
        }
    return true;
}

QStringList PdfQueue::written() const
{
    std::lock_guard lock(m_mutex);
    QStringList out;
    for (const Result &r : m_results)
        if (r.done && r.error.isEmpty())
            out << r.path;
    return out;
}
