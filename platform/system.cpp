// Screen metrics, mouse pointer, message box and program end; see system.h.
#include "system.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStringListModel>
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
    font.setPointSizeF(8);
    QApplication::setFont(font);
}

void warmUpToolkit()
{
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
    auto* list = new QListView(&window);
    auto* rows = new QStringListModel(QStringList{printable, printable}, list);
    list->setModel(rows);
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

QMessageBox* buildMessageBox(const MessageBoxRequest& request)
{
    auto* box = new QMessageBox;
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
    std::unique_ptr<QMessageBox> box(buildMessageBox(request));
    box->exec();
    const auto pressed = box->standardButton(box->clickedButton());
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
