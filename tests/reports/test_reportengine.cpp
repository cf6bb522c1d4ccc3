/*
 * Tests the report engine with Qt Test. A report is built from sections and controls. Its
 * ReportStart, DataInitialize and FetchData callbacks run it into a ReportDocument, which is a
 * list of pages of positioned items. That document is then painted, written as PDF or handed to a
 * PdfQueue. Layout tests check event order, page breaks and field values on the produced items,
 * all in twips. Rendering tests paint a page into a QImage whose painter is scaled to twips, then
 * measure where dark pixels land. The queue tests swap in a drawing function that throws or
 * blocks, to check per-file errors and that adding is held back while drawing stalls.
 */
#include "reports/PdfQueue.h"
#include "reports/Report.h"
#include "reports/ReportPainter.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <new>
#include <stdexcept>
#include <thread>

using Kind = ReportItem::Kind;

namespace {

// A class-list report like the real ones: a tall header, one line per student, a footer.
struct ListReport {
    // The second constructor argument comes back as the document's caption, as pagination checks.
    Report report{QStringLiteral("rprListe"), QStringLiteral("Sınıf Listesi")};
    // How many records FetchData hands out before it returns false.
    int records = 0;
    // Number of the last record served, counting from 1. ReportStart sets it back to 0, so every
    // run starts again at record 1.
    int cursor = 0;
    // Counts every FetchData call, including the final one that returns false, so one run of N
    // records adds N + 1.
    int fetches = 0;

