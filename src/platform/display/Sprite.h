#pragma once

#include "platform/display/DisplayObject.h"

#include <memory>
#include <vector>

namespace cardora {

/// A container, which owns its children and draws them in order. Its bounds are those of its children.
class Sprite : public DisplayObject {
public:
    Sprite();
    ~Sprite() override;

    /// Makes a child and puts it on top: `_title = add<Label>(text, format);`
    template <class T, class... Args>
    Ref<T> add(Args&&... args) {
        auto child = make<T>(std::forward<Args>(args)...);
        addChild(child);
        return child;
    }

    /// Adding an existing child moves it, without notices. The index is held within range.
    void addChild(const Ref<DisplayObject>& child);
    void addChildAt(Ref<DisplayObject> child, int index);

    /// Null, and objects that are not children, are ignored.
    void removeChild(const Ref<DisplayObject>& child);
    void removeChild(DisplayObject& child);
    void removeChildren();

    [[nodiscard]] const std::vector<Ref<DisplayObject>>& children() const { return _children; }
    [[nodiscard]] int numChildren() const { return int(_children.size()); }

    /// Null, or -1, when there is no such child.
    [[nodiscard]] Ref<DisplayObject> childAt(int index) const;
    [[nodiscard]] Ref<DisplayObject> childByName(const QString& name) const;
    [[nodiscard]] int childIndex(const DisplayObject& child) const;

    /// True for this sprite and for its descendants.
    [[nodiscard]] bool contains(const DisplayObject* object) const;
    [[nodiscard]] bool contains(const Ref<DisplayObject>& object) const { return contains(object.get()); }

    [[nodiscard]] QRectF localBounds() const override;
    void render(Canvas& canvas) override;
    void releasePictures() override;
    [[nodiscard]] Retained* retained() override;
    void forgetRetained() override;

    /// The pictures of what leaves the stage with this sprite stay until `releasePictures`, for a pop-up
    /// that is put away and soon shown again. What leaves it on its own, as a page turned away from, lets
    /// them go as ever.
    void keepPicturesOffStage() { _keepsPicturesOffStage = true; }
    [[nodiscard]] bool keepsPicturesOffStage() const { return _keepsPicturesOffStage; }

protected:
    [[nodiscard]] DisplayObject* hitTestContent(QPointF local) override;

    /// Called after a child came, went or changed its place in the order.
    virtual void childrenChanged() {}

private:
    void setOnStage(bool onStage) override;
    void endCallbacks() override;

    std::vector<Ref<DisplayObject>> _children;
    std::unique_ptr<Retained> _retained;
    bool _keepsPicturesOffStage = false;
};

} // namespace cardora
