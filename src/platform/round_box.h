// The QML type RoundBox, which the kit's Plate is made of. Qt's own two ways to round a corner fail under the software
// renderer: a Rectangle shows seams when it is scaled, and a Shape is drawn unclipped once it has scrolled out of view.
#pragma once

#include <QColor>
#include <QQuickItem>

namespace ui {

/// A filled rectangle with a rim and round corners, drawn as one picture of `density` pixels to the unit.
class RoundBox : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY changed)
    Q_PROPERTY(QColor rim MEMBER rim_ NOTIFY changed)
    Q_PROPERTY(qreal rimWidth MEMBER rimWidth_ NOTIFY changed)
    Q_PROPERTY(qreal radius MEMBER radius_ NOTIFY changed)
    Q_PROPERTY(qreal density MEMBER density_ NOTIFY changed)

public:
    explicit RoundBox(QQuickItem* parent = nullptr);

signals:
    void changed();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    QImage drawn() const;

    QColor color_ = Qt::transparent, rim_ = Qt::transparent;
    qreal rimWidth_ = 2, radius_ = 12, density_ = 1;
};

} // namespace ui