    explicit ListReport(int count) : records(count)
    {
        // Every control is shifted by the left margin: a control at x 0 lands at x 900 on the
        // page, as pagination checks.
        report.leftMargin = 900;
        // With the 720-twip top margin that pagination expects, the header covers 720..2295, and
        // the first detail line starts at 2295.
        report.pageHeader.height = 1575;
        report.detail.height = 285;
        report.pageFooter.height = 765;
        report.add(report.pageHeader, Kind::Label, "lblBaslik", QRect(0, 100, 9000, 400), "Sınıf Listesi");
        report.add(report.pageHeader, Kind::Field, "fldOkul", QRect(0, 600, 9000, 300)).field = "Okul";
        report.add(report.pageHeader, Kind::Field, "fldIlkNo", QRect(0, 1000, 2000, 300)).field = "No";
        // Three detail controls per record, which is why pagination divides the detail item count
        // by 3.
        report.add(report.detail, Kind::Field, "fldNo", QRect(0, 0, 1000, 285)).field = "No";
        report.add(report.detail, Kind::Field, "fldAd", QRect(1100, 0, 5000, 285)).field = "Ad";
        // "Yok" is never declared or set, so these items always carry empty text.
        report.add(report.detail, Kind::Field, "fldYok", QRect(6200, 0, 1000, 285)).field = "Yok";
        report.add(report.pageFooter, Kind::Label, "lblAlt", QRect(0, 200, 9000, 300), "Pusula");
        report.add(report.pageFooter, Kind::Field, "fldSonNo", QRect(0, 450, 2000, 300)).field = "No";

        // The callbacks capture this ListReport's address, so run the report while the object is
        // alive, as in ListReport(2).report.run() inside one expression.
        report.ReportStart = [this](Report &) { cursor = 0; };
        // Declares No and Ad, and sets Okul once per run. FetchData never changes Okul, so it
        // shows the same value on every page.
        report.DataInitialize = [](Report &r) {
            r.addField("No");
            r.addField("Ad");
            r.setField("Okul", "Atatürk Lisesi");
        };
        // Each call that returns true publishes the next record's No and Ad. Header and footer
        // fields then read them as the page's first and last record.
        report.FetchData = [this](Report &r) {
            ++fetches;
            // Once every record is served, the call returns false without touching the fields.
            // With records 0, the very first call ends the run.
            if (cursor >= records)
                return false;
            ++cursor;
            r.setField("No", QString::number(cursor));
            r.setField("Ad", QStringLiteral("Öğrenci %1").arg(cursor));
            return true;
        };
    }
};

// Keeps the page's items of one section in page order. The names compared are the section strings
// on the items, such as "PageHeader", "Detail" and "PageFooter".
QList<ReportItem> itemsOf(const ReportPage &page, const QString &section)
{
    QList<ReportItem> items;
    for (const ReportItem &item : page.items) {
        if (item.section == section)
            items.append(item);
    }
    return items;
}

// Wraps a single item in a one-page document, so a rendering test can paint it alone.
ReportDocument oneItemDocument(const ReportItem &item)
{
    ReportDocument doc;
    doc.pages.append(ReportPage{{item}});
    return doc;
}

// Builds a Detail-section label with the given rectangle in twips and text. Callers adjust kind,
// alignment, border or font on the returned copy.
ReportItem textItem(const QRect &twips, const QString &text, int points = 12)
{
    ReportItem item;
    item.section = "Detail";
    item.control = "lbl";
    item.kind = Kind::Label;
    item.twips = twips;
    item.text = text;
    item.font = QFont("Liberation Sans", points);
    return item;
}

// Renders a page the way the preview and the printer do: a device of some dpi, the painter
// scaled so its units are twips. `deviceDpi` is what the device reports for font sizes.
QImage renderPage(const ReportDocument &doc, int page, int dpi, int deviceDpi = 0)
{
    // Pixel size follows from twips with integer division: 11906 twips at 144 dpi gives 11906 *
    // 144 / 1440 = 1190 pixels.
    QImage image(doc.pageWidth() * dpi / 1440, doc.pageHeight() * dpi / 1440, QImage::Format_RGB32);
    // Resolution is stored as dots per metre, so 144 dpi becomes qRound(144 / 0.0254) = 5669. A
    // nonzero deviceDpi lets the image report a different resolution from the one it is painted
    // at.
    const int metres = qRound((deviceDpi ? deviceDpi : dpi) / 0.0254);
    image.setDotsPerMeterX(metres);
    image.setDotsPerMeterY(metres);
    image.fill(Qt::white);
    QPainter painter(&image);
    // After this scale, one painter unit is one twip: at 144 dpi, 10 twips make a pixel.
    painter.scale(dpi / 1440.0, dpi / 1440.0);
    paintReportPage(painter, doc, page);
    return image;
}

// Only fairly dark pixels count, so pale antialiased edges don't widen the measured ink.
bool isInk(QRgb pixel) { return qGray(pixel) < 200; }

// Returns the smallest rectangle holding every ink pixel in the area, clipped to the image. It
// returns a null, invalid QRect when the area holds no ink, which the tests check with isValid().
QRect inkBounds(const QImage &image, const QRect &area)
{
    QRect bounds;
    const QRect clipped = area.intersected(image.rect());
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        for (int x = clipped.left(); x <= clipped.right(); ++x) {
            // Uniting with a one-pixel rect grows the bounds; a null starting rect simply becomes
            // the first pixel.
            if (isInk(image.pixel(x, y)))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// Separate runs of inked rows: one per line of text.
int inkBands(const QImage &image, const QRect &area)
{
    // Counts rows where ink starts after a row without ink. For example, rows ink, ink, blank, ink
    // give 2. The area is not clipped, so callers must pass one inside the image.
    int bands = 0;
    bool inBand = false;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        bool ink = false;
        for (int x = area.left(); x <= area.right() && !ink; ++x)
            ink = isInk(image.pixel(x, y));
        if (ink && !inBand)
            ++bands;
        inBand = ink;
    }
    return bands;
}

// Each coordinate is truncated on its own. At 144 dpi, (2000, 3000, 1500, 600) twips becomes (200,
// 300, 150, 60) pixels.
QRect toPixels(const QRect &twips, int dpi)
{
    return QRect(twips.x() * dpi / 1440, twips.y() * dpi / 1440,
                 twips.width() * dpi / 1440, twips.height() * dpi / 1440);
}

} // namespace

// Each slot is one test. A slot ending in _data supplies the rows that the slot of the same name
// runs once each.
class ReportEngineTest : public QObject
{
    Q_OBJECT
private slots:
    void eventsAndDetails_data();
    void eventsAndDetails();
    void pagination_data();
    void pagination();
    void fieldValuesFollowTheRecords();
    void tallDetailGetsItsOwnPage();
    void secondRunStartsAfresh();
    void fieldsCollection();
    void controlsByName();
    void findAndText();
    void labelKeepsLineBreaks();
    void pdfOfThousandRows();
    void pdfFollowsOrientation();
    void pdfWriteFailsWithMessage();
    void pdfReplacesExistingFile();
    void pdfQueueSurvivesAFailingDocument();
    void pdfQueueHoldsFewDocuments();
    void textStaysInsideItsRect_data();
    void textStaysInsideItsRect();
    void textLines_data();
    void textLines();
    void fontSizeOnPaper_data();
    void fontSizeOnPaper();
    void missingFontFallsBackToSans();
    void pictureKeepsAspectRatio_data();
    void pictureKeepsAspectRatio();
    void shapesAndBordersDrawFrames();
    void textKeepsAnInnerMargin_data();
    void textKeepsAnInnerMargin();
    void wordsAreNeverBroken_data();
    void wordsAreNeverBroken();
};

void ReportEngineTest::eventsAndDetails_data()
{
    QTest::addColumn<bool>("withInit");
    QTest::addColumn<int>("records"); // -1: no FetchData
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<int>("details");
    // FetchData is called once more than the records it accepts, because the last call returns
    // false. Without FetchData the detail section prints exactly once.
    const QString rs = "ReportStart", di = "DataInitialize", fd = "FetchData";
    QTest::newRow("no data code") << false << -1 << QStringList{rs} << 1;
    QTest::newRow("DataInitialize only") << true << -1 << QStringList{rs, di} << 1;
    QTest::newRow("three records") << true << 3 << QStringList{rs, di, fd, fd, fd, fd} << 3;
    QTest::newRow("FetchData only") << false << 2 << QStringList{rs, fd, fd, fd} << 2;
    QTest::newRow("no records") << true << 0 << QStringList{rs, di, fd} << 0;
}

void ReportEngineTest::eventsAndDetails()
{
    QFETCH(bool, withInit);
    QFETCH(int, records);
    QFETCH(QStringList, events);
    QFETCH(int, details);

    // Three one-label sections, small enough that everything fits on a single page.
    Report report("rpr", "Rapor");
    report.pageHeader.height = 500;
    report.detail.height = 300;
    report.pageFooter.height = 400;
    report.add(report.pageHeader, Kind::Label, "lblUst", QRect(0, 0, 2000, 300), "Üst");
    report.add(report.detail, Kind::Label, "lblSatir", QRect(0, 0, 2000, 300), "Satır");
    report.add(report.pageFooter, Kind::Label, "lblAlt", QRect(0, 0, 2000, 300), "Alt");

    QStringList log;
    // Counts down. left-- > 0 tests the old value, so 3 gives true, true, true, then false: four
    // FetchData calls and three details.
    int left = records;
    report.ReportStart = [&](Report &) { log << "ReportStart"; };
    if (withInit)
        report.DataInitialize = [&](Report &) { log << "DataInitialize"; };
    if (records >= 0) {
        report.FetchData = [&](Report &) {
            log << "FetchData";
            return left-- > 0;
        };
    }

    const ReportDocument doc = report.run();
    QCOMPARE(log, events);
    QCOMPARE(doc.pages.size(), 1);
    const ReportPage &page = doc.pages.first();
    QCOMPARE(itemsOf(page, "PageHeader").size(), 1);
    QCOMPARE(itemsOf(page, "Detail").size(), details);
    QCOMPARE(itemsOf(page, "PageFooter").size(), 1);
    // Header items come first and footer items last. The footer sits at the page bottom, its top
    // at pageHeight - bottomMargin - footer height (400).
    QCOMPARE(page.items.first().control, QString("lblUst"));
    QCOMPARE(page.items.last().control, QString("lblAlt"));
    QCOMPARE(page.items.last().twips.top(), doc.pageHeight() - report.bottomMargin - 400);
}

void ReportEngineTest::pagination_data()
{
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<int>("footerHeight");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("perPage");
    QTest::addColumn<int>("pages");
    // Body from 720 + 1575 down to height - 720 - footer, filled with 285-twip lines.
    QTest::newRow("portrait") << false << 765 << 11906 << 16838 << 45 << 23;
    // Landscape body: 11906 - 720 - 765 - 2295 = 8126 twips, or 28 lines. 1000 / 28 rounds up to
    // 36 pages.
    QTest::newRow("landscape") << true << 765 << 16838 << 11906 << 28 << 36;
    // 45 lines fill the body to the last twip: the 45th still fits.
    QTest::newRow("exact fit") << false << 998 << 11906 << 16838 << 45 << 23;
    // Footer 999 leaves 12824 twips, so only 44 lines fit. That needs 22.7, rounded up to 23
    // pages.
    QTest::newRow("one twip short") << false << 999 << 11906 << 16838 << 44 << 23;
}

void ReportEngineTest::pagination()
{
    QFETCH(bool, landscape);
    QFETCH(int, footerHeight);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, perPage);
    QFETCH(int, pages);

