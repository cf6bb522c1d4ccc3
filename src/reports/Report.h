#pragma once
// A report as data: three sections of named controls placed in twips, a Fields collection,
// and the events the report code answers. Running it produces a ReportDocument.
#include "reports/ReportDocument.h"

#include <QHash>
#include <QStringList>
#include <functional>
#include <memory>

struct ReportControl {
    using Kind = ReportItem::Kind;
    QString name;
    Kind kind = Kind::Label;
    QRect twips;      // within its section
    QString text;     // label caption, rich text
    QString field;    // a Field's data field name (empty: the Field shows `text`)
    QImage picture;   // an Image's picture
    QFont font;
    int alignment = 0x0001 | 0x0020;
    bool border = false;
};

// The reports' typeface at `pt` points.
QFont reportFont(double pt, bool bold = false, const QString &family = QStringLiteral("Liberation Sans"));
// A control placed by code rather than by a layout.
ReportControl reportControl(const QString &name, ReportControl::Kind kind, QRect twips, const QString &text,
                            const QFont &font, int alignment = 0x0001 | 0x0080, bool border = false);

class Report;
// The page header of a portrait report built in code: its title, and the school, year, term,
// class, course and exam beside their captions (controls "Okul", "Yıl", "Dönem", "Sınıf",
// "Ders", "Sınav", filled in when the report runs).
void addExamPageHeader(Report &r, const QString &title);

struct ReportSection {
    QString name;
    int height = 0;   // twips
    QList<ReportControl> controls;
};

class Report
{
public:
    Report(const QString &name, const QString &caption);

    QString name;     // "rprTestAnaliz"
    QString caption;  // the preview window's caption
    bool landscape = false;
    int leftMargin = 720, topMargin = 720, rightMargin = 720, bottomMargin = 720; // twips

    ReportSection pageHeader{QStringLiteral("PageHeader"), 0, {}};
    ReportSection detail{QStringLiteral("Detail"), 0, {}};
    ReportSection pageFooter{QStringLiteral("PageFooter"), 0, {}};

    // Adds a control to a section; returns it for further settings. The reference is only
    // good until the next control is added to that section (a growing list may move its
    // controls): configure it right away, or look it up again with control().
    ReportControl &add(ReportSection &section, ReportControl::Kind kind, const QString &name,
                       const QRect &twips, const QString &text = QString());
    // The control of that name in any section (nullptr when there is none).
    ReportControl *control(const QString &name);

    // The Fields collection: unbound, added by name at run time, values always text.
    void addField(const QString &name);
    void setField(const QString &name, const QString &value);
    QString field(const QString &name) const;
    const QStringList &fields() const { return m_fieldNames; }

    // Events, raised in this order by run(): ReportStart, DataInitialize, then FetchData until
    // it returns false (true = a record was delivered; each prints one Detail). Without
    // DataInitialize and FetchData the Detail prints once. QueryClose is raised by the preview
    // window when it closes.
    std::function<void(Report &)> ReportStart;
    std::function<void(Report &)> DataInitialize;
    std::function<bool(Report &)> FetchData;
    std::function<void(Report &)> QueryClose;

    // Runs the report: the page header on every page, detail records flowing down the page,
    // the page footer at the bottom.
    ReportDocument run();

private:
    QStringList m_fieldNames;
    QHash<QString, QString> m_values;
};

// Runs the detail section once a record, each record (a type with `kontroller` and `yükseklik`)
// swapping in its own controls and height: records that differ in shape. `kur` makes them at
// the start of every run, so the report shows its data as it stands then.
template <typename Kayıt>
void kayıtlarıÇalıştır(Report &r, std::function<QList<Kayıt>()> kur)
{
    auto kayıtlar = std::make_shared<QList<Kayıt>>();
    auto sıra = std::make_shared<qsizetype>(0);
    r.DataInitialize = [kur = std::move(kur), kayıtlar, sıra](Report &) {
        *kayıtlar = kur();
        *sıra = 0;
    };
    r.FetchData = [kayıtlar, sıra](Report &rep) {
        if (*sıra >= kayıtlar->size())
            return false;
        const Kayıt &k = kayıtlar->at((*sıra)++);
        rep.detail.controls = k.kontroller;
        rep.detail.height = k.yükseklik;
        return true;
    };
}
