// Not built yet: a cleared display that ignores its keys.
#include "core/screens/stat_editor.h"

#include "core/screens/unbuilt_screen.h"

namespace vexa {

const Screen kStatEditorScreen = {unbuilt_screen_suspend, unbuilt_screen_leave, unbuilt_screen_enter,
                                  unbuilt_screen_key};

}  // namespace vexa
