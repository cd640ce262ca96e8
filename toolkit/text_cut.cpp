#include "toolkit/text_cut.h"

namespace tandrel {
namespace {

Text with_quotes(const Text& marker) {
    static const Text placeholder = "#引号"_text;
    return text_replace(marker, placeholder, "\""_text);
}

void locate_forward(const Text& text, const Text& left, const Text& right, bool outermost,
                    bool ignore_case, int& start_pos, int& end_pos) {
    start_pos = text_find(text, left, start_pos, ignore_case);
    if (right.empty() || (start_pos == not_found && !left.empty())) return;
    end_pos = outermost ? text_find_last(text, right, end_pos, ignore_case)
                        : text_find(text, right, start_pos + text_len(left), ignore_case);
}

void locate_backward(const Text& text, const Text& left, const Text& right, bool outermost,
                     bool ignore_case, int& start_pos, int& end_pos) {
    if (text_compare(left, right, !ignore_case) == 0) {
        const int later = text_find_last(text, left, end_pos);
        if (!right.empty()) end_pos = later;
        start_pos = text_find_last(text, left, later);
    } else {
        if (!right.empty()) end_pos = text_find_last(text, right, end_pos);
        start_pos = outermost ? text_find(text, left) : text_find_last(text, left, end_pos);
    }
}

}  // namespace

Text text_between(const Text& text, const Text& left_marker, const Text& right_marker,
                  bool to_last_right_marker, bool case_sensitive) {
    if (left_marker.empty() || right_marker.empty()) return {};
    return extract_between(text, with_quotes(left_marker), with_quotes(right_marker),
                           to_last_right_marker, /*backward=*/false, !case_sensitive);
}

Text extract_between(const Text& text, const Text& left_marker, const Text& right_marker,
                     bool outermost, bool backward, bool ignore_case, int& start_pos,
                     int& end_pos) {
    if (end_pos < 1) end_pos = text_len(text) + 1;
    if (left_marker.empty() || start_pos < 1) start_pos = 1;
    const auto locate = backward ? locate_backward : locate_forward;
    locate(text, left_marker, right_marker, outermost, ignore_case, start_pos, end_pos);
    if (start_pos == not_found || end_pos == not_found) return {};
    const int from = start_pos + text_len(left_marker);
    return text_mid(text, from, end_pos - from);
}

Text extract_between(const Text& text, const Text& left_marker, const Text& right_marker,
                     bool outermost, bool backward, bool ignore_case) {
    int start_pos = 0;
    int end_pos = 0;
    return extract_between(text, left_marker, right_marker, outermost, backward, ignore_case,
                           start_pos, end_pos);
}

}  // namespace tandrel
