/*
 * Joins the XML files of each folder under lang/ into one document per locale. joinLanguage()
 * starts an empty root and passes the files' bundles to mergeBundle(), which gathers entries under
 * one bundle per name. The joining is done while the list of jobs is made, so an error in a
 * language file surfaces before a job from this list can run.
 */
#include "language/LanguageJobs.h"

#include "markup/Xml.h"
#include "pipeline/Files.h"
#include "pipeline/Names.h"

namespace cardora::assets {
namespace {

const QStringList ENTRY_KINDS{"text", "array", "map", "xml"};

void copyAttributes(Node from, Node to) {
    for (const pugi::xml_attribute original : from.attributes()) {
        setAttribute(to, original.name(), original.value());
    }
}

QString entryId(Node bundle, Node entry) {
    if (!ENTRY_KINDS.contains(nameOf(entry))) {
        throw BuildError(QString("<%1> in <%2> is no entry of a bundle").arg(nameOf(entry), nameOf(bundle)));
    }
    // An entry "start" in the bundle "menu" gets the id "menu.start".
    return requiredAttribute(bundle, "name") + "." + requiredAttribute(entry, "name");
}

void mergeBundle(Node bundle, const QString& path, Node root, Names& names) {
    // An entry or a text put straight in the <root> would otherwise become an empty bundle, and be lost.
    if (nameOf(bundle) != "bundle") {
        throw BuildError(QString("%1: <%2> stands outside a bundle").arg(path, nameOf(bundle)));
    }
    Node merged = root.find_child_by_attribute("bundle", "name", bundle.attribute("name").value());
    if (!merged) {
        merged = root.append_child("bundle");
    }
    // This also gives a newly appended bundle its name, without which the search above would not
    // find it for the next file.
    copyAttributes(bundle, merged);
    for (const Node entry : bundle.children()) {
        // The names are shared by all files of the locale, so entries of one bundle meet here even
        // when they come from different files. Kind and id are claimed together.
        names.claim(nameOf(entry), within(path, [&] { return entryId(bundle, entry); }), path);
        merged.append_copy(entry);
    }
}

QByteArray joinLanguage(const QDir& sources, const QString& locale) {
    pugi::xml_document joined;
    const Node root = joined.append_child("root");
    setAttribute(root, "lang", locale);
    Names names;
    for (const QString& path : findFiles(sources, "lang/" + locale, "*.xml")) {
        const Document file = within(path, [&] { return loadXml(sources.filePath(path)); });
        if (nameOf(file->document_element()) != "root") {
            throw BuildError(path + ": the bundles must stand in a <root>");
        }
        // The root's attributes are copied after lang has been set and in the order of the files,
        // so later values are applied last.
        copyAttributes(file->document_element(), root);
        for (const Node bundle : file->document_element().children()) {
            mergeBundle(bundle, path, root, names);
        }
    }
    // Indenting would add white space to the markup of <xml> entries.
    return R"(<?xml version="1.0" encoding="UTF-8"?>)" + compactXml(root);
}

} // namespace

Jobs languageJobs(const QDir& sources) {
    Jobs jobs;
    for (const QString& locale :
         QDir(sources.filePath("lang")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        jobs.push_back(Job::ofContent("lang/" + locale + ".xml", joinLanguage(sources, locale)));
    }
    return jobs;
}

} // namespace cardora::assets
