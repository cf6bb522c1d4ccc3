#pragma once
// Writes report documents to PDF files on every core while the caller goes on building the
// next ones: drawing a document shares nothing, building one uses the shared report objects
// and stays on the caller's thread.
#include "reports/ReportDocument.h"

#include <QString>
#include <QStringList>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

class PdfQueue
{
public:
    PdfQueue();
    ~PdfQueue(); // waits for what was queued
    PdfQueue(const PdfQueue &) = delete;
    PdfQueue &operator=(const PdfQueue &) = delete;

    void add(ReportDocument doc, const QString &path);
    // Waits until every queued document is written. false: the first failure's Turkish message
    // in `error`; the other files are still whole or not written at all.
    bool finish(QString *error);
    // The files written, in the order they were queued (call after finish()).
    QStringList written() const;

private:
    struct Job {
        ReportDocument doc;
        QString path;
        int index;
    };
    void work();

    mutable std::mutex m_mutex;
    std::condition_variable m_wake, m_done;
    std::deque<Job> m_jobs;
    std::vector<std::thread> m_threads;
    struct Result {
        QString path, error;
        bool done = false;
    };
    std::vector<Result> m_results;
    int m_pending = 0;
    bool m_stopping = false;
};