    // 1000 records are enough to produce many page breaks and to log a layout timing.
    ListReport list(1000);
    list.report.landscape = landscape;
    list.report.pageFooter.height = footerHeight;
    QElapsedTimer timer;
    timer.start();
    const ReportDocument doc = list.report.run();
    qInfo("1000 records laid out in %lld ms", static_cast<long long>(timer.elapsed()));

    QCOMPARE(doc.landscape, landscape);
    QCOMPARE(doc.caption, QString("Sınıf Listesi"));
    QCOMPARE(doc.pageWidth(), width);
    QCOMPARE(doc.pageHeight(), height);
    QCOMPARE(doc.pages.size(), pages);

    const int bodyTop = 720 + 1575;
    // Where the footer section begins. Every detail line must end at or above this.
    const int footerTop = height - 720 - footerHeight;
    // Record number expected next, carried across pages so that each record appears exactly once
    // and in order.
    int expected = 1;
    for (int p = 0; p < doc.pages.size(); ++p) {
        const ReportPage &page = doc.pages.at(p);
        const QList<ReportItem> header = itemsOf(page, "PageHeader");
        const QList<ReportItem> details = itemsOf(page, "Detail");
        const QList<ReportItem> footer = itemsOf(page, "PageFooter");
        QCOMPARE(header.size(), 3);
        QCOMPARE(footer.size(), 2);
        QCOMPARE(header.size() + details.size() + footer.size(), page.items.size());
        // Header first, footer last, details in between.
        QCOMPARE(page.items.mid(0, 3).constLast().section, QString("PageHeader"));
        QCOMPARE(page.items.constLast().section, QString("PageFooter"));
        QCOMPARE(page.items.at(page.items.size() - 2).section, QString("PageFooter"));

        QCOMPARE(header.first().twips, QRect(900, 720 + 100, 9000, 400));
        QCOMPARE(footer.first().twips, QRect(900, footerTop + 200, 9000, 300));

        // Every page but the last is full. Portrait's last page holds 1000 - 45 * 22 = 10 lines.
        const int lines = p + 1 < doc.pages.size() ? perPage : 1000 - perPage * (pages - 1);
        QCOMPARE(details.size(), lines * 3);
        for (int i = 0; i < details.size(); i += 3) {
            const ReportItem &no = details.at(i);
            QCOMPARE(no.control, QString("fldNo"));
            QCOMPARE(no.text, QString::number(expected));
            QCOMPARE(no.twips.left(), 900);
            // Lines stack 285 twips apart from the body top, with no gap after a page break.
            QCOMPARE(no.twips.top(), bodyTop + (i / 3) * 285);
            QVERIFY2(no.twips.top() + 285 <= footerTop, "a line runs into the footer");
            ++expected;
        }
    }
    // 1000 records were seen in order, so expected ends one past the last.
    QCOMPARE(expected, 1001);
}

