#include "tests/support/recorded_request.h"

namespace tandrel {
namespace {

using HttpRequestCookies = RecordedRequest;

TEST_F(HttpRequestCookies, AreReadFromTheReply) {
    const struct {
        const char* why;
        std::u16string headers;
        const char *value_of_a, *all;
    } cases[] = {
        {"no headers", u"", "", ""},
        {"attributes are dropped", u"Set-Cookie: b=2; a=x\r\nSet-Cookie: a=1:=; Path=/\r\n",
         "1:=", "b=2; a=1:="},
        {"no semicolon anywhere", u"Set-Cookie: a=1", "1", "a=1"},
        {"a pair ends with its line", u"Set-Cookie: a=1\r\nType: t; c=d\r\n", "1", "a=1"},
        {"any letter case", u"set-cookie: a=1\r\nSET-COOKIE: b=2\r\n", "1", "a=1; b=2"},
        {"not inside another header", u"X: Set-Cookie: a=1;\r\nX-Set-Cookie: a=2;\r\n", "", ""},
        {"the name is exact", u"Set-Cookie: A=1\r\nSet-Cookie: ba=2\r\n", "", "A=1; ba=2"},
        {"the first wins", u"Set-Cookie: a=1\r\nSet-Cookie: a=2\r\n", "1", "a=1; a=2"},
        {"with a blank before without", u"Set-Cookie:a=1\r\nSet-Cookie: a=2\r\n", "2", "a=1; a=2"},
        {"without when that is empty", u"Set-Cookie: a=\r\nSet-Cookie: a=2\r\nSet-Cookie:a=3\r\n",
         "3", "a=; a=2; a=3"},
        {"three spellings delete",
         u"Set-Cookie: a=deleted\r\nSet-Cookie: b=DELETED;\r\nSet-Cookie: c=Deleted; Path=/\r\n"
         u"Set-Cookie: d=DeLeted\r\n",
         "deleted", "d=DeLeted"},
    };
    for (const auto& c : cases) {
        object->results["get GetAllResponseHeaders"] = {c.headers};
        EXPECT_EQ(request.http_request_get_cookie("a"_text).utf8(), c.value_of_a) << c.why;
        EXPECT_EQ(request.http_request_get_all_cookies().utf8(), c.all) << c.why;
    }
}

TEST_F(HttpRequestCookies, AreMerged) {
    const struct {
        const char *why, *old_cookies, *new_cookies, *merged;
    } cases[] = {
        {"nothing", "", "", ""},
        {"replaces in place", "a=1; b=2; c=3", "b=4", "a=1; b=4; c=3;"},
        {"not the tail of a name", "userid=1", "id=2", "userid=1; id=2;"},
        {"not the head of a name", "session=abc", "s=1", "session=abc; s=1;"},
        {"not inside another pair", "a=1; ba=12", "a=5", "a=5; ba=12;"},
        {"blanks around a name aside", "b=1", "a=1; b=2", "b=2; a=1;"},
        {"an empty name matches no other", "a=1; b=2", "=x", "a=1; b=2; =x;"},
        {"the new spelling wins", "ID=1", "id=2", "id=2;"},
        {"the later value wins", "", "a=1;a=2", "a=2;"},
        {"the first and its repeats", "a=1; a=2; a=1", "a=3", "a=3; a=2; a=3;"},
        {"deletes", "a=1; b=2; c=3; d=4", "a=deleted; b=; c=DELETED", "c=DELETED; d=4;"},
        {"keeps padded base64 values", "t=YWJjZA==", "u=x=deleted", "t=YWJjZA==; u=x=deleted;"},
        {"keeps old bare and empty items", " secure;;a=1 ", "HttpOnly", "secure; ; a=1;"},
    };
    for (const auto& c : cases) {
        Text old_cookies = Text::from_utf8(c.old_cookies);
        Text new_cookies = Text::from_utf8(c.new_cookies);
        const Text merged = request.http_request_merge_cookies(old_cookies, new_cookies);
        EXPECT_EQ(merged.utf8(), c.merged) << c.why;
        EXPECT_EQ(old_cookies, merged) << c.why;
    }
}

TEST_F(HttpRequestCookies, MergingTrimsAndClosesTheNewText) {
    const std::pair<Text, Text> cases[] = {
        {" a=1;b= "_text, "a=1;b=;"_text}, {"a=1; "_text, "a=1;"_text}, {" "_text, {}}};
    for (auto [new_cookies, afterwards] : cases) {
        Text old_cookies;
        request.http_request_merge_cookies(old_cookies, new_cookies);
        EXPECT_EQ(new_cookies, afterwards);
    }
}

}  // namespace
}  // namespace tandrel
