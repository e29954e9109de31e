/*
 * Saves and loads a window frame's margins and fill type after the shared resource fields, in the
 * same order both ways.
 */
#include "database/resource/Window.h"

namespace Tavek::Common::Resource {

void Window::save(BinaryWriter& writer) const {
    ResourceItem::save(writer);
    writer(top, bottom, left, right, fillType);
}

void Window::load(BinaryReader& reader) {
    ResourceItem::load(reader);
    reader(top, bottom, left, right, fillType);
}

} // namespace Tavek::Common::Resource
