/*
 * Turns the sound recipes into jobs. Each XML file is loaded and expanded, and every resulting
 * <sound> or <voice> becomes a job whose recipe is its expanded XML. Faults in the markup surface
 * while the jobs are planned; recording waits until a worker calls make().
 */
#include "sound/SoundJobs.h"

#include "markup/Expander.h"
#include "pipeline/Files.h"
#include "pipeline/Names.h"
#include "sound/Studio.h"

namespace cardora::assets {
namespace {

Job studioJob(const QString& path, const QString& source, const QByteArray& recipe,
              const std::function<QByteArray()>& record) {
    // make() runs after soundJobs() has returned, outside its within(), so the place is captured
    // here for later errors.
    return {path, recipe, [place = source + ": " + path, record] { return within(place, record); }};
}

// Copies everything into plain values, because the expanded document is gone by the time the clip
// is recorded. Tracks are found at any depth below the element.
Job clipJob(Node element, const QString& source) {
    Clip clip{{}, wordsOf(attribute(element, "effects")), numberAttribute(element, "level", 0)};
    for (const pugi::xpath_node& found : element.select_nodes(".//track")) {
        const Node track = found.node();
        clip.tracks.push_back({numberAttribute(track, "at", 0), wordsOf(textOf(track))});
    }
    return studioJob("sound/" + requiredAttribute(element, "id") + ".wav", source, compactXml(element),
                     [clip] { return recordClip(clip); });
}

Job voiceJob(Node element, const QString& source) {
    const Speech speech{textOf(element).simplified(), wordsOf(requiredAttribute(element, "speaker"))};
    return studioJob(requiredAttribute(element, "file"), source, compactXml(element),
                     [speech] { return recordSpeech(speech); });
}

Jobs readRecipes(const QDir& sources, const QString& path) {
    const Document file = loadXml(sources.filePath(path));
    pugi::xml_document expanded;
    Expander expander;
    Scope scope;
    expander.addParts(file->document_element());
    expander.expandChildren(file->document_element(), scope, expanded);

    Jobs jobs;
    for (const Node element : expanded.children()) {
        const QString kind = nameOf(element);
        if (kind != "sound" && kind != "voice") {
            throw BuildError("<" + kind + "> is neither a sound nor a voice");
        }
        jobs.push_back(kind == "sound" ? clipJob(element, path) : voiceJob(element, path));
    }
    return jobs;
}

} // namespace

Jobs soundJobs(const QDir& sources) {
    Jobs jobs;
    Names names;
    for (const QString& path : findFiles(sources, "sound", "*.xml")) {
        for (Job& job : within(path, [&] { return readRecipes(sources, path); })) {
            // One Names covers all files, so two recipes for the same output stop the build. The
            // claim comes before the move, which may empty the path.
            names.claim({}, job.path, path);
            jobs.push_back(std::move(job));
        }
    }
    return jobs;
}

} // namespace cardora::assets
