#include "reports/PdfQueue.h"

#include "reports/ReportPainter.h"

#include <algorithm>

PdfQueue::PdfQueue()
{
    const unsigned n = std::max(1u, std::thread::hardware_concurrency());
    for (unsigned i = 0; i < n; ++i)
        m_threads.emplace_back([this] { work(); });
}

PdfQueue::~PdfQueue()
{
    {
        std::unique_lock lock(m_mutex);
        m_done.wait(lock, [this] { return m_pending == 0; });
        m_stopping = true;
    }
    m_wake.notify_all();
    for (std::thread &t : m_threads)
        t.join();
}

void PdfQueue::add(ReportDocument doc, const QString &path)
{
    {
        std::lock_guard lock(m_mutex);
        m_jobs.push_back({std::move(doc), path, int(m_results.size())});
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
            if (m_jobs.empty())
                return;
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
        }
        QString error;
        if (!writeReportPdf(job.doc, job.path, &error) && error.isEmpty())
            error = job.path;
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
