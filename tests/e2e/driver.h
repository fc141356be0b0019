// A scripted player for the end-to-end run: a list of steps, each an action
// (real X input through xdotool, a screenshot) followed by a condition to wait
// for, polled on the program's own event loop while it runs normally. Checks
// collect failures; the result is written to a file before the last step.
#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace e2e {

class Driver {
public:
    explicit Driver(QString shotFolder, QString resultFile);

    // Adds a step: run `action`, then wait up to `timeoutMs` for `until`.
    void step(const QString& name, std::function<void()> action, std::function<bool()> until = {}, int timeoutMs = 8000);
    void start();

    // Real input: a left click at a widget's point (its centre by default).
    void click(QWidget* widget, QPoint at = QPoint(-1, -1));
    void screenshot(const QString& name);
    void check(bool ok, const QString& what);
    bool passed() const { return failures_.isEmpty(); }
    void writeResult() const;

private:
    struct Step {
        QString name;
        std::function<void()> action;
        std::function<bool()> until;
        int timeoutMs;
    };
    void poll();

    std::vector<Step> steps_;
    std::size_t current_ = 0;
    bool acted_ = false;
    int waited_ = 0;
    QTimer timer_;
    QString shotFolder_, resultFile_;
    QStringList failures_;
    int shots_ = 0;
};

}  // namespace e2e
