// Screen metrics, mouse pointer, message box and program end; see system.h.
#include "system.h"

#include "forms.h"
#include "rowlist.h"
#include "windowframe.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QPointer>
#include <QScreen>
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#include <QVBoxLayout>

namespace platform {
namespace {

int metricOverride[2] = {-1, -1};
MousePointer currentPointer = MousePointer::Default;
MessageBoxHandler boxHandler;
std::function<void()> endHandler;

}  // namespace

void setUpToolkit()
{
    QApplication::setStyle(QStringLiteral("Windows"));
    QFont font = QApplication::font();
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    font.setPointSizeF(7.5);
    QApplication::setFont(font);
}

void warmUpToolkit()
{
    prepareFrameRequests();
    prepareFormIcons();
    // Every printable character, so that the glyphs the windows draw are cached.
    QString printable;
    for (char c = 32; c < 127; ++c) printable.append(QLatin1Char(c));
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* menuBar = new QMenuBar(&window);
    menuBar->setNativeMenuBar(false);
    menuBar->addMenu(QStringLiteral("File"))->addAction(printable);
    layout->setMenuBar(menuBar);
    layout->addWidget(new QPushButton(printable, &window));
    auto* label = new QLabel(printable, &window);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    layout->addWidget(label);
    auto* list = new RowList(&window);
    list->append(QStringList(30, printable));  // more rows than fit: with its scroll bar
    layout->addWidget(list);
    window.resize(200, 150);
    QImage canvas(window.size(), QImage::Format_ARGB32_Premultiplied);
    window.render(&canvas);
    QFont bold = QApplication::font();
    bold.setBold(true);
    QPainter painter(&canvas);
    painter.setFont(bold);
    painter.drawText(0, 20, printable);
}

int GetSystemMetrics(int index)
{
    if (index != SM_CXFULLSCREEN && index != SM_CYFULLSCREEN) return 0;
    const int slot = index - SM_CXFULLSCREEN;
    if (metricOverride[slot] >= 0) return metricOverride[slot];
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return 0;
    const QRect area = screen->availableGeometry();
    return slot == 0 ? area.width() : area.height();
}

void setSystemMetric(int index, int value)
{
    if (index == SM_CXFULLSCREEN || index == SM_CYFULLSCREEN) metricOverride[index - SM_CXFULLSCREEN] = value;
}

void setMousePointer(MousePointer pointer)
{
    if (pointer == currentPointer) return;
    currentPointer = pointer;
    if (pointer == MousePointer::Hourglass)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

MousePointer mousePointer()
{
    return currentPointer;
}

QMessageBox* buildMessageBox(const MessageBoxRequest& request, QWidget* owner)
{
    auto* box = new QMessageBox(owner);
    box->setWindowTitle(request.title);
    box->setText(request.prompt);
    switch (request.buttons & 0x70) {
    case vbCritical: box->setIcon(QMessageBox::Critical); break;
    case 32: box->setIcon(QMessageBox::Question); break;
    case vbExclamation: box->setIcon(QMessageBox::Warning); break;
    case 64: box->setIcon(QMessageBox::Information); break;
    default: break;
    }
    const bool second = (request.buttons & 0x300) == vbDefaultButton2;
    if ((request.buttons & 0x7) == vbYesNo) {
        QPushButton* yes = box->addButton(QMessageBox::Yes);
        QPushButton* no = box->addButton(QMessageBox::No);
        box->setDefaultButton(second ? no : yes);
        box->setEscapeButton(no);
    } else {
        box->setDefaultButton(box->addButton(QMessageBox::Ok));
    }
    return box;
}

int MsgBox(const QString& prompt, int buttons, const QString& title)
{
    const MessageBoxRequest request{prompt, buttons, title};
    if (boxHandler) return boxHandler(request);
    // The box belongs to the window whose handler shows it; should that window
    // go while the box is open, the box goes with it and counts as answered No.
    QPointer<QMessageBox> box(buildMessageBox(request, Form::boxOwner()));
    box->exec();
    if (!box) return (buttons & 0x7) == vbYesNo ? vbNo : vbOK;
    const auto pressed = box->standardButton(box->clickedButton());
    delete box.data();
    switch (pressed) {
    case QMessageBox::Yes: return vbYes;
    case QMessageBox::No: return vbNo;
    default: return (buttons & 0x7) == vbYesNo ? vbNo : vbOK;
    }
}

void setMessageBoxHandler(MessageBoxHandler handler)
{
    boxHandler = std::move(handler);
}

namespace {
int signalPipe[2] = {-1, -1};

void onTerminationSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(signalPipe[1], &byte, 1);
}
}  // namespace

void endOnTerminationSignals()
{
    if (signalPipe[0] >= 0 || ::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    // The handler only writes a byte; the event loop does the rest.
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        char buffer[16];
        while (::read(signalPipe[0], buffer, sizeof buffer) > 0) {
        }
        Form::unloadAll();
    });
    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int sig : {SIGTERM, SIGHUP, SIGINT}) ::sigaction(sig, &action, nullptr);
}

void endProgram()
{
    if (endHandler) {
        endHandler();
        return;
    }
    QCoreApplication::exit(0);
}

void setEndProgramHandler(std::function<void()> handler)
{
    endHandler = std::move(handler);
}

}  // namespace platform
