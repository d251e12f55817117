// Application start-up, the start-up queue, fonts, cursors and the devices.
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <clocale>
#include <cstdlib>
#include <vector>

#include "platform/appstate.h"
#include "platform/impl.h"
#include "platform/sjis.h"
#include "platform/wsapp.h"

namespace ws {
namespace {

// Function-local statics: used during static initialisation by the start-up
// objects, whatever the order of the units.
struct AppState {
    std::vector<void (*)()> queue;
    bool deviceReady = false;
    std::string instanceName;
    long encoding = 21;
    std::vector<QFont> fonts;
    std::vector<Qt::CursorShape> cursors;
    long mouseStatus = 0;
    std::string clipboardText;
};

AppState& state() {
    static AppState s;
    return s;
}

// Installed faces that hold Japanese glyphs, in order of preference; the
// table's face "ＭＳ ゴシック" is not found on this system.
const QStringList& japaneseFaces() {
    static const QStringList faces = {"Noto Sans CJK JP", "IPAGothic", "IPAexGothic", "VL Gothic",
                                      "Droid Sans Fallback"};
    return faces;
}

QFont fontFromLine(const char* line) {
    // Thirteen integers in LOGFONT order, then the face name (UTF-8).
    QString text = QString::fromUtf8(line);
    QStringList fields = text.split(',');
    QFont font;
    QStringList families;
    if (fields.size() >= 14) families << fields.mid(13).join(',').trimmed();
    families << japaneseFaces();
    font.setFamilies(families);
    int height = std::abs(fields.value(0).toInt());
    if (height > 0) font.setPixelSize(height);
    int weight = fields.value(4).toInt();
    if (weight >= 600) font.setBold(true);
    font.setItalic(fields.value(5).toInt() != 0);
    font.setUnderline(fields.value(6).toInt() != 0);
    font.setStrikeOut(fields.value(7).toInt() != 0);
    return font;
}

void runInitializeProcedures() {
    // A copy: an initialize procedure might create widgets.
    const std::vector<WSCbase*> widgets = allWidgets();
    for (WSCbase* w : widgets) {
        if (w->impl()->initializeRun) continue;
        w->impl()->initializeRun = true;
        w->execProcedure(WSEV_INITIALIZE);
    }
}

}  // namespace

void setMouseStatus(long status) { state().mouseStatus = status; }

QFont fontNumber(long n) {
    const auto& fonts = state().fonts;
    if (n >= 0 && static_cast<size_t>(n) < fonts.size()) return fonts[static_cast<size_t>(n)];
    return QApplication::font();
}

void startUp(int& argc, char** argv) {
    if (!qApp) {
        new QApplication(argc, argv);
        QApplication::setQuitOnLastWindowClosed(false);
        // QApplication takes the user's locale for the C library; the system
        // reads and writes numbers with atof, strtod and printf, which must
        // keep the decimal point whatever the desktop's language.
        std::setlocale(LC_NUMERIC, "C");
        // Standard buttons and dialogs of Qt in Japanese, as the system's
        // users see them on their own desktop ("はい", "いいえ", the file dialog).
        auto* translator = new QTranslator(qApp);
        if (translator->load(QLocale(QLocale::Japanese, QLocale::Japan), "qtbase", "_",
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QApplication::installTranslator(translator);
        QFont base = QApplication::font();
        base.setFamilies(japaneseFaces());
        base.setPixelSize(13);
        QApplication::setFont(base);
    }
    AppState& s = state();
    s.deviceReady = true;
    // Handlers queued by a handler run at once (the device exists now).
    std::vector<void (*)()> queue;
    queue.swap(s.queue);
    for (auto handler : queue) handler();
    runInitializeProcedures();
}

}  // namespace ws

void WSGFdeviceInitialize() { ws::state(); }

void WSDappDev::setInitHandler(void (*handler)()) {
    if (!handler) return;
    if (ws::state().deviceReady)
        handler();
    else
        ws::state().queue.push_back(handler);
}

void WSDappDev::setInstanceName(const char* name) { ws::state().instanceName = name ? name : ""; }
const char* WSDappDev::getInstanceName() const { return ws::state().instanceName.c_str(); }

WSDappDev* WSGIappDev() {
    static WSDappDev dev;
    return &dev;
}

void WSClocaleSet::setDefaultEncoding(long encoding) { ws::state().encoding = encoding; }
long WSClocaleSet::getDefaultEncoding() const { return ws::state().encoding; }

WSClocaleSet* WSGIappLocaleSet() {
    static WSClocaleSet set;
    return &set;
}

void WSGFloadFontData(const char** table) {
    auto& fonts = ws::state().fonts;
    fonts.clear();
    for (; table && *table; ++table) fonts.push_back(ws::fontFromLine(*table));
}

void WSGFloadMouseCursorData(const char** table) {
    // "number   name"; the only name the system uses is the standard arrow.
    auto& cursors = ws::state().cursors;
    cursors.clear();
    for (; table && *table; ++table) {
        char* end = nullptr;
        long n = std::strtol(*table, &end, 10);
        if (n < 0 || n > 255) continue;
        if (cursors.size() <= static_cast<size_t>(n)) cursors.resize(static_cast<size_t>(n) + 1, Qt::ArrowCursor);
        cursors[static_cast<size_t>(n)] = Qt::ArrowCursor;
    }
}

long WSDmouse::getMouseStatus() const { return ws::state().mouseStatus; }

WSDmouse* WSGIappMouse() {
    static WSDmouse mouse;
    return &mouse;
}

const char* WSDkeyboard::getSelectedString(long) {
    std::string& text = ws::state().clipboardText;
    text = ws::toSjis(QApplication::clipboard()->text());
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) out += text[i];
    text.swap(out);
    return text.c_str();
}

void WSDkeyboard::setSelectedString(const char* text, long) {
    std::string crlf;
    for (const char* p = text ? text : ""; *p; ++p) {
        if (*p == '\n') crlf += '\r';
        crlf += *p;
    }
    QApplication::clipboard()->setText(ws::fromSjis(crlf));
}

WSDkeyboard* WSGIappKeyboard() {
    static WSDkeyboard keyboard;
    return &keyboard;
}

int _win_main(int argc, char** argv) {
    static int count = argc;  // QApplication keeps a reference to it
    ws::startUp(count, argv);
    QApplication::exec();
    return 0;
}
