#pragma once

#include <QString>

#include <stdexcept>

namespace cardora::assets {

/// A fault in the sources that stops the build. The message grows a prefix at each level that
/// knows more about the place: "art/cards.svg: poker-back: unknown variable 'rnak'".
class BuildError : public std::runtime_error {
public:
    explicit BuildError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

/// Runs `action`, naming `place` in any build error that it raises.
template <typename Action>
decltype(auto) within(const QString& place, Action&& action) {
    try {
        return action();
    } catch (const BuildError& error) {
        throw BuildError(place + ": " + QString::fromUtf8(error.what()));
    }
}

} // namespace cardora::assets
