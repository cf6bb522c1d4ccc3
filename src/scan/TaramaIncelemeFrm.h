#pragma once
// The review list beside the answer sheet after reading scans: every doubtful answer with the
// strip of the page it stands on, what the program saw, and the choices; the teacher's choice
// is the answer. The pages that were not read are listed with their reasons.
#include <QList>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

namespace Tarama {
struct İnceleme;
struct Okunamayan;
} // namespace Tarama

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

class TaramaIncelemeFrm : public QWidget
{
    Q_OBJECT
public:
    // `karar` writes the teacher's choice ("A"–"E", or "" for empty) into the sheet; false:
    // it could not (the student's row is gone), and the item stays open.
    using Karar = std::function<bool(const Tarama::İnceleme &, const QString &)>;
    TaramaIncelemeFrm(QWidget *sahibi, const QList<Tarama::İnceleme> &incelemeler,
                      const QList<Tarama::Okunamayan> &okunamayan, const QStringList &mesajlar,
                      int okunanSayfa, Karar karar);
    ~TaramaIncelemeFrm() override;

    int incelemeSayısı() const;
    const Tarama::İnceleme &inceleme(int i) const;
    // The teacher's choice for item i; nothing while undecided.
    std::optional<QString> karar(int i) const;
    int bekleyen() const;

    // Shows item i (its strip, what was read, its choices).
    void Göster(int i);
    // Decides the item shown; moves on to the next undecided one.
    void Seç(const QString &cevap);

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    void özetiYaz();
    QString satırMetni(int i) const;

    struct Liste;
    std::unique_ptr<Liste> m_liste;
    Karar m_karar;
    int m_okunan = 0;
    int m_gösterilen = -1;

    QLabel *LabelÖzet;
    QListWidget *ListŞüpheliler;
    QLabel *ImgŞerit;
    QLabel *LabelOkuma;
    QPushButton *BtnSeçenek[6];
    QListWidget *ListOkunamayan;
    QPlainTextEdit *TxtMesajlar;
    QPushButton *BtnKapat;
};
