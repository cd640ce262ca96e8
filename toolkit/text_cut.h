#pragma once

// Cutting out the text between two markers. The result holds neither marker, and is empty when
// one is not found. No marker is found on the second byte of a two-byte character.

#include "platform/text/text.h"

namespace tandrel {

/// The text from the first left marker to the first right marker behind it or, if asked, to the
/// last right marker of the whole text. In a marker, "#引号" stands for a double quote. An empty
/// marker is never found.
Text text_between(const Text& text, const Text& left_marker, const Text& right_marker,
                  bool to_last_right_marker = false, bool case_sensitive = false);

/// The text between two markers, with their positions. An empty left marker stands for the start
/// of the text and an empty right marker for the end bound.
///
/// On entry `start_pos` is where a forward search begins, and `end_pos` is the end bound; below 1
/// they mean the start and the end of the text. On return each holds the position of its marker,
/// or not_found when that was searched in vain.
///
/// Forward, the left marker is the first from `start_pos` on. The right marker is the first behind
/// it, even beyond the end bound, or with `outermost` the last before the end bound.
///
/// Backward, the right marker is the last before the end bound. The left marker is the last before
/// that, or with `outermost` the first of the text. Equal markers are always the last two. These
/// searches compare exactly: `ignore_case` decides only whether the markers count as equal.
Text extract_between(const Text& text, const Text& left_marker, const Text& right_marker,
                     bool outermost, bool backward, bool ignore_case, int& start_pos, int& end_pos);

/// The same over the whole text, for a caller that does not need the positions.
Text extract_between(const Text& text, const Text& left_marker = {}, const Text& right_marker = {},
                     bool outermost = false, bool backward = false, bool ignore_case = false);

}  // namespace tandrel
