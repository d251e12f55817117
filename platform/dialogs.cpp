/*
 * Provides the Qt peers for the file-selection and progress dialogs, and the toolkit methods that
 * drive them. The file-select peer only keeps the last choice: popup builds a fresh QFileDialog
 * each time, or asks a test responder when one is set, and hands the path to choose, which
 * getFileName and fileNameHeld read back. The progress peer owns a dialog with a message, a 0–100
 * bar and a cancel button that hides it. setValue limits how often the bar repaints and processes
 * pending events on every call.
 */
#include "platform/dialogs.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/appstate.h"
#include "platform/impl.h"
#include "platform/peers.h"
#include "platform/sjis.h"

namespace ws {
namespace {

// Holds the chosen path; the Qt dialog itself is made at each popup.
class FileSelectPeer : public Peer {
public:
    explicit FileSelectPeer(WSCbase* owner) : Peer(owner) {
        widget_ = new Hosted<QDialog>(owner, dialogParent(owner));
    }
    bool isTopLevel() const override { return true; }
    // The chosen path: as the file system names it, and in Shift-JIS.
    void choose(std::string_view localPath) { held = localPathToSjis(localPath, &chosen); }
    std::string chosen;
    bool held = true;
};

// "nc,ncd" → "*.nc *.ncd".
QString filterOf(const std::string& mask) {
    QStringList patterns;
    // Items are split on commas and trimmed; an empty mask gives an empty string, and popup then
    // sets no filters at all.
    for (const QString& ext : fromSjis(mask).split(',', Qt::SkipEmptyParts)) patterns << "*." + ext.trimmed();
    return patterns.isEmpty() ? QString() : patterns.join(' ');
}

class WorkingWidget : public Hosted<QDialog> {
public:
    WorkingWidget(WSCbase* owner, QWidget* parent) : Hosted<QDialog>(owner, parent) {
        auto* layout = new QVBoxLayout(this);
        message = new QLabel(this);
        bar = new QProgressBar(this);
        bar->setRange(0, 100);
        bar->setFormat(QStringLiteral("%p%"));
        cancel = new QPushButton(QStringLiteral("キャンセル"), this);
        cancel->setAutoDefault(false);
        layout->addWidget(message);
        layout->addWidget(bar);
        layout->addWidget(cancel, 0, Qt::AlignHCenter);
        setModal(false);
        setProperty(kProgressDialog, true);
        // Cancel only hides the dialog, and "vis" is read live from its visibility, so callers see
        // a cancellation as vis 0.
        connect(cancel, &QPushButton::clicked, this, &QWidget::hide);
    }
    QLabel* message;
    QProgressBar* bar;
    QPushButton* cancel;
    // Invalid until the first start; setValue counts that as time to repaint.
    QElapsedTimer shown;  // since the bar last changed on screen
};

class WorkingDialogPeer : public Peer {
public:
    explicit WorkingDialogPeer(WSCbase* owner) : Peer(owner) {
        dialog_ = new WorkingWidget(owner, dialogParent(owner));
        widget_ = dialog_;
        colour("#4040ff");
    }
    bool isTopLevel() const override { return true; }
    void apply(const std::string& name, const WSCvariant& v) override {
        if (name == "titleString") dialog_->setWindowTitle(fromSjis(v.toString()));
        else if (name == "labelString") dialog_->message->setText(fromSjis(v.toString()));
        else if (name == "hatchColor") colour(v.toString());
    }
    // Only "vis" is read from the widget itself; for any other name it returns false.
    bool live(const std::string& name, WSCvariant& out) const override {
        if (name != "vis") return false;
        out = WSCvariant(dialog_->isVisible() ? 1L : 0L);
        return true;
    }
    QString shownText() const override { return dialog_->message->text(); }
    WorkingWidget* dialog() const { return dialog_; }

private:
    void colour(const char* hex) {
        QString c = QString::fromLatin1(hex);
        // An unknown colour name is ignored and the previous chunk colour stays.
        if (!QColor::isValidColorName(c)) return;
        dialog_->bar->setStyleSheet(QStringLiteral("QProgressBar::chunk { background-color: %1; }").arg(c));
    }
    WorkingWidget* dialog_;
};

WorkingWidget* workingOf(WSCworkingDialog* d) {
    // The cast relies on makePeer giving a WorkingDialog kind a WorkingDialogPeer.
    return static_cast<WorkingDialogPeer&>(d->impl()->peer()).dialog();
}

}  // namespace

void cancelWorking(WSCworkingDialog* dialog) { workingOf(dialog)->cancel->click(); }

int shownProgress(WSCworkingDialog* dialog) { return workingOf(dialog)->bar->value(); }

std::unique_ptr<Peer> makeFileSelectPeer(WSCbase* owner) { return std::make_unique<FileSelectPeer>(owner); }
std::unique_ptr<Peer> makeWorkingDialogPeer(WSCbase* owner) { return std::make_unique<WorkingDialogPeer>(owner); }

}  // namespace ws

