#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/motion/Tween.h"

#include <algorithm>
#include <typeinfo>
#include <vector>

namespace cardora {

/// An object that resets itself when a pool takes it back.
template <class T>
concept IRecyclable = requires(T& object) {
    object.recycle();
};

/// A bounded stack of spare objects, for things that come and go many times in a hand.
/// Only objects of the pool's own class are taken back: one of a subclass is left as it is.
template <class T>
class ObjectPool {
public:
    /// Makes one object; an empty factory makes none.
    using Factory = std::function<Ref<T>()>;

    /// Without lazy creation the pool starts with `initObjectNum` objects, even beyond its capacity.
    explicit ObjectPool(Factory factory = &make<T>, int maxObjectHolden = 10, int initObjectNum = 0,
                        bool lazyCreation = true)
        : _factory(std::move(factory)), _maxObjectHolden(maxObjectHolden) {
        if (!lazyCreation)
            for (int made = 0; made < initObjectNum; ++made)
                _spares.push_back(create());
    }

    /// The object given back last, or a new one.
    [[nodiscard]] Ref<T> retrive() {
        if (_spares.empty())
            return create();
        Ref<T> object = std::move(_spares.back());
        _spares.pop_back();
        return object;
    }

    /// A display object loses its tweens, and comes back unscaled, visible and opaque. One that finds the
    /// pool full is disposed.
    void recycle(const Ref<T>& object) {
        if (!object || typeid(*object) != typeid(T))
            return;
        reset(*object);
        if (std::ranges::find(_spares, object) != _spares.end())
            return;
        if (std::ssize(_spares) < _maxObjectHolden)
            _spares.push_back(object);
        else if constexpr (IS_SHOWN)
            object->dispose();
    }

    [[nodiscard]] int maxObjectHolden() const { return _maxObjectHolden; }
    /// Lets the objects given back last go, undisposed, until no more than `capacity` are held.
    void setMaxObjectHolden(int capacity) {
        _maxObjectHolden = capacity;
        _spares.resize(std::min(_spares.size(), std::size_t(std::max(capacity, 0))));
    }

private:
    static constexpr bool IS_SHOWN = std::derived_from<T, DisplayObject>;

    [[nodiscard]] Ref<T> create() const { return _factory ? _factory() : nullptr; }

    static void reset(T& object) {
        if constexpr (IRecyclable<T>)
            object.recycle();
        if constexpr (IS_SHOWN) {
            killTweensOf(&object);
            object.setScale(1);
            object.setVisible(true);
            object.setAlpha(1);
        }
    }

    Factory _factory;
    int _maxObjectHolden;
    std::vector<Ref<T>> _spares;
};

} // namespace cardora
