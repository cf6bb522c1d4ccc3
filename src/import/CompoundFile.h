#pragma once
// The OLE compound file (Compound File Binary) .xls workbooks live in: a small file system of
// sectors. Read here with every sector number, chain and size checked against the file.
#include <QByteArray>

enum class CompoundContent {
    Workbook,   // *stream holds the workbook stream
    Encrypted,  // an encrypted Office package (an EncryptedPackage stream): a protected .xlsx
    NoWorkbook, // some other compound document (Word, PowerPoint 97-2003)
    Damaged,    // cut short or inconsistent
};

// The root storage's "Workbook" stream (Excel 97 and later) or "Book" stream (Excel 5 and 95).
CompoundContent workbookStream(const QByteArray &file, QByteArray *stream);
