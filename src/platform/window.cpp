/*
 * Owns the program's one window and runs the program around it. `run` starts Qt, opens the window,
 * calls `start` and enters Qt's event loop, where a timer calls `step`. A failure before the loop
 * closes the window and is reported in a plain one. The actions set here are kept on the open
 * stage, so setting them needs a window, and a new window starts without them.
 */
#include "platform/window.h"

#include "base/failure.h"
#include "base/routine.h"
#include "platform/audio.h"
#include "platform/round_box.h"
#include "platform/stage.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QRasterWindow>
#include <QTimer>
#include <iostream>

namespace ui {
namespace {

std::unique_ptr<Stage> openStage;

/// Says why the program cannot start. It needs no resource, since a missing one is the likeliest reason. A click, a
/// key or closing it ends the program.
class FailureWindow : public QRasterWindow {
public:
    explicit FailureWindow(const QString& title, QString message) : message_(std::move(message)) {
        setTitle(title);
        resize(640, 280);
        show();
    }

protected:
    bool event(QEvent* event) override {
        const QEvent::Type type = event->type();
        // `quit` only asks the loop in `reportFailedStart` to end, so the event still goes on to
        // the base class.
        if (type == QEvent::Close || type == QEvent::MouseButtonRelease || type == QEvent::KeyRelease)
            QGuiApplication::quit();
        return QRasterWindow::event(event);
    }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QRect all(QPoint(), size());
        painter.fillRect(all, Qt::white);
        painter.drawText(all.adjusted(24, 24, -24, -24), Qt::TextWordWrap | Qt::AlignVCenter, message_);
    }

private:
    QString message_;
};

int reportFailedStart(const std::string& title, const std::string& reason) {
    const std::string message = title + " cannot start: " + reason;
    std::cerr << message << '\n';
    // Off screen nobody could click the window away, and `exec` would wait forever; the line on
    // the error stream has to do.
    if (QGuiApplication::platformName() != "offscreen") {
        const FailureWindow window(toQt(title), toQt(message));
        QGuiApplication::exec();
    }
    return 1;
}

} // namespace

Stage& stage() {
    if (!openStage) throw Failure("no window is open");
    return *openStage;
}

void startToolkit(int argc, char** argv) {
    if (QGuiApplication::instance()) return;
    // The screens are flat and mostly still: the processor draws them well within a frame, on any machine.
    if (qEnvironmentVariableIsEmpty("QSG_RHI_BACKEND")) QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    static int count = argc; // Qt keeps a reference
    new QGuiApplication(count, argv);
    QGuiApplication::setApplicationName("annals");
    QFont font("LXGW WenKai");
    font.setHintingPreference(QFont::PreferNoHinting); // so that widths scale with the window
    QGuiApplication::setFont(font);
    qmlRegisterType<Picture>("Platform", 1, 0, "Picture");
    qmlRegisterType<RoundBox>("Platform", 1, 0, "RoundBox");
}

void openWindow(const WindowOptions& options) {
    // Closing comes first so that the old stage is gone before the new one is built; the
    // assignment alone would let both exist for a moment.
    closeWindow();
    openStage = std::make_unique<Stage>(options);
}

void closeWindow() {
    // Routines stop while the stage still exists, as they may be using its nodes. With no window
    // open this does no harm: `openWindow` calls it the first time too.
    routines::stopAll();
    audio::shutDown();
    openStage.reset();
}

void step(double seconds) {
    routines::step(seconds);
    stage().frame();
}

int run(int argc, char** argv, const WindowOptions& options, const Action& start) {
    startToolkit(argc, argv);
    // Runs on each way out, after a failed start as well. The window must go before the
    // application object that it depends on.
    const auto toolkit = qScopeGuard([] {
        closeWindow();
        delete QGuiApplication::instance();
    });
    try {
        openWindow(options);
        start();
    } catch (const std::exception& failure) {
        closeWindow();
        return reportFailedStart(options.title, failure.what());
    }
    QElapsedTimer clock;
    clock.start();
    QTimer frames;
    frames.setTimerType(Qt::PreciseTimer);
    // `restart` gives the milliseconds since the last frame and starts counting anew, so a late
    // frame passes its true length: after 40 ms, `step` gets 0.04.
    frames.callOnTimeout([&clock] { step(double(clock.restart()) / 1000); });
    frames.start(16);
    return QGuiApplication::exec();
}

// Gives an empty node when no window is open, where `stage` would throw.
Node scene() { return openStage ? openStage->node(openStage->scene) : Node(); }

void collectGarbage() { stage().engine.collectGarbage(); }

Pointer pointer() { return stage().pointer; }

void onBackKey(Action action) { stage().onBack = std::move(action); }

void onEnterKey(std::function<bool()> action) { stage().onEnter = std::move(action); }

void onCloseRequest(std::function<bool()> mayClose) { stage().mayClose = std::move(mayClose); }

void quit() { QGuiApplication::exit(0); }

void quitWith(int code) { QGuiApplication::exit(code); }

} // namespace ui
