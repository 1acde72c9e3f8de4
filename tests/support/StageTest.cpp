#include "tests/support/StageTest.h"

#include "platform/core/Clock.h"
#include "platform/core/Immortal.h"
#include "platform/display/KeyboardFocus.h"
#include "platform/display/Stage.h"
#include "platform/display/paint/Renderer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>

#include <iostream>
#include <stdexcept>

namespace cardora {

namespace {

constexpr int DRAG_STEPS = 12;
constexpr int FLICK_STEPS = 4;
constexpr Duration REST_BEFORE_LIFTING = 200ms;

// Light compression: the pictures are many, and only looked at.
constexpr int PNG_QUALITY = 85;
/// Beside the screenshots, each one's name and the test that took it, a line for each shot; `scripts/pixels`
/// reads it to find a name that two tests take, whose pixels would depend on which of them ran last.
constexpr auto WRITERS = "writers.tsv";

[[noreturn]] void giveUp(const QString& why) {
    throw std::runtime_error(why.toStdString());
}

KeyboardFocus& focusedInput() {
    if (!stage().focus())
        giveUp("no input has the focus");
    return *stage().focus();
}

} // namespace

std::vector<Ref<DisplayObject>> StageTest::findAll(const Query& query) const {
    auto objects = visibleObjects();
    std::erase_if(objects, [&](const auto& object) { return !query.matches(*object); });
    return objects;
}

Ref<DisplayObject> StageTest::find(const Query& query) const {
    const auto objects = findAll(query);
    if (objects.empty())
        giveUp("the screen does not show " + query.description);
    return objects.back();
}

QStringList StageTest::textsIn(const Query& container) const {
    const Query anyText{"a text", [](const DisplayObject& object) { return !object.shownText().isEmpty(); }};
    QStringList texts;
    for (const auto& object : findAll(anyText.within(container)))
        texts += object->shownText();
    return texts;
}

void StageTest::waitUntil(const std::function<bool()>& condition, const QString& what, Duration patience) {
    const auto deadline = Clock::now() + patience;
    while (!condition()) {
        if (Clock::now() >= deadline)
            giveUp("waited in vain for " + what);
        runFrame();
    }
}

void StageTest::waitFor(const Query& query, Duration patience) {
    waitUntil([&] { return sees(query); }, query.description, patience);
}

void StageTest::waitForNo(const Query& query, Duration patience) {
    waitUntil([&] { return !sees(query); }, "the end of " + query.description, patience);
}

QPointF StageTest::centerOf(const Query& query) const {
    return (find(query)->stageBounds() & stage().localBounds()).center();
}

void StageTest::tapAt(QPointF point) {
    press(point);
    release();
}

void StageTest::doubleTap(const Query& query) {
    const QPointF point = centerOf(query);
    tapAt(point);
    tapAt(point);
}

void StageTest::drag(QPointF from, QPointF to) {
    slide(from, to, DRAG_STEPS);
    advance(REST_BEFORE_LIFTING);
    release();
}

void StageTest::flick(QPointF from, QPointF to) {
    slide(from, to, FLICK_STEPS);
    release();
}

void StageTest::slide(QPointF from, QPointF to, int steps) {
    press(from);
    for (int step = 1; step <= steps; ++step)
        moveTo(from + (to - from) * step / steps);
}

void StageTest::press(QPointF point) {
    stage().touch(TouchPhase::Began, _finger = point);
    runFrame();
}

void StageTest::moveTo(QPointF point) {
    stage().touch(TouchPhase::Moved, _finger = point);
    runFrame();
}

void StageTest::release() {
    stage().touch(TouchPhase::Ended, _finger);
    runFrame();
}

void StageTest::type(const QString& text) {
    QInputMethodEvent event;
    event.setCommitString(text);
    focusedInput().inputMethodEvent(event);
    runFrame();
}

void StageTest::pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    focusedInput().keyPressed(QKeyEvent(QEvent::KeyPress, key, modifiers));
    runFrame();
}

void StageTest::retype(const Query& input, const QString& text) {
    tap(input);
    pressKey(Qt::Key_A, Qt::ControlModifier);
    type(text);
    pressKey(Qt::Key_Return);
}

void StageTest::pressBack() {
    stage().pressBack();
    runFrame();
}

namespace {

/// The screen as the window paints it, over what it painted before.
struct PaintedScreen {
    Renderer renderer;
    QImage pixels;
};

/// Paints what changed since the last shot, as the window would, so that a shot shows what a player sees
/// and not only what the tree holds.
const QImage& paintedScreen() {
    static Immortal<PaintedScreen> screen;
    const QSize size(qRound(stage().stageWidth()), qRound(stage().stageHeight()));
    if (screen->pixels.size() != size) {
        screen->pixels = QImage(size, QImage::Format_RGB32);
        stage().repaintWhole();
    }
    QPainter painter(&screen->pixels);
    screen->renderer.paintInBands(painter, screen->renderer.prepareFrame());
    return screen->pixels;
}

/// The whole name of the test that runs, with its parameter's index.
QString runningTest() {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    return test ? QString("%1.%2").arg(test->test_suite_name(), test->name()) : QString();
}

/// One short line appended at once, so that the journeys that run side by side do not mix their lines.
void noteWriter(const QDir& shots, const QString& name) {
    QFile writers(shots.filePath(WRITERS));
    if (writers.open(QIODevice::Append | QIODevice::Text))
        writers.write((name + '\t' + runningTest() + '\n').toUtf8());
}

} // namespace

void StageTest::shot(const QString& name) const {
    const QDir shots(QCoreApplication::applicationDirPath() + "/../../shots");
    const QFileInfo file(shots.filePath(name + ".png"));
    QDir().mkpath(file.path());
    EXPECT_TRUE(paintedScreen().save(file.filePath(), nullptr, PNG_QUALITY)) << name.toStdString();
    noteWriter(shots, name);
}

void StageTest::TearDown() {
    if (!HasFailure())
        return;
    const auto& test = *testing::UnitTest::GetInstance()->current_test_info();
    const auto name =
        QString("failed/%1.%2").arg(test.test_suite_name(), QString(test.name()).replace('/', '-'));
    shot(name);
    std::cout << "The last screen, saved as build/shots/" << name.toStdString() << ".png:\n"
              << describeScreen().toStdString();
}

} // namespace cardora
