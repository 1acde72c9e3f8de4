/*
 * Writes small picture, text and sound sources into a temporary folder, runs the cardora-assets
 * program on them as a separate process and checks the files it produces. The free functions at
 * the top compose source text, and the fixture keeps "sources" and "app" side by side under one
 * temporary root. Within a case the output stays between builds, which is how the tests see what a
 * second build leaves alone. Faults are judged by the exit code and by the text on standard error.
 */
#include "platform/core/Xml.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>

namespace cardora {
namespace {

// Where pictures land when their sheet names an atlas but no folder.
const QString STARTUP = "locale_texture_vn_VN_selka/";
const QColor RED(Qt::red);
const QColor BLUE(Qt::blue);

// The destination is pasted in as raw attributes of the root element, so a caller may set folder
// and atlas together.
QString sheet(const QString& content, const QString& destination = "atlas='main'") {
    return "<svg " + destination + ">" + content + "</svg>";
}

// The size is in design units. The builder draws at 1.5 times that, so these 20 by 10 pictures
// come out as 30 by 15 pixels.
QString picture(const QString& id, const QString& content) {
    // Both values go in through one arg call, so a percent sign with a digit inside the content is
    // not taken for a place to fill.
    return QString("<picture id='%1' size='20 10'>%2</picture>").arg(id, content);
}

// {w} and {h} are left for the builder, which puts in the size of the picture, so the rectangle
// covers all of it.
QString filled(const QString& id, const QString& paint) {
    return picture(id, "<rect width='{w}' height='{h}' fill='" + paint + "'/>");
}

// The {0} belongs to the game's text and has to come through the build unchanged.
QString texts(const QString& bundle, const QString& name) {
    return QString("<root><bundle name='%1'><text name='%2' value='Hũ {0}'/></bundle></root>")
        .arg(bundle, name);
}

/// Runs the real builder on a few small sources.
class AssetBuilderTest : public testing::Test {
protected:
    struct Outcome {
        bool succeeded;
        QString messages;
    };

    // Opening for writing empties an existing file, so a second call with the same path replaces
    // the source. The assertion ends only this helper, not the calling test, though the test is
    // still marked as failed.
    void write(const QString& path, const QString& content) const {
        QFile file(_root.filePath("sources/" + path));
        QDir().mkpath(QFileInfo(file).path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content.toUtf8());
    }

    void remove(const QString& path) const { QFile::remove(_root.filePath("sources/" + path)); }

    [[nodiscard]] static Outcome runTool(const QStringList& arguments) {
        QProcess tool;
        tool.start(QCoreApplication::applicationDirPath() + "/cardora-assets", arguments);
        // The wait has no time limit and is false when the program could not be started. A crash
        // is ruled out separately, because the exit code means nothing after one.
        const bool finished = tool.waitForFinished(-1) && tool.exitStatus() == QProcess::NormalExit;
        return {finished && tool.exitCode() == 0, QString::fromUtf8(tool.readAllStandardError())};
    }

    [[nodiscard]] Outcome tryBuild() const {
        return runTool({"build", _root.filePath("sources"), output("")});
    }

    /// Builds, and returns the files that the build wrote.
    QStringList build() const {
        // All existing files get a time of 1000 seconds after the epoch. Whatever still has that
        // time after the build was not touched; a file that is new or rewritten, even with equal
        // content, has a current time and is returned.
        const QDateTime longAgo = QDateTime::fromSecsSinceEpoch(1000);
        for (const QString& path : outputFiles()) {
            QFile file(output(path));
            // Append mode gives the write access needed to set the time without emptying the file.
            EXPECT_TRUE(file.open(QIODevice::Append) &&
                        file.setFileTime(longAgo, QFile::FileModificationTime));
        }
        const Outcome outcome = tryBuild();
        EXPECT_TRUE(outcome.succeeded) << outcome.messages.toStdString();
        QStringList written = outputFiles();
        written.removeIf(
            [&](const QString& path) { return QFileInfo(output(path)).lastModified() == longAgo; });
        return written;
    }

