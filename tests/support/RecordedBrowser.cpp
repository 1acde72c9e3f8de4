/*
 * Keeps the shared browser's list of live pages: a page enters itself when built and leaves when
 * destroyed, so the list's raw pointers do not outlive their pages.
 */
#include "tests/support/RecordedBrowser.h"

#include "platform/core/Immortal.h"

namespace cardora {

RecordedPage::RecordedPage(WebPageClient& client) : _client(client) {
    browser().pages.push_back(this);
}

RecordedPage::~RecordedPage() {
    std::erase(browser().pages, this);
}

std::unique_ptr<WebPage> RecordedBrowser::createPage(WebPageClient& client, QWidget*) {
    return std::make_unique<RecordedPage>(client);
}

RecordedBrowser& browser() {
    static Immortal<RecordedBrowser> instance;
    return *instance;
}

} // namespace cardora
