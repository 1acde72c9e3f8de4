/*
 * Sorts a language file's entries into four pools by element name. Root, bundle and entry each may
 * set font metrics, and the nearest one set wins. Ids join the bundle's name to the entry's, so
 * bundles of the same name share one set of ids.
 */
#include "framework/localization/LocalizationResource.h"

namespace cardora {

namespace {

// Zero means that no level has set the number.
struct Metrics {
    int size = 0;
    int lineHeight = 0;
};

// An attribute that reads as 0 counts as not given. With a root `defaultFontSize` of 24 and none
// on the bundle, a text without `fontSize` gets 24 and one with 30 keeps 30.
int numberOr(const Xml& element, QAnyStringView attribute, int inherited) {
    const int own = Value(element.attribute(attribute)).toInt();
    return own != 0 ? own : inherited;
}

Metrics defaultsOf(const Xml& element, Metrics inherited) {
    return {numberOr(element, "defaultFontSize", inherited.size),
            numberOr(element, "defaultLineHeight", inherited.lineHeight)};
}

TextResource readText(const Xml& entry, Metrics defaults) {
    return {entry.attribute("value"), numberOr(entry, "fontSize", defaults.size),
            numberOr(entry, "lineHeight", defaults.lineHeight)};
}

// The items of arrays and maps may give their text as content instead.
TextResource readItem(const Xml& item, Metrics defaults) {
    // The `value` attribute wins; content is looked at only when it is empty.
    TextResource resource = readText(item, defaults);
    if (resource.text.isEmpty())
        resource.text = item.text();
    return resource;
}

std::vector<TextResource> readArray(const Xml& array, Metrics defaults) {
    std::vector<TextResource> items;
    for (const Xml& element : array.children("element"))
        items.push_back(readItem(element, defaults));
    return items;
}

std::map<QString, TextResource> readMap(const Xml& map, Metrics defaults) {
    std::map<QString, TextResource> items;
    // Of entries with the same key, the last one stays.
    for (const Xml& entry : map.children("entry"))
        items[entry.attribute("key")] = readItem(entry, defaults);
    return items;
}

} // namespace

LocalizationResource LocalizationResource::parseXML(const Xml& root) {
    LocalizationResource resource;
    for (const Xml& bundle : root.children("bundle")) {
        // The root's defaults are worked out first and then serve as what the bundle inherits.
        // Items of arrays and maps get these same bundle defaults.
        const Metrics defaults = defaultsOf(bundle, defaultsOf(root, {}));
        const QString prefix = bundle.attribute("name") + '.';
        // Elements of any other name are passed over. A repeated id replaces the earlier entry of
        // its kind, but a text and an array may share an id, as their pools are separate.
        for (const Xml& entry : bundle.children()) {
            const QString id = prefix + entry.attribute("name");
            const QString kind = entry.name();
            if (kind == u"text")
                resource.textPool[id] = readText(entry, defaults);
            else if (kind == u"array")
                resource.arrayPool[id] = readArray(entry, defaults);
            else if (kind == u"map")
                resource.mapPool[id] = readMap(entry, defaults);
            else if (kind == u"xml")
                resource.xmlPool[id] = entry;
        }
    }
    return resource;
}

} // namespace cardora
