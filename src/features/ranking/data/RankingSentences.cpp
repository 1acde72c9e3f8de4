#include "features/ranking/data/RankingSentences.h"

#include "framework/localization/Localization.h"
#include "platform/core/Value.h"

namespace cardora::RankingSentences {

namespace {

constexpr char FORMATS[] = "RANKING.RANKING_FORMAT_RESOURCE";
constexpr int LAST_WORLD_PLACE = 10000;
constexpr char BEYOND_LAST[] = ">10000";

/// The entries of the format array: two for each measure at the top (world, friends), then one for each
/// measure behind the first place, then one for each measure behind another place.
constexpr int AT_TOP = 0;
constexpr int BEHIND_FIRST = 6;
constexpr int BEHIND_OTHER = 9;

} // namespace

QString formateEnc(const QString& value, int otherPlace, int ownPlace, RankingVO::Measure measure,
                   Scope scope) {
    const int kind = int(measure);
    if (ownPlace == 1)
        return Localization::getArrayText(FORMATS, AT_TOP + 2 * kind + (scope == Scope::Friends ? 1 : 0));
    if (otherPlace == 1)
        return Localization::getArrayText(FORMATS, BEHIND_FIRST + kind, value, QString("1"));
    return Localization::getArrayText(FORMATS, BEHIND_OTHER + kind, value, QString::number(otherPlace));
}

QString worldPlace(const Value& rank) {
    const QString text = rank.toString();
    const qint64 place = rank.toLong();
    if (text.isEmpty() || place == 0 || place > LAST_WORLD_PLACE)
        return BEYOND_LAST;
    return text;
}

} // namespace cardora::RankingSentences
