#pragma once

namespace quarzel::display {

// Fails with PR_DISPLAY_NAME_ERROR unless a display of that id is attached.
void requireAttached(int displayId);

} // namespace quarzel::display
