/*
 * GoogleTest finds these PrintTo overloads by argument-dependent lookup, so they stand in the
 * global namespace beside Qt's own types.
 */
#pragma once

// Lets failed expectations show Qt's texts and shapes, rather than their bytes.

#include <QByteArray>
#include <QRectF>
#include <QString>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

// Leaves spaces readable and escapes binary bytes, so a newline shows as %0A.
inline void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << bytes.toPercentEncoding(" ").toStdString();
}

inline void PrintTo(const QPointF& point, std::ostream* out) {
    *out << '(' << point.x() << ", " << point.y() << ')';
}

inline void PrintTo(const QRectF& rect, std::ostream* out) {
    *out << '(' << rect.x() << ", " << rect.y() << ", " << rect.width() << " x " << rect.height() << ')';
}
