#pragma once

#include "framework/localization/TextResource.h"
#include "platform/core/Xml.h"

#include <map>

namespace cardora {

/// A parsed language file: its four kinds of entry, each by the id "BUNDLE.NAME".
struct LocalizationResource {
    std::map<QString, TextResource> textPool;
    std::map<QString, std::vector<TextResource>> arrayPool;
    std::map<QString, std::map<QString, TextResource>> mapPool;
    std::map<QString, Xml> xmlPool;

    [[nodiscard]] static LocalizationResource parseXML(const Xml& root);
};

} // namespace cardora
