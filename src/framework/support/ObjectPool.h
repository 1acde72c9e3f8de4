#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/motion/Tween.h"

#include <algorithm>
#include <vector>

namespace cardora {

/// A bounded stack of spare objects, for things that come and go many times in a hand.
/// An object with a `recycle()` of its own is asked to reset itself when it is given back.
template <class T>
class ObjectPool {
public:
    using Factory = std::function<Ref<T>()>;

    explicit ObjectPool(Factory factory = &make<T>, std::size_t maxObjectHolden = 10)
        : _factory(std::move(factory)), _maxObjectHolden(maxObjectHolden) {}

    /// The object given back last, or a new one.
    [[nodiscard]] Ref<T> retrive() {
        if (_spares.empty())
            return _factory();
        Ref<T> object = std::move(_spares.back());
        _spares.pop_back();
        return object;
    }

    /// A display object loses its tweens, and comes back unscaled, visible and opaque. One that finds the
    /// pool full is disposed.
    void recycle(const Ref<T>& object) {
        if (!object)
            return;
        reset(*object);
        if (std::ranges::find(_spares, object) != _spares.end())
            return;
        if (_spares.size() < _maxObjectHolden)
            _spares.push_back(object);
        else if constexpr (IS_SHOWN)
            object->dispose();
    }

    [[nodiscard]] std::size_t maxObjectHolden() const { return _maxObjectHolden; }
    void setMaxObjectHolden(std::size_t capacity) {
        _maxObjectHolden = capacity;
        _spares.resize(std::min(_spares.size(), capacity));
    }

private:
    static constexpr bool IS_SHOWN = std::derived_from<T, DisplayObject>;

    static void reset(T& object) {
        if constexpr (requires { object.recycle(); })
            object.recycle();
        if constexpr (IS_SHOWN) {
            killTweensOf(&object);
            object.setScale(1);
            object.setVisible(true);
            object.setAlpha(1);
        }
    }

    Factory _factory;
    std::size_t _maxObjectHolden;
    std::vector<Ref<T>> _spares;
};

} // namespace cardora
