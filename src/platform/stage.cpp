/*
 * Fits the scene to the window, makes items from templates and turns input into the controller's
 * actions. A template calls fire() or hold(); fire() looks the item up in nodes_, the table that
 * owns the data behind the Node handles, and runs the bound action. frame() repeats held clicks
 * and runs frame actions through the same fire(). Window events reach eventFilter() first, which
 * handles closing, Enter and back and records the pointer in scene units.
 */
#include "platform/stage.h"

#include "base/failure.h"
#include "base/resources.h"

#include <QGuiApplication>
#include <QIcon>
#include <QQmlContext>
#include <QSGImageNode>
#include <QScreen>
#include <cmath>

namespace ui {
namespace {

/// A held button starts to repeat in this frame of the hold.
constexpr int firstRepeatFrame = 24;

QString resource(std::string_view path) { return toQt(resources::path(path)); }

} // namespace

Picture::Picture(QQuickItem* parent) : QQuickItem(parent) { setFlag(ItemHasContents); }

void Picture::setImage(QImage image) {
    image_ = std::move(image);
    fresh_ = true;
    update();
    emit changed();
}

QSGNode* Picture::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* node = static_cast<QSGImageNode*>(old);
    // A new image needs a new texture, so the old node goes; a mere resize keeps the node and
    // alters only its rectangle. Emptying the picture passes here too, so no node is left when
    // null is returned.
    if (std::exchange(fresh_, false)) delete std::exchange(node, nullptr);
    if (image_.isNull()) return nullptr;
    if (!node) {
        node = window()->createImageNode();
        node->setTexture(window()->createTextureFromImage(image_));
        node->setOwnsTexture(true);
        node->setSourceRect(image_.rect());
        node->setFiltering(QSGTexture::Linear);
    }
    node->setRect(boundingRect());
    return node;
}

Stage::Stage(const WindowOptions& options) : options_(options) {
    engine.addImportPath(resource("ui"));
    engine.rootContext()->setContextProperty("ui", this);

    const QSizeF room = QSizeF(window.screen()->availableSize()) * 0.92;
    window.resize(QSizeF(options.width, options.height).scaled(room, Qt::KeepAspectRatio).toSize());
    window.setMinimumSize(QSize(options.width, options.height) / 4);
    window.setTitle(toQt(options.title));
    window.setIcon(QIcon(resource("ui/icons/seal.svg")));
    window.setColor(QColor(0x24, 0x15, 0x12));
    window.installEventFilter(this);

    // Runs before there is a scene in order to settle pixelsPerUnit_, so that the templates start
    // with the right density; the second call sizes the scene.
    fitScene();
    scene = instantiate(options.scene, window.contentItem());
    scene->setTransformOrigin(QQuickItem::TopLeft);
    scene->setClip(true);
    fitScene();
    connect(&window, &QWindow::widthChanged, this, &Stage::fitScene);
    connect(&window, &QWindow::heightChanged, this, &Stage::fitScene);
    connect(&window, &QWindow::screenChanged, this, &Stage::fitScene);
    window.show();
}

Stage::~Stage() {
    // The items go while the engine and the table of nodes still stand.
    window.disconnect(this);
    window.removeEventFilter(this);
    nodes_.clear();
    qDeleteAll(findChildren<QQuickItem*>(Qt::FindDirectChildrenOnly));
}

void Stage::fitScene() {
    const qreal scale = std::min(qreal(window.width()) / options_.width, qreal(window.height()) / options_.height);
    if (scale <= 0) return;
    // In steps, so that dragging the window's edge does not draw every vector picture anew for each pixel.
    const qreal density = std::ceil(scale * window.effectiveDevicePixelRatio() * 8) / 8;
    if (std::exchange(pixelsPerUnit_, density) != density) emit rescaled();
    if (!scene) return;
    // The scene keeps its width, and a tall window gives it up to a quarter more height; what
    // remains becomes margins. With options of 1000 by 600 and a window of 500 by 400, scale is
    // 0.5, the height is min(800, 750) = 750, and the scene starts at y = 13.
    const qreal height = std::min(std::floor(window.height() / scale + 0.5), options_.height * 1.25);
    scene->setSize(QSizeF(options_.width, height));
    scene->setScale(scale);
    scene->setPosition(QPointF(std::round((window.width() - options_.width * scale) / 2),
                               std::round((window.height() - height * scale) / 2)));
}

