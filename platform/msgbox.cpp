// Message boxes with the Windows semantics, drawn by Qt.
#include "platform/msgbox.h"

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>

#include "platform/appstate.h"
#include "platform/sjis.h"

namespace {

struct Answer {
    QMessageBox::StandardButton button;
    int id;
};
constexpr Answer kAnswers[] = {
    {QMessageBox::Ok, IDOK},
    {QMessageBox::Yes, IDYES},
    {QMessageBox::No, IDNO},
};

}  // namespace

int MessageBoxA(void*, const char* text, const char* caption, unsigned style) {
    std::string captionBytes = caption ? caption : "", textBytes = text ? text : "";
    if (auto& responder = ws::boxResponder()) return responder({captionBytes, textBytes, style});
    if (!qApp) return 0;

    bool yesNo = (style & 0xF) == MB_YESNO;
    QMessageBox::Icon icon = (style & 0xF0) == MB_ICONINFORMATION ? QMessageBox::Information
                             : (style & 0xF0) == MB_ICONQUESTION  ? QMessageBox::Question
                                                                  : QMessageBox::NoIcon;
    // No owner and no application modality: the other windows stay usable
    // while the box waits in a local event loop.
    QMessageBox box(icon, ws::fromSjis(captionBytes), ws::fromSjis(textBytes),
                    yesNo ? (QMessageBox::Yes | QMessageBox::No) : QMessageBox::Ok);
    box.setWindowModality(Qt::NonModal);
    box.setTextFormat(Qt::PlainText);
    if (yesNo) box.setEscapeButton(QMessageBox::No);  // the close box answers No
    QEventLoop loop;
    QObject::connect(&box, &QMessageBox::finished, &loop, &QEventLoop::quit);
    box.show();
    loop.exec();
    QAbstractButton* clicked = box.clickedButton();
    QMessageBox::StandardButton pressed = clicked ? box.standardButton(clicked) : QMessageBox::NoButton;
    for (const Answer& a : kAnswers)
        if (a.button == pressed) return a.id;
    return yesNo ? IDNO : IDOK;
}
