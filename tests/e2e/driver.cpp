#include "driver.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QWidget>
#include <cstdio>

namespace e2e {

namespace {
constexpr int kPollMs = 40;

void run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(10000) || p.exitCode() != 0)
        std::fprintf(stderr, "e2e: %s %s failed\n", qPrintable(program), qPrintable(args.join(' ')));
}
}  // namespace

Driver::Driver(QString shotFolder, QString resultFile) : shotFolder_(std::move(shotFolder)), resultFile_(std::move(resultFile))
{
    timer_.setInterval(kPollMs);
    QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
    QDir().mkpath(shotFolder_);
}

void Driver::step(const QString& name, std::function<void()> action, std::function<bool()> until, int timeoutMs)
{
    steps_.push_back({name, std::move(action), std::move(until), timeoutMs});
}

void Driver::start()
{
    timer_.start();
}

void Driver::poll()
{
    if (current_ >= steps_.size()) {
        timer_.stop();
        return;
    }
    Step& s = steps_[current_];
    if (!acted_) {
        acted_ = true;
        waited_ = 0;
        std::fprintf(stderr, "e2e step: %s\n", qPrintable(s.name));
        timer_.stop();  // an action may open a modal box: no re-entry meanwhile
        if (s.action) s.action();
        timer_.start();
        return;
    }
    if (s.until && !s.until()) {
        waited_ += kPollMs;
        if (waited_ < s.timeoutMs) return;
        // What follows builds on this step: stop here and say so.
        check(false, s.name + ": timed out");
        writeResult();
        timer_.stop();
        QCoreApplication::exit(1);
        return;
    }
    ++current_;
    acted_ = false;
}

void Driver::click(QWidget* widget, QPoint at)
{
    if (!widget) {
        check(false, "click on a missing widget");
        return;
    }
    if (at.x() < 0) at = widget->rect().center();
    const QPoint g = widget->mapToGlobal(at);
    run("xdotool", {"mousemove", "--sync", QString::number(g.x()), QString::number(g.y())});
    run("xdotool", {"click", "1"});
}

void Driver::screenshot(const QString& name)
{
    const QString file = QDir(shotFolder_).filePath(QStringLiteral("%1-%2.png").arg(++shots_, 2, 10, QLatin1Char('0')).arg(name));
    run("import", {"-window", "root", file});
}

void Driver::check(bool ok, const QString& what)
{
    if (ok) return;
    failures_ << what;
    std::fprintf(stderr, "e2e FAILED: %s\n", qPrintable(what));
}

void Driver::writeResult() const
{
    QFile f(resultFile_);
    if (!f.open(QIODevice::WriteOnly)) return;
    f.write(failures_.isEmpty() ? "PASS\n" : ("FAIL\n" + failures_.join('\n') + '\n').toUtf8());
}

}  // namespace e2e
