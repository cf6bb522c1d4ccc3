#pragma once
// Reading the zip packages .xlsx and .ods files are, and the XML inside them, with every size
// the file declares distrusted: parts are inflated against caps and XML with a DTD is refused.
#include "import/WorkbookData.h"

#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>
#include <memory>
#include <optional>

struct zip;
struct zip_file;

class ZipPackage
{
public:
    // The archive held in `bytes`, which must outlive the package.
    static std::unique_ptr<ZipPackage> open(const QByteArray &bytes, ReadFailure *failure);
    ~ZipPackage();
    ZipPackage(const ZipPackage &) = delete;
    ZipPackage &operator=(const ZipPackage &) = delete;

    // A part being inflated, chunk by chunk, against the caps.
    class Stream
    {
    public:
        ~Stream();
        Stream(const Stream &) = delete;
        Stream &operator=(const Stream &) = delete;
        // The next chunk; empty at the end of the part and on a failure.
        QByteArray next();
        WorkbookError failure() const { return error; }

    private:
        friend class ZipPackage;
        Stream(zip_file *file, qint64 *inflated, WorkbookError error)
            : file(file), packageInflated(inflated), error(error)
        {
        }
        zip_file *file;
        qint64 *packageInflated;
        qint64 partInflated = 0;
        WorkbookError error;
    };

    // Part names are matched exactly, as stored: no case folding, no path normalisation.
    bool contains(const QString &part) const;
    // A missing, encrypted or unreadable part gives a stream that has failed already.
    std::unique_ptr<Stream> stream(const QString &part);
    // A whole small part; nullopt with failure->kind set when it cannot be read.
    std::optional<QByteArray> read(const QString &part, ReadFailure *failure);

private:
    explicit ZipPackage(zip *archive) : archive(archive) {}
    zip *archive;
    qint64 inflated = 0; // over every part read so far
};

// A QXmlStreamReader that refuses what no workbook part holds: a DTD (the door to entity
// expansion bombs), entity references (none but the five predefined are legal without one),
// absurd nesting and megabytes of text without markup (which the reader would have to hold
// whole). Element names are compared by local name; attributes as asked.
class XmlScan
{
public:
    // Parsed as it is inflated, so that a part is never held whole.
    explicit XmlScan(std::unique_ptr<ZipPackage::Stream> source) : source(std::move(source)) {}

    // The next token; false at the end of the document, on malformed XML, on a refusal and
    // when the part cannot be read.
    bool next();
    // Whether reading stopped on something other than a clean end of the document, and why.
    bool failed() const { return failure() != WorkbookError::None; }
    WorkbookError failure() const;

    bool isStart() const { return reader.isStartElement(); }
    bool isStart(QStringView localName) const
    {
        return reader.isStartElement() && reader.name() == localName;
    }
    bool isStart(QStringView namespaceUri, QStringView localName) const
    {
        return isStart(localName) && reader.namespaceUri() == namespaceUri;
    }
    // Whether this token ends the element that was started at `startDepth`.
    bool isEndOf(int startDepth) const
    {
        return reader.isEndElement() && depthNow == startDepth - 1;
    }
    bool isEnd(QStringView localName) const
    {
        return reader.isEndElement() && reader.name() == localName;
    }
    bool isCharacters() const { return reader.isCharacters(); }
    QStringView name() const { return reader.name(); }
    QStringView namespaceUri() const { return reader.namespaceUri(); }
    QStringView text() const { return reader.text(); }
    // The current element's depth (1 for the root) while at its start.
    int depth() const { return depthNow; }

    // An attribute without a namespace (or one in `namespaceUri`); a null string when absent.
    QString attribute(QStringView name) const;
    QString attribute(QStringView namespaceUri, QStringView localName) const;
    const QXmlStreamAttributes attributes() const { return reader.attributes(); }

    // At a start element: moves past its end.
    void skipElement();
    // At a start element: the characters of it and everything in it, up to its end; cut at
    // the longest text a cell holds.
    QString elementText();

private:
    bool feed();

    QXmlStreamReader reader;
    std::unique_ptr<ZipPackage::Stream> source;
    qint64 sinceMarkup = 0; // bytes since the last '<' fed
    int depthNow = 0;
    WorkbookError refusal = WorkbookError::None;
};

// Appends `more` to a cell text, stopping at the longest text a cell holds.
void appendCellText(QString &text, QStringView more);

std::unique_ptr<Workbook> readXlsx(ZipPackage &package, ReadFailure *failure);
std::unique_ptr<Workbook> readOds(ZipPackage &package, ReadFailure *failure);
