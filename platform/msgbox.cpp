// Message boxes with the Windows semantics, drawn by Qt.
#include "platform/msgbox.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include "platform/appstate.h"
#include "platform/peer.h"
#include "platform/sjis.h"

namespace {

struct Answer {
    QDialogButtonBox::StandardButton button;
    int id;
};
constexpr Answer kAnswers[] = {
    {QDialogButtonBox::Ok, IDOK},
    {QDialogButtonBox::Yes, IDYES},
    {QDialogButtonBox::No, IDNO},
};

constexpr int kBlanksPerTab = 4;
// Room left on the screen for the frame and title bar that the window
// manager draws around the box.
constexpr QSize kWindowFrame{16, 48};
// Room beside the caption in the title bar for the window manager's icon
// and buttons.
constexpr int kTitleButtons = 160;

// A tab shows as a few blanks rather than a wide indent.
QString boxText(const std::string& sjis) { return ws::fromSjis(sjis).replace('\t', QString(kBlanksPerTab, ' ')); }

// The box is as wide as its longest line and its caption, up to five
// eighths of the screen's width; a longer line wraps there (Japanese between
// characters) and the box grows down, up to the screen's height.
class MessageBox : public QDialog {
public:
    MessageBox(QWidget* owner, QStyle::StandardPixmap icon, bool hasIcon, const QString& caption, const QString& text,
               bool yesNo)
        : QDialog(owner) {
        setObjectName(QStringLiteral("messageBox"));
        setWindowTitle(caption);
        setWindowModality(Qt::NonModal);
        top_ = new QHBoxLayout;
        if (hasIcon) {
            auto* iconLabel = new QLabel(this);
            iconLabel->setObjectName(QStringLiteral("messageIcon"));
            const int side = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
            iconLabel->setPixmap(style()->standardIcon(icon, nullptr, this).pixmap(side, side));
            top_->addWidget(iconLabel, 0, Qt::AlignTop);
        }
        text_ = new QLabel(text, this);
        text_->setObjectName(QStringLiteral("messageText"));
        text_->setTextFormat(Qt::PlainText);
        text_->setWordWrap(false);
        text_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        top_->addWidget(text_);
        top_->addStretch(1);  // room the caption asks for stays behind the text

        buttons_ = new QDialogButtonBox(yesNo ? (QDialogButtonBox::Yes | QDialogButtonBox::No) : QDialogButtonBox::Ok,
                                        this);
        buttons_->setCenterButtons(true);
        buttons_->button(yesNo ? QDialogButtonBox::Yes : QDialogButtonBox::Ok)->setDefault(true);
        connect(buttons_, &QDialogButtonBox::clicked, this, [this](QAbstractButton* b) {
            pressed_ = buttons_->standardButton(b);
            done(0);
        });
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(top_);
        layout->addWidget(buttons_);
        fitToText();
    }
    // The button chosen; NoButton when the box was closed otherwise.
    QDialogButtonBox::StandardButton pressed() const { return pressed_; }

private:
    void fitToText() {
        QSize textSize = text_->sizeHint();
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QSize room = screen->availableGeometry().size() - kWindowFrame;
            const int widest = room.width() * 5 / 8;
            if (textSize.width() > widest) {
                text_->setWordWrap(true);
                textSize = QSize(widest, text_->heightForWidth(widest));
            }
            // Title bars draw their caption in a bold face.
            QFont title = font();
            title.setBold(true);
            setMinimumWidth(std::min(room.width(), QFontMetrics(title).horizontalAdvance(windowTitle()) + kTitleButtons));
            const QSize whole = wholeSize(textSize);
            wholeSize(QSize(textSize.width() - std::max(0, whole.width() - room.width()),
                            textSize.height() - std::max(0, whole.height() - room.height())));
        } else {
            wholeSize(textSize);
        }
        resize(sizeHint());
    }
    // The size of the box with the text given this size.
    QSize wholeSize(const QSize& textSize) {
        text_->setFixedSize(textSize);
        top_->invalidate();
        layout()->invalidate();
        return sizeHint();
    }
    QHBoxLayout* top_;
    QLabel* text_;
    QDialogButtonBox* buttons_;
    QDialogButtonBox::StandardButton pressed_ = QDialogButtonBox::NoButton;
};

// The window a box stands over: the program's window in front, or else the
// one whose closing ends the program. The window manager keeps the box above
// it, so that a click on the window, whose controls the box's run has locked,
// cannot bury the box; it locks nothing itself.
QWidget* boxOwner() {
    QWidget* active = QApplication::activeWindow();
    if (active && active->isVisible() && active->property(ws::kProgramWindow).toBool()) return active;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->property(ws::kEndsProgram).toBool()) return w;
    return nullptr;
}

}  // namespace

int MessageBoxA(void*, const char* text, const char* caption, unsigned style) {
    std::string captionBytes = caption ? caption : "", textBytes = text ? text : "";
    if (auto& responder = ws::boxResponder()) return responder({captionBytes, textBytes, style});
    if (!qApp) return 0;

    const bool yesNo = (style & 0xF) == MB_YESNO;
    const unsigned icon = style & 0xF0;
    // No modality: the other windows stay usable while the box waits in a
    // local event loop.
    MessageBox box(boxOwner(), icon == MB_ICONQUESTION ? QStyle::SP_MessageBoxQuestion : QStyle::SP_MessageBoxInformation,
                   icon == MB_ICONINFORMATION || icon == MB_ICONQUESTION, ws::fromSjis(captionBytes),
                   boxText(textBytes), yesNo);
    QEventLoop loop;
    QObject::connect(&box, &QDialog::finished, &loop, &QEventLoop::quit);
    box.show();
    loop.exec();
    for (const Answer& a : kAnswers)
        if (a.button == box.pressed()) return a.id;
    // Closed by its close box or Escape: OK, or No for a question.
    return yesNo ? IDNO : IDOK;
}