    // The iterator promises no order, so the paths are sorted for comparison with literal lists.
    // Before the first build the folder does not exist and the list is empty.
    [[nodiscard]] QStringList outputFiles() const {
        QStringList paths;
        for (QDirIterator files(output(""), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
            paths.append(QDir(output("")).relativeFilePath(files.next()));
        }
        paths.sort();
        return paths;
    }

    [[nodiscard]] QString output(const QString& path) const { return _root.filePath("app/" + path); }

    // A missing file reads as empty, so it shows up as a failed comparison in the test.
    [[nodiscard]] QByteArray read(const QString& path) const {
        QFile file(output(path));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Finds only pictures of the default sheet; a missing one gives a null image.
    [[nodiscard]] QImage image(const QString& id) const {
        return QImage(output(STARTUP + "main/" + id + ".png"));
    }

private:
    QTemporaryDir _root;
};

TEST_F(AssetBuilderTest, IndexesDesignSizesAndRendersFor1080p) {
    write("art/a.svg", sheet(filled("solid", "red") + picture("clear", "") +
                             "<picture id='tile' size='8' folder='repeat_texture'/>"));
    build();

    const Xml entry = Xml::parse(read(STARTUP + "main.xml")).child("picture");
    EXPECT_EQ(entry.attribute("name"), "solid");
    EXPECT_EQ(entry.attribute("width") + " " + entry.attribute("height"), "20 10");
    const QImage solid(output(STARTUP + entry.attribute("file")));
    // 20 by 10 design units times 1.5 make 30 by 15 pixels, while the index above keeps the design
    // size.
    EXPECT_EQ(solid.size(), QSize(30, 15));
    EXPECT_EQ(solid.pixelColor(29, 14), RED);
    // A fully opaque picture is stored without an alpha channel; the empty one below needs it.
    EXPECT_FALSE(solid.hasAlphaChannel());
    EXPECT_TRUE(image("clear").hasAlphaChannel());
    // A single number means a square: 8 units become 12 pixels. The folder on the picture
    // overrides that of its sheet.
    EXPECT_EQ(QImage(output("repeat_texture/tile.png")).size(), QSize(12, 12));
}

/// The filter that starts each row of a PNG file's pixels.
QList<int> rowFilters(const QByteArray& png) {
    QByteArray packed;
    int width = 0;
    int height = 0;
    int channels = 0;
    // Chunks begin after the 8 bytes of the PNG signature. Each has a 4-byte length, a 4-byte
    // kind, the data and a 4-byte checksum, hence the step of 12 + length.
    for (qsizetype at = 8; at + 8 <= png.size();) {
        const auto length = qFromBigEndian<quint32>(png.constData() + at);
        const QByteArray kind = png.mid(at + 4, 4);
        const QByteArray data = png.mid(at + 8, length);
        if (kind == "IHDR") {
            width = qFromBigEndian<int>(data.constData());
            height = qFromBigEndian<int>(data.constData() + 4);
            // Byte 9 of the header is the colour type, and 6 means RGBA. Anything else is counted
            // as RGB, with 8 bits to a channel assumed in both cases.
            channels = data[9] == 6 ? 4 : 3;
        } else if (kind == "IDAT") {
            // The compressed stream may be split over several chunks and can only be unpacked when
            // joined.
            packed += data;
        }
        at += 12 + length;
    }
    // Each row has one filter byte before its pixels: 30 RGB pixels take 91 bytes, 30 RGBA pixels
    // 121.
    const qsizetype stride = 1 + qsizetype(width) * channels;
    QByteArray size(4, 0);
    // qUncompress wants the expected size as four big-endian bytes before the zlib stream, and a
    // PNG file does not have them.
    qToBigEndian(quint32(stride * height), size.data());
    const QByteArray rows = qUncompress(size + packed);
    QList<int> filters;
    // The second bound stops the loop when unpacking failed or came up short; the caller notices
    // by the number of filters.
    for (qsizetype row = 0; row < height && row * stride < rows.size(); ++row) {
        filters += rows[row * stride];
    }
    return filters;
}

// The game reads unfiltered rows in about half the time, and the art packs as small without the filters.
TEST_F(AssetBuilderTest, StoresEveryRowUnfilteredAndEveryPixelExactly) {
    write("art/a.svg", sheet(filled("fade", "linear(#1C9A5C, #54382A)") +
                             picture("glass", "<rect width='{w}' height='{h}' fill='red' opacity='0.5'/>")));
    build();

    for (const char* id : {"fade", "glass"}) {
        const QList<int> filters = rowFilters(read(STARTUP + "main/" + QString(id) + ".png"));
        // The count comes first, since an empty list would pass the next check.
        EXPECT_EQ(filters.size(), 15) << id;
        EXPECT_EQ(filters.count(0), filters.size()) << id;
    }
    const QImage fade = image("fade");
    EXPECT_FALSE(fade.hasAlphaChannel());
    EXPECT_NE(fade.pixel(0, 0), fade.pixel(29, 14));
    const QColor glass = image("glass").pixelColor(10, 5);
    EXPECT_EQ(glass.red(), 255);
    // Half of 255 is 127.5, so either way of rounding is accepted.
    EXPECT_NEAR(glass.alpha(), 128, 1);
}

TEST_F(AssetBuilderTest, RemakesOnlyWhatAChangeReaches) {
    write("art/kit/palette.svg", "<svg><let brand='red'/></svg>");
    write("art/a.svg", sheet(filled("a", "red")));
    write("art/b.svg", sheet(filled("b", "{brand}")));
    build();
    // Nothing has changed, so not even the index may be written again.
    EXPECT_EQ(build(), QStringList{});

    write("art/a.svg", sheet(filled("a", "blue")));
    // The index holds names and sizes, which a new colour leaves as they were, so only the picture
    // is remade.
    EXPECT_EQ(build(), QStringList{STARTUP + "main/a.png"});
    EXPECT_EQ(image("a").pixelColor(0, 0), BLUE);

    write("art/kit/palette.svg", "<svg><let brand='blue'/></svg>");
    // Only b uses {brand}; a must not be remade although the shared palette changed.
    EXPECT_EQ(build(), QStringList{STARTUP + "main/b.png"});

    // The sources are unchanged here, so the builder has to notice the missing output itself.
    QFile::remove(output(STARTUP + "main/a.png"));
    EXPECT_EQ(build(), QStringList{STARTUP + "main/a.png"});

    remove("art/b.svg");
    build();
    // The full list shows that the picture of a deleted source is removed as well.
    EXPECT_EQ(outputFiles(), (QStringList{STARTUP + "main.xml", STARTUP + "main/a.png"}));
}

TEST_F(AssetBuilderTest, StopsAtAFaultWithItsFileAndName) {
    struct Case {
        QString file;
        QString content;
        QStringList named;
    };
    // Each case puts one faulty file beside two good ones and lists the words that the message
    // must contain. The path of the faulty file is required in every case and is added in the
    // loop.
    const std::vector<Case> cases{
        {"art/b.svg", "<svg>\n<picture>\n</svg>", {"line 3"}},
        {"art/b.svg", sheet(filled("first", "red"), "atlas='other'"), {"first", "art/a.svg"}},
        {"art/b.svg", sheet(filled("card", "{brnad}")), {"card", "brnad"}},
        {"art/b.svg", sheet(filled("card", "url(#gold)")), {"card", "#gold"}},
        {"art/b.svg", sheet(filled("card", "lineal(#fff, #000)")), {"card", "lineal"}},
        {"art/b.svg", sheet(picture("card", "<buton/>")), {"card", "buton"}},
        {"art/b.svg", sheet("<part id='dot'/>" + picture("card", "<dot colour='red'/>")), {"card", "colour"}},
        {"art/b.svg", sheet("<part id='dot'><dot/></part>" + picture("card", "<dot/>")), {"card", "itself"}},
        {"art/b.svg", sheet(picture("card", "<icon name='no-such'/>")), {"card", "no-such"}},
        {"art/b.svg", sheet(picture("card", "<emoji char='x'/>")), {"card", "emoji"}},
        {"art/b.svg", sheet(picture("card", "<rect width='{w / (h - 10)}'/>")), {"card", "w / (h - 10)"}},
        {"art/b.svg",
         sheet("<font id='digits' file='font/digits.fnt' family='Robtoo' size='30' base='28' lineHeight='36'>"
               "0 1 2</font>"),
         {"digits", "Robtoo"}},
        {"lang/vi/b.xml", texts("ROOM", "POT"), {"ROOM.POT", "lang/vi/a.xml"}},
        {"lang/vi/b.xml", "<root><bundle></root>", {"line 1"}},
        {"lang/vi/b.xml", "<root><text name='POT' value='Hũ'/></root>", {"<text>", "bundle"}},
        {"sound/b.xml", "<sounds><sound id='Ping'><track>synth oops</track></sound></sounds>", {"Ping"}},
    };
    // These good files also hold the first half of two faults: the picture "first" and the text
    // ROOM.POT, which a case then defines a second time.
    write("art/a.svg", sheet(filled("first", "red")));
    write("lang/vi/a.xml", texts("ROOM", "POT"));
    for (const Case& fault : cases) {
        SCOPED_TRACE(fault.content.toStdString());
        write(fault.file, fault.content);
        const Outcome outcome = tryBuild();
        EXPECT_FALSE(outcome.succeeded);
        for (const QString& name : fault.named + QStringList{fault.file}) {
            EXPECT_TRUE(outcome.messages.contains(name)) << outcome.messages.toStdString();
        }
        EXPECT_FALSE(tryBuild().succeeded) << "a failed build must not count as up to date";
        // The next case must start from good sources, or it would fail because of this fault.
        remove(fault.file);
    }
}

TEST_F(AssetBuilderTest, LaysScreenshotsOutAndRefusesOneThatIsNoPicture) {
    const QString screenshot = output("lobby.png");
    const QString damaged = output("table.png");
    const QString collage = output("collage.png");
    // No build runs in this case, so the output folder has to be made by hand.
    QDir().mkpath(output(""));
    QImage(1280, 720, QImage::Format_RGB32).save(screenshot);
    QFile text(damaged);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly) && text.write("not a picture") > 0);
    text.close();

