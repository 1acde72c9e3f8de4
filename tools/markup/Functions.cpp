/*
 * Carries out the function calls of expressions. A table maps each name to an argument count and a
 * callable; callFunction() finds the entry, checks the count and runs it. Arguments and results
 * are texts, so numbers pass through toNumber() and toText() and colours through toColor(), and
 * those raise a BuildError for input they cannot read.
 */
#include "markup/Functions.h"

#include "markup/Xml.h"
#include "pipeline/BuildError.h"

#include <QColor>
#include <QHash>
#include <QRandomGenerator>
#include <QtMath>

#include <functional>

namespace cardora::assets {
namespace {

using Arguments = const QStringList&;

struct Function {
    int arity;
    std::function<QString(Arguments)> call;
};

Function unary(double (*function)(double)) {
    return {1, [function](Arguments a) { return toText(function(toNumber(a[0]))); }};
}

Function binary(double (*function)(double, double)) {
    return {2, [function](Arguments a) { return toText(function(toNumber(a[0]), toNumber(a[1]))); }};
}

// Without the check, an invalid colour would carry on as black.
QColor toColor(const QString& text) {
    const QColor color = QColor::fromString(text);
    if (!color.isValid()) {
        throw BuildError("'" + text + "' is not a colour");
    }
    return color;
}

// Moves each channel from `from` towards `to` by the clamped share. Mixing "#000" with "#fff" by
// 0.25 gives 63.75, rounded to 64, in each channel: "#404040". Any transparency is dropped, as
// name() writes red, green and blue alone.
QString mix(const QString& from, const QString& to, const QString& amount) {
    const QColor a = toColor(from);
    const QColor b = toColor(to);
    const double share = std::clamp(toNumber(amount), 0.0, 1.0);
    const auto blend = [share](int x, int y) { return qRound(x + (y - x) * share); };
    return QColor(blend(a.red(), b.red()), blend(a.green(), b.green()), blend(a.blue(), b.blue())).name();
}

// Puts two hex digits of opacity after the colour: "#fff" with 0.5 gives 127.5, rounded to 128,
// hence "#ffffff80". The zero fill keeps small values at two digits.
QString withAlpha(Arguments a) {
    const int alpha = qRound(std::clamp(toNumber(a[1]), 0.0, 1.0) * 255);
    return toColor(a[0]).name() + QString("%1").arg(alpha, 2, 16, QChar('0'));
}

/// The same seed gives the same fraction in every build.
double noise(double seed) {
    // The generator needs a whole seed, so the factor keeps seeds apart to three decimals: 0.001
    // becomes 1 and 0.002 becomes 2.
    return QRandomGenerator(static_cast<quint32>(qRound(seed * 1000))).generateDouble();
}

// Built once, at the first call. The lambdas without captures turn into the plain function
// pointers that unary() and binary() take. Angles are in degrees.
const QHash<QString, Function>& functions() {
    static const QHash<QString, Function> TABLE{
        {"abs", unary([](double x) { return std::abs(x); })},
        {"floor", unary([](double x) { return std::floor(x); })},
        {"round", unary([](double x) { return std::round(x); })},
        {"sqrt", unary([](double x) { return std::sqrt(x); })},
        {"sin", unary([](double degrees) { return std::sin(qDegreesToRadians(degrees)); })},
        {"cos", unary([](double degrees) { return std::cos(qDegreesToRadians(degrees)); })},
        {"random", unary(noise)},
        {"min", binary([](double x, double y) { return std::min(x, y); })},
        {"max", binary([](double x, double y) { return std::max(x, y); })},
        {"pow", binary([](double x, double y) { return std::pow(x, y); })},
        {"pad", {2, [](Arguments a) { return a[0].rightJustified(qRound(toNumber(a[1])), '0'); }}},
        {"mix", {3, [](Arguments a) { return mix(a[0], a[1], a[2]); }}},
        {"lighter", {2, [](Arguments a) { return mix(a[0], "#fff", a[1]); }}},
        {"darker", {2, [](Arguments a) { return mix(a[0], "#000", a[1]); }}},
        {"alpha", {2, withAlpha}},
    };
    return TABLE;
}

} // namespace

QString callFunction(const QString& name, const QStringList& arguments) {
    const auto function = functions().constFind(name);
    if (function == functions().cend()) {
        throw BuildError("unknown function '" + name + "'");
    }
    // The callables index their arguments unchecked, so the count must be right before the call.
    if (arguments.size() != function->arity) {
        throw BuildError(QString("%1() takes %2 arguments").arg(name).arg(function->arity));
    }
    return function->call(arguments);
}

} // namespace cardora::assets