long WSCfileSelect::popup() {
    auto& peer = static_cast<ws::FileSelectPeer&>(impl()->peer());
    std::string dir = impl()->text("dirName");
    // When a test responder is set, no dialog is shown: its code is returned as it is, and its
    // path is kept only when the code is 1.
    if (auto& responder = ws::fileDialogResponder()) {
        std::string path;
        long rc = responder(dir, path);
        if (rc == 1) peer.choose(path);
        return rc;
    }
    QFileDialog dialog(ws::dialogParent(this), ws::fromSjis(impl()->text("titleString")));
    dialog.setFileMode(QFileDialog::ExistingFile);
    QString start = QString::fromLocal8Bit(ws::sjisToLocalPath(dir).c_str());
    // A missing or unreadable start folder leaves Qt's own default directory.
    if (!start.isEmpty() && QDir(start).exists()) dialog.setDirectory(start);
    // The mask's files first; any other file (a CAM system's ".tap", a file
    // without an extension) can still be chosen.
    QString filter = ws::filterOf(impl()->text("maskFileName"));
    if (!filter.isEmpty()) dialog.setNameFilters({filter, QStringLiteral("すべてのファイル (*)")});
    // Cancelling returns 0 without calling choose, so the previous choice and its held flag stay.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return 0;
    // encodeName gives the name in the file system's local encoding; choose converts that to
    // Shift-JIS.
    const QByteArray local = QFile::encodeName(dialog.selectedFiles().first());
    peer.choose(std::string_view(local.constData(), static_cast<std::size_t>(local.size())));
    return 1;
}

WSCstring WSCfileSelect::getFileName() {
    return WSCstring(static_cast<ws::FileSelectPeer&>(impl()->peer()).chosen);
}

bool WSCfileSelect::fileNameHeld() { return static_cast<ws::FileSelectPeer&>(impl()->peer()).held; }

void WSCworkingDialog::setValue(unsigned short value) {
    ws::WorkingWidget* dialog = ws::workingOf(this);
    // The bar repaints at once on every change, which costs more than the
    // work between two progress points of a small file; so it changes at
    // most every 40 ms of work in between, always at the start and the end.
    constexpr qint64 kRepaintMs = 40;
    // Values above 100 show as 100, while the observer still receives the raw value.
    const int shown = std::min<int>(value, 100);
    // The bar changes at 0, at 100, on the first call, or once 40 ms have passed since the last
    // change. With a change at 0 followed by 3, 7 and 12 within 30 ms, the bar stays at 0 until
    // one of them arrives after 40 ms.
    const bool change = shown == 0 || shown == 100 || !dialog->shown.isValid() || dialog->shown.hasExpired(kRepaintMs);
    if (change) dialog->bar->setValue(shown);
    if (auto& observer = ws::progressObserver())
        if (observer(value)) dialog->cancel->click();
    QCoreApplication::processEvents();
    // Restarted after processEvents, so the painting time is not counted toward the next 40 ms.
    if (change) dialog->shown.start();  // counted from when the painting is done
}
