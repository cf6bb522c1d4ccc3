#pragma once
// The preview of a report run: page through, zoom, print, save as PDF. It does not block the
// window that asked for it.
#include "reports/ReportDocument.h"

#include <QWidget>
#include <memory>

class QLabel;
class QPrintPreviewWidget;
class QPrinter;
class Report;

class ReportPreview : public QWidget
{
    Q_OBJECT
public:
    // Runs the report and shows its preview; `pdfName` is the name proposed for a PDF.
    static ReportPreview *open(Report &report, const QString &pdfName, QWidget *owner = nullptr);

    const ReportDocument &document() const { return m_doc; }
    void printDocument();   // the system print dialog
    // Asks for a name and writes the PDF, confirming where it went; false when cancelled
    // (told by a quiet line in the bar, no message) or not written (an error message).
    bool savePdf();
    void showPage(int page); // 1-based
    int currentPage() const;

    ~ReportPreview() override;

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    ReportPreview(Report &report, ReportDocument doc, const QString &pdfName);
    void paint(QPrinter *printer);
    void updatePageLabel();

    std::unique_ptr<QPrinter> m_printer; // the preview's page setup; outlives the preview widget
    Report &m_report;
    ReportDocument m_doc;
    QString m_pdfName;
    QPrintPreviewWidget *m_preview;
    QLabel *m_pageLabel;
    QLabel *m_durum;     // what the last PDF save did
};
