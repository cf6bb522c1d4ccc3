#pragma once
// What a report run produced: pages of positioned items, in twips from the page's top-left
// corner. The preview paints it, the printer and the PDF writer draw it, tests read it.
#include <QFont>
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

struct ReportItem {
    enum class Kind { Label, Field, Shape, Image, RichText };
    QString section;  // "PageHeader", "Detail" or "PageFooter"
    QString control;  // the control's name
    QRect twips;      // on the page, margins included
    QString text;     // labels, fields and rich text; line breaks as they were given (CR LF)
    QImage picture;   // images
    Kind kind = Kind::Label;
    QFont font;
    int alignment = 0x0001 | 0x0020; // Qt::AlignLeft | Qt::AlignTop
    bool border = false;             // shapes always draw their frame
};

struct ReportPage {
    QList<ReportItem> items;
};

struct ReportDocument {
    QString name;     // the layout's name ("rprTestAnaliz"); the preview window carries it
    QString caption;
    QList<ReportPage> pages;
    bool landscape = false;
    // A4 in twips, portrait; swapped for landscape.
    int pageWidth() const { return landscape ? 16838 : 11906; }
    int pageHeight() const { return landscape ? 11906 : 16838; }

    // The items of one control on a page (tests and reports look them up by name).
    QList<ReportItem> find(int page, const QString &control) const;
    // The text of the first item of that name on a page; "" when there is none.
    QString text(int page, const QString &control) const;
};