bool Stage::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Close && mayClose) {
        bool closes = true;
        swallow("close request", [&] { closes = mayClose(); });
        if (closes) return false;
        event->ignore();
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // An Enter that onEnter does not take, or one from auto-repeat, goes on to the items.
            bool taken = false;
            if (onEnter && !key->isAutoRepeat()) swallow("enter key", [&] { taken = onEnter(); });
            return taken;
        }
        if (key->key() != Qt::Key_Escape && key->key() != Qt::Key_Back) return false;
        // Escape and back end here even when repeated or when onBack is empty. The copy lets the
        // action replace onBack while it runs.
        if (onBack && !key->isAutoRepeat()) swallow("back key", Action(onBack));
        return true;
    }
    if (!scene || !event->isPointerEvent() || event->type() == QEvent::Wheel) return false;
    auto* moved = static_cast<QPointerEvent*>(event);
    if (moved->pointCount() == 0) return false;
    const QPointF at = scene->mapFromScene(moved->point(0).scenePosition());
    const bool down = event->isSinglePointEvent()
                          ? static_cast<QSinglePointEvent*>(event)->buttons().testFlag(Qt::LeftButton)
                          : moved->point(0).state() != QEventPoint::Released;
    pointer = {down, at.x(), at.y()};
    return false;
}

void Stage::fire(QQuickItem* item, const QString& event) {
    const auto data = nodes_.find(item);
    if (data == nodes_.end()) return;
    const auto bound = data->second->actions.find(event.toStdString());
    if (bound == data->second->actions.end() || !bound->second) return;
    const Action action = bound->second; // a copy: it may rebind its own button or destroy its screen
    swallow("screen action", action);
}

void Stage::hold(QQuickItem* button, bool pressed) {
    held_ = pressed ? button : nullptr;
    heldFrames_ = 0;
}

void Stage::frame() {
    // Frames 1 to 23 of a hold do nothing; from the 24th on, each frame clicks while the button is
    // visible and interactable. held_ is a QPointer, so a button destroyed meanwhile reads as
    // null.
    if (held_ && ++heldFrames_ >= firstRepeatFrame && held_->isVisible() && held_->property("interactable").toBool())
        fire(held_, "click");
    std::erase_if(watched, [](const Node& node) { return !node; });
    // Goes by index and copies the node, since an action may add to watched and move its storage.
    // A node destroyed earlier in this pass is caught by the test below.
    for (std::size_t i = 0; i < watched.size(); ++i) {
        const Node node = watched[i];
        if (node && node.onScreen()) fire(node.data().item, QStringLiteral("frame"));
    }
}

Node Stage::node(QQuickItem* item) {
    if (!item) return {};
    // An item has one NodeData, so handles made at different times compare equal and share its
    // actions.
    std::shared_ptr<NodeData>& data = nodes_[item];
    if (!data) {
        data = std::make_shared<NodeData>();
        data->item = item;
        connect(item, &QObject::destroyed, this, [this, item] { nodes_.erase(item); });
    }
    return Node(data);
}

// Dropping the owning pointer expires the handles at once, though the items themselves still
// exist; a late fire() then finds nothing to run.
void Stage::forget(QQuickItem* item) {
    nodes_.erase(item);
    for (QQuickItem* child : item->childItems()) forget(child);
}

QQuickItem* Stage::instantiate(std::string_view templatePath, QQuickItem* parent) {
    auto known = templates_.find(templatePath);
    if (known == templates_.end()) {
        const QUrl file = QUrl::fromLocalFile(resource(std::string(templatePath) + ".qml"));
        known = templates_.emplace(templatePath, std::make_unique<QQmlComponent>(&engine, file)).first;
    }
    QQmlComponent& component = *known->second;
    auto* item = component.isReady() ? qobject_cast<QQuickItem*>(component.beginCreate(engine.rootContext())) : nullptr;
    if (!item)
        throw Failure("the screen " + std::string(templatePath) +
                      " cannot be loaded: " + component.errorString().toStdString());
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    // While the scene itself is being made, scene is still null, so the Stage owns it, as it owns
    // items without a parent, and the destructor finds them. Both parents are set before
    // completeCreate(), so that completion handlers already see them.
    item->setParent(parent && scene ? static_cast<QObject*>(parent) : this);
    item->setParentItem(parent);
    component.completeCreate();
    return item;
}

} // namespace ui
