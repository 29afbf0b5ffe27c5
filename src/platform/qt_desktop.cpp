#include "platform/qt_desktop.h"

#include <cstring>

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

namespace {

// A Yes/No box whose Escape key and close button answer neither: Qt would make No its
// escape button, and a No that discards changes must never come from a reflex.
class QuestionBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;
    bool cancelled = false;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->matches(QKeySequence::Cancel)) {
            cancelled = true;
            reject();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override {
        cancelled = true;
        QMessageBox::closeEvent(event);
    }
};

}  // namespace

QtDesktop::QtDesktop() = default;
QtDesktop::~QtDesktop() = default;

// The box belongs to the window the user works in (a dialog that raised it, say), so it
// stays in front of that window and the focus goes back there once it is answered.
QWidget* QtDesktop::raisingWindow() const {
    if (QWidget* modal = QApplication::activeModalWidget()) {
        return modal;
    }
    if (QWidget* active = QApplication::activeWindow()) {
        return active;
    }
    return owner_;
}

Desktop::Answer QtDesktop::message(const QString& text, Buttons buttons, Icon icon,
                                   const QString& title) {
    // A lone carriage return is a line break in the program's messages.
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QuestionBox box(icon == Icon::Exclamation ? QMessageBox::Warning : QMessageBox::NoIcon,
                    title.isEmpty() ? QCoreApplication::applicationName() : title, shown,
                    buttons == Buttons::Ok ? QMessageBox::Ok : (QMessageBox::Yes | QMessageBox::No),
                    raisingWindow());
    box.setTextFormat(Qt::PlainText);
    if (buttons == Buttons::YesNo) {
        box.setDefaultButton(QMessageBox::Yes);
    }
    const int result = box.exec();
    // Not every window manager gives the focus back to the box's window; ask for it.
    if (QWidget* window = box.parentWidget(); window != nullptr && window->isVisible()) {
        window->activateWindow();
    }
    if (buttons == Buttons::Ok) {
        return Answer::Ok;
    }
    if (box.cancelled) {
        return Answer::Cancel;
    }
    return result == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

QStringList QtDesktop::nameFilters(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        QStringList list = patterns.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (QString& p : list) {
            if (p == QLatin1String("*.*")) {
                p = QStringLiteral("*");
            }
        }
        QString description = parts[i];
        const int open = description.indexOf(QLatin1Char('('));
        if (open >= 0) {
            description.truncate(open);
        }
        filters.append(description.trimmed() + QLatin1String(" (") + list.join(QLatin1Char(' ')) +
                       QLatin1Char(')'));
    }
    return filters;
}

// A starting name such as ".kvr" opens with the cursor before its dot and nothing selected,
// so that the name typed goes in front of the extension.
void QtDesktop::keepExtension(QFileDialog& dialog) {
    auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (edit == nullptr) {
        return;
    }
    auto place = [edit] {
        const int dot = edit->text().lastIndexOf(QLatin1Char('.'));
        edit->deselect();
        edit->setCursorPosition(dot >= 0 ? dot : edit->text().size());
    };
    place();
    // The dialog selects the name when it is shown; place the cursor again after that.
    QTimer::singleShot(0, edit, place);
}

std::optional<QString> QtDesktop::chooseFile(const FileRequest& request) {
    QFileDialog dialog(owner_, request.title);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters(nameFilters(request.filter));
    dialog.setDirectory(startFolder ? startFolder() : QDir::currentPath());
    if (!request.fileName.isEmpty()) {
        dialog.selectFile(request.fileName);
        keepExtension(dialog);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    const QString chosen = QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
    if (fileChosen) {
        fileChosen(chosen);
    }
    return chosen;
}

void QtDesktop::openUrl(const QString& url) {
    QDesktopServices::openUrl(QUrl(url, QUrl::StrictMode));
}

void QtDesktop::endProgram() {
    QCoreApplication::exit(0);
}

namespace {

QString runtimeFolder() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) {
        folder = QDir::tempPath();
    }
    return folder;
}

}  // namespace

QString QtDesktop::lockPath() {
    return QDir(runtimeFolder()).filePath(QStringLiteral("reelkeep-running.lock"));
}

QString QtDesktop::socketPath() {
    return QDir(runtimeFolder()).filePath(QStringLiteral("reelkeep-running.socket"));
}

// A lock that cannot be made (no writable runtime folder) must not keep the user out; only
// a live holder counts as another copy.
Desktop::CopyCheck QtDesktop::copyCheck() {
    if (!lock_) {
        const QString path = lockPath();
        lock_.emplace(path);
        if (lock_->state() == FileLock::State::Unavailable) {
            lockProblem_ = QDir::toNativeSeparators(QFileInfo(path).absolutePath()) +
                           QLatin1String(": ") +
                           QString::fromLocal8Bit(std::strerror(lock_->error()));
        }
    }
    switch (lock_->state()) {
        case FileLock::State::Held:
            return CopyCheck::Alone;
        case FileLock::State::HeldElsewhere:
            return CopyCheck::OtherRunning;
        case FileLock::State::Unavailable:
            break;
    }
    return CopyCheck::Unchecked;
}
