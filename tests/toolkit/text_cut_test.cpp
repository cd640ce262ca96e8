#include "toolkit/text_cut.h"

#include <climits>

#include "tests/support/printing.h"

namespace tandrel {
namespace {

TEST(TextBetween, Cuts) {
    const struct {
        const char *why, *text, *left, *right, *part;
        bool to_last = false;
        bool case_sensitive = false;
    } cases[] = {
        {"first left, first right behind it", ">a<b<c>d>", "<", ">", "b<c"},
        {"to the last right marker", "<a><b>c", "<", ">", "a><b", true},
        {"the last one lies before the left", "a>b<c", "<", ">", "", true},
        {"the last one overlaps the left", "abc", "ab", "bc", "", true},
        {"equal markers", "|a|b|", "|", "|", "a"},
        {"adjacent markers", "<>a>", "<", ">", ""},
        {"no left marker", "a>", "<", ">", ""},
        {"no right marker behind it", ">a<b", "<", ">", ""},
        {"an empty left marker", "a>", "", ">", ""},
        {"an empty right marker", "<a", "<", "", ""},
        {"any letter case", "<B>aB</B>", "<b>", "</b>", "aB"},
        {"the same to the last", "<b>a</b>b</B>", "<b>", "</b>", "a</b>b", true},
        {"exact case", "<B>a<b>b</B>c</b>", "<b>", "</b>", "b</B>c", false, true},
        {"placeholders", "=\"a\"b\"\"", "=#引号", "#引号#引号", "a\"b"},
        {"but not in the text", "#引号a#引号", "#引号", "#引号", ""},
        {"not on a second byte", "丂Ax;", "@A", ";", ""},
        {"past a euro sign", "<i>€中文</i>", "<i>", "</i>", "€中文"},
    };
    for (const auto& c : cases) {
        const Text part = text_between(Text::from_utf8(c.text), Text::from_utf8(c.left),
                                       Text::from_utf8(c.right), c.to_last, c.case_sensitive);
        EXPECT_EQ(part.utf8(), c.part) << c.why;
    }
}

enum Mode { forward = 0, outermost = 1, backward = 2, any_case = 4 };

TEST(ExtractBetween, CutsAndWritesThePositionsBack) {
    using Positions = std::pair<int, int>;
    const struct {
        const char *why, *text, *left, *right;
        int mode;
        Positions before;
        const char* part;
        Positions after;
    } cases[] = {
        {"nearest", "a<b>c>d", "<", ">", forward, {}, "b", {2, 4}},
        {"outermost", "a<b>c>d", "<", ">", outermost, {}, "b>c", {2, 6}},
        {"outermost keeps to the bound", "a<b>c>d", "<", ">", outermost, {0, 6}, "b", {2, 4}},
        {"nearest does not", "a<b>c>d", "<", ">", forward, {0, 2}, "b", {2, 4}},
        {"from the start position", "<a><b>", "<", ">", forward, {2, 0}, "b", {4, 6}},
        {"no markers", "abcd", "", "", forward, {}, "abcd", {1, 5}},
        {"no markers, bounded", "abcd", "", "", forward, {0, 3}, "ab", {1, 3}},
        {"no left marker ignores the start", "ab>cd", "", ">", forward, {5, 0}, "ab", {1, 3}},
        {"left not found", "a>b", "<", ">", forward, {}, "", {-1, 4}},
        {"right not found", "a<b", "<", ">", forward, {}, "", {2, -1}},
        {"out of order", "a>b<c", "<", ">", outermost, {}, "", {4, 2}},
        {"exact case", "LaR", "l", "r", forward, {}, "", {-1, 4}},
        {"any case", "LaR", "l", "r", any_case, {}, "a", {1, 3}},
        {"an empty text", "", "", "", forward, {0, INT_MAX}, "", {-1, INT_MAX}},
        {"the lowest and highest", "<ab", "<", "", forward, {INT_MIN, INT_MAX}, "ab", {1, INT_MAX}},
        {"the highest and lowest", "<ab", "<", "", forward, {INT_MAX, INT_MIN}, "", {-1, 4}},
        {"not on a second byte", "丂a@b", "@", "", forward, {}, "b", {4, 6}},

        {"backward", "a<b>c<d>e", "<", ">", backward, {}, "d", {6, 8}},
        {"backward, bounded", "a<b>c<d>e", "<", ">", backward, {0, 8}, "b", {2, 4}},
        {"backward outermost",
         "a<b>c<d>e",
         "<",
         ">",
         backward | outermost,
         {5, 0},
         "b>c<d",
         {2, 8}},
        {"backward, right not found", "a<b", "<", ">", backward, {}, "", {-1, -1}},
        {"the same, outermost", "a<b", "<", ">", backward | outermost, {}, "", {2, -1}},
        {"backward, left not found", "a>b", "<", ">", backward, {}, "", {-1, 2}},
        {"backward without a right marker", "a/b/c", "/", "", backward, {}, "c", {4, 6}},
        {"backward without a left marker", "a/b/c", "", "/", backward, {}, "a/b", {1, 4}},
        {"backward without markers", "abc", "", "", backward, {}, "", {-1, 4}},
        {"backward is always exact", "LaR", "l", "R", backward | any_case, {}, "", {-1, 3}},
        {"equal markers", "|a|b|c", "|", "|", backward | outermost, {}, "b", {3, 5}},
        {"only one of them", "a|b", "|", "|", backward, {}, "", {-1, 2}},
        {"equal but for case", "xaxbX", "x", "X", backward | any_case, {}, "a", {1, 3}},
        {"and so different", "xaxbX", "x", "X", backward, {}, "b", {3, 5}},
    };
    for (const auto& c : cases) {
        Positions positions = c.before;
        const Text part =
            extract_between(Text::from_utf8(c.text), Text::from_utf8(c.left),
                            Text::from_utf8(c.right), c.mode & outermost, c.mode & backward,
                            c.mode & any_case, positions.first, positions.second);
        EXPECT_EQ(part.utf8(), c.part) << c.why;
        EXPECT_EQ(positions, c.after) << c.why;
    }
}

}  // namespace
}  // namespace tandrel