void ReportEngineTest::fieldValuesFollowTheRecords()
{
    // 50 records at 45 a page give a full first page and 5 lines on the second.
    ListReport list(50);
    const ReportDocument doc = list.report.run();
    QCOMPARE(doc.pages.size(), 2);

    const QList<ReportItem> names = doc.find(0, "fldAd");
    QCOMPARE(names.size(), 45);
    QCOMPARE(names.first().text, QString("Öğrenci 1"));
    QCOMPARE(names.last().text, QString("Öğrenci 45"));
    // text() gives the first matching item on the page: the first record placed there.
    QCOMPARE(doc.text(1, "fldAd"), QString("Öğrenci 46"));
    for (const ReportItem &unknown : doc.find(0, "fldYok"))
        QCOMPARE(unknown.text, QString());

    // Set in DataInitialize: on every page.
    QCOMPARE(doc.text(0, "fldOkul"), QString("Atatürk Lisesi"));
    QCOMPARE(doc.text(1, "fldOkul"), QString("Atatürk Lisesi"));
    // A header sees its page's first record, a footer its last.
    QCOMPARE(doc.text(0, "fldIlkNo"), QString("1"));
    QCOMPARE(doc.text(0, "fldSonNo"), QString("45"));
    QCOMPARE(doc.text(1, "fldIlkNo"), QString("46"));
    QCOMPARE(doc.text(1, "fldSonNo"), QString("50"));
}

void ReportEngineTest::tallDetailGetsItsOwnPage()
{
    ListReport list(3);
    // 20000 twips is taller than the whole portrait body of 13058. Each record still gets placed,
    // one per page, with header and footer around it.
    list.report.detail.height = 20000;
    const ReportDocument doc = list.report.run();
    QCOMPARE(doc.pages.size(), 3);
    for (int p = 0; p < 3; ++p) {
        QCOMPARE(doc.text(p, "fldNo"), QString::number(p + 1));
        QCOMPARE(doc.find(p, "fldNo").size(), 1);
        QCOMPARE(doc.find(p, "lblBaslik").size(), 1);
        QCOMPARE(doc.find(p, "lblAlt").size(), 1);
    }
}

void ReportEngineTest::secondRunStartsAfresh()
{
    ListReport list(60);
    const ReportDocument first = list.report.run();
    const ReportDocument second = list.report.run();
    // Each run of 60 records makes 61 FetchData calls; the same count again shows the second run
    // really ran.
    QCOMPARE(list.fetches, 2 * 61);
    QCOMPARE(second.pages.size(), first.pages.size());
    for (int p = 0; p < first.pages.size(); ++p) {
        QCOMPARE(second.pages.at(p).items.size(), first.pages.at(p).items.size());
        for (int i = 0; i < first.pages.at(p).items.size(); ++i)
            QCOMPARE(second.pages.at(p).items.at(i).text, first.pages.at(p).items.at(i).text);
    }
    // Because ReportStart reset the cursor, the second document starts at record 1 rather than
    // continuing at 61.
    QCOMPARE(second.text(0, "fldNo"), QString("1"));
}

void ReportEngineTest::fieldsCollection()
{
    Report report("rpr", "Rapor");
    // A new report has no fields until DataInitialize-style calls add them.
    QVERIFY(report.fields().isEmpty());
    report.addField("Ad");
    report.addField("No");
    report.addField("Ad");
    // Adding a name twice keeps one entry in first-added order, and a newly added field reads as
    // empty.
    QCOMPARE(report.fields(), QStringList({"Ad", "No"}));
    QCOMPARE(report.field("Ad"), QString());

    report.setField("No", "12");
    // Setting an undeclared field adds it at the end, so setField also declares.
    report.setField("Sınıf", "9-A");
    QCOMPARE(report.fields(), QStringList({"Ad", "No", "Sınıf"}));
    QCOMPARE(report.field("No"), QString("12"));
    QCOMPARE(report.field("Sınıf"), QString("9-A"));
    // Reading an unknown name gives an empty string and does not add it.
    QCOMPARE(report.field("Yok"), QString());
    QCOMPARE(report.fields().size(), 3);

    // Adding an existing field keeps its value.
    report.addField("No");
    QCOMPARE(report.field("No"), QString("12"));
}

void ReportEngineTest::controlsByName()
{
    Report report("rpr", "Rapor");
    ReportControl &label = report.add(report.pageHeader, Kind::Label, "lblBaslik", QRect(10, 20, 300, 40), "Başlık");
    label.alignment = Qt::AlignHCenter | Qt::AlignVCenter;
    label.font = QFont("Liberation Serif", 14);
    report.add(report.detail, Kind::Field, "fldAd", QRect(0, 0, 100, 100)).field = "Ad";
    report.add(report.pageFooter, Kind::Shape, "shpCizgi", QRect(0, 0, 100, 10));

    // control() returns a pointer into the report's own control, or nullptr for an unknown name.
    const ReportControl *found = report.control("lblBaslik");
    QVERIFY(found);
    QCOMPARE(found->kind, Kind::Label);
    QCOMPARE(found->text, QString("Başlık"));
    QCOMPARE(found->twips, QRect(10, 20, 300, 40));
    QCOMPARE(found->alignment, int(Qt::AlignHCenter | Qt::AlignVCenter));
    QCOMPARE(found->font.pointSize(), 14);
    QVERIFY(report.control("fldAd"));
    QCOMPARE(report.control("fldAd")->field, QString("Ad"));
    QVERIFY(report.control("shpCizgi"));
    QCOMPARE(report.control("shpCizgi")->kind, Kind::Shape);
    QCOMPARE(report.control("yok"), nullptr);

    // Changed through control(): the next run shows it.
    report.control("lblBaslik")->text = "Yeni";
    QCOMPARE(report.run().text(0, "lblBaslik"), QString("Yeni"));
}

