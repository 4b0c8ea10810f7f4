/*
 * Nodes are handles to Qt Quick items: each call fetches the shared data through a weak pointer,
 * works on the item and mostly returns the node again, so that calls can be chained. Items are
 * found by their object names along a path, and unnamed wrappers are looked through. Values go in
 * through set(), which converts them, and come out through read(); both throw when the property
 * does not fit. The stage makes the items, hands out their nodes and keeps the list of those
 * watched each frame.
 */
#include "platform/node.h"

#include "base/failure.h"
#include "platform/colour_tags.h"
#include "platform/stage.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QQmlProperty>

namespace ui {
namespace {

constexpr int plainText = 0, styledText = 4; // Text.PlainText and Text.StyledText

/// The child of this name. A direct child wins over one inside an unnamed wrapper.
QQuickItem* namedChild(QQuickItem* parent, const QString& name) {
    const QList<QQuickItem*> children = parent->childItems();
    for (QQuickItem* child : children)
        if (child->objectName() == name) return child;
    // Only unnamed children are entered, so a path has to spell out each named level: "b" does not
    // find a "b" that lies inside "a", but "a/b" does.
    for (QQuickItem* child : children)
        if (child->objectName().isEmpty())
            if (QQuickItem* found = namedChild(child, name)) return found;
    return nullptr;
}

std::string pathOf(const QQuickItem* item) {
    QStringList names;
    for (; item; item = item->parentItem())
        if (!item->objectName().isEmpty()) names.prepend(item->objectName());
    return names.join('/').toStdString();
}

/// Stacks a new last child first where its container shows the newest on top.
void stack(QQuickItem* item) {
    QQuickItem* parent = item->parentItem();
    if (!parent->property("newestFirst").toBool()) return;
    // A new child is drawn last, so moving it before the first one makes it lead childItems(), and
    // with it children().
    if (QQuickItem* first = parent->childItems().first(); first != item) item->stackBefore(first);
}

void forceLayouts(QQuickItem* item) {
    if (!item->isVisible()) return;
    // Children go first, since a positioner places them by their sizes.
    for (QQuickItem* child : item->childItems()) forceLayouts(child);
    if (item->inherits("QQuickBasePositioner")) QMetaObject::invokeMethod(item, "forceLayout");
}

QVariant read(QQuickItem* item, const char* property) {
    QVariant value = item->property(property);
    // Qt answers an unknown name with an invalid value, which would otherwise pass for 0, false or
    // "".
    if (!value.isValid()) throw Failure(pathOf(item) + " has no property " + property);
    return value;
}

// The exact overloads win over the one for plain values, which takes what Qt can wrap as it is.
struct ToVariant {
    QVariant operator()(auto plain) const { return plain; }
    QVariant operator()(const std::string& text) const { return toQt(text); }
    QVariant operator()(Color color) const { return QColor(color.red, color.green, color.blue, color.alpha); }
    QVariant operator()(const std::vector<std::string>& texts) const {
        QStringList list;
        for (const std::string& text : texts) list << toQt(text);
        return list;
    }
};

} // namespace

// The lock ends on return, so the reference is good only while another owner keeps the data. Fetch
// it anew instead of storing it.
NodeData& Node::data() const {
    const std::shared_ptr<NodeData> data = data_.lock();
    if (!data) throw Failure("the screen object is gone");
    return *data;
}

Node Node::operator[](std::string_view path) const {
    const Node found = find(path);
    if (!found) throw Failure("no \"" + std::string(path) + "\" under \"" + pathOf(data().item) + "\"");
    return found;
}

Node Node::find(std::string_view path) const {
    if (!*this) return {};
    QQuickItem* item = data().item;
    // After the first name that is missing, the item stays null and the rest of the path is
    // skipped.
    for (const QString& name : toQt(path).split('/'))
        if (item) item = namedChild(item, name);
    return stage().node(item);
}

std::vector<Node> Node::children() const {
    std::vector<Node> nodes;
    for (QQuickItem* child : data().item->childItems()) nodes.push_back(stage().node(child));
    return nodes;
}

// Skips unnamed wrappers, whereas children() lists them, so the two are not exact opposites.
Node Node::parent() const {
    QQuickItem* item = data().item->parentItem();
    while (item && item->objectName().isEmpty()) item = item->parentItem();
    return stage().node(item);
}

std::string Node::name() const { return data().item->objectName().toStdString(); }

Node create(std::string_view templatePath) { return stage().node(stage().instantiate(templatePath, nullptr)); }

// Without a name the copy takes the last part of the template path: "lists/Row" gives "Row". With
// no slash, npos + 1 is 0 and the whole path is the name.
Node Node::add(std::string_view templatePath, std::string_view name) const {
    QQuickItem* item = stage().instantiate(templatePath, data().item);
    // A copy always has a name, so that a path never strays into a screen that merely lies on top.
    item->setObjectName(toQt(name.empty() ? templatePath.substr(templatePath.rfind('/') + 1) : name));
    stack(item);
    return stage().node(item);
}

Node Node::replace(std::string_view templatePath, std::string_view name) const {
    // Finding nothing is fine, as destroy() ignores an empty node. Going first matters: it takes
    // the old item out of this parent, so the name then leads to the new copy.
    find(name).destroy();
    return add(templatePath, name);
}

Node Node::moveTo(const Node& parent) const {
    QQuickItem* item = data().item;
    // The object parent decides who deletes the item, the parent item where it is drawn. With only
    // the second changed, the item would still die with its old owner.
    item->setParent(parent.data().item);
    item->setParentItem(parent.data().item);
    stack(item);
    return *this;
}

void Node::destroy() const {
    if (!*this) return;
    QQuickItem* item = data().item;
    stage().forget(item);
    // Its own click may still be running, so it is only put aside now. It needs some parent, as its bindings read one.
    item->setVisible(false);
    item->setParent(&stage());
    item->setParentItem(stage().window.contentItem());
    // Deletion waits for the event loop, after the running handler has returned.
    item->deleteLater();
}

void Node::clear() const {
    // children() returns a list of its own, so destroying items does not disturb the loop.
    for (const Node& child : children()) child.destroy();
}

Node Node::show(bool shown) const {
    data().shown = shown;
    data().item->setVisible(shown);
    return *this;
}

// Qt's isVisible() is also false when only an ancestor is hidden. So the last show() decides, and
// without one, an item under a hidden parent counts as shown.
bool Node::shown() const {
    const QQuickItem* item = data().item;
    return data().shown.value_or(item->isVisible() || (item->parentItem() && !item->parentItem()->isVisible()));
}

bool Node::onScreen() const { return data().item->isVisible() && data().item->window(); }

Node Node::text(std::string_view text) const {
    // Undoes an earlier markup(), or else angle brackets in the new text would be read as tags.
    if (data().item->property("textFormat").toInt() == styledText) set("textFormat", plainText);
    return set("text", std::string(text));
}

Node Node::markup(std::string_view text) const {
    const std::vector<ColourRun> runs = colourRuns(text);
    // Each tag adds a run, so a single run means there were none.
    if (runs.size() == 1) return this->text(text);
    QString styled;
    for (const ColourRun& run : runs) {
        // Escaping comes before the line breaks are put in, or they would be escaped too.
        const QString words = toQt(run.text).toHtmlEscaped().replace('\n', "<br>");
        styled += run.colour.empty() ? words : "<font color=\"" + toQt(run.colour) + "\">" + words + "</font>";
    }
    return set("textFormat", styledText).set("text", styled.toStdString());
}

Node Node::picture(int width, int height, std::span<const std::uint8_t> rgba) const {
    auto* picture = qobject_cast<Picture*>(data().item);
    if (!picture) picture = data().item->findChild<Picture*>();
    if (!picture) throw Failure(pathOf(data().item) + " cannot show a picture");
    if (rgba.empty()) {
        picture->setImage({});
        return *this;
    }
    // Four bytes a pixel, without padding: 2 by 3 needs exactly 24.
    if (width <= 0 || rgba.size() != std::size_t(width) * height * 4) throw Failure("a picture of the wrong size");
    const QImage borrowed(rgba.data(), width, height, QImage::Format_RGBA8888);
    // The first image only points at the caller's bytes. Converting makes a copy, so they may go
    // after the call.
    picture->setImage(borrowed.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    return *this;
}

Node Node::play(std::string_view animation) const {
    auto* found = data().item->findChild<QObject*>(toQt(animation));
    if (!found || !QMetaObject::invokeMethod(found, "restart"))
        throw Failure(pathOf(data().item) + " has no animation " + std::string(animation));
    return *this;
}

Node Node::set(const char* property, const Value& value) const {
    // Through QQmlProperty, which also drops the binding that the template gave as a default.
    if (!QQmlProperty::write(data().item, property, std::visit(ToVariant(), value)))
        throw Failure(pathOf(data().item) + " does not take the property " + property);
    return *this;
}

double Node::number(const char* property) const { return read(data().item, property).toDouble(); }

bool Node::flag(const char* property) const { return read(data().item, property).toBool(); }

std::string Node::string(const char* property) const { return read(data().item, property).toString().toStdString(); }

Node Node::place(double x, double y) const {
    data().item->setPosition({x, y});
    return *this;
}

Node Node::resize(double width, double height) const { return set("width", width).set("height", height); }

// Positioners otherwise wait for the next frame, and sizes read before that would be stale.
Node Node::layOut() const {
    forceLayouts(data().item);
    return *this;
}

Node Node::scrollTo(double position) const {
    // A function written in QML takes its arguments as QVariant, so the number is passed as one.
    if (!QMetaObject::invokeMethod(data().item, "scrollTo", Q_ARG(QVariant, position)))
        throw Failure(pathOf(data().item) + " does not scroll");
    return *this;
}

Node Node::on(std::string_view event, Action action) const {
    // One action per event: a later one replaces the earlier.
    data().actions[std::string(event)] = std::move(action);
    return *this;
}

Node Node::everyFrame(Action action) const {
    // Checked before on() stores the action, so a node is listed once however often its action
    // changes. A "frame" action given straight to on() does not list it.
    if (!data().actions.contains("frame")) stage().watched.push_back(*this);
    return on("frame", std::move(action));
}

// Measures in the application's default font, at a size in pixels; colour tags would count as
// words.
double textWidth(std::string_view text, int fontSize) {
    QFont font = QGuiApplication::font();
    font.setPixelSize(fontSize);
    return QFontMetricsF(font).horizontalAdvance(toQt(text));
}

} // namespace ui
