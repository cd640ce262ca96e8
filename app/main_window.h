#pragma once

#include "platform/gui/description.h"

namespace tandrel {

/// The user's name in 编辑框1, the partner's in 编辑框2, the match button 按钮1, and the verdict in
/// 编辑框3.
const WindowDescription& main_window();

void on_main_window_created();

}  // namespace tandrel
