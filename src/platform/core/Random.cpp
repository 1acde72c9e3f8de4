/*
 * Draws derive from one 64-bit state that next() advances, so equal seeds repeat equal sequences;
 * secretBytes() bypasses it and reads the system generator.
 */
#include "platform/core/Random.h"

#include <QRandomGenerator>

namespace cardora {

Random& Random::shared() {
    static Random source(QRandomGenerator::system()->generate64());
    return source;
}

// The SplitMix64 sequence.
std::uint64_t Random::next() {
    auto mixed = _state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    return mixed ^ (mixed >> 31);
}

double Random::unit() {
    // The top 53 bits fit a double exactly, so the largest result is 1 - 2^-53, not 1.
    return double(next() >> 11) * 0x1.0p-53;
}

int Random::below(int count) {
    return count > 0 ? int(unit() * count) : 0;
}

QByteArray secretBytes(int count) {
    QByteArray bytes(count, '\0');
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(bytes.data()), count / 4);
    // Only whole 32-bit words were filled above: a count of 10 leaves two bytes.
    for (int tail = count / 4 * 4; tail < count; ++tail)
        bytes[tail] = char(QRandomGenerator::system()->generate());
    return bytes;
}

} // namespace cardora