void ReportEngineTest::findAndText()
{
    ListReport list(5);
    const ReportDocument doc = list.report.run();
    const QList<ReportItem> numbers = doc.find(0, "fldNo");
    QCOMPARE(numbers.size(), 5);
    for (int i = 0; i < numbers.size(); ++i) {
        QCOMPARE(numbers.at(i).text, QString::number(i + 1));
        QCOMPARE(numbers.at(i).section, QString("Detail"));
        QCOMPARE(numbers.at(i).kind, Kind::Field);
    }
    QCOMPARE(doc.text(0, "fldNo"), QString("1"));
    QCOMPARE(doc.text(0, "lblBaslik"), QString("Sınıf Listesi"));
    QCOMPARE(doc.text(0, "yok"), QString());
    QVERIFY(doc.find(0, "yok").isEmpty());
    // Out-of-range pages, negative or past the end, give empty results instead of failing.
    QVERIFY(doc.find(1, "fldNo").isEmpty());
    QVERIFY(doc.find(-1, "fldNo").isEmpty());
    QCOMPARE(doc.text(7, "lblBaslik"), QString());
}

void ReportEngineTest::labelKeepsLineBreaks()
{
    Report report("rpr", "Rapor");
    QImage picture(4, 2, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ReportControl &label = report.add(report.detail, Kind::Label, "lblNot", QRect(0, 0, 3000, 600),
                                      "Birinci satır\r\nİkinci satır");
    label.border = true;
    label.font = QFont("Liberation Sans", 11, QFont::Bold);
    report.add(report.detail, Kind::Image, "imgLogo", QRect(0, 0, 400, 200)).picture = picture;

    const ReportDocument doc = report.run();
    // value(0) yields a default item if nothing matches, so a missing control fails a comparison
    // instead of crashing.
    const ReportItem item = doc.find(0, "lblNot").value(0);
    // Line breaks in a label's text are copied into the item unchanged; turning them into separate
    // lines is left to layout and painting.
    QCOMPARE(item.text, QString("Birinci satır\r\nİkinci satır"));
    QVERIFY(item.border);
    QCOMPARE(item.font.family(), QString("Liberation Sans"));
    QVERIFY(item.font.bold());
    // The image control's picture reaches the item as the same image.
    QCOMPARE(doc.find(0, "imgLogo").value(0).picture, picture);
}

void ReportEngineTest::pdfOfThousandRows()
{
    ListReport list(1000);
    const ReportDocument doc = list.report.run();
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("liste.pdf");

    QElapsedTimer timer;
    timer.start();
    QString error;
    // On failure the message fills error, which the check prints.
    QVERIFY2(writeReportPdf(doc, path, &error), qPrintable(error));
    qInfo("PDF of %d pages written in %lld ms", int(doc.pages.size()), static_cast<long long>(timer.elapsed()));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    QVERIFY(pdf.startsWith("%PDF"));
    // "/Type /Page" also matches inside "/Type /Pages", so those are subtracted to count page
    // objects alone.
    QCOMPARE(pdf.count("/Type /Page") - pdf.count("/Type /Pages"), doc.pages.size());
    QVERIFY(pdf.contains("/Title"));
}

void ReportEngineTest::pdfFollowsOrientation()
{
    for (bool landscape : {false, true}) {
        ListReport list(3);
        list.report.landscape = landscape;
        QTemporaryDir dir;
        const QString path = dir.filePath("sayfa.pdf");
        QVERIFY(writeReportPdf(list.report.run(), path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray pdf = file.readAll();
        // A4 in points: 595 × 842.
        const int at = pdf.indexOf("/MediaBox");
        QVERIFY(at >= 0);
        const QList<QByteArray> box = pdf.mid(at, 60).split('[').value(1).split(']').value(0).simplified().split(' ');
        QCOMPARE(box.size(), 4);
        const double w = box.at(2).toDouble(), h = box.at(3).toDouble();
        // A landscape page swaps the sides, so its height must be the 595-point side.
        QCOMPARE(qRound(landscape ? h : w), 595);
        QCOMPARE(qRound(landscape ? w : h), 842);
    }
}

void ReportEngineTest::pdfWriteFailsWithMessage()
{
    QTemporaryDir dir;
    // The "yok" subfolder is never created in the temporary directory, so opening the target
    // fails.
    const QString path = dir.filePath("yok/liste.pdf");
    QString error;
    QVERIFY(!writeReportPdf(ListReport(2).report.run(), path, &error));
    // The message starts with a fixed prefix and the path in native separators, then gives the
    // reason.
    QVERIFY2(error.startsWith("PDF dosyası yazılamadı: " + QDir::toNativeSeparators(path)),
             qPrintable(error));
    QVERIFY2(error.contains("Klasör bulunamadı"), qPrintable(error)); // and why
    // A failed write leaves no file at the target path.
    QVERIFY(!QFile::exists(path));
}

void ReportEngineTest::pdfReplacesExistingFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("liste.pdf");
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        // Leaves an older, unrelated file at the target path before writing.
        old.write("eski içerik, çok daha uzun bir metin olsun ki kısalma fark edilsin");
    }
    QVERIFY(writeReportPdf(ListReport(2).report.run(), path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().startsWith("%PDF"));
    // Nothing left behind beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"liste.pdf"});
}

void ReportEngineTest::textStaysInsideItsRect_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<bool>("border");
    // Eight repeats are far more than the 1500 × 600 twip box below can hold.
    const QString words = QString("Bu açıklama kutusuna sığmayacak kadar uzun bir metin, satır satır ").repeated(8);
    const int leftTop = Qt::AlignLeft | Qt::AlignTop;
    QTest::newRow("wrapped words") << words << leftTop << false;
    // A single 200-character word has no space to wrap at, so it overflows horizontally unless cut
    // off.
    QTest::newRow("one long word") << QString("A").repeated(200) << leftTop << false;
    // Thirty lines overflow the box's height instead of its width.
    QTest::newRow("many lines") << QString("satır\r\n").repeated(30) << leftTop << false;
    QTest::newRow("centred") << words << int(Qt::AlignCenter) << false;
    QTest::newRow("right and bottom") << words << int(Qt::AlignRight | Qt::AlignBottom) << false;
    QTest::newRow("with border") << words << leftTop << true;
}

void ReportEngineTest::textStaysInsideItsRect()
{
    QFETCH(QString, text);
    QFETCH(int, alignment);
    QFETCH(bool, border);

    const int dpi = 144; // 10 twips a pixel: the rect falls on whole pixels
    // At 144 dpi this rectangle is pixels (200, 300) to 150 × 60.
    const QRect rect(2000, 3000, 1500, 600);
    ReportItem item = textItem(rect, text, 12);
    item.alignment = alignment;
    item.border = border;
    const QImage image = renderPage(oneItemDocument(item), 0, dpi);

    const QRect inside = toPixels(rect, dpi);
    // Something must be painted inside; a page with no ink would pass the containment test
    // trivially.
    QVERIFY(inkBounds(image, inside).isValid());
    // Searching 100 pixels beyond the rect on every side catches any ink that spills out.
    const QRect ink = inkBounds(image, inside.adjusted(-100, -100, 100, 100));
    QVERIFY2(inside.contains(ink), qPrintable(QString("ink at %1,%2 %3×%4, rect %5,%6 %7×%8")
                                                  .arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height())
                                                  .arg(inside.x()).arg(inside.y()).arg(inside.width()).arg(inside.height())));
}

