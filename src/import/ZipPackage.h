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

class ZipPackage
{
public:
    // The archive held in `bytes`, which must outlive the package.
    static std::unique_ptr<ZipPackage> open(const QByteArray &bytes, ReadFailure *failure);
    ~ZipPackage();
    ZipPackage(const ZipPackage &) = delete;
    ZipPackage &operator=(const ZipPackage &) = delete;

    // Part names are matched exactly, as stored: no case folding, no path normalisation.
    bool contains(const QString &part) const;
    // A part's inflated bytes; nullopt with failure->kind set when it is missing, corrupt,
    // encrypted or inflates beyond the caps.
    std::optional<QByteArray> read(const QString &part, ReadFailure *failure);

private:
    explicit ZipPackage(zip *archive) : archive(archive) {}
    zip *archive;
    qint64 inflated = 0; // over every part read so far
};

// A QXmlStreamReader that refuses what no workbook part holds: a DTD (the door to entity
// expansion bombs), entity references (none but the five predefined are legal without one)
// and absurd nesting. Element names are compared by local name; attributes as asked.
class XmlScan
{
public:
    explicit XmlScan(const QByteArray &xml) : reader(xml) {}

    // The next token; false at the end of the document, on malformed XML and on a refusal.
    bool next();
    // Whether reading stopped on something other than a clean end of the document.
    bool failed() const { return refused || reader.hasError(); }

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
    bool isCharacters() const { return reader.isCharacters(); }
    QStringView name() const { return reader.name(); }
    QStringView text() const { return reader.text(); }
    // The current element's depth (1 for the root) while at its start.
    int depth() const { return depthNow; }

    QString attribute(QStringView localName) const
    {
        return reader.attributes().value(localName).toString();
    }
    QString attribute(QStringView namespaceUri, QStringView localName) const
    {
        return reader.attributes().value(namespaceUri, localName).toString();
    }
    const QXmlStreamAttributes attributes() const { return reader.attributes(); }

    // At a start element: moves past its end.
    void skipElement();
    // At a start element: the characters of it and everything in it, up to its end; cut at
    // the longest text a cell holds.
    QString elementText();

private:
    QXmlStreamReader reader;
    int depthNow = 0;
    bool refused = false;
};

// Appends `more` to a cell text, stopping at the longest text a cell holds.
void appendCellText(QString &text, QStringView more);

std::unique_ptr<Workbook> readXlsx(ZipPackage &package, ReadFailure *failure);
std::unique_ptr<Workbook> readOds(ZipPackage &package, ReadFailure *failure);
