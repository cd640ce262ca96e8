#pragma once

// An in-memory stream that takes bytes and gives them back as bytes or as decoded text.
//
//   Type      1 bytes (for Write and Read), 2 text (for ReadText); set it at position 0
//   Mode      1 read, 2 write, 3 both; set it while the stream is closed
//   Charset   what ReadText decodes, UTF-8 at first; an unknown name fails, and so does ReadText
//   Position  the offset of the next byte
//   Open, Close, Write(bytes), Read([count]), ReadText

#include "platform/com/com_object.h"
#include "platform/text/byte_set.h"

namespace tandrel {

/// A closed stream of type text that may be read and written.
ComObject make_stream();

/// An open, read-only stream of type bytes over `content`.
ComObject make_stream_over(ByteSet content);

}  // namespace tandrel