void ReportEngineTest::textLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("lines");
    // No dotted capitals: their dots would count as lines of their own.
    QTest::newRow("one line") << "Ankara Bursa" << 6000 << 1;
    QTest::newRow("CR LF") << "Ankara\r\nBursa" << 6000 << 2;
    QTest::newRow("LF") << "Ankara\nBursa\nKonya" << 6000 << 3;
    QTest::newRow("lone CR") << "Ankara\rBursa" << 6000 << 2;
    // The blank line adds no ink, so it only widens the gap between the two bands.
    QTest::newRow("blank line between") << "Ankara\r\n\r\nBursa" << 6000 << 2;
    // At 1300 twips each word needs its own line, giving four bands.
    QTest::newRow("wrapped at the width") << "Ankara Bursa Konya Tokat" << 1300 << 4;
}

void ReportEngineTest::textLines()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(int, lines);
    const int dpi = 144;
    const QRect rect(1440, 1440, width, 3000);
    const QImage image = renderPage(oneItemDocument(textItem(rect, text, 12)), 0, dpi);
    QCOMPARE(inkBands(image, toPixels(rect, dpi)), lines);

    // CR LF and a lone CR break exactly like LF: same lines, same spacing.
    QString lf = text;
    // Turns every CR LF and every lone CR into LF, for comparison with the image drawn from the
    // original text.
    lf.replace("\r\n", "\n").replace('\r', '\n');
    const QImage asLf = renderPage(oneItemDocument(textItem(rect, lf, 12)), 0, dpi);
    // Pixel-for-pixel equality, so line positions as well as line counts must match.
    QCOMPARE(image, asLf);
}

void ReportEngineTest::fontSizeOnPaper_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("deviceDpi");
    QTest::newRow("screen") << 96 << 96;
    QTest::newRow("image at 144 dpi") << 144 << 144;
    // The device reports a resolution unlike the one painted at. The printed size must come from
    // the painter's twip scale alone.
    QTest::newRow("device says 72 dpi") << 144 << 72;
    QTest::newRow("device says 1440 dpi like the PDF writer") << 144 << 1440;
    QTest::newRow("printer resolution") << 300 << 300;
}

void ReportEngineTest::fontSizeOnPaper()
{
    QFETCH(int, dpi);
    QFETCH(int, deviceDpi);
    // A 72 pt 'M' is an inch of em; Liberation Sans capitals are 0.69 em tall.
    const QRect rect(1440, 1440, 4 * 1440, 2 * 1440);
    const QImage image = renderPage(oneItemDocument(textItem(rect, "M", 72)), 0, dpi, deviceDpi);
    const QRect ink = inkBounds(image, toPixels(rect, dpi));
    QVERIFY(ink.isValid());
    // Ink height over dpi gives inches. The expected 0.69 inch is about 99 pixels at 144 dpi and
    // about 207 at 300.
    const double inches = double(ink.height()) / dpi;
    qInfo("72 pt M: %.3f inch tall", inches);
    QVERIFY2(inches > 0.64 && inches < 0.74, qPrintable(QString::number(inches)));
}

void ReportEngineTest::missingFontFallsBackToSans()
{
    const QRect rect(1440, 1440, 8000, 1000);
    // Paints the same 14-point text in the given family at 96 dpi, so whole images can be
    // compared.
    auto render = [&](const QString &family) {
        ReportItem item = textItem(rect, "Ortalama Puan 73,5", 14);
        item.font.setFamily(family);
        return renderPage(oneItemDocument(item), 0, 96);
    };
    const QImage missing = render("MS Sans Serif");
    // A family that is not installed must match one of the two sans renderings exactly.
    QVERIFY2(missing == render("DejaVu Sans") || missing == render("Liberation Sans"),
             "a font that is not installed should come out in a sans face");
    // It must also differ from a serif face, so the fallback is not just any font.
    QVERIFY(missing != render("DejaVu Serif"));
}

