/*
 * Gives the program a checked way to reach items of the art by name and to change, animate and
 * listen to them. Lookups walk the item tree and yield new references that carry the same
 * scheduler, on which clips play and tweens run. Clip operations go through one checked cast and
 * property writes through one checked `set`, so a mismatch with the art ends the program at that
 * call. `find` and `holder` can return an empty object, which has to be tested before it is used
 * further.
 */
#include "scene/object.h"

#include "scene/clip.h"
#include "scene/repaint_area.h"
#include "scene/text_box.h"
#include "scene/tween.h"

#include <QSignalMapper>

#include <cmath>

namespace tozaro {
namespace {

// The values of TextInput.echoMode.
constexpr int echo_normal = 0;
constexpr int echo_password = 2;

/// Visits the named items inside `holder`, without entering them, until `visit` says stop.
template <typename Visit>
bool visitNamed(const QQuickItem& holder, const Visit& visit) {
    for (QQuickItem* child : holder.childItems()) {
        const QString name = child->objectName();
        // An unnamed child is mere grouping: what it holds counts as lying directly in `holder`. A
        // true from such an inner walk ends the outer ones too.
        if (name.isEmpty() ? visitNamed(*child, visit) : visit(child, name))
            return true;
    }
    return false;
}

QQuickItem* findNamed(QQuickItem* holder, const QString& wanted) {
    // Breadth first: each named item that is visited queues up to be searched later. If `holder`
    // has an `a` with a `b` inside, followed by a `b` of its own, the first round passes `a` and
    // returns the outer `b`.
    std::vector<QQuickItem*> holders{holder};
    const auto isWanted = [&](QQuickItem* item, const QString& name) {
        holders.push_back(item);
        return name == wanted;
    };
    // Goes by index because `isWanted` appends to the vector during the loop, which can move its
    // storage.
    for (std::size_t next = 0; next < holders.size(); ++next) {
        if (visitNamed(*holders[next], isWanted))
            return holders.back();
    }
    return nullptr;
}

Handle owning(const QMetaObject::Connection& connection) {
    return Handle([connection] { QObject::disconnect(connection); });
}

} // namespace

Object Object::find(const QString& path) const {
    QQuickItem* item = item_;
    // Each step searches inside the last hit and never goes back: if the first `a` has no `b`,
    // "a.b" is not found, even if another `a` has one. After a miss the rest stays null.
    for (const QString& name : path.split('.'))
        item = item ? findNamed(item, name) : nullptr;
    return {item, *scheduler_};
}

Object Object::operator[](const QString& path) const {
    const Object found = find(path);
    if (!found)
        qFatal("no object '%s' in '%s'", qPrintable(path), qPrintable(item_->objectName()));
    return found;
}

std::vector<Object> Object::numbered(const QString& stem, int count) const {
    std::vector<Object> objects(count);
    // One walk finds those that stand side by side, as a grid's cells do.
    visitNamed(*item_, [&](QQuickItem* item, const QString& name) {
        bool is_number = false;
        // With the stem "cell", "cell3" gives 3, while "cell" and "cellar" fail to convert and are
        // passed over. If two items have the same number, the later one wins.
        const int number =
            name.startsWith(stem) ? QStringView(name).mid(stem.size()).toInt(&is_number) : 0;
        if (is_number && number >= 0 && number < count)
            objects[number] = {item, *scheduler_};
        return false;
    });
    for (int number = 0; number < count; ++number) {
        // Numbers missed by the walk may lie deeper, inside other named items; one that is nowhere
        // ends the program.
        if (!objects[number])
            objects[number] = (*this)[stem + QString::number(number)];
    }
    return objects;
}

void Object::setVisible(bool visible) const {
    item_->setVisible(visible);
}

bool Object::visible() const {
    return item_->isVisible();
}

void Object::placeIn(const Object& holder) const {
    // Setting the parent that it already has would do nothing, so it is detached first and then
    // appended as the last child, above siblings of equal z.
    takeOut();
    item_->setParentItem(holder.item_);
}

void Object::takeOut() const {
    item_->setParentItem(nullptr);
}

Object Object::holder() const {
    return {item_->parentItem(), *scheduler_};
}

Clip& Object::clip() const {
    auto* found = qobject_cast<Clip*>(item_);
    if (!found)
        qFatal("'%s' is not a clip", qPrintable(item_->objectName()));
    return *found;
}

int Object::frame() const {
    return clip().frame();
}

QString Object::label() const {
    return clip().label();
}

void Object::gotoAndStop(int frame) const {
    stop();
    clip().setFrame(frame);
}

void Object::gotoAndStop(const QString& label) const {
    const int labelled = clip().frameOf(label);
    if (labelled == 0)
        qFatal("no frame '%s' in '%s'", qPrintable(label), qPrintable(item_->objectName()));
    gotoAndStop(labelled);
}

void Object::gotoAndPlay(int frame) const {
    clip().setFrame(frame);
    play();
}

void Object::play() const {
    clip().play(*scheduler_);
}

void Object::stop() const {
    clip().stop();
}

void Object::showAndPlay() const {
    show();
    play();
}

void Object::showFromStart() const {
    show();
    gotoAndPlay(1);
}

void Object::hideAndRewind() const {
    hide();
    gotoAndStop(1);
}

void Object::repaint() const {
    auto* area = qobject_cast<RepaintArea*>(item_);
    if (!area)
        qFatal("'%s' is not a repaint area", qPrintable(item_->objectName()));
    area->repaint();
}

QString Object::text() const {
    return get("text").toString();
}

void Object::setText(const QString& text) const {
    set("text", item_->inherits("QQuickText") ? TextBox(*item_).fitting(text) : text);
}

void Object::setColor(QColor color) const {
    set("color", color);
}

void Object::setMasked(bool masked) const {
    set("echoMode", masked ? echo_password : echo_normal);
}

void Object::takeFocus() const {
    item_->forceActiveFocus();
}

double Object::rotation() const {
    return item_->rotation();
}

void Object::setRotation(double degrees) const {
    // The remainder lies within -180 to 180, so 270 becomes -90. 540 gives -180, which is turned
    // into 180 so that a half turn has one value only.
    const double angle = std::remainder(degrees, 360.0);
    item_->setRotation(angle == -180 ? 180 : angle);
}

double Object::scale() const {
    return item_->scale();
}

void Object::setScale(double scale) const {
    item_->setScale(scale);
}

QPointF Object::position() const {
    return item_->position();
}

void Object::setPosition(QPointF position) const {
    item_->setPosition(position);
}

QRectF Object::boundsIn(const Object& space) const {
    return item_->mapRectToItem(space.item_, QRectF(QPointF(), item_->size()));
}

QVariant Object::get(const char* property) const {
    return item_->property(property);
}

void Object::set(const char* property, const QVariant& value) const {
    // `setProperty` also returns false for a name that the art does not declare, so a misspelt
    // property ends the program here, whereas `get` just returns an invalid value.
    if (!item_->setProperty(property, value))
        qFatal("cannot set '%s' of '%s'", property, qPrintable(item_->objectName()));
}

Handle Object::on(Event event, Task handler) const {
    return clip().hook(event, std::move(handler));
}

Handle Object::onFocusChanged(std::function<void(bool)> handler) const {
    return owning(QObject::connect(item_, &QQuickItem::activeFocusChanged, std::move(handler)));
}

Handle Object::onEdited(Task handler) const {
    // TextInput has no public C++ class, so its signal can only be named as text.
    const auto relay = std::make_shared<QSignalMapper>();
    // The mapper passes on signals only from senders that have a mapping; the number itself is not
    // used.
    relay->setMapping(item_, 0);
    QObject::connect(item_, SIGNAL(textEdited()), relay.get(), SLOT(map()));
    QObject::connect(relay.get(), &QSignalMapper::mappedInt, std::move(handler));
    // The closure is the relay's last owner; when it goes, the relay and both its connections go
    // with it.
    return Handle([relay] {});
}

Handle Object::rotateTo(double degrees, Duration span, Task done) const {
    // The target is not wrapped, only each step is: from 170 to 190 passes 185, stored as -175,
    // while from 170 to -170 turns back through 0.
    const auto step = [*this, from = rotation(), degrees](double part) {
        setRotation(std::lerp(from, degrees, part));
    };
    return tween(*scheduler_, span, step, std::move(done));
}

Handle Object::scaleTo(double scale, Duration span, Task done) const {
    const auto step = [*this, from = this->scale(), scale](double part) {
        setScale(std::lerp(from, scale, part));
    };
    return tween(*scheduler_, span, step, std::move(done));
}

Handle Object::moveTo(QPointF position, Duration span, Task done) const {
    const auto step = [*this, from = this->position(), position](double part) {
        setPosition(from * (1 - part) + position * part);
    };
    return tween(*scheduler_, span, step, std::move(done));
}

} // namespace tozaro
