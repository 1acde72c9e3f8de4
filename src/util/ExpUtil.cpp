/*
 * Reads the level list once and answers from it by experience: getLevelByExp() finds the level,
 * and the title and the progress follow from that. Level n stands at index n - 1, and the
 * thresholds must rise, since the search is binary.
 */
#include "util/ExpUtil.h"

#include "framework/localization/Localization.h"
#include "platform/core/Value.h"

#include <algorithm>

namespace cardora {

ExpUtil::ExpUtil(const Xml& levelXmlList) {
    for (const Xml& level : levelXmlList.children("a"))
        _levels.push_back({level.child("b").text(), level.child("c").text().toInt()});
}

const ExpUtil& ExpUtil::instance() {
    static const ExpUtil levels(Localization::getXml("XML_RESOURCE.LEVEL_LIST"));
    return levels;
}

int ExpUtil::getLevelByExp(int experience) const {
    // Counts the thresholds reached: with 0, 100 and 300, an experience of 99 gives level 1 and
    // 100 gives level 2. Below the first threshold, or with no levels, the result is still 1.
    const auto next = std::ranges::upper_bound(_levels, experience, {}, &Level::threshold);
    return std::max(1, int(next - _levels.begin()));
}

QString ExpUtil::getTitleByExp(int experience) const {
    return _levels.empty() ? QString() : _levels[getLevelByExp(experience) - 1].title;
}

QString ExpUtil::levelText(const Value& level) {
    const QString shown = level.toString();
    return Localization::getText("LOGIN.LEVEL_TEXT", shown.isEmpty() ? QString("0") : shown);
}

int ExpUtil::getLevelProgressPercent(int experience) const {
    const auto [gained, span] = progressAt(experience);
    // Fractions are dropped, and a span of 0 counts as full.
    return span > 0 ? int(gained * 100 / span) : 100;
}

QString ExpUtil::getLevelProgressLabel(int experience) const {
    const auto [gained, span] = progressAt(experience);
    return QString::number(gained) + '/' + QString::number(span);
}

ExpUtil::Progress ExpUtil::progressAt(int experience) const {
    const int level = getLevelByExp(experience);
    // The last level has no next threshold to measure towards.
    if (level >= levelMax())
        return {};
    const qint64 begins = _levels[level - 1].threshold;
    // Thresholds 100 and 300 with an experience of 150 give 50 of 200.
    return {std::max<qint64>(0, experience - begins), _levels[level].threshold - begins};
}

} // namespace cardora
