#pragma once
// Writes report documents to PDF files on every core while the caller goes on building the
// next ones: drawing a document shares nothing, building one uses the shared report objects
// and stays on the caller's thread.
#include "reports/ReportDocument.h"

#include <QString>
#include <QStringList>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class PdfQueue
{
public:
    // Draws one document into a file; false with a Turkish message when it cannot.
    using Writer = std::function<bool(const ReportDocument &, const QString &path, QString *error)>;

    // `writer`: writeReportPdf unless a test gives its own.
    explicit PdfQueue(Writer writer = {});
    ~PdfQueue(); // waits for what was queued
    PdfQueue(const PdfQueue &) = delete;
    PdfQueue &operator=(const PdfQueue &) = delete;

    // Queues a document for `path`; a message about it names `shownName` (the path when
    // empty). Waits while the queue is full, so documents are never built much faster than
    // they are drawn and memory stays flat however many there are.
    void add(ReportDocument doc, const QString &path, const QString &shownName = {});
    // Waits until every queued document is written. false: the first failure's Turkish message
    // in `error`, naming its file; the other files are still whole or not written at all.
    bool finish(QString *error);
    // The files written, in the order they were queued (call after finish()).
    QStringList written() const;
    // How many documents wait at most, besides the ones being drawn.
    int capacity() const { return m_capacity; }

private:
    struct Job {
        ReportDocument doc;
        QString path, shownName;
        int index;
    };
    void work();

    Writer m_writer;
    int m_capacity = 1;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake, m_done, m_room;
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
