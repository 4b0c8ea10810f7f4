/*
 * Draws the box as a bitmap at the item's present size and density and hands it to the scene graph
 * as one textured node. A change of a property, the width or the height calls update(), after
 * which updatePaintNode makes the picture anew.
 */
#include "platform/round_box.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>

namespace ui {

RoundBox::RoundBox(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    connect(this, &RoundBox::changed, this, &QQuickItem::update);
    connect(this, &QQuickItem::widthChanged, this, &QQuickItem::update);
    connect(this, &QQuickItem::heightChanged, this, &QQuickItem::update);
}

QImage RoundBox::drawn() const {
    QImage image(qCeil(width() * density_), qCeil(height() * density_), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(image.width() / width(), image.height() / height());
    painter.setBrush(color_);
    painter.setPen(rimWidth_ > 0 ? QPen(rim_, rimWidth_) : QPen(Qt::NoPen));
    // The pen is centred on the path, so half the rim lies outside it; the further unit leaves
    // room for the smoothed edge. A rim of 2 gives an inset of 2.
    const qreal inset = rimWidth_ / 2 + 1;
    painter.drawRoundedRect(boundingRect().adjusted(inset, inset, -inset, -inset), radius_ - 2, radius_ - 2);
    return image;
}

QSGNode* RoundBox::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    delete old;
    // drawn() divides by both sizes, so an empty box must stop here.
    if (width() <= 0 || height() <= 0) return nullptr;
    const QImage image = drawn();
    QSGImageNode* node = window()->createImageNode();
    node->setTexture(window()->createTextureFromImage(image));
    node->setOwnsTexture(true);
    node->setSourceRect(image.rect());
    node->setFiltering(QSGTexture::Linear);
    node->setRect(boundingRect());
    return node;
}

} // namespace ui