void ReportEngineTest::pictureKeepsAspectRatio_data()
{
    QTest::addColumn<QSize>("pictureSize");
    QTest::addColumn<QRect>("expected"); // pixels at 144 dpi
    // The control: 1440,1440 2880×2880 twips = 144,144 288×288 pixels.
    QTest::newRow("wide") << QSize(200, 100) << QRect(144, 144 + 72, 288, 144);
    // 50 × 100 becomes 144 × 288, centred horizontally, with its left edge at 216.
    QTest::newRow("tall") << QSize(50, 100) << QRect(144 + 72, 144, 144, 288);
    // A 10 × 10 picture is scaled up to fill the whole 288 × 288 box.
    QTest::newRow("square and small") << QSize(10, 10) << QRect(144, 144, 288, 288);
}

void ReportEngineTest::pictureKeepsAspectRatio()
{
    QFETCH(QSize, pictureSize);
    QFETCH(QRect, expected);
    QImage picture(pictureSize, QImage::Format_RGB32);
    picture.fill(Qt::black);
    // A bare item: only its kind, rectangle and picture are set.
    ReportItem item;
    item.kind = Kind::Image;
    item.twips = QRect(1440, 1440, 2880, 2880);
    item.picture = picture;
    const QImage image = renderPage(oneItemDocument(item), 0, 144);
    const QRect ink = inkBounds(image, image.rect());
    QVERIFY(ink.isValid());
    // One pixel of slack on each edge allows for rounding in scaling and placement.
    QVERIFY2(qAbs(ink.left() - expected.left()) <= 1 && qAbs(ink.top() - expected.top()) <= 1
                 && qAbs(ink.right() - expected.right()) <= 1 && qAbs(ink.bottom() - expected.bottom()) <= 1,
             qPrintable(QString("%1,%2 %3×%4").arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height())));
}

void ReportEngineTest::shapesAndBordersDrawFrames()
{
    ReportItem shape;
    shape.kind = Kind::Shape;
    shape.twips = QRect(1440, 1440, 2880, 1440);
    ReportItem bordered = textItem(QRect(1440, 4320, 2880, 1440), QString());
    bordered.border = true;
    ReportItem plain = textItem(QRect(1440, 7200, 2880, 1440), QString());
    ReportDocument doc;
    // Shape, bordered label and plain label sit one below another, with no overlap, on one page.
    doc.pages.append(ReportPage{{shape, bordered, plain}});
    const QImage image = renderPage(doc, 0, 144);

    for (const ReportItem &item : {shape, bordered}) {
        const QRect r = toPixels(item.twips, 144);
        // The frame lies just inside the control; its middle stays empty.
        QCOMPARE(inkBounds(image, r.adjusted(-20, -20, 20, 20)), r);
        // Nothing inside the rect shrunk by 5 pixels.
        QVERIFY(!inkBounds(image, r.adjusted(5, 5, -5, -5)).isValid());
    }
    // A label without border or text paints nothing.
    QVERIFY(!inkBounds(image, toPixels(plain.twips, 144).adjusted(-20, -20, 20, 20)).isValid());
}

void ReportEngineTest::textKeepsAnInnerMargin_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<int>("width");
    const int left = Qt::AlignLeft | Qt::AlignVCenter, centre = Qt::AlignCenter;
    QTest::newRow("name in a score list") << "9-A Gökçe Çetin" << left << 3212;
    QTest::newRow("class at the left") << "10-B" << left << 850;
    QTest::newRow("explanation") << "Konu, öğrencilerin" << left << 3000;
    QTest::newRow("right aligned") << "10-B" << int(Qt::AlignRight | Qt::AlignVCenter) << 850;
    QTest::newRow("centred, wider than the box") << "Toplam" << centre << 425;
    QTest::newRow("centred, one long word") << "Çarpanlaraayırma" << centre << 567;
}

void ReportEngineTest::textKeepsAnInnerMargin()
{
    QFETCH(QString, text);
    QFETCH(int, alignment);
    QFETCH(int, width);
    // A bordered field as the reports draw them; 5 twips a pixel.
    const int dpi = 288;
    // At 288 dpi this becomes pixels (300, 600), width / 5 wide and 169 tall.
    const QRect rect(1500, 3000, width, 283 * 3);
    ReportItem item = textItem(rect, text, 8);
    item.kind = Kind::Field;
    item.alignment = alignment;
    item.border = true;
    const QImage image = renderPage(oneItemDocument(item), 0, dpi);
    const QRect box = toPixels(rect, dpi);
    // Inside the frame (3 pixels), the text keeps at least 30 twips (6 pixels) from both sides.
    const QRect ink = inkBounds(image, box.adjusted(4, 4, -4, -4));
    QVERIFY(ink.isValid());
    QVERIFY2(ink.left() >= box.left() + 6 && ink.right() <= box.right() - 6,
             qPrintable(QString("ink %1..%2, box %3..%4").arg(ink.left()).arg(ink.right())
                            .arg(box.left()).arg(box.right())));
}

void ReportEngineTest::wordsAreNeverBroken_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<double>("points");
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("shrunk");
    // The classic topic report's band headers: narrow, tall, bold.
    QTest::newRow("Toplam") << "Toplam" << 425 << 6.5 << 1 << true;
    QTest::newRow("0 - 4 Puan") << "0 - 4 Puan" << 354 << 6.5 << 2 << true;
    QTest::newRow("19 - 20 Puan") << "19 - 20 Puan" << 354 << 6.5 << 3 << true;
    // The same text in a 1000-twip box fits on one line at full size.
    QTest::newRow("short words keep their size") << "0 - 4 Puan" << 1000 << 6.5 << 1 << false;
    QTest::newRow("a heading that fits") << "Konular ve Kazanımlar" << 2906 << 7.0 << 1 << false;
    QTest::newRow("two words, each too wide") << "Öğrenci Sayısı" << 400 << 8.0 << 2 << true;
}

