/*
 * Checks how the servers treat text that a request brings in: the parts of a multipart body, read
 * through Form, and a page name in an address, which comes back in the page's HTML. The form tests
 * need no server, while the page test asks a whole one.
 */
#include "devserver/StandIn.h"
#include "devserver/http/Http.h"

#include <gtest/gtest.h>

namespace cardora::devserver {

namespace {

// Bodies passed in must use b as their boundary: a part opens with --b and the body closes with
// --b--.
Form multipart(const QByteArray& body) {
    return Form({.url = "http://127.0.0.1/upload/photo",
                 .body = body,
                 .contentType = "multipart/form-data; boundary=b"});
}

} // namespace

// A part that is cut short, or whose name runs on without its closing quote, is no part; the others are read.
TEST(StandInForm, ReadsTheWholePartsOfAMultipartBodyAndNoneThatIsCutShort) {
    const QByteArray whole = "--b\r\nContent-Disposition: form-data; name=\"uid\"\r\n\r\n7\r\n";
    const QByteArray file =
        "--b\r\nContent-Disposition: form-data; name=\"upload\"; filename=\"a.jpg\"\r\n\r\nJPEG\r\n";
    const struct {
        const char* what;
        QByteArray part;
    } cases[] = {
        {"no room for the content", "--b\r\nContent-Disposition: form-data; name=\"cut\"\r\n\r\n"},
        {"a name without its quote", "--b\r\nContent-Disposition: form-data; name=\"cut\r\n\r\nx\r\n"},
        {"a file name without its quote",
         "--b\r\nContent-Disposition: form-data; name=\"cut\"; filename=\"a.jpg\r\n\r\nx\r\n"},
        {"no blank line", "--b\r\nContent-Disposition: form-data; name=\"cut\"\r\n"},
    };
    // The damaged part stands between two whole ones, so a reader that let it swallow what follows
    // would lose the upload.
    for (const auto& [what, part] : cases) {
        const Form form = multipart(whole + part + file + "--b--\r\n");
        EXPECT_EQ(form.integer("uid"), 7) << what;
        EXPECT_FALSE(form.has("cut") || form.file("cut")) << what;
        ASSERT_TRUE(form.file("upload")) << what;
        EXPECT_EQ(form.file("upload")->content, "JPEG") << what;
        EXPECT_EQ(form.file("upload")->fileName, "a.jpg") << what;
    }
    // The 4 bytes taken off are the 7, its line end and the last byte of the blank line, so the
    // headers are never closed.
    EXPECT_FALSE(multipart(whole.left(whole.size() - 4) + "--b--").has("uid")) << "the last part, cut short";
}

TEST(StandInSite, WritesAnActivityPagesAddressAsTextInTheHeading) {
    StandIn server;
    std::optional<HttpReply> page;
    // Decoded, the page's name is a script tag, which the heading may carry only with its angle
    // brackets escaped.
    server.request({.url = server.site().address("act/pages/%3Cscript%3Ealert(1)%3C%2Fscript%3E.html")},
                   [&](const HttpReply& reply) { page = reply; });
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->body.contains("<script>")) << page->body.toStdString();
    EXPECT_TRUE(page->body.contains("&lt;script&gt;")) << page->body.toStdString();
}

} // namespace cardora::devserver