    ASSERT_TRUE(runTool({"collage", collage, screenshot}).succeeded);
    EXPECT_FALSE(QImage(collage).isNull());

    // One good picture among the inputs must not hide the damaged one.
    const Outcome outcome = runTool({"collage", collage, screenshot, damaged});
    EXPECT_FALSE(outcome.succeeded);
    EXPECT_TRUE(outcome.messages.contains(damaged)) << outcome.messages.toStdString();
}

TEST_F(AssetBuilderTest, WorksOutFamiliesAndExpressions) {
    write("art/a.svg", sheet(R"(
        <each n="1..2">
          <table>
            name | base
            low  | 1
            high | 10
          </table>
          <let side="{base + n * 2 - 1}"/>
          <picture if="name == 'low' or n > 1" id="{name}-{pad(side, 2)}-{n % 2 ? 'odd' : 'even'}" size="4"/>
        </each>)"));
    build();

    QStringList names;
    for (const Xml& entry : Xml::parse(read(STARTUP + "main.xml")).children()) {
        names.append(entry.attribute("name"));
    }
    // For n = 1, low has side 1 + 2 - 1 = 2, padded to 02, and high is left out by the condition.
    // For n = 2, low has 1 + 4 - 1 = 4 and high has 10 + 4 - 1 = 13. The order is that of the
    // loops, with n outermost.
    EXPECT_EQ(names, (QStringList{"low-02-odd", "low-04-even", "high-13-even"}));
}

TEST_F(AssetBuilderTest, ChildrenOfAPartTakeItsBoxButKeepTheirOwnVariables) {
    // The part fills its whole box red, then halves h before the slot. What stands in the slot
    // therefore gets w = 10 and h = 5, but its {color} is still the blue of the calling sheet and
    // not the red of the part.
    write("art/table/parts.svg", "<svg><part id='frame' color='red'><rect width='{w}' height='{h}' "
                                 "fill='{color}'/><let h='{h / 2}'/><slot/></part></svg>");
    write(
        "art/table/a.svg",
        sheet("<let color='blue'/>" +
              picture("a", "<frame x='10' w='10'><rect width='{w}' height='{h}' fill='{color}'/></frame>")));
    build();

    // In pixels the frame covers x from 15 to 30. The point at 5 lies left of it, the point at
    // (20, 2) in the upper half that the child paints, and (20, 12) in the lower half that shows
    // the part.
    EXPECT_EQ(image("a").pixelColor(5, 2).alpha(), 0);
    EXPECT_EQ(image("a").pixelColor(20, 2), BLUE);
    EXPECT_EQ(image("a").pixelColor(20, 12), RED);
}

TEST_F(AssetBuilderTest, DrawsEmojiInColour) {
    write("art/a.svg", sheet("<picture id='tomato' size='40'><emoji char='🍅'/></picture>"));
    build();

    const QColor flesh = image("tomato").pixelColor(30, 40);
    // A glyph drawn in one grey tone would have equal red and green, and a transparent one would
    // have none of either, so both would fail.
    EXPECT_GT(flesh.red(), 2 * flesh.green());
}

TEST_F(AssetBuilderTest, PacksTheFramesOfAClipInTheirPoses) {
    write("art/a.svg", sheet(R"(
        <clip id="slide" size="20 4" frames="3">
          <layer><key t="0"/><key t="1" x="16"/><rect width="4" height="4" fill="red"/></layer>
        </clip>)",
                             "folder='eff_frame' atlas='slide'"));
    build();

    const QImage packed(output("eff_frame/slide.png"));
    const std::vector<Xml> frames = Xml::parse(read("eff_frame/slide.xml")).children();
    ASSERT_EQ(frames.size(), 3U);
    // The square moves from 0 to 16 units over three frames, so it stands at 0, 8 and 16, which is
    // 0, 12 and 24 pixels. It is 6 pixels wide, so adding 3 hits its middle. Frame k must be red
    // at place k and at no other.
    for (int frame = 0; frame < 3; ++frame) {
        // Frame names count from 1, with four digits.
        EXPECT_EQ(frames[frame].attribute("name"), "slide000" + QString::number(frame + 1));
        // The region starts with the corner of the frame inside the packed sheet, so the probe
        // works wherever the frame was put.
        const QStringList region = frames[frame].attribute("region").split(' ');
        for (int place = 0; place < 3; ++place) {
            const QColor pixel = packed.pixelColor(region[0].toInt() + 3 + 12 * place, region[1].toInt() + 3);
            EXPECT_EQ(pixel == RED, place == frame);
        }
    }
}

TEST_F(AssetBuilderTest, WritesATimelineUnderItsBundlesNameWithWholeKeys) {
    write("art/a.svg", sheet(picture("glint", "") + R"(
        <timeline duration="2">
          <layer picture="glint"><key t="0" x="5" scale="2"/><key t="1.5" alpha="0" ease="out"/></layer>
        </timeline>)",
                             "folder='timeline' atlas='win'"));
    build();

