// A node is one object on the screen: a panel, a label, a button, a row of a list. Screens are copies of QML templates
// whose parts have names, and the controller reaches a part by its path ("Image/yesbt/Text"). A Node is a weak handle:
// it is cheap to copy, may outlive its object, and then reads as false and throws Failure when it is used.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ui {

/// Something to do later, such as the answer to a click.
using Action = std::function<void()>;

/// A colour as four bytes.
struct Color {
    std::uint8_t red = 255, green = 255, blue = 255, alpha = 255;
    bool operator==(const Color&) const = default;
};

/// What a property of a template can be given.
using Value = std::variant<bool, int, double, std::string, Color, std::vector<std::string>>;

struct NodeData;

/// A weak handle to a screen object. The setters return the node, so that they chain.
class Node {
public:
    Node() = default;
    explicit Node(const std::shared_ptr<NodeData>& data) : data_(data) {}

    /// Whether the object still exists.
    explicit operator bool() const { return !data_.expired(); }
    /// Whether both name the same object.
    bool operator==(const Node& other) const { return data_.lock() == other.data_.lock(); }

    /// The part at a path of names; items without a name are looked through. Throws when there is none.
    Node operator[](std::string_view path) const;
    /// The same, but an empty node when there is none, or when this node is gone.
    Node find(std::string_view path) const;
    /// The direct children, named or not, in drawing order.
    std::vector<Node> children() const;
    /// The nearest named object that holds this one.
    Node parent() const;
    /// The name by which paths find it.
    std::string name() const;

    /// Makes a copy of a template ("ui/yesorno") the last child, under `name` if one is given.
    Node add(std::string_view templatePath, std::string_view name = {}) const;
    /// Like add, after destroying the child that already has this name.
    Node replace(std::string_view templatePath, std::string_view name) const;
    /// Makes this node the last child of another.
    Node moveTo(const Node& parent) const;
    /// Removes the object at once. Safe from within its own click, and on a node that is already gone.
    void destroy() const;
    /// Destroys every child.
    void clear() const;

    /// Shows or hides the object with all it holds.
    Node show(bool shown = true) const;
    /// Hides the object with all it holds.
    Node hide() const { return show(false); }
    /// Its own flag, whether or not something around it is hidden.
    bool shown() const;
    /// Whether it and everything around it are shown.
    bool onScreen() const;

    /// Sets the text of a label, a button or a field. It is never read as markup.
    Node text(std::string_view text) const;
    /// The text of a label, a button or a field.
    std::string text() const { return string("text"); }
    /// Sets a label's text, reading <color=#rrggbb>…</color> and nothing else as markup. For the game's own texts.
    Node markup(std::string_view text) const;
    /// Tints a card or a button; a label takes only the alpha, and fades.
    Node tint(Color color) const { return set("tint", color); }
    /// Shows data/ui/icons/NAME.svg, given as "ui/NAME", in an icon or a button.
    Node sprite(std::string_view path) const { return set("sprite", std::string(path)); }
    /// Shows rows of RGBA bytes (not premultiplied, top row first) in a Portrait or Picture. No bytes empty it.
    Node picture(int width, int height, std::span<const std::uint8_t> rgba) const;
    /// Whether a button takes clicks. One that does not looks disabled.
    Node interactable(bool on) const { return set("interactable", on); }
    /// Marks a button as the chosen one of its row.
    Node selected(bool on) const { return set("selected", on); }
    /// Plays the template's animation of this name from its start.
    Node play(std::string_view animation) const;

    /// Sets any property that the template declares. Throws when it has no such property.
    Node set(const char* property, const Value& value) const;
    /// Reads a property as a number.
    double number(const char* property) const;
    /// Reads a property as a switch.
    bool flag(const char* property) const;
    /// Reads a property as text.
    std::string string(const char* property) const;

    /// Puts the top left corner at (x, y) in its parent; y grows downward.
    Node place(double x, double y) const;
    /// Sets the size, in the units of the layout.
    Node resize(double width, double height) const;
    /// The width in units.
    double width() const { return number("width"); }
    /// The height in units.
    double height() const { return number("height"); }
    /// The height that a label's text needs at its present width.
    double preferredHeight() const { return number("implicitHeight"); }
    /// Brings the columns, rows and grids inside up to date now, so that sizes can be read before the next frame.
    Node layOut() const;
    /// Scrolls a Scroll: 1 is the top, 0 the bottom.
    Node scrollTo(double position) const;

    /// Sets the one action of an event, in place of any earlier one: "click"; "edited" (a field was left), "changed"
    /// (a field or slider was altered by the player), "picked" (a list's row), or what a template sends by `ui.fire`.
    Node on(std::string_view event, Action action) const;
    /// Sets the one action of a click.
    Node onClick(Action action) const { return on("click", std::move(action)); }
    /// Sets the one action that runs in every frame in which the object is on screen.
    Node everyFrame(Action action) const;

    /// The platform's side of the object. Throws when it is gone.
    NodeData& data() const;

private:
    std::weak_ptr<NodeData> data_;
};

/// Makes a copy of a template that is not yet placed anywhere; see Node::moveTo.
Node create(std::string_view templatePath);

/// The width in units of one line of plain text in the game's font at a size.
double textWidth(std::string_view text, int fontSize);

} // namespace ui
