#include "widgets/QtPrompts.h"

#include "core/SaveFlow.h"
#include "core/LastFolders.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace {
QWidget *owner()
{
    return QApplication::activeWindow();
}
} // namespace

Answer QtPrompts::message(Icon icon, const QString &title, const QString &text, Buttons buttons)
{
    QMessageBox box(owner());
    box.setWindowTitle(title);
    // Plain text: a path or a typed name holding "<" must not turn the message into markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(shownMessageText(text));
    switch (icon) {
    case Icon::Information: box.setIcon(QMessageBox::Information); break;
    case Icon::Question: box.setIcon(QMessageBox::Question); break;
    case Icon::Error: box.setIcon(QMessageBox::Critical); break;
    case Icon::None: break;
    }
    if (buttons == Buttons::YesNoCancel) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Yes);
        // Escape and the close button keep things as they are.
        box.setEscapeButton(QMessageBox::Cancel);
        switch (box.exec()) {
        case QMessageBox::Yes: return Answer::Yes;
        case QMessageBox::No: return Answer::No;
        default: return Answer::Cancel;
        }
    }
    if (buttons == Buttons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return Answer::Ok;
}

std::optional<QString> QtPrompts::openFile(const QString &title, const QString &filter,
                                           const QString &proposedName)
{
    const QString path = QFileDialog::getOpenFileName(
        owner(), title, LastFolders::proposal(title, filter, proposedName), filter);
    if (path.isEmpty())
        return std::nullopt;
    LastFolders::remember(title, filter, path);
    return path;
}

std::optional<QString> QtPrompts::saveFile(const QString &title, const QString &filter,
                                           const QString &proposedName)
{
    // The program asks its own overwrite question. A name typed without a suffix takes the
    // chosen filter's, so that the filter picks the format of an export.
    QString seçilen;
    const QString path =
        QFileDialog::getSaveFileName(owner(), title, LastFolders::proposal(title, filter, proposedName),
                                     filter, &seçilen, QFileDialog::DontConfirmOverwrite);
    if (path.isEmpty())
        return std::nullopt;
    LastFolders::remember(title, filter, path);
    return kayıtAdı(path, seçilen);
}