    const QJsonValue timeline = QJsonDocument::fromJson(read("timeline/win.json"))["timelines"]["win"];
    // The second key in the source sets only its time, alpha and ease. The written key is
    // complete: x = 5 and the scale of 2 carry over from the first key, the scale is split in two,
    // and y and rotation take 0.
    const QJsonObject lastKey{{"t", 1.5},    {"x", 5},        {"y", 0},     {"scaleX", 2},
                              {"scaleY", 2}, {"rotation", 0}, {"alpha", 0}, {"ease", "out"}};
    EXPECT_EQ(timeline["duration"].toDouble(), 2);
    EXPECT_TRUE(timeline["layers"][0]["keys"][1] == lastKey);
    EXPECT_TRUE(outputFiles().contains("timeline/win/glint.png"));
}

TEST_F(AssetBuilderTest, JoinsTheLanguageFilesAndMergesBundles) {
    write("lang/vi/a.xml", texts("ROOM", "POT"));
    write("lang/vi/b.xml", texts("HALL", "POT"));
    write("lang/vi/c.xml", texts("ROOM", "SIDE_POT"));
    build();

    const std::vector<Xml> bundles = Xml::parse(read("lang/vi.xml")).children();
    ASSERT_EQ(bundles.size(), 2U);
    // The two ROOM files become one bundle with POT and SIDE_POT. HALL may have a POT of its own,
    // since an id is made of bundle and name together.
    EXPECT_EQ(bundles[0].children().size(), 2U);
    EXPECT_EQ(bundles[1].child("text").attribute("value"), "Hũ {0}");
}

} // namespace
} // namespace cardora
