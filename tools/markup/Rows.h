#pragma once

#include "markup/Xml.h"

#include <QMap>

#include <vector>

namespace cardora::assets {

class Scope;

using Row = QMap<QString, QString>;

/// The rounds of an <each>: every combination of its <table>'s lines and its attributes' lists,
/// in which "1..20" stands for the numbers from 1 to 20.
[[nodiscard]] std::vector<Row> rowsOf(Node each, const Scope& scope);

} // namespace cardora::assets
