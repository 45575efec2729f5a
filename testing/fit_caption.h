// This system's stand-ins for the old fonts run wider, so a few long
// captions would not show whole at their given size.
#pragma once

class Panel3D;

namespace editor {

// Lowers the panel's font size, a quarter point at a time, until its caption
// shows whole (wrapped as the panel wraps it); a caption that fits keeps its
// font.
void fitCaption(Panel3D& panel);

}  // namespace editor
