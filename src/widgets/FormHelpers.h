#pragma once
// Small pieces both exam windows build their controls from.
#include "model/Exam.h"
#include "core/NumberText.h"
#include <QByteArray>
#include <QString>
#include <QList>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>

class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QWidget;
class Sheet;
class SheetView;

template <typename T> T *named(T *w, const char *name)
{
    w->setObjectName(QString::fromUtf8(name));
    return w;
}

// A framed area with a bold caption.
QGroupBox *frame(QWidget *parent, const char *name, const QString &caption);
// Children of a bold group box would inherit its bold font.
void plainFont(QWidget *w);
// The view of a sheet, named after it ("GridCevaplar" → "GridCevaplarView").
SheetView *viewFor(Sheet *sheet, QWidget *parent);
// The exam header fields both exam windows show, in screen order.
struct SınavAlanları {
    QLineEdit *okul, *öğretimYılı, *dönem, *sınavAdı, *sınıf, *ders, *öğretmen;
    QLineEdit *soruSayısı, *enFazlaPuan, *soruBaşınaPuan, *başarıSınırı;
    // Every field with its label, in screen order: the exam's names, then its numbers.
    QList<std::pair<QLabel *, QLineEdit *>> satırlar;
};
// Makes the header fields on `parent`; the maximum score's label differs between the windows,
// and only the test window has the derived score per question (nullptr otherwise). The number
// fields take only what their number can hold as it is typed: the question count digits, the
// maximum score and the pass mark digits and one decimal separator of the user's locale.
SınavAlanları sınavBaşlığı(QWidget *parent, const QString &enFazlaPuanEtiketi,
                           bool soruBaşınaPuan);
// The same, laid out in `form`.
SınavAlanları sınavBaşlığı(QFormLayout *form, QWidget *parent, const QString &enFazlaPuanEtiketi,
                           bool soruBaşınaPuan);
// Lays the header out on `frame` (replacing its layout) with `button` under the fields: in one
// column, or in two where the window is short of height, the exam's names on the left and its
// numbers with the button on the right.
void başlığıDiz(QWidget *frame, const SınavAlanları &alanlar, QWidget *button, int sütunlar);
// The exam header as the fields hold it, and the fields set from a header.
SınavBilgisi başlıkBilgisi(const SınavAlanları &alanlar);
void başlığıGöster(const SınavAlanları &alanlar, const SınavBilgisi &b);
// The exam's header and settings both exam windows show the same way: the header, the question
// count, the maximum, the pass mark and the chart style named in `grafik`.
void SınavAyarlarınıOku(Sınav &s, const SınavAlanları &alanlar, int soruSayısı, const QString &grafik);

// The width in twips of a students' sheet's name column: thirty wide capital letters of the
// sheet's font (names come in capitals from the optical reader and the class lists) beside
// the check box of the "Girmedi" mark, so neither the mark nor the column cuts a name.
int adSütunuGenişliği(const SheetView *view);

// A student row's commands: "Girmedi" (ticked on a marked row; only a numbered row can carry
// it) and then the window's row commands as their buttons stand (caption, enabled), each doing
// what its button does.
void satırMenüsü(QMenu &menü, bool numaralı, bool girmedi,
                 const std::function<void()> &girmediDeğiştir, const QList<QPushButton *> &komutlar);

// soruSayısıDeğeri (the question count of a field's text) lives with the number reading.

// Whether a window's work changed since it was last built, opened or saved. The work is what
// its save would write (the file's lines); only a fingerprint of it is kept, so a change that
// is undone again counts as no change, and formatting (cell colours) never counts.
class DirtyTracker
{
public:
    explicit DirtyTracker(std::function<QStringList()> content) : m_content(std::move(content)) {}
    // The work as it stands is the saved state.
    void markClean();
    // The same with the lines just written, so they are not built a second time.
    void markClean(const QStringList &written);
    bool isDirty() const;

    static QByteArray fingerprint(const QStringList &lines);

private:
    std::function<QStringList()> m_content;
    QByteArray m_clean;
};

// The same for work made from a state that is cheap to copy and compare (the model's shared
// lists): while the state is the clean one nothing is built, so asking on a large class costs
// nothing; the lines are compared only once the state has changed.
template <typename State>
class StateDirtyTracker
{
public:
    StateDirtyTracker(std::function<State()> state, std::function<QStringList(const State &)> content)
        : m_state(std::move(state)), m_content(std::move(content)) {}
    void markClean()
    {
        m_clean = m_state();
        m_cleanPrint.reset();
    }
    void markClean(const QStringList &written)
    {
        m_clean = m_state();
        m_cleanPrint = DirtyTracker::fingerprint(written);
    }
    bool isDirty() const
    {
        const State now = m_state();
        if (now == m_clean)
            return false;
        if (!m_cleanPrint)
            m_cleanPrint = DirtyTracker::fingerprint(m_content(m_clean));
        return DirtyTracker::fingerprint(m_content(now)) != *m_cleanPrint;
    }

private:
    std::function<State()> m_state;
    std::function<QStringList(const State &)> m_content;
    State m_clean{};
    mutable std::optional<QByteArray> m_cleanPrint;
};

// Unsaved work about to be lost (the window closing, its students replaced): when `değişti`,
// asks `soru` with Evet, Hayır and İptal. Evet saves with `kaydet` and goes on only when the
// save happened (not when its dialog was cancelled or the file could not be written); Hayır
// lets the work go; İptal (Escape, the box's close button) keeps everything as it is.
// true: go on. `sordu` (when given) tells whether the question was asked.
bool KaydedilmemişİşSorusu(bool değişti, const QString &soru, const std::function<bool()> &kaydet,
                           bool *sordu = nullptr);
// The two questions both exam windows ask.
QString KapanışSorusu();
QString ÖğrencilerDeğişmedenSorusu();

// Closing an exam window: KaydedilmemişİşSorusu with KapanışSorusu(). true: the window may close.
bool KapanırkenKaydet(bool değişti, const std::function<bool()> &kaydet);

// Puts a window's panels into a scroll area that fills the window, and returns the widget to
// lay them out on. Below the size the panels need they scroll, so no control is ever out of
// reach on a small screen; above it they grow as before.
QWidget *scrollingContent(QWidget *window);
// Sizes a window to what its content would like, but never beyond the available area of its
// screen, and places it at that area's top left.
void fitToScreen(QWidget *window);
