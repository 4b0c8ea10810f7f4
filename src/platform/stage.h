// The platform's own view of the open window: the QML engine, the templates it has compiled and the data behind each
// Node. Only files of this folder include it.
#pragma once

#include "platform/node.h"
#include "platform/window.h"

#include <QImage>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <map>
#include <optional>
#include <unordered_map>

namespace ui {

/// What the controller has attached to one item.
struct NodeData {
    QQuickItem* item = nullptr;
    std::optional<bool> shown; ///< Qt only tells whether an item is visible together with all around it
    std::map<std::string, Action, std::less<>> actions;
};

/// The QML type Picture: pixels that the game computed.
class Picture : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(bool empty READ empty NOTIFY changed)

public:
    explicit Picture(QQuickItem* parent = nullptr);
    /// Whether it has nothing to show.
    bool empty() const { return image_.isNull(); }
    /// Shows an image, stretched over the item.
    void setImage(QImage image);

signals:
    void changed();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    QImage image_;
    bool fresh_ = false;
};

/// The open window. The templates know it as `ui`.
class Stage : public QObject {
    Q_OBJECT
    Q_PROPERTY(qreal pixelsPerUnit MEMBER pixelsPerUnit_ NOTIFY rescaled)

public:
    explicit Stage(const WindowOptions& options);
    ~Stage() override;

    /// Runs the action bound to an event of an item. Every click goes through here, and no failure gets past it.
    Q_INVOKABLE void fire(QQuickItem* item, const QString& event);
    /// Tells that a hold-to-repeat button went down or came up.
    Q_INVOKABLE void hold(QQuickItem* button, bool pressed);

    /// The handle of an item; empty for none.
    Node node(QQuickItem* item);
    /// Makes the handles of an item and of all inside it read as gone.
    void forget(QQuickItem* item);
    /// Makes a copy of a template under a parent, which may be none.
    QQuickItem* instantiate(std::string_view templatePath, QQuickItem* parent);
    /// The work of one frame besides the routines: held buttons and the nodes' own frame actions.
    void frame();

    QQmlEngine engine;
    QQuickWindow window;
    QQuickItem* scene = nullptr;
    std::vector<Node> watched; ///< nodes with an action for every frame
    Pointer pointer;
    Action onBack;
    std::function<bool()> onEnter;
    std::function<bool()> mayClose;

signals:
    void rescaled();

protected:
    bool eventFilter(QObject* watchedObject, QEvent* event) override;

private:
    void fitScene();

    WindowOptions options_;
    qreal pixelsPerUnit_ = 0.5;
    std::unordered_map<QQuickItem*, std::shared_ptr<NodeData>> nodes_;
    std::map<std::string, std::unique_ptr<QQmlComponent>, std::less<>> templates_;
    QPointer<QQuickItem> held_;
    int heldFrames_ = 0;
};

/// The open window. Throws when there is none.
Stage& stage();

/// UTF-8 as Qt's text.
inline QString toQt(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

} // namespace ui
