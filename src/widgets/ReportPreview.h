#pragma once
// The preview of a report run: page through, zoom, print, save as PDF. It does not block the
// window that asked for it.
#include "reports/ReportDocument.h"

#include <QWidget>
#include <functional>
#include <memory>

class QLabel;
class QPrintPreviewWidget;
class QPrinter;

class ReportPreview : public QWidget
{
    Q_OBJECT
public:
    // Shows a report's preview; `pdfName` is the name proposed for a PDF, `kapanınca` is run
    // when the preview closes.
    static ReportPreview *open(ReportDocument doc, const QString &pdfName, QWidget *owner = nullptr,
                               std::function<void()> kapanınca = {});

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
    ReportPreview(ReportDocument doc, const QString &pdfName, std::function<void()> kapanınca);
    void paint(QPrinter *printer);
    void updatePageLabel();

    std::unique_ptr<QPrinter> m_printer; // the preview's page setup; outlives the preview widget
    std::function<void()> m_kapanınca;
    ReportDocument m_doc;
    QString m_pdfName;
    QPrintPreviewWidget *m_preview;
    QLabel *m_pageLabel;
    QLabel *m_durum;     // what the last PDF save did
};
