/*
 * Plays the program from a test, with frames and animations that advance only when the test's
 * calls step them. `open` starts Qt on its first call, makes a fresh folder and opens a window;
 * `reopen` keeps that folder, and `close` drops both. Calls that aim at a node go through `reach`,
 * which scrolls it into view and gives its middle, and a press leaves its place in `pointerAt` for
 * the release that follows. What Qt warns of meanwhile gathers under a mutex until `takeWarnings`
 * empties it.
 */
#include "platform/testing/robot.h"

#include "base/failure.h"
#include "platform/stage.h"

#include <QAnimationDriver>
#include <QCloseEvent>
#include <QDir>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include <mutex>

namespace robot {
namespace {

constexpr double frameSeconds = 1.0 / 60;

/// Animations follow the frames that the test runs, not the wall clock.
class SteppedAnimations : public QAnimationDriver {
public:
    // The sum is kept as a double because a frame is 16.67 ms: sixty frames make about 1000 ms,
    // where adding whole milliseconds would reach only 960. It must grow before `advance`, which
    // reads it back through `elapsed`.
    void pass(double seconds) {
        if (!isRunning()) return;
        milliseconds_ += seconds * 1000;
        advance();
    }
    qint64 elapsed() const override { return qint64(milliseconds_); }

protected:
    void start() override {
        milliseconds_ = 0;
        QAnimationDriver::start();
    }

private:
    double milliseconds_ = 0;
};

// Made once and kept; being set also tells `startOffScreen` that Qt is already up.
SteppedAnimations* animations = nullptr;
std::unique_ptr<QTemporaryDir> home;
std::mutex warningsMutex; ///< Qt warns on its network threads too.
std::vector<std::string> warnings;
// In the window's pixels, not the scene's units.
QPoint pointerAt;

QQuickWindow* window() { return &ui::stage().window; }

void deliverEvents() {
    QCoreApplication::processEvents();
    // `processEvents` leaves deferred deletions alone and no event loop runs here, so objects
    // given to `deleteLater` would otherwise pile up.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void startOffScreen() {
    if (animations) return;
    // Must be set before the toolkit starts, since Qt picks its platform plugin as the application
    // object is made.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    // Static, as Qt goes on using the argument list for as long as the application lives.
    static char name[] = "annals";
    static char* arguments[] = {name, nullptr};
    ui::startToolkit(1, arguments);
    animations = new SteppedAnimations;
    animations->install();
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        const bool aboutTheTestMachine =
            message.contains("XDG_RUNTIME_DIR") || message.contains("This plugin does not");
        // When a server's certificate is refused, Qt's HTTP thread may hand the reply both the failed handshake and
        // the closed connection; the reply keeps the first and notes the second as a slip of Qt's own, now and then,
        // as the two race. The reply still ends once, with the handshake's error.
        const bool qtsOwnRace = message.contains("QNetworkReplyImplPrivate::error: Internal problem");
        if (type == QtDebugMsg || type == QtInfoMsg || aboutTheTestMachine || qtsOwnRace) return;
        const std::lock_guard lock(warningsMutex);
        warnings.push_back(message.toStdString());
    });
}

/// The middle of a node in the window, after scrolling every view around it so that it can be seen.
QPoint reach(const ui::Node& node) {
    if (!node.onScreen()) throw Failure("\"" + node.name() + "\" is not on screen");
    // Comes before the middle is measured, so that sizes and places are those of the finished
    // layout.
    ui::scene().layOut();
    QQuickItem* item = node.data().item;
    const QPointF middle = item->boundingRect().center();
    // Goes from the innermost view outwards and maps the point afresh each time, so an outer view
    // sees where the inner one has already scrolled it.
    for (QQuickItem* view = item->parentItem(); view; view = view->parentItem()) {
        if (!view->inherits("QQuickFlickable")) continue;
        const QPointF at = item->mapToItem(view, middle);
        const auto centre = [view](const char* offset, qreal position, qreal size) {
            // Scrolls only if the point is nearer than 8 to an edge or beyond it, and then brings
            // it to the view's middle. With a height of 400, `contentY` at 100 and the point at
            // 700, `contentY` becomes 600 and the point lands at 200.
            if (position < 8 || position > size - 8)
                view->setProperty(offset, view->property(offset).toReal() + position - size / 2);
        };
        centre("contentX", at.x(), view->width());
        centre("contentY", at.y(), view->height());
    }
    return item->mapToScene(middle).toPoint();
}

void pressAt(QPoint at) {
    pointerAt = at;
    QTest::mousePress(window(), Qt::LeftButton, {}, at);
}

void walkVisible(QQuickItem* item, const std::function<void(QQuickItem*)>& visit) {
    // A hidden item hides its children too, so the whole branch is skipped.
    if (!item->isVisible()) return;
    visit(item);
    for (QQuickItem* child : item->childItems()) walkVisible(child, visit);
}

} // namespace

void open(const ui::WindowOptions& options) {
    startOffScreen();
    home = std::make_unique<QTemporaryDir>();
    // Set before the window opens, so that whatever reads it on the way up finds the new folder.
    qputenv("ANNALS_HOME", home->path().toUtf8());
    reopen(options);
}

void reopen(const ui::WindowOptions& options) {
    ui::openWindow(options);
    // The scene is scaled to the window, so 1080 by 1920 units become 540 by 960 pixels. Positions
    // in units must be mapped before they are sent as events.
    window()->resize(options.width / 2, options.height / 2);
    window()->requestActivate();
    deliverEvents();
}

