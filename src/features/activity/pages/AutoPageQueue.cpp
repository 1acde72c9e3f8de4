#include "features/activity/pages/AutoPageQueue.h"

#include "framework/RuntimeInfo.h"
#include "framework/task/TaskExecutor.h"
#include "platform/core/Value.h"

namespace cardora {

namespace {

/// About two seconds: the page lets the screen that led to it settle first.
constexpr int SECONDS_BEFORE_PAGE = 2;

} // namespace

void AutoPageQueue::refill(const QString& popList) {
    clear();
    const Value pages = Value::parse(popList);
    if (!pages.isArray())
        return;
    for (const Value& each : pages.items()) {
        if (const auto page = PageDescriptor::from(each))
            _pages->push_back({_nextSerial++, *page});
    }
}

void AutoPageQueue::checkAutoHtmlPage() {
    if (_pages->empty())
        return;
    const int serial = _pages->front().serial;
    taskExecutor().callLater<>({&_pendingOpens, [this, serial] { open(serial); }},
                               runtimeInfo().frameRate() * SECONDS_BEFORE_PAGE);
}

void AutoPageQueue::open(int serial) {
    // Two checks in quick succession aim at the same page: the first to fall due opens it.
    const auto found = std::ranges::find(*_pages, serial, &Queued::serial);
    if (found == _pages->end())
        return;
    const PageDescriptor page = found->page;
    _pages->erase(found);
    page.openInWebView();
}

void AutoPageQueue::clear() {
    _pages->clear();
    _pendingOpens.dropCallbacks();
}

} // namespace cardora
