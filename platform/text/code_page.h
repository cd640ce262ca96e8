#pragma once

// Code-page conversion into the caller's buffer. Wide text is UTF-16LE, and its counts are in
// code units. Both functions return the length of the result, and write it unless the capacity is
// 0. They return 0 for an input length below 1, a buffer that is too small, an unknown code page,
// any flag and any default character. Invalid input is replaced, as in charset.h.

namespace tandrel {

inline constexpr unsigned ansi_code_page = 0;  ///< Always GBK, whatever the locale.
inline constexpr unsigned utf8_code_page = 65001;

int MultiByteToWideChar(unsigned code_page, unsigned flags, const char* bytes, int byte_count,
                        char* wide, int wide_capacity);

int WideCharToMultiByte(unsigned code_page, unsigned flags, const char* wide, int wide_count,
                        char* bytes, int byte_capacity, const char* default_char,
                        const bool* used_default_char);

}  // namespace tandrel
