#include "reports/Report.h"

QFont reportFont(double pt, bool bold, const QString &family)
{
    QFont f(family);
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(pt);
    f.setBold(bold);
    return f;
}

ReportControl reportControl(const QString &name, ReportControl::Kind kind, QRect twips, const QString &text,
                            const QFont &font, int alignment, bool border)
{
    ReportControl c;
    c.name = name;
    c.kind = kind;
    c.twips = twips;
    c.text = text;
    c.font = font;
    c.alignment = alignment;
    c.border = border;
    return c;
}

void addExamPageHeader(Report &r, const QString &title)
{
    constexpr int pageWidth = 11906 - 2 * 720; // A4 between its margins
    constexpr int left = Qt::AlignLeft | Qt::AlignVCenter;
    auto &h = r.pageHeader;
    h.height = 1300;
    h.controls << reportControl(QStringLiteral("Başlık"), ReportControl::Kind::Label, QRect(0, 0, pageWidth, 350),
                                title, reportFont(11, true), Qt::AlignHCenter | Qt::AlignVCenter);
    const struct {
        const char *caption, *value, *text;
        int x, y, w;
    } fields[] = {{"LabelOkul", "Okul", "Okul Adı:", 0, 420, 1300},
                  {"LabelYıl", "Yıl", "Öğretim Yılı:", 0, 670, 1300},
                  {"LabelDönem", "Dönem", "Dönem:", 0, 920, 1300},
                  {"LabelSınıf", "Sınıf", "Sınıfı:", 6300, 420, 1200},
                  {"LabelDers", "Ders", "Dersi:", 6300, 670, 1200},
                  {"LabelSınav", "Sınav", "Sınav Adı:", 6300, 920, 1200}};
    for (const auto &f : fields) {
        const int valueWidth = f.x == 0 ? 4700 : pageWidth - f.x - f.w;
        h.controls << reportControl(QString::fromUtf8(f.caption), ReportControl::Kind::Label,
                                    QRect(f.x, f.y, f.w, 250), QString::fromUtf8(f.text), reportFont(8, true), left)
                   << reportControl(QString::fromUtf8(f.value), ReportControl::Kind::Label,
                                    QRect(f.x + f.w, f.y, valueWidth, 250), QString(), reportFont(8), left);
    }
}

Report::Report(const QString &name, const QString &caption)
    : name(name), caption(caption)
{
}

ReportControl &Report::add(ReportSection &section, ReportControl::Kind kind, const QString &name,
                           const QRect &twips, const QString &text)
{
    ReportControl control;
    control.name = name;
    control.kind = kind;
    control.twips = twips;
    control.text = text;
    section.controls.append(std::move(control));
    return section.controls.last();
}

ReportControl *Report::control(const QString &name)
{
    for (ReportSection *section : {&pageHeader, &detail, &pageFooter}) {
        for (ReportControl &c : section->controls) {
            if (c.name == name)
                return &c;
        }
    }
    return nullptr;
}

void Report::addField(const QString &name)
{
    if (m_values.contains(name))
        return;
    m_fieldNames.append(name);
    m_values.insert(name, QString());
}

void Report::setField(const QString &name, const QString &value)
{
    addField(name);
    m_values[name] = value;
}

QString Report::field(const QString &name) const
{
    return m_values.value(name);
}

ReportDocument Report::run()
{
    ReportDocument doc;
    doc.name = name;
    doc.caption = caption;
    doc.landscape = landscape;

    // The report code resets its own cursors here: the same object serves every request.
    if (ReportStart)
        ReportStart(*this);
    if (DataInitialize)
        DataInitialize(*this);

    const int bodyTop = topMargin + pageHeader.height;
    const int footerTop = doc.pageHeight() - bottomMargin - pageFooter.height;

    // Controls are read as they are at print time, so changes the report code makes in
    // FetchData show up on that record.
    auto place = [&](ReportPage &page, const ReportSection &section, int top) {
        for (const ReportControl &c : section.controls) {
            ReportItem item;
            item.section = section.name;
            item.control = c.name;
            item.twips = c.twips.translated(leftMargin, top);
            item.kind = c.kind;
            // A Field without a data field shows its own text, like an unbound text box.
            if (c.kind == ReportItem::Kind::Field && !c.field.isEmpty())
                item.text = field(c.field);
            else
                item.text = c.text;
            item.picture = c.picture;
            item.font = c.font;
            item.alignment = c.alignment;
            item.border = c.border;
            page.items.append(std::move(item));
        }
    };

    ReportPage page;
    bool pageOpen = false;
    int y = bodyTop;
    // Pages open at their first record, so the header sees that record's fields, and close
    // as soon as the next record could not fit, so the footer sees the page's last record.
    // Every page is built once: the run stays linear in the number of records.
    auto openPage = [&] {
        page = ReportPage();
        place(page, pageHeader, topMargin);
        y = bodyTop;
        pageOpen = true;
    };
    auto closePage = [&] {
        place(page, pageFooter, footerTop);
        doc.pages.append(std::move(page));
        page = ReportPage();
        pageOpen = false;
    };
    auto printDetail = [&] {
        // A record may set its own height: one taller than what is left goes to a new page.
        if (pageOpen && y > bodyTop && y + detail.height > footerTop)
            closePage();
        if (!pageOpen)
            openPage();
        place(page, detail, y);
        y += detail.height;
        // A detail taller than an empty page still gets its page; the next one starts anew.
        if (y + detail.height > footerTop)
            closePage();
    };

    if (FetchData) {
        while (FetchData(*this))
            printDetail();
    } else {
        printDetail();
    }

    if (pageOpen)
        closePage();
    if (doc.pages.isEmpty()) {
        openPage();
        closePage();
    }
    return doc;
}