void close() {
    // The window goes first, while its folder still exists.
    ui::closeWindow();
    home.reset();
}

void frames(int count) {
    for (int i = 0; i < count; ++i) {
        // Routines run first, then animations, then events, so what a routine posts or deletes is
        // dealt with within the same frame.
        ui::step(frameSeconds);
        animations->pass(frameSeconds);
        deliverEvents();
    }
}

// Rounds up to whole frames: 0.04 seconds are 2.4 frames, so 3 run.
void wait(double seconds) { frames(int(std::ceil(seconds / frameSeconds))); }

bool waitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the time, so one that already holds costs no frame, and the
    // last frame's outcome still counts.
    for (; !condition(); seconds -= frameSeconds) {
        if (seconds <= 0) return false;
        frames();
    }
    return true;
}

void draw() {
    QEvent request(QEvent::UpdateRequest);
    // Sent rather than posted, so the request is handled before this returns.
    QCoreApplication::sendEvent(window(), &request);
}

void press(const ui::Node& node) { pressAt(reach(node)); }

void release() { QTest::mouseRelease(window(), Qt::LeftButton, {}, pointerAt); }

void pointTo(const ui::Node& node) {
    pointerAt = node ? reach(node) : QPoint(-10, -10);
    QTest::mouseMove(window(), pointerAt);
    frames();
}

void click(const ui::Node& node) {
    press(node);
    // No frame runs between press and release. A test that needs the button held calls `press`,
    // `frames` and `release` itself.
    release();
    frames();
}

void clickAt(double x, double y) {
    // Unlike `reach`, this neither scrolls nor checks what lies at the point.
    pressAt(ui::stage().scene->mapToScene({x, y}).toPoint());
    release();
    frames();
}

void drag(const ui::Node& node, double dx, double dy) {
    press(node);
    constexpr int moves = 10;
    const QPoint from = pointerAt;
    for (int move = 1; move <= moves; ++move) {
        // Each step is measured from the start, so rounding does not add up. At a scale of 0.5, a
        // `dx` of 100 is 50 pixels, and the fifth move stands at 25.
        pointerAt = from + (QPointF(dx, dy) * ui::stage().scene->scale() * move / moves).toPoint();
        QTest::mouseMove(window(), pointerAt);
        frames();
    }
    release();
    frames();
}

void wheel(const ui::Node& node, int notches) {
    const QPoint at = reach(node);
    // Qt counts 120 for one notch of a wheel, so -2 notches send -240.
    QWheelEvent event(at, window()->mapToGlobal(at), {}, QPoint(0, 120 * notches), {}, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window(), &event);
    frames();
}

void type(const ui::Node& field, std::string_view text) {
    click(field);
    QTest::keyClick(window(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window(), Qt::Key_Backspace);
    QInputMethodEvent typed;
    // A committed string carries characters that no single key produces. It goes to whatever the
    // click gave the focus, once the old text is selected and deleted.
    typed.setCommitString(ui::toQt(text));
    QCoreApplication::sendEvent(window()->focusObject(), &typed);
    QTest::keyClick(window(), Qt::Key_Return);
    frames();
}

void back() {
    QTest::keyClick(window(), Qt::Key_Escape);
    frames();
}

void enter(bool keypad) {
    if (keypad) {
        QTest::keyClick(window(), Qt::Key_Enter, Qt::KeypadModifier);
    } else {
        QTest::keyClick(window(), Qt::Key_Return);
    }
    frames();
}

bool requestClose() {
    QCloseEvent request;
    QCoreApplication::sendEvent(window(), &request);
    frames();
    // An event starts out accepted, so false means that a handler refused it.
    return request.isAccepted();
}

std::vector<ui::Node> buttons() {
    std::vector<ui::Node> found;
    walkVisible(ui::stage().scene, [&found](QQuickItem* item) {
        // An item without this property reads as false and is left out.
        if (!item->property("interactable").toBool()) return;
        const ui::Node node = ui::stage().node(item);
        if (node.data().actions.contains("click")) found.push_back(node);
    });
    return found;
}

std::string texts(const ui::Node& under) {
    std::string lines;
    walkVisible(under.data().item, [&lines](QQuickItem* item) {
        if (item->inherits("QQuickText")) lines += item->property("text").toString().toStdString() + '\n';
    });
    return lines;
}

void setLocale(const std::string& name) { QLocale::setDefault(QLocale(ui::toQt(name))); }

std::vector<std::string> takeWarnings() {
    const std::lock_guard lock(warningsMutex);
    // Leaves an empty list behind under the same lock, so a warning from another thread falls into
    // this call or the next, and is not lost between them.
    return std::exchange(warnings, {});
}

void screenshot(const std::string& name) {
    // Thirty passes are half a second of animation. Routines are not stepped, so the game itself
    // stands still meanwhile.
    for (int i = 0; i < 30; ++i) {
        animations->pass(frameSeconds);
        deliverEvents();
    }
    const QImage picture = window()->grabWindow(); // drawn in any case: drawing has warnings of its own
    const QString folder = qEnvironmentVariable("ANNALS_SHOTS");
    if (folder.isEmpty()) return;
    if (!QDir().mkpath(folder) || !picture.save(folder + "/" + ui::toQt(name) + ".png"))
        throw Failure("the screenshot " + name + " cannot be written");
}

} // namespace robot