void ReportEngineTest::wordsAreNeverBroken()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(double, points);
    QFETCH(int, lines);
    QFETCH(bool, shrunk);
    // Tall enough (851 twips) for the wrapped lines once the font shrinks.
    const QRect rect(1500, 3000, width, 851);
    ReportItem item = textItem(rect, text, 8);
    item.font.setPointSizeF(points);
    item.font.setBold(true);
    item.alignment = Qt::AlignCenter;
    // layoutReportText chooses the lines, whether they fit and the font to draw with. Painting is
    // checked against it below.
    const ReportTextLayout layout = layoutReportText(item);
    QCOMPARE(layout.lines.size(), lines);
    // Rejoining the lines with spaces gives back the text, so lines break only at spaces.
    QCOMPARE(layout.lines.join(' '), text); // every line is whole words
    QVERIFY(layout.fits);
    // Compares the layout font's pixel size as twips, 20 per point: 6.5 pt gives 130. Smaller than
    // that means the font was shrunk.
    QCOMPARE(layout.font.pixelSize() < qRound(points * 20), shrunk);

    // On paper: as many lines of ink, all inside the box.
    const int dpi = 288;
    const QImage image = renderPage(oneItemDocument(item), 0, dpi);
    const QRect box = toPixels(rect, dpi);
    // The painted page shows as many ink bands as layout lines.
    QCOMPARE(inkBands(image, box), lines);
    const QRect ink = inkBounds(image, box);
    // Strictly inside on both sides: no letter touches the box edges.
    QVERIFY(ink.left() > box.left() && ink.right() < box.right());
}

void ReportEngineTest::pdfQueueSurvivesAFailingDocument()
{
    // Drawing one document runs out of memory, another throws: each fails its own file and is
    // told by name; the program goes on and the other files are written.
    QTemporaryDir dir;
    // Stands in for the drawing step, so particular documents can be made to fail by caption.
    PdfQueue queue([](const ReportDocument &doc, const QString &path, QString *error) {
        if (doc.caption == "bellek")
            throw std::bad_alloc();
        if (doc.caption == "hata")
            throw std::runtime_error("bozuk resim");
        return writeReportPdf(doc, path, error);
    });
    // Three documents with the same content, told apart only by caption.
    ReportDocument iyi = ListReport(2).report.run();
    ReportDocument bellek = iyi, hata = iyi;
    bellek.caption = "bellek";
    hata.caption = "hata";
    queue.add(iyi, dir.filePath("1.pdf"));
    // The third argument is a display name. The error must quote it, in native separators, rather
    // than the temporary path.
    queue.add(bellek, dir.filePath("2.pdf"), "Okul/9A/9A-Fizik Puanlar.pdf");
    queue.add(hata, dir.filePath("3.pdf"));
    queue.add(iyi, dir.filePath("4.pdf"));
    QString error;
    // finish() still works through every queued document, then returns false because some failed.
    QVERIFY(!queue.finish(&error));
    // An out-of-memory failure is reported with its own message next to the document's name.
    QVERIFY2(error.contains(QDir::toNativeSeparators("Okul/9A/9A-Fizik Puanlar.pdf")) &&
                 error.contains("bellek yetmedi"),
             qPrintable(error));
    // Only successful paths are listed, in the order they were added: the good document after the
    // failures was still written.
    QCOMPARE(queue.written(), QStringList({dir.filePath("1.pdf"), dir.filePath("4.pdf")}));
    QVERIFY(QFile::exists(dir.filePath("4.pdf")));
    QVERIFY(!QFile::exists(dir.filePath("2.pdf")) && !QFile::exists(dir.filePath("3.pdf")));
}

void ReportEngineTest::pdfQueueHoldsFewDocuments()
{
    // While drawing is held up, the builder is held too: it never gets more than the queue's
    // capacity ahead of the documents being drawn, however many it has to give.
    std::atomic<bool> release{false};
    std::atomic<int> drawing{0};
    PdfQueue queue([&](const ReportDocument &, const QString &, QString *) {
        ++drawing;
        while (!release)
            std::this_thread::yield();
        return true;
    });
    std::atomic<int> added{0};
    const ReportDocument doc = ListReport(1).report.run();
    // Adds 200 documents from a separate thread. Any add that has to wait for room blocks this
    // thread, not the test.
    std::thread builder([&] {
        for (int i = 0; i < 200; ++i) {
            queue.add(doc, QString::number(i));
            ++added;
        }
    });
    // Waits until the builder has added at least one document.
    QTRY_VERIFY(added > 0);
    QTest::qWait(300); // room for a builder that is not held to run ahead
    const int ahead = added;
    // Only documents being drawn plus the queue's capacity may have been accepted; more would mean
    // add() did not wait for room.
    QVERIFY2(ahead <= drawing + queue.capacity(), qPrintable(QString::number(ahead)));
    // Releases every drawing call. The builder can then finish its 200 adds and the queue can
    // drain.
    release = true;
    builder.join();
    QVERIFY(queue.finish(nullptr));
    // After the stall, all 200 documents still reach written().
    QCOMPARE(queue.written().size(), 200);
}

QTEST_MAIN(ReportEngineTest)
#include "test_reportengine.moc"
